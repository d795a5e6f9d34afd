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
    QPalette pal;                         // no role set: the rest follows the desktop as it is now
    pal.setColor(QPalette::Base, colour); // every group, disabled included
    // The fill is chosen for a light desktop: text as there, and the frame,
    // which the style draws from the window colour.
    pal.setColor(QPalette::Active, QPalette::Text, toQColor(kLightText));
    pal.setColor(QPalette::Inactive, QPalette::Text, toQColor(kLightText));
    pal.setColor(QPalette::Window, toQColor(kLightWindow));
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
