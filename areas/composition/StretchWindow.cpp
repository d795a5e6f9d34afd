/*
 * A window that is not modal and shows, for each band the row callback names, a histogram with a
 * range its handles move; every change is written into the scene's BandStretches and then the area
 * is asked to redraw. refresh takes the rows again, grows or shrinks the caption, histogram and
 * range-label widgets to match, and loads each histogram and range from the stretches.
 * bandsChanged calls refresh only when the rows really differ. Handle moves, presets and reset all
 * pass through choose, which hands the current drawing targets along; they then call showRanges or
 * refresh, then the redraw callback. The three widget vectors always have the length of m_rows.
 */
#include "StretchWindow.h"

#include "AreaScenes.h"
#include "controls/RangeHistogram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// The presets in the order of StretchPreset.
constexpr const char *kPresets[] = {
    QT_TRANSLATE_NOOP("StretchWindow", "Automático"),
    QT_TRANSLATE_NOOP("StretchWindow", "2 % – 98 %"),
    QT_TRANSLATE_NOOP("StretchWindow", "mínimo – máximo"),
    QT_TRANSLATE_NOOP("StretchWindow", "media ± 2 desviaciones"),
    QT_TRANSLATE_NOOP("StretchWindow", "ecualización"),
};

// Bars across a histogram: enough to show its shape at any width it gets.
constexpr int kBins = 128;

// The decimals a band's values are written with: reflectance to the
// hundredth, whole file values whole, others to the thousandth.
int decimalsOf(const BandHistogram &histogram, bool integer)
{
    // Reflectance is checked before the integer flag. A reflectance band stored as whole file
    // values gets 2 decimals, a whole-valued band without reflectance gets 0, and any other band
    // gets 3.
    return histogram.isReflectance() ? 2 : integer ? 0 : 3;
}

// By gun: the caption of the band it carries.
constexpr const char *kGunCaptions[] = {
    QT_TRANSLATE_NOOP("StretchWindow", "Rojo: %1"),
    QT_TRANSLATE_NOOP("StretchWindow", "Verde: %1"),
    QT_TRANSLATE_NOOP("StretchWindow", "Azul: %1"),
};

} // namespace

// Each row comes from a box: the band the box holds, the box's caption and "Banda n" with the
// box's number. With a composite shown there are three rows in kGuns order, each built from the
// box that bandOn gives for that gun. Without a composite, boxes 0 to 2 are used and their colour
// stays invalid, which makes refresh fall back to the palette's text colour.
std::vector<StretchRow> stretchRows(const AreaScenes &scenes,
                                    const std::array<QString, 3> &boxCaptions,
                                    const std::optional<Assignment> &shown)
{
    const BoxBands &boxes = scenes.boxes();
    const auto row = [&](int box) {
        return StretchRow{std::size_t(boxes.held(box)), boxCaptions[std::size_t(box)],
                          StretchWindow::tr("Banda %1").arg(boxes.number(box)), QColor()};
    };
    std::vector<StretchRow> rows;
    if (shown) {
        // These are indexed by gunIndex, like kGunCaptions, so each gun's caption prefix and bar
        // colour agree.
        const QColor colours[] = {QColor(200, 30, 30), QColor(20, 150, 40), QColor(30, 70, 210)};
        for (Gun gun : kGuns) {
            StretchRow r = row(shown->bandOn(gun));
            r.caption = StretchWindow::tr(kGunCaptions[gunIndex(gun)]).arg(r.caption);
            r.colour = colours[gunIndex(gun)];
            rows.push_back(r);
        }
    } else {
        for (int box = 0; box < 3; ++box)
            rows.push_back(row(box));
    }
    return rows;
}

// Only layouts and empty widgets are built here. The texts come from translateTexts and the band
// rows from refresh, so both run last, once every widget they touch exists.
StretchWindow::StretchWindow(AreaScenes &scenes, std::function<std::vector<StretchRow>()> rows,
                             std::function<DrawingTargets()> targets, std::function<void()> redraw,
                             QWidget *parent)
    : QDialog(parent), m_scenes(scenes), m_rowsOf(std::move(rows)), m_targets(std::move(targets)),
      m_redraw(std::move(redraw))
{
    // The window is not modal, so the area stays usable and redraws while the handles move.
    setModal(false);
    setObjectName(QStringLiteral("stretchWindow"));
    auto *layout = new QVBoxLayout(this);
    m_bandsLayout = new QVBoxLayout;
    layout->addLayout(m_bandsLayout, 1);

    auto *presetRow = new QHBoxLayout;
    m_presetLabel = new QLabel(this);
    m_presets = new QComboBox(this);
    m_presetLabel->setBuddy(m_presets);
    presetRow->addWidget(m_presetLabel);
    presetRow->addWidget(m_presets, 1);
    layout->addLayout(presetRow);
    m_link = new QCheckBox(this);
    layout->addWidget(m_link);

    auto *buttons = new QDialogButtonBox(this);
    // The buttons start without text; translateTexts names them so that a language change can
    // rename them.
    m_reset = buttons->addButton(QString(), QDialogButtonBox::ResetRole);
    m_close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(m_reset, &QPushButton::clicked, this, &StretchWindow::reset);
    // Cerrar only hides the window, so its widgets and state are kept for the next time it is
    // shown.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    // activated fires only on the user's choice and not on setCurrentIndex, so refresh setting the
    // entry does not apply a preset again.
    connect(m_presets, &QComboBox::activated, this, &StretchWindow::applyPreset);

    translateTexts();
    refresh();
}

