#include "BandIndices.h"

#include "scene/readers/NearestIndices.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// An index of the bands of kinds a and b; the roles that stand for them
// where the sensor is unknown follow from the kinds.
SpectralIndex index(IndexKind kind, const char *id, const char *name, BandKind a, BandKind b)
{
    return {kind, id, name, {a, b}, {roleOfKind(a), roleOfKind(b)}};
}

// Green, red, near infrared and SWIR 2: the USGS Landsat forms and Sentinel
// Hub's Sentinel-2 scripts. NDWI is McFeeters' water index of green and near
// infrared, as teaching material names it; the near-infrared and short-wave
// form is NDMI, not offered here.
const std::array<SpectralIndex, 3> kIndices{{
    index(IndexKind::Ndvi, "ndvi", "NDVI", BandKind::NearInfrared, BandKind::Red),
    index(IndexKind::Ndwi, "ndwi", "NDWI", BandKind::Green, BandKind::NearInfrared),
    index(IndexKind::Nbr, "nbr", "NBR", BandKind::NearInfrared, BandKind::ShortWaveInfrared2),
}};

// Sentinel Hub's NDVI colour legend (CC BY-SA 4.0), the classes of its table.
const std::array<IndexClass, 12> kNdviClasses{{
    {-1.0, -0.2, 0xff000000},
    {-0.2, 0.0, 0xffa50026},
    {0.0, 0.1, 0xffd73027},
    {0.1, 0.2, 0xfff46d43},
    {0.2, 0.3, 0xfffdae61},
    {0.3, 0.4, 0xfffee08b},
    {0.4, 0.5, 0xffffffbf},
    {0.5, 0.6, 0xffd9ef8b},
    {0.6, 0.7, 0xffa6d96a},
    {0.7, 0.8, 0xff66bd63},
    {0.8, 0.9, 0xff1a9850},
    {0.9, 1.0, 0xff006837},
}};

QRgb blend(QRgb from, QRgb to, double t)
{
    // Rounded to the nearest level; every level is at least 0.
    auto mix = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
    return qRgb(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)),
                mix(qBlue(from), qBlue(to)));
}

// The value of a band at a pixel as the index takes it.
std::optional<double> bandValue(const IndexBand &band, bool reflectance, int x, int y)
{
    const std::optional<double> value = band.values.valueAt(x, y);
    return reflectance ? band.reflectance.of(value) : value;
}

} // namespace

std::array<QString, 2> SpectralIndex::bands(Sensor sensor) const
{
    const SensorBand *a = bandOfKind(sensor, kinds[0]);
    const SensorBand *b = bandOfKind(sensor, kinds[1]);
    if (!a || !b)
        return {};
    return {QLatin1String(a->number), QLatin1String(b->number)};
}

std::array<QString, 2> SpectralIndex::bands(Sensor sensor, const QStringList &available) const
{
    const auto [a, b] = bands(sensor);
    if (a.isEmpty())
        return {};
    return {availableBand(sensor, a, available), availableBand(sensor, b, available)};
}

namespace
{

QString formulaOf(const char *name, const std::array<QString, 2> &bands)
{
    const auto &[a, b] = bands;
    if (a.isEmpty())
        return QString::fromLatin1(name);
    return QStringLiteral("%1 = (B%2 − B%3) / (B%2 + B%3)").arg(QLatin1String(name), a, b);
}

} // namespace

QString SpectralIndex::formula(Sensor sensor) const
{
    return formulaOf(name, bands(sensor));
}

QString SpectralIndex::formula(Sensor sensor, const QStringList &available) const
{
    return formulaOf(name, bands(sensor, available));
}

const std::array<SpectralIndex, 3> &spectralIndices()
{
    return kIndices;
}

const SpectralIndex &spectralIndex(IndexKind kind)
{
    return kIndices[std::size_t(kind)];
}

std::optional<double> normalizedDifference(double a, double b)
{
    const double sum = a + b;
    if (sum == 0 || !std::isfinite(sum))
        return std::nullopt;
    return std::clamp((a - b) / sum, -1.0, 1.0);
}

