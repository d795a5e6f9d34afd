#include "ChangeScrollBar.h"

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
