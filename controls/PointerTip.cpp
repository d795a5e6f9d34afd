#include "PointerTip.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace
{

// Where the tip sits from the pointer: a small gap to its right, and below
// the cursor's arrow, as the toolkit's tooltips do. Flipped to the left or
// above the pointer, the arrow is not in the way, so the small gap serves.
constexpr int kGap = 2;
constexpr int kBelowArrow = 16;

} // namespace

PointerTip::PointerTip(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
}

int PointerTip::margin() const
{
    return 2 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this);
}

QSize PointerTip::sizeFor(const QString &text) const
{
    const QRect bounds = fontMetrics().boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, text);
    return bounds.size() + QSize(2 * margin(), 2 * margin());
}

void PointerTip::showAt(QPoint globalPos, const QString &text, QSize size)
{
    if (text != m_text) {
        m_text = text;
        update();
    }
    // Beside the pointer, kept on its screen: flipped to the left or above it
    // near the right or bottom edge.
    QPoint pos = globalPos + QPoint(kGap, kBelowArrow);
    if (const QScreen *screen = QGuiApplication::screenAt(globalPos)) {
        const QRect room = screen->availableGeometry();
        if (pos.x() + size.width() > room.right())
            pos.setX(globalPos.x() - kGap - size.width());
        if (pos.y() + size.height() > room.bottom())
            pos.setY(globalPos.y() - kGap - size.height());
    }
    setGeometry(QRect(pos, size));
    if (!isVisible())
        show();
}

void PointerTip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelTipLabel, &frame, &painter, this);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawText(rect().adjusted(margin(), margin(), -margin(), -margin()),
                     Qt::AlignLeft | Qt::AlignTop, m_text);
}
