#include "PointerTip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <algorithm>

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

int PointerTip::textFlags()
{
    return int(Qt::AlignLeft | Qt::AlignTop);
}

int PointerTip::wrapWidth() const
{
    return m_wrapAtSide && m_side && !m_side->isHidden() ? m_side->sizeHint().width() : 0;
}

void PointerTip::setWrapAtSide(bool wrap)
{
    m_wrapAtSide = wrap;
    update();
}

QSize PointerTip::sizeFor(const QString &text) const
{
    const int wrap = wrapWidth();
    // A word longer than the wrapping width stays whole: the bounds then say how wide.
    const QRect bounds = wrap > 0 ? fontMetrics().boundingRect(QRect(0, 0, wrap, 0),
                                                               textFlags() | Qt::TextWordWrap, text)
                                  : fontMetrics().boundingRect(QRect(), textFlags(), text);
    QSize size = bounds.size() + QSize(2 * margin(), 2 * margin());
    if (m_side && !m_side->isHidden()) {
        // Under the text: beside it the tip would be too wide to stay right
        // of the pointer on an ordinary screen, and would flip over it.
        const QSize side = m_side->sizeHint();
        size = QSize(std::max(size.width(), side.width() + 2 * margin()),
                     size.height() + side.height() + margin());
    }
    return size;
}

void PointerTip::setSide(QWidget *side)
{
    m_side = side;
    if (m_side)
        m_side->setParent(this);
}

void PointerTip::showAt(QPoint globalPos, const QString &text, QSize size, const QString &spoken)
{
    if (text != m_text) {
        m_text = text;
        update();
    }
    m_toSpeak = spoken.isEmpty() ? text : spoken;
    if (m_side && !m_side->isHidden()) {
        const QSize side = m_side->sizeHint();
        const QRect place(margin(), size.height() - margin() - side.height(), side.width(),
                          side.height());
        if (m_side->geometry() != place)
            m_side->setGeometry(place);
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
        m_spoken = m_toSpeak;
        show();
    } else if (m_spoken != m_toSpeak) {
        // Restarted on every move: the name follows once the pointer rests.
        // With no screen reader listening there is nothing to hold back.
        if (QAccessible::isActive())
            m_rest.start(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, this), this);
        else
            m_spoken = m_toSpeak;
    }
}

void PointerTip::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_rest.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_rest.stop();
    if (m_spoken == m_toSpeak)
        return;
    m_spoken = m_toSpeak;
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
    const int sideHeight = m_side && !m_side->isHidden() ? m_side->height() + margin() : 0;
    painter.drawText(rect().adjusted(margin(), margin(), -margin(), -margin() - sideHeight),
                     textFlags() | (wrapWidth() > 0 ? int(Qt::TextWordWrap) : 0), m_text);
}
