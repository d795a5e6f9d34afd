#include "ChangeScrollBar.h"

#include <QKeyEvent>
#include <map>

ChangeScrollBar::ChangeScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    // Without tracking, dragging moves only the slider position; the value,
    // and so Change, follows on release.
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    // Qt's own "Scroll here" menu is in English and not part of this window.
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QAbstractSlider::valueChanged, this, &ChangeScrollBar::Change);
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
