#include "ColourTextBox.h"

#include "ColourWords.h"

ColourTextBox::ColourTextBox(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
}

QColor ColourTextBox::backColor() const
{
    return palette().color(QPalette::Active, QPalette::Base);
}

void ColourTextBox::setBackColor(const QColor &colour)
{
    // Leaving the mixer sets white on a box that is already white.
    if (palette().isBrushSet(QPalette::Active, QPalette::Base) && colour == backColor())
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colour); // every group, disabled included
    setPalette(pal);
    setAccessibleDescription(describeColour(toColorValue(colour)));
}
