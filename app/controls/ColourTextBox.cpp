#include "ColourTextBox.h"

#include "ColourWords.h"
#include "LegibleGrey.h"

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
    // Qt's disabled grey on a light fill can hardly be read.
    pal.setColor(QPalette::Disabled, QPalette::Text, legibleGrey(colour));
    setPalette(pal);
    const QString description = describeColour(toColorValue(colour));
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void ColourTextBox::setText(const QString &text)
{
    if (text != QLineEdit::text())
        QLineEdit::setText(text);
}
