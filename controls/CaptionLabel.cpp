#include "CaptionLabel.h"

#include "ColorWords.h"
#include "LegibleGrey.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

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
    fitText();
    updateAccessibleText();
    emit Change();
}

QColor CaptionLabel::backColor() const
{
    return palette().color(QPalette::Active, QPalette::Window);
}

void CaptionLabel::setBackColor(const QColor &color)
{
    // Area changes set white on boxes that are already white: nothing to do.
    if (autoFillBackground() && color == backColor())
        return;
    QPalette pal = palette();
    // All groups, so a disabled label keeps its colour too.
    pal.setColor(QPalette::Window, color);
    if (!isEnabled())
        setDisabledText(pal);
    setPalette(pal);
    setAutoFillBackground(true);
    updateAccessibleText();
}

// Qt's own disabled grey hardly shows on a light fill; greyed text must
// still be read. It is chosen when the label is disabled, so the labels
// that never are cost nothing.
void CaptionLabel::setDisabledText(QPalette &pal)
{
    pal.setColor(QPalette::Disabled, QPalette::WindowText,
                 legibleGrey(pal.color(QPalette::Active, QPalette::Window)));
}

void CaptionLabel::setBoxName(const QString &name)
{
    m_boxName = name;
    updateAccessibleText();
}

void CaptionLabel::updateAccessibleText()
{
    if (m_boxName.isEmpty())
        return; // a plain label is read by its text
    const QString shown = text().simplified();
    const QString name = shown.isEmpty() ? m_boxName : m_boxName + QStringLiteral(": ") + shown;
    const QString description = describeColor(backColorValue());
    // Qt announces every setting to assistive tools, changed or not: a
    // screen reader should hear only what changed.
    if (name != accessibleName())
        setAccessibleName(name);
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void CaptionLabel::setTitleStyle(int style)
{
    if (style == m_titleStyle)
        return;
    m_titleStyle = style;
    // A marked title draws its text and border in dark green; the plain one
    // in the usual text colour. The background is the caller's to set, and
    // greyed text keeps its legible grey.
    QPalette pal = palette();
    const QPalette standard = QApplication::palette(this);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText,
                     style == 0 ? QColor(0, 100, 0) : standard.color(group, QPalette::WindowText));
    }
    setPalette(pal);
}

void CaptionLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitText();
}

void CaptionLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        QPalette pal = palette();
        const QColor before = pal.color(QPalette::Disabled, QPalette::WindowText);
        setDisabledText(pal);
        if (pal.color(QPalette::Disabled, QPalette::WindowText) != before)
            setPalette(pal);
    }
    if (event->type() == QEvent::FontChange && !m_fitting) {
        m_fittedRoom = -1; // another face or size: measure again
        fitText();
    }
}

// A font to set on the label that changes its spacing and keeps inheriting
// the size and face it shares with its container: captions are measured
// while the window is built, before the window's own size is set.
QFont CaptionLabel::spacingOnly(QFont font) const
{
    if (const QWidget *container = parentWidget()) {
        const QFont inherited = container->font();
        uint mask = font.resolveMask();
        if (font.pointSizeF() == inherited.pointSizeF())
            mask &= ~uint(QFont::SizeResolved);
        if (font.families() == inherited.families())
            mask &= ~uint(QFont::FamilyResolved | QFont::FamiliesResolved);
        font.setResolveMask(mask);
    }
    return font;
}

// A caption a little wider than its fixed box ("255" above the mixer's bars
// with some faces) is drawn slightly condensed rather than cut.
void CaptionLabel::fitText()
{
    const int room = contentsRect().width() - 2 * margin();
    if (m_fitting || (text() == m_fittedText && room == m_fittedRoom))
        return; // measured already: captions repeat as areas come and go
    m_fitting = true;
    m_fittedText = text();
    m_fittedRoom = room;
    QFont natural = font();
    const bool condensedNow = natural.letterSpacingType() == QFont::PercentageSpacing &&
                              natural.letterSpacing() != 100.0 && natural.letterSpacing() != 0.0;
    if (condensedNow)
        natural.setLetterSpacing(QFont::PercentageSpacing, 100.0);
    const QFontMetrics metrics = condensedNow ? QFontMetrics(natural) : fontMetrics();
    int widest = 0;
    for (const QString &line : m_fittedText.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest > room && room > 0) {
        // Never below 85 %: past that, wrapping is the lesser evil.
        const qreal percent = std::max(85.0, 100.0 * room / widest - 0.5);
        QFont condensed = natural;
        condensed.setLetterSpacing(QFont::PercentageSpacing, percent);
        setFont(spacingOnly(condensed));
    } else if (condensedNow) {
        setFont(spacingOnly(natural));
    }
    m_fitting = false;
}
