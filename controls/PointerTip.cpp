#include "PointerTip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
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

// A tool tip to screen readers, named by the text they are given. It is a
// window of the application's own, so that is its parent.
class PointerTipAccessible : public QAccessibleWidget
{
public:
    explicit PointerTipAccessible(PointerTip *tip) : QAccessibleWidget(tip, QAccessible::ToolTip) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const PointerTip *>(widget())->spokenText();
        return QAccessibleWidget::text(t);
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

QAccessibleInterface *pointerTipInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("PointerTip") && object && object->isWidgetType())
        return new PointerTipAccessible(static_cast<PointerTip *>(object));
    return nullptr;
}

} // namespace

PointerTip::PointerTip(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(QToolTip::font());
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pointerTipInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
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
    if (!isVisible()) {
        // The desktop's tooltip colours as they are now: it may have turned
        // dark or light since the last show.
        setPalette(QToolTip::palette());
        // Showing tells screen readers the text it shows with.
        m_spoken = m_text;
        show();
    } else if (m_spoken != m_text) {
        // Restarted on every move: the name follows once the pointer rests.
        // With no screen reader listening there is nothing to hold back.
        if (QAccessible::isActive())
            m_rest.start(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, this), this);
        else
            m_spoken = m_text;
    }
}

void PointerTip::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_rest.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_rest.stop();
    if (m_spoken == m_text)
        return;
    m_spoken = m_text;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void PointerTip::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The toolkit tells screen readers of no tooltip window that shows (one
    // desktop's reader would read its own tooltips twice); this one is only
    // theirs to hear.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void PointerTip::hideEvent(QHideEvent *event)
{
    m_rest.stop();
    QWidget::hideEvent(event);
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
