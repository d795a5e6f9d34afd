#include "CaptionLabel.h"

#include "ColorWords.h"
#include "LegibleGrey.h"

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
    return m_fill.isValid() ? m_fill : palette().color(QPalette::Active, QPalette::Window);
}

void CaptionLabel::setBackColor(const QColor &color)
{
    // Area changes set white on boxes that are already white: nothing to do.
    if (color == m_fill)
        return;
    m_fill = color;
    setAutoFillBackground(true);
    applyColors();
    updateAccessibleText();
}

// The label's colours, worked out afresh from its fill, title style and
// state each time, so that none is a copy of the desktop's colours of some
// earlier moment: a role left unset follows the desktop as it is now.
void CaptionLabel::applyColors()
{
    QPalette pal; // no role set
    QColor text;
    if (m_titleStyle == 0)
        text = QColor(0, 100, 0); // a marked title: text and border in dark green
    else if (m_fill.isValid())
        text = legibleText(m_fill);
    if (m_fill.isValid())
        pal.setColor(QPalette::Window, m_fill); // all groups: a disabled label keeps it
    if (text.isValid()) {
        pal.setColor(QPalette::Active, QPalette::WindowText, text);
        pal.setColor(QPalette::Inactive, QPalette::WindowText, text);
    }
    // Qt's own disabled grey hardly shows on a light fill; greyed text must
    // still be read. It is chosen only while the label is disabled, so the
    // labels that never are cost nothing.
    if (!isEnabled())
        pal.setColor(QPalette::Disabled, QPalette::WindowText, legibleGrey(backColor()));
    m_applyingColors = true;
    setPalette(pal);
    m_applyingColors = false;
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
    applyColors(); // the background is the caller's to set
}

void CaptionLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitText();
}

void CaptionLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // The desktop's colours changed, or a desktop tool set its palette on
    // every widget: a label with colours of its own works them out again (a
    // disabled one without a fill greys its text against the new background).
    const bool ownColors = m_fill.isValid() || m_titleStyle == 0 || !isEnabled();
    if ((event->type() == QEvent::PaletteChange && ownColors && !m_applyingColors) ||
        (event->type() == QEvent::EnabledChange && !isEnabled()))
        applyColors();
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
