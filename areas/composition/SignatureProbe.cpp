/*
 * Keeps a spectral chart in the pointer tip and up to five pinned scene pixels. pointerAt makes
 * the chart the first time there is a signature, then feeds it three layers: the live curve with
 * the gun bands marked, the pinned curves from showPins, and the reference curves from
 * showReferences. showPins also sends numbered marks to each registered picture. It and the cover
 * setters call m_changed, so another probe can copy pins and covers through setPins and
 * setCoversAs. The reference covers drawn are the teacher's choice if one was made, else the key's
 * covers, else four fixed ones.
 */
#include "SignatureProbe.h"

#include "controls/PictureBox.h"
#include "controls/PointerTip.h"
#include "controls/SignatureChart.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace
{

// The pins' colours: apart from the guns' red, green and blue and from one
// another, and seen on a light tip and a dark one.
constexpr QRgb kPinColours[SignatureProbe::kMaxPins] = {qRgb(230, 159, 0), qRgb(86, 180, 233),
                                                        qRgb(204, 121, 167), qRgb(0, 158, 115),
                                                        qRgb(150, 150, 150)};

// The colours pointerAt uses to ring the bands on the guns, indexed by gunIndex.
const QColor kGunColours[3] = {QColor(235, 0, 0), QColor(0, 200, 0), QColor(40, 90, 255)};

// Pairs bands and values by position, stopping at the shorter list. Bands without a value are
// dropped, so a point's index on the chart can be lower than its band's index.
std::vector<SignatureChart::Point> chartPoints(const PixelSignature &signature,
                                               const std::vector<std::optional<double>> &values)
{
    std::vector<SignatureChart::Point> points;
    points.reserve(values.size());
    const auto &bands = signature.bands();
    for (std::size_t i = 0; i < bands.size() && i < values.size(); ++i)
        if (values[i])
            points.push_back({bands[i].centre, *values[i], bands[i].number});
    return points;
}

} // namespace

SignatureProbe::SignatureProbe(PointerTip *tip, std::vector<PictureBox *> pictures)
    : m_tip(tip), m_pictures(std::move(pictures))
{
}

void SignatureProbe::addPicture(PictureBox *picture)
{
    m_pictures.push_back(picture);
    showPins();
}

bool SignatureProbe::hasChart() const
{
    return !m_signature.isEmpty();
}

void SignatureProbe::setSignature(PixelSignature signature)
{
    // Pins of the same scene keep their pixels and are redrawn from the new signature; pins of
    // another scene are dropped.
    const bool same = signature.sameScene(m_signature);
    m_signature = std::move(signature);
    if (!same)
        m_pins.clear();
    showPins();
    showReferences();
}

void SignatureProbe::setHeldBands(const std::array<int, 3> &offeredByBox)
{
    m_held = offeredByBox;
}

QString SignatureProbe::pointerAt(QPoint scenePixel, std::optional<Assignment> assignment)
{
    if (!hasChart())
        return {};
    // Made only once. Pins and references skip drawing while there is no chart, so both are drawn
    // into it straight away.
    if (!m_chart) {
        m_chart = new SignatureChart;
        m_tip->setSide(m_chart);
        showPins();
        showReferences();
    }
    const std::vector<std::optional<double>> values = m_signature.at(scenePixel);
    std::vector<SignatureChart::Mark> marks;
    if (assignment) {
        for (Gun gun : kGuns) {
            // The gun's box gives the offered band it holds, and that band is then looked up among
            // the signature's bands.
            const int offered = m_held[std::size_t(assignment->bandOn(gun))];
            // The point's index among those drawn: bands without data are left out.
            int point = 0;
            const auto &bands = m_signature.bands();
            for (std::size_t i = 0; i < bands.size(); ++i) {
                if (bands[i].offered == offered) {
                    if (values[i])
                        marks.push_back({point, kGunColours[gunIndex(gun)]});
                    break;
                }
                // Counting only bands with values turns the band's index into a point index. With
                // offered bands 1 to 4, band 2 without a value and a gun on band 4, the mark goes
                // on point 2.
                point += values[i] ? 1 : 0;
            }
        }
    }
    m_chart->setLive(chartPoints(m_signature, values), std::move(marks));
    return m_signature.spokenText(values);
}