std::optional<double> IndexInput::valueAt(QPoint pixel) const
{
    const bool reflectance = usesReflectance();
    const std::optional<double> va = bandValue(a, reflectance, pixel.x(), pixel.y());
    const std::optional<double> vb = bandValue(b, reflectance, pixel.x(), pixel.y());
    if (!va || !vb)
        return std::nullopt;
    return normalizedDifference(*va, *vb);
}

const std::array<IndexClass, 12> &ndviClasses()
{
    return kNdviClasses;
}

std::array<QRgb, 3> indexRamp(IndexKind kind)
{
    // Dry land brown to water blue; bare and burnt ground brown to healthy
    // vegetation green. Both pass through a light neutral at 0.
    if (kind == IndexKind::Ndwi)
        return {0xff8a5a1e, 0xfff4f1ea, 0xff1f5fa8};
    return {0xff8b2a12, 0xfff4f1ea, 0xff1d7a3a};
}

namespace
{

// Colours step every thousandth of the index: finer than the eye tells on a
// ramp, and every NDVI class bound falls on a step, so a table of the 2001
// steps colours a picture.
constexpr int kSteps = 2000;

int stepOf(double value)
{
    return std::clamp(int(std::floor(value * (kSteps / 2))) + kSteps / 2, 0, kSteps);
}

QRgb stepColour(IndexKind kind, int step)
{
    const double v = double(step - kSteps / 2) / (kSteps / 2);
    if (kind == IndexKind::Ndvi) {
        for (const IndexClass &c : kNdviClasses)
            if (v < c.upper)
                return c.colour;
        return kNdviClasses.back().colour; // 1 itself
    }
    const std::array<QRgb, 3> ramp = indexRamp(kind);
    return v < 0 ? blend(ramp[1], ramp[0], -v) : blend(ramp[1], ramp[2], v);
}

} // namespace

QRgb indexColour(IndexKind kind, std::optional<double> value)
{
    if (!value || std::isnan(*value))
        return kNoDataColour;
    return stepColour(kind, stepOf(*value));
}

namespace
{

// The sequential ramp of the file's values, in steps of a thousandth of the range.
constexpr int kRampSteps = 1000;

// The values of the whole working grid, row by row, as the index takes them;
// `pixel` gets each pixel's index, or none.
template <typename PixelFn>
void forEachIndex(const IndexInput &input, const std::vector<int> &columns,
                  const std::vector<int> &rows, PixelFn pixel)
{
    const bool reflectance = input.usesReflectance();
    const std::size_t width = columns.size();
    // A row of both bands at a time, read in one call each: a box's picture
    // is made as the student chooses the index.
    std::vector<double> a(width), b(width);
    auto convert = [reflectance](const Reflectance &r, double value) {
        if (!reflectance || std::isnan(value))
            return value;
        return r.of(value).value_or(std::nan(""));
    };
    for (std::size_t y = 0; y < rows.size(); ++y) {
        input.a.values.rowAt(rows[y], columns.data(), int(width), a.data());
        input.b.values.rowAt(rows[y], columns.data(), int(width), b.data());
        for (std::size_t x = 0; x < width; ++x) {
            const double va = convert(input.a.reflectance, a[x]);
            const double vb = convert(input.b.reflectance, b[x]);
            pixel(x, y,
                  std::isnan(va) || std::isnan(vb) ? std::nullopt : normalizedDifference(va, vb));
        }
    }
}

std::vector<int> everyIndex(int count)
{
    std::vector<int> all(std::size_t(std::max(count, 0)));
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    return all;
}

// A scene's range is counted in ten-thousandths of the index.
constexpr double kRangeStep = 0.0001;

// Where a value falls along a range, 0 to 1; the middle where the range is a
// single step, as on a scene of one value, for the values in it.
double along(const IndexRange &range, double value)
{
    if (range.high - range.low < kRangeStep)
        return value < range.low - kRangeStep ? 0 : value > range.high + kRangeStep ? 1 : 0.5;
    return std::clamp((value - range.low) / (range.high - range.low), 0.0, 1.0);
}

QRgb rampColour(double t)
{
    const std::array<QRgb, 5> ramp = sceneRamp();
    const double at = t * (ramp.size() - 1);
    const std::size_t from = std::min(std::size_t(at), ramp.size() - 2);
    return blend(ramp[from], ramp[from + 1], at - double(from));
}

} // namespace

