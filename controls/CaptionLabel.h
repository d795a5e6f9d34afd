#pragma once

#include "ColorValue.h"

#include <QLabel>

// A label whose caption may begin with a CR LF line break and which raises
// Change synchronously, inside the assignment, whenever its caption changes.
// It can also fill itself with a background colour and switch between two
// title styles (0 marks the active area, 1 is the plain look). A filled
// label draws as on a light desktop; one without a fill follows the desktop.
class CaptionLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(int titleStyle READ titleStyle WRITE setTitleStyle)
    Q_PROPERTY(QString boxName READ boxName WRITE setBoxName)

public:
    explicit CaptionLabel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    QColor backColor() const;
    ColorValue backColorValue() const { return toColorValue(backColor()); }
    void setBackColor(const QColor &color);
    void setBackColor(ColorValue value) { setBackColor(toQColor(value)); }

    int titleStyle() const { return m_titleStyle; }
    void setTitleStyle(int style);

    // A colour or message box: a screen reader hears "<box name>: <caption>"
    // as its name and its colour in words and numbers as its description.
    QString boxName() const { return m_boxName; }
    void setBoxName(const QString &name);

signals:
    void Change();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitText();
    QFont spacingOnly(QFont font) const;
    void applyColors();
    void updateAccessibleText();

    bool m_fitting = false;
    bool m_applyingColors = false;
    QString m_fittedText; // the text and room last measured
    int m_fittedRoom = -1;
    QString m_caption;
    QColor m_fill; // invalid until a background colour is set
    int m_titleStyle = 1;
    QString m_boxName;
};
