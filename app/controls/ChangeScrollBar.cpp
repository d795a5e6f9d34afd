#include "ChangeScrollBar.h"

#include <QKeyEvent>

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
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}
