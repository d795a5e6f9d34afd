#pragma once

#include "ColorValue.h"

#include <QLineEdit>

// A text box with a background colour that it keeps when disabled: the
// mixer's colour box is never enabled and shows its colour that way.
class ColourTextBox : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)

public:
    explicit ColourTextBox(QWidget *parent = nullptr);

    QColor backColor() const;
    ColorValue backColorValue() const { return toColorValue(backColor()); }
    void setBackColor(const QColor &colour);
    void setBackColor(ColorValue value) { setBackColor(toQColor(value)); }
};
