/*
 * Keeps, for each band of the scene on screen, the stretch the teacher chose along with the
 * picture and the two box drawings painted from it, and counts histograms for bands whose scene
 * carries none. choose() builds a Chosen entry: a LevelMap paints the band's values into the
 * picture, and shrunkGrey() then reduces that picture to the band box's size and the composite
 * box's size. stretchOf(), levelMap(), picture() and drawing() read that entry back; for a band
 * with no entry they use the automatic preset or return an empty result. m_chosen and m_histograms
 * grow to the scene's band count on first use, and clear() empties both for the next scene.
 */
#include "BandStretches.h"

#include "controls/PictureGeometry.h"
#include "scene/Scene.h"

#include <algorithm>

void BandStretches::clear()
{
    m_chosen.clear();
    m_histograms.clear();
}

// The scene's own histogram comes first; otherwise one is counted on the first call and cached in
// the mutable m_histograms, so later calls on this band reuse it.
std::shared_ptr<const BandHistogram> BandStretches::histogram(const Scene &scene,
                                                              std::size_t band) const
{
    const SceneBand &b = scene.bands[band];
    if (b.histogram)
        return b.histogram;
    if (m_histograms.size() <= band)
        m_histograms.resize(scene.bands.size());
    if (!m_histograms[band])
        m_histograms[band] =
            std::make_shared<const BandHistogram>(BandHistogram::of(b.values, b.reflectance));
    return m_histograms[band];
}

BandStretch BandStretches::stretchOf(const Scene &scene, std::size_t band) const
{
    if (isChosen(band))
        return m_chosen[band]->stretch;
    // A band with no chosen stretch has its automatic stretch worked out from its histogram again
    // on each call.
    return presetStretch(StretchPreset::Automatic, *histogram(scene, band));
}

std::optional<StretchPreset> BandStretches::presetOf(std::size_t band) const
{
    // An unchosen band reports Automatic; a chosen band returns the preset it was given, which may
    // be nullopt.
    return isChosen(band) ? m_chosen[band]->preset : StretchPreset::Automatic;
}

bool BandStretches::isChosen(std::size_t band) const
{
    return band < m_chosen.size() && m_chosen[band].has_value();
}

bool BandStretches::anyChosen() const
{
    return std::any_of(m_chosen.begin(), m_chosen.end(),
                       [](const auto &chosen) { return chosen.has_value(); });
}

LevelMap BandStretches::levelMap(const Scene &scene, std::size_t band) const
{
    return LevelMap(stretchOf(scene, band), scene.bands[band].reflectance, histogram(scene, band));
}

void BandStretches::choose(const Scene &scene, std::size_t band, std::optional<BandStretch> stretch,
                           std::optional<StretchPreset> preset, const DrawingTargets &targets)
{
    if (m_chosen.size() <= band)
        m_chosen.resize(scene.bands.size());
    // A null stretch drops the band's entry, so picture() and drawing() return null for it again.
    if (!stretch) {
        m_chosen[band].reset();
        return;
    }
    // The picture's memory is written over where no one else holds it.
    Chosen chosen = m_chosen[band] ? std::move(*m_chosen[band]) : Chosen{};
    // The slot stays empty until painting and shrinking succeed, so a std::bad_alloc partway
    // through leaves the band unchosen rather than half painted.
    m_chosen[band].reset();
    chosen.stretch = *stretch;
    chosen.preset = preset;
    const SceneBand &b = scene.bands[band];
    const LevelMap map(*stretch, b.reflectance, histogram(scene, band));
    map.paint(b.values, chosen.picture);
    const QSize size = chosen.picture.size();
    // Drawings keep the picture's aspect ratio unless the scene's pictures fill their boxes.
    const bool keep = !scene.picturesFillBoxes;
    const QSize bandBox = drawnDeviceSize(targets.bandBox, targets.ratio, size, keep);
    const QSize compositeBox = drawnDeviceSize(targets.compositeBox, targets.ratio, size, keep);
    // The larger drawing from the picture, the smaller from the larger: one
    // pass over the whole picture, not two.
    const bool bandLarger =
        bandBox.width() * bandBox.height() >= compositeBox.width() * compositeBox.height();
    // Example: a band box of 400x300 (120000 pixels) against a composite box of 200x150 gives
    // bandLarger; the picture shrinks to 400x300, and that result shrinks to 200x150.
    const QImage larger = shrunkGrey(chosen.picture, bandLarger ? bandBox : compositeBox);
    const QImage smaller = shrunkGrey(larger, bandLarger ? compositeBox : bandBox);
    // Only the band box drawing is converted to RGB32; the composite box drawing stays 8-bit grey.
    chosen.drawing.inBandBox =
        (bandLarger ? larger : smaller).convertToFormat(QImage::Format_RGB32);
    chosen.drawing.inCompositeBox = bandLarger ? smaller : larger;
    m_chosen[band] = std::move(chosen);
}

