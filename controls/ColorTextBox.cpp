#include "ColorTextBox.h"

#include "ColorWords.h"
#include "LegibleGrey.h"

#include <QEvent>

ColorTextBox::ColorTextBox(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
}

QColor ColorTextBox::backColor() const
{
    return m_fill.isValid() ? m_fill : palette().color(QPalette::Active, QPalette::Base);
}

void ColorTextBox::setBackColor(const QColor &color)
{
    // Leaving the mixer sets white on a box that is already white.
    if (color == m_fill)
        return;
    m_fill = color;
    applyColors();
    const QString description = describeColor(toColorValue(color));
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void ColorTextBox::applyColors()
{
    QPalette pal;                         // no role set: the rest follows the desktop as it is now
    pal.setColor(QPalette::Base, m_fill); // every group, disabled included
    // The fill is chosen for a light desktop: text as there (or light, where
    // black would not read on it), and the frame, which the style draws from
    // the window colour.
    const QColor text = legibleText(m_fill);
    pal.setColor(QPalette::Active, QPalette::Text, text);
    pal.setColor(QPalette::Inactive, QPalette::Text, text);
    pal.setColor(QPalette::Window, toQColor(kLightWindow));
    // Qt's disabled grey on a light fill can hardly be read.
    pal.setColor(QPalette::Disabled, QPalette::Text, legibleGrey(m_fill));
    m_applyingColors = true;
    setPalette(pal);
    m_applyingColors = false;
}

// A desktop tool may set its palette on every widget when the desktop's
// colours change: the box's own colours come back.
void ColorTextBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_fill.isValid() && !m_applyingColors)
        applyColors();
}

void ColorTextBox::setText(const QString &text)
{
    if (text != QLineEdit::text())
        QLineEdit::setText(text);
}
