#include "ChangeScrollBar.h"

#include "SharedStyle.h"

#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFocusRect>
#include <map>

namespace
{

// Styles may make a click in the track (or a middle click) jump straight to
// the pointer; here every click in the track moves by the large step.
class SteppedScrollBarStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ScrollBar_MiddleClickAbsolutePosition ||
            hint == SH_ScrollBar_LeftClickAbsolutePosition)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The middle button acts as the left one.
Qt::MouseButton asLeft(Qt::MouseButton button)
{
    return button == Qt::MiddleButton ? Qt::LeftButton : button;
}

Qt::MouseButtons asLeft(Qt::MouseButtons buttons)
{
    if (buttons & Qt::MiddleButton)
        buttons = (buttons & ~Qt::MouseButtons(Qt::MiddleButton)) | Qt::LeftButton;
    return buttons;
}

QMouseEvent middleAsLeft(const QMouseEvent &event)
{
    return QMouseEvent(event.type(), event.position(), event.scenePosition(),
                       event.globalPosition(), asLeft(event.button()), asLeft(event.buttons()),
                       event.modifiers(), event.pointingDevice());
}

} // namespace

ChangeScrollBar::ChangeScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    // Without tracking, dragging moves only the slider position; the value,
    // and so Change, follows on release.
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setStyle(sharedStyle<SteppedScrollBarStyle>());
    // Qt's own "Scroll here" menu is in English and not part of this window.
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QAbstractSlider::valueChanged, this, &ChangeScrollBar::Change);
}

// The bar keeps its size, so the frame is drawn over its edge; without the
// focus nothing is drawn beyond the style's own bar.
void ChangeScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

// The keys of a scroll bar: arrows by one step towards their side, Page Up
// and Page Down by the large step, Home and End to the ends. (A plain
// QScrollBar inverts its arrow keys, which reads wrong on a colour bar.)
void ChangeScrollBar::keyPressEvent(QKeyEvent *event)
{
    static const std::map<int, SliderAction> kKeyActions{
        {Qt::Key_Left, SliderSingleStepSub},  {Qt::Key_Up, SliderSingleStepSub},
        {Qt::Key_Right, SliderSingleStepAdd}, {Qt::Key_Down, SliderSingleStepAdd},
        {Qt::Key_PageUp, SliderPageStepSub},  {Qt::Key_PageDown, SliderPageStepAdd},
        {Qt::Key_Home, SliderToMinimum},      {Qt::Key_End, SliderToMaximum},
    };
    const auto action = kKeyActions.find(event->key());
    if (action == kKeyActions.end()) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action->second);
    event->accept();
}

// One notch, one small step: up (or left) towards 0, down (or right) towards
// 255. Qt would move three steps a notch, more with a modifier. Touchpads
// send parts of a notch; they add up.
void ChangeScrollBar::wheelEvent(QWheelEvent *event)
{
    constexpr int kNotch = 120;
    const QPoint angle = event->angleDelta();
    int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (event->inverted())
        delta = -delta;
    m_wheelRemainder += delta;
    for (; m_wheelRemainder >= kNotch; m_wheelRemainder -= kNotch)
        triggerAction(SliderSingleStepSub);
    for (; m_wheelRemainder <= -kNotch; m_wheelRemainder += kNotch)
        triggerAction(SliderSingleStepAdd);
    event->accept();
}

void ChangeScrollBar::mousePressEvent(QMouseEvent *event)
{
    QMouseEvent left = middleAsLeft(*event);
    QScrollBar::mousePressEvent(&left);
    event->setAccepted(left.isAccepted());
}

void ChangeScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    QMouseEvent left = middleAsLeft(*event);
    QScrollBar::mouseMoveEvent(&left);
    event->setAccepted(left.isAccepted());
}

void ChangeScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    QMouseEvent left = middleAsLeft(*event);
    QScrollBar::mouseReleaseEvent(&left);
    event->setAccepted(left.isAccepted());
}