QImage BandStretches::picture(std::size_t band) const
{
    return isChosen(band) ? m_chosen[band]->picture : QImage();
}

BandDrawing BandStretches::drawing(std::size_t band) const
{
    return isChosen(band) ? m_chosen[band]->drawing : BandDrawing{};
}

QString stretchField(const BandStretch &stretch, bool reflectance, bool automatic)
{
    // The number after 'g' is a count of significant digits: reflectance 0.02034 prints as
    // "0.0203", and file value 3187 prints as "3187".
    const int decimals = reflectance ? 3 : 6;
    QString text =
        QStringLiteral("%1 %2 to %3")
            .arg(reflectance ? QStringLiteral("reflectance") : QStringLiteral("file values"))
            .arg(QString::number(stretch.range.low, 'g', decimals),
                 QString::number(stretch.range.high, 'g', decimals));
    if (stretch.equalized)
        text += QStringLiteral(", equalized");
    if (automatic)
        text += QStringLiteral(" (automatic)");
    return text;
}

QImage shrunkGrey(const QImage &grey, QSize size)
{
    // An empty target size, a null picture or a failed allocation each give a null image.
    if (size.isEmpty() || grey.isNull())
        return {};
    const QImage source = grey.format() == QImage::Format_Grayscale8
                              ? grey
                              : grey.convertToFormat(QImage::Format_Grayscale8);
    const int sw = source.width(), sh = source.height();
    const int w = size.width(), h = size.height();
    QImage out(size, QImage::Format_Grayscale8);
    if (out.isNull())
        return {};
    // Each new column's first source column; each sum runs to the next one's.
    std::vector<int> firstColumn(std::size_t(w) + 1);
    for (int x = 0; x <= w; ++x)
        firstColumn[std::size_t(x)] = std::min(sw, int(qint64(x) * sw / w));
    std::vector<quint32> sums(static_cast<std::size_t>(w));
    std::vector<quint32> counts(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        const int top = int(qint64(y) * sh / h);
        const int bottom = std::max(top + 1, int(qint64(y + 1) * sh / h));
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
        for (int sy = top; sy < bottom && sy < sh; ++sy) {
            const uchar *line = source.constScanLine(sy);
            for (int x = 0; x < w; ++x) {
                const int from = firstColumn[std::size_t(x)];
                const int to = std::max(from + 1, firstColumn[std::size_t(x) + 1]);
                quint32 sum = 0;
                for (int sx = from; sx < to && sx < sw; ++sx)
                    sum += line[sx];
                sums[std::size_t(x)] += sum;
                // Counts stop at the picture's edge, so a column that reaches past it is averaged
                // only over the pixels that exist.
                counts[std::size_t(x)] += quint32(std::min(to, sw) - from);
            }
        }
        uchar *outLine = out.scanLine(y);
        for (int x = 0; x < w; ++x)
            outLine[x] = uchar((sums[std::size_t(x)] + counts[std::size_t(x)] / 2) /
                               std::max<quint32>(1, counts[std::size_t(x)]));
    }
    return out;
}