IndexRange sceneRange(const IndexInput &input)
{
    // Counted in steps of kRangeStep: finer than the legend writes it, and
    // the grid is read once whatever its size.
    const int kBins = int(std::lround(2 / kRangeStep));
    std::vector<qint64> counts(kBins + 1);
    qint64 total = 0;
    const QSize grid = input.size();
    forEachIndex(input, everyIndex(grid.width()), everyIndex(grid.height()),
                 [&](std::size_t, std::size_t, std::optional<double> index) {
                     if (!index)
                         return;
                     ++counts[std::size_t(std::lround((*index + 1) * kBins / 2))];
                     ++total;
                 });
    if (total == 0)
        return {};
    // The values at the ranks of the 2nd and 98th percentiles.
    auto valueAtRank = [&](qint64 rank) {
        qint64 seen = 0;
        for (std::size_t bin = 0; bin < counts.size(); ++bin) {
            seen += counts[bin];
            if (seen > rank)
                return double(bin) * 2 / kBins - 1;
        }
        return 1.0;
    };
    return {valueAtRank((total - 1) * 2 / 100), valueAtRank(((total - 1) * 98 + 99) / 100)};
}

std::array<QRgb, 5> sceneRamp()
{
    // Viridis (Smith and van der Walt, matplotlib, CC0) at 0, ¼, ½, ¾ and 1:
    // sequential, as values that only compare have no middle that means
    // anything; its lightness grows evenly, so equal steps look equal, it
    // reads for colour-blind eyes and in grey, and its ends stand apart from
    // the no-data grey and from the classes' colours.
    return {0xff440154, 0xff3b528b, 0xff21918c, 0xff5ec962, 0xfffde725};
}

QRgb IndexColouring::colour(std::optional<double> value) const
{
    if (!range || !value || std::isnan(*value))
        return indexColour(kind, value);
    return rampColour(std::round(along(*range, *value) * kRampSteps) / kRampSteps);
}

IndexColouring indexColouring(const IndexInput &input)
{
    if (input.usesReflectance())
        return {input.kind, std::nullopt};
    return {input.kind, sceneRange(input)};
}

QImage indexPicture(const IndexInput &input, const IndexColouring &colouring, QSize size)
{
    const QSize grid = input.size();
    if (size.isEmpty() || grid.isEmpty() || input.b.values.width() != grid.width() ||
        input.b.values.height() != grid.height())
        return {};
    QImage picture(size, QImage::Format_RGB32);
    // A table of the steps' colours colours the picture.
    std::vector<QRgb> colours;
    if (colouring.range)
        for (int step = 0; step <= kRampSteps; ++step)
            colours.push_back(rampColour(double(step) / kRampSteps));
    else
        for (int step = 0; step <= kSteps; ++step)
            colours.push_back(stepColour(colouring.kind, step));
    auto colourOf = [&](double index) {
        if (colouring.range)
            return colours[std::size_t(std::lround(along(*colouring.range, index) * kRampSteps))];
        return colours[std::size_t(stepOf(index))];
    };
    // The grid pixel nearest each picture pixel's centre, per column and row.
    forEachIndex(input, nearestIndices(size.width(), grid.width()),
                 nearestIndices(size.height(), grid.height()),
                 [&](std::size_t x, std::size_t y, std::optional<double> index) {
                     reinterpret_cast<QRgb *>(picture.scanLine(int(y)))[x] =
                         index ? colourOf(*index) : kNoDataColour;
                 });
    return picture;
}

QImage indexPicture(const IndexInput &input, QSize size)
{
    if (size.isEmpty())
        return {};
    return indexPicture(input, indexColouring(input), size);
}