void StretchWindow::translateTexts()
{
    setWindowTitle(tr("Brillo y contraste"));
    m_presetLabel->setText(tr("&Ajuste:"));
    // clear() sets the index to -1, so the entry is saved first; max turns an unset index into the
    // first preset.
    const int chosen = std::max(0, m_presets->currentIndex());
    m_presets->clear();
    for (const char *preset : kPresets)
        m_presets->addItem(tr(preset));
    m_presets->setCurrentIndex(chosen);
    m_link->setText(tr("&Enlazar los tres cañones"));
    m_link->setToolTip(tr("Mover un extremo mueve los de las tres bandas a la vez"));
    m_reset->setText(tr("&Restablecer"));
    m_close->setText(tr("&Cerrar"));
}

void StretchWindow::changeEvent(QEvent *event)
{
    // Captions come from the row callback, which translates too, so refresh follows the
    // retranslation.
    if (event->type() == QEvent::LanguageChange) {
        translateTexts();
        refresh();
    }
    QDialog::changeEvent(event);
}

void StretchWindow::refresh()
{
    // The rows are asked for again on every refresh rather than kept from before.
    m_rows = m_rowsOf();
    // As many rows of widgets as bands shown; the others go.
    while (m_histograms.size() > m_rows.size()) {
        delete m_captions.back();
        delete m_histograms.back();
        delete m_rangeLabels.back();
        m_captions.pop_back();
        m_histograms.pop_back();
        m_rangeLabels.pop_back();
    }
    // Each new row's lambda captures its own position. This stays right because rows are only ever
    // added or removed at the end.
    while (m_histograms.size() < m_rows.size()) {
        const std::size_t row = m_histograms.size();
        auto *caption = new QLabel(this);
        auto *histogram = new RangeHistogram(this);
        auto *range = new QLabel(this);
        caption->setBuddy(histogram);
        m_bandsLayout->addWidget(caption);
        m_bandsLayout->addWidget(histogram, 1);
        m_bandsLayout->addWidget(range);
        connect(histogram, &RangeHistogram::rangeMoved, this,
                [this, row](double low, double high) { rangeMoved(row, low, high); });
        m_captions.push_back(caption);
        m_histograms.push_back(histogram);
        m_rangeLabels.push_back(range);
    }
    // The tab order follows the rows, then the choices below them.
    QWidget *previous = nullptr;
    // Histograms are chained in row order and the last one leads to the preset choice; with no
    // rows the tab order is left alone.
    for (RangeHistogram *histogram : m_histograms) {
        if (previous)
            setTabOrder(previous, histogram);
        previous = histogram;
    }
    if (previous)
        setTabOrder(previous, m_presets);

    const Scene &scene = m_scenes.scene();
    BandStretches &stretches = m_scenes.stretches();
    std::optional<StretchPreset> common;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const StretchRow &row = m_rows[i];
        const auto histogram = stretches.histogram(scene, row.band);
        const BandStretch stretch = stretches.stretchOf(scene, row.band);
        // The span shows every value and the range, wherever it lies.
        const double from = std::min(histogram->minimum(), stretch.range.low);
        const double to = std::max(histogram->maximum(), stretch.range.high);
        RangeHistogram *h = m_histograms[i];
        m_captions[i]->setText(row.caption);
        h->setBandName(row.bandName);
        h->setDecimals(decimalsOf(*histogram, scene.bands[row.band].isInteger()));
        h->setBarColour(row.colour.isValid() ? row.colour : palette().color(QPalette::Text));
        h->setCounts(histogram->counts(kBins, from, to), from, to);
        h->setRange(stretch.range.low, stretch.range.high);
        const std::optional<StretchPreset> preset = stretches.presetOf(row.band);
        // common keeps the first row's preset only while every later row has the same one.
        // Automatic, Automatic, none gives none, and the combo box then keeps its previous entry.
        common = i == 0 || common == preset ? preset : std::nullopt;
    }
    if (common)
        m_presets->setCurrentIndex(int(*common));
    showRanges();
}

