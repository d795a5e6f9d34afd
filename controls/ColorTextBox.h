#pragma once

#include "ColorValue.h"

#include <QLineEdit>

// A text box with a background colour that it keeps when disabled: the
// mixer's colour box is never enabled and shows its colour that way, and
// the number boxes stay white with legible greyed numbers. Its fill, text
// and frame are drawn as on a light desktop, whatever the desktop's colours.
class ColorTextBox : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)

public:
    explicit ColorTextBox(QWidget *parent = nullptr);

    QColor backColor() const;
    ColorValue backColorValue() const { return toColorValue(backColor()); }
    void setBackColor(const QColor &color);
    void setBackColor(ColorValue value) { setBackColor(toQColor(value)); }

    // Sets the text only when it differs: QLineEdit tells assistive tools of
    // every setting, and the mixer rewrites all three numbers on each move.
    void setText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColors();

    QColor m_fill; // invalid until a background color is set
    bool m_applyingColors = false;
};