bool SignatureProbe::pin(QPoint scenePixel)
{
    if (!hasChart())
        return false;
    // The count is checked before the pixel, so a sixth pin is refused even when it repeats a
    // pinned one.
    if (int(m_pins.size()) >= kMaxPins) {
        // Said, not only refused: a click that does nothing reads as a fault.
        if (m_refused)
            m_refused(tr("Máximo cinco firmas: quite las fijadas para fijar otras."));
        return false;
    }
    if (std::find(m_pins.begin(), m_pins.end(), scenePixel) != m_pins.end())
        return false;
    const auto values = m_signature.at(scenePixel);
    // A pixel with no value in any band, such as one outside the scene, is not pinned.
    if (std::none_of(values.begin(), values.end(), [](const auto &v) { return v.has_value(); }))
        return false;
    m_pins.push_back(scenePixel);
    showPins();
    return true;
}

void SignatureProbe::clearPins()
{
    m_pins.clear();
    showPins();
}

QColor SignatureProbe::pinColour(int index)
{
    // The modulo wraps an index past the table's end. With five colours and at most five pins,
    // each pin gets its own colour.
    return QColor(kPinColours[std::size_t(index) % std::size(kPinColours)]);
}

std::vector<NumberedMark> SignatureProbe::pinMarks() const
{
    std::vector<NumberedMark> marks;
    for (int i = 0; i < int(m_pins.size()); ++i)
        marks.push_back({m_pins[std::size_t(i)], i + 1, pinColour(i)});
    return marks;
}

void SignatureProbe::showPins()
{
    // Every curve is rebuilt on each call by reading the signature at each pin again, so a changed
    // signature is reflected here.
    std::vector<SignatureChart::Curve> curves;
    for (int i = 0; i < int(m_pins.size()); ++i)
        curves.push_back({QString::number(i + 1), pinColour(i),
                          chartPoints(m_signature, m_signature.at(m_pins[std::size_t(i)]))});
    const std::vector<NumberedMark> marks = pinMarks();
    // Pictures get the marks even before any chart exists.
    for (PictureBox *picture : m_pictures)
        picture->setNumberedMarks(marks);
    if (m_chart)
        m_chart->setPinned(std::move(curves));
    if (m_changed)
        m_changed();
}

void SignatureProbe::setPins(std::vector<QPoint> pins)
{
    // An equal list returns before showPins, so m_changed is not called for it.
    if (pins == m_pins)
        return;
    m_pins = std::move(pins);
    showPins();
}

bool SignatureProbe::hasReferences() const
{
    return !m_signature.references().covers.empty();
}

void SignatureProbe::setReferencesShown(bool shown)
{
    if (m_referencesShown == shown)
        return;
    m_referencesShown = shown;
    showReferences();
    if (m_changed)
        m_changed();
}

void SignatureProbe::showReferences()
{
    if (!m_chart)
        return;
    std::vector<SignatureChart::Curve> curves;
    // With references off, an empty set is drawn: no curves and no note about approximate
    // references.
    const ReferenceSpectra spectra =
        m_referencesShown ? m_signature.references() : ReferenceSpectra{};
    const QStringList shown = shownCovers();
    for (const ReferenceSpectrum &cover : spectra.covers) {
        // A cover is drawn only if its source is among the names shownCovers gives.
        if (!shown.contains(cover.source))
            continue;
        SignatureChart::Curve curve{cover.name, QColor(cover.colour), {}};
        // A reference curve has points only at the scene's bands that the cover has a value for.
        for (const PixelSignature::Band &band : m_signature.bands())
            if (const auto value = cover.at(band.number))
                curve.points.push_back({band.centre, *value, band.number});
        curves.push_back(std::move(curve));
    }
    m_chart->setReferences(std::move(curves),
                           spectra.approximate ? tr("Referencias aproximadas (bandas de Landsat 8)")
                                               : QString());
    m_chart->setAxisTitle(m_signature.axisTitle());
    m_chart->setRange(m_signature.range());
    // Hidden while the signature is empty, even once the chart is made.
    m_chart->setVisible(hasChart());
    if (m_resized)
        m_resized();
}