void StretchWindow::bandsChanged()
{
    const std::vector<StretchRow> rows = m_rowsOf();
    // Colour is not compared, so a change of colour alone does not trigger a refresh.
    const bool same =
        rows.size() == m_rows.size() &&
        std::equal(rows.begin(), rows.end(), m_rows.begin(), [](const auto &a, const auto &b) {
            return a.band == b.band && a.caption == b.caption && a.bandName == b.bandName;
        });
    if (!same)
        refresh();
}

void StretchWindow::showRanges()
{
    const Scene &scene = m_scenes.scene();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // The suffix tells which units the range text is in: reflectance, or the file's own
        // values.
        const bool reflectance =
            m_scenes.stretches().histogram(scene, m_rows[i].band)->isReflectance();
        m_rangeLabels[i]->setText(
            reflectance ? tr("%1 (reflectancia)").arg(m_histograms[i]->rangeText())
                        : tr("%1 (valores del archivo)").arg(m_histograms[i]->rangeText()));
    }
}

void StretchWindow::choose(std::size_t band, std::optional<BandStretch> stretch,
                           std::optional<int> preset)
{
    // The targets are read at each call, so every change is made with the boxes' current sizes.
    m_scenes.stretches().choose(m_scenes.scene(), band, stretch,
                                preset ? std::optional(StretchPreset(*preset)) : std::nullopt,
                                m_targets());
}

void StretchWindow::rangeMoved(std::size_t row, double low, double high)
{
    const Scene &scene = m_scenes.scene();
    BandStretches &stretches = m_scenes.stretches();
    const std::size_t band = m_rows[row].band;
    // The old stretch is read before choose replaces it, so the shifts below are measured from the
    // range as it was.
    const BandStretch before = stretches.stretchOf(scene, band);
    // A handle move keeps the band's equalized flag but clears its preset.
    choose(band, BandStretch{{low, high}, before.equalized}, std::nullopt);
    if (m_link->isChecked()) {
        // The others' same ends move with it: by as much where all three are
        // reflectance, else by the same share of each band's own values.
        const auto moved = stretches.histogram(scene, band);
        bool allReflectance = true;
        for (const StretchRow &other : m_rows)
            allReflectance =
                allReflectance && stretches.histogram(scene, other.band)->isReflectance();
        // Example: the moved band's values span 0–1000 and another band's span 0–4000, and the low
        // end moves by +10, so the other band's low end moves by 40. Where all bands are
        // reflectance, or the moved band's span is zero, the scale is 1.
        const double span = moved->maximum() - moved->minimum();
        const double lowShift = low - before.range.low, highShift = high - before.range.high;
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            if (i == row)
                continue;
            const std::size_t other = m_rows[i].band;
            const auto h = stretches.histogram(scene, other);
            const double scale =
                allReflectance || !(span > 0) ? 1 : (h->maximum() - h->minimum()) / span;
            const BandStretch was = stretches.stretchOf(scene, other);
            // The stored stretch is read back from the widget after setRange, so it is the range
            // the widget shows.
            RangeHistogram *histogram = m_histograms[i];
            histogram->setRange(was.range.low + lowShift * scale,
                                was.range.high + highShift * scale);
            choose(other, BandStretch{{histogram->low(), histogram->high()}, was.equalized},
                   std::nullopt);
        }
    }
    // The histograms already hold the new ranges, so only the labels need updating rather than a
    // full refresh.
    showRanges();
    m_redraw();
}

void StretchWindow::applyPreset(int preset)
{
    // Indices outside the preset list are ignored; public callers can pass any number.
    if (preset < 0 || preset >= int(std::size(kPresets)))
        return;
    // The entry is set here as well, because tests call this directly and not through the combo
    // box.
    m_presets->setCurrentIndex(preset);
    const Scene &scene = m_scenes.scene();
    for (const StretchRow &row : m_rows) {
        const auto histogram = m_scenes.stretches().histogram(scene, row.band);
        // The automatic stretch is the load's: its pictures serve again.
        if (StretchPreset(preset) == StretchPreset::Automatic)
            choose(row.band, std::nullopt, std::nullopt);
        else
            choose(row.band, presetStretch(StretchPreset(preset), *histogram), preset);
    }
    // refresh loads the new ranges into the histograms and sets the combo box from the presets
    // just stored.
    refresh();
    m_redraw();
}

void StretchWindow::reset()
{
    const Scene &scene = m_scenes.scene();
    // Every band of the scene with a chosen stretch is cleared, not only the bands on show.
    for (std::size_t band = 0; band < scene.bands.size(); ++band)
        if (m_scenes.stretches().isChosen(band))
            choose(band, std::nullopt, std::nullopt);
    // The combo box is set by hand; it would not move otherwise if the rows had no common preset.
    m_presets->setCurrentIndex(int(StretchPreset::Automatic));
    refresh();
    m_redraw();
}
