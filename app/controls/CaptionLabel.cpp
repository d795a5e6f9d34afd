#include "CaptionLabel.h"

#include <QApplication>

CaptionLabel::CaptionLabel(QWidget *parent) : QLabel(parent) {}

void CaptionLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // The caption keeps its CR LF for comparisons; the drawn text needs only
    // the LF, or the CR would show as a stray glyph.
    QString shown = caption;
    shown.remove(QLatin1Char('\r'));
    setText(shown);
    emit Change();
}

QColor CaptionLabel::backColor() const
{
    return palette().color(QPalette::Active, QPalette::Window);
}

void CaptionLabel::setBackColor(const QColor &colour)
{
    QPalette pal = palette();
    // All groups, so a disabled label keeps its colour too.
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    setAutoFillBackground(true);
}

void CaptionLabel::setTitleStyle(int style)
{
    m_titleStyle = style;
    // A marked title draws its text and border in dark green; the plain one
    // in the usual text colour. The background is the caller's to set.
    QPalette pal = palette();
    const QPalette standard = QApplication::palette(this);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::WindowText,
                     style == 0 ? QColor(0, 100, 0) : standard.color(group, QPalette::WindowText));
    }
    setPalette(pal);
}