void SignatureProbe::setKeyCovers(QStringList covers)
{
    if (covers == m_keyCovers)
        return;
    // Stored even while the teacher's choice is in force, so followKey later returns to the latest
    // key.
    m_keyCovers = std::move(covers);
    if (!followsKey())
        return;
    showReferences();
    if (m_changed)
        m_changed();
}

QStringList SignatureProbe::shownCovers() const
{
    if (m_chosenCovers)
        return *m_chosenCovers;
    if (!m_keyCovers.isEmpty())
        return m_keyCovers;
    // No key shown (the lesson's composites, an index): the covers every key names.
    return {QStringLiteral("Vegetación sana"), QStringLiteral("Agua clara"),
            QStringLiteral("Suelo desnudo"), QStringLiteral("Superficie urbana")};
}

void SignatureProbe::setCoverShown(const QString &cover, bool shown)
{
    // Starts from the list now shown, so the first choice copies the key's covers and from then on
    // ignores key changes.
    QStringList covers = shownCovers();
    if (shown == covers.contains(cover))
        return;
    if (shown)
        covers << cover;
    else
        covers.removeAll(cover);
    m_chosenCovers = covers;
    showReferences();
    if (m_changed)
        m_changed();
}

void SignatureProbe::followKey()
{
    if (followsKey())
        return;
    // Dropping the choice makes shownCovers fall back to the key's covers, or to the fixed four.
    m_chosenCovers.reset();
    showReferences();
    if (m_changed)
        m_changed();
}

void SignatureProbe::setCoversAs(const SignatureProbe &other)
{
    // Both lists are copied without calling m_changed, so a copied probe does not announce the
    // change back.
    if (other.m_keyCovers == m_keyCovers && other.m_chosenCovers == m_chosenCovers)
        return;
    m_keyCovers = other.m_keyCovers;
    m_chosenCovers = other.m_chosenCovers;
    showReferences();
}

QString SignatureProbe::pinnedTable() const
{
    if (m_pins.empty())
        return {};
    const QLocale locale;
    QStringList header{tr("Banda"), tr("Longitud de onda (µm)")};
    std::vector<std::vector<std::optional<double>>> columns;
    for (int i = 0; i < int(m_pins.size()); ++i) {
        const QPoint pixel = m_pins[std::size_t(i)];
        // The pin's pixel, said as such: a bare pair of numbers in a
        // spreadsheet reads as anything.
        header << tr("Firma %1 (columna %2, fila %3)").arg(i + 1).arg(pixel.x()).arg(pixel.y());
        // One column per pin, holding the signature's values at that pixel in band order.
        columns.push_back(m_signature.at(pixel));
    }
    QStringList rows;
    // Atmospheric correction leaves dark water a hair below zero (-0,007): a
    // pupil who finds it in a spreadsheet should know it is no fault of ours.
    if (m_signature.isSurface())
        rows << tr("Reflectancia de superficie: los valores por debajo de 0 son los del "
                   "propio producto.");
    rows << header.join(u'\t');
    const auto &bands = m_signature.bands();
    for (std::size_t b = 0; b < bands.size(); ++b) {
        QStringList row{bands[b].number, locale.toString(bands[b].centre, 'f', 3)};
        for (const auto &column : columns)
            row << (column[b] ? m_signature.valueText(column[b]) : QString());
        rows << row.join(u'\t');
    }
    // Ends with a newline, so the last row is terminated like the others.
    return rows.join(u'\n') + u'\n';
}
