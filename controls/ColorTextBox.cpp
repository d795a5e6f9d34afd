#include "ColorTextBox.h"

#include "ColorWords.h"
#include "LegibleGrey.h"

ColorTextBox::ColorTextBox(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
}

QColor ColorTextBox::backColor() const
{
    return palette().color(QPalette::Active, QPalette::Base);
}

void ColorTextBox::setBackColor(const QColor &color)
{
    // Leaving the mixer sets white on a box that is already white.
    if (palette().isBrushSet(QPalette::Active, QPalette::Base) && color == backColor())
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color); // every group, disabled included
    // Qt's disabled grey on a light fill can hardly be read.
    pal.setColor(QPalette::Disabled, QPalette::Text, legibleGrey(color));
    setPalette(pal);
    const QString description = describeColor(toColorValue(color));
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void ColorTextBox::setText(const QString &text)
{
    if (text != QLineEdit::text())
        QLineEdit::setText(text);
}
