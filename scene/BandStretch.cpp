#include "BandStretch.h"

#include "NoData.h"
#include "Stretch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>

namespace
{

// The value at the q-th fraction of n sorted values, by nearest rank.
std::size_t rankOf(double q, quint64 n)
{
    return std::size_t(std::floor(q * double(n - 1) + 0.5));
}

// A file value in the band's units; nothing for the product's fill.
std::optional<double> unitOf(double stored, const Reflectance &reflectance)
{
    if (!reflectance.isKnown())
        return stored;
    return reflectance.of(stored);
}

// 8- and 16-bit integers: every value has a key of its own.
bool countsByValue(const BandValues &values)
{
    return values.isInteger() && values.bytesPerValue() <= 2;
}

// The keys of such a band's type: its values plus the offset.
struct KeyRange {
    int offset = 0; // the key of value v is v + offset
    int keys = 0;
};
KeyRange keyRange(BandValues::Type type)
{
    switch (type) {
    case BandValues::Type::UInt8:
        return {0, 256};
    case BandValues::Type::Int8:
        return {128, 256};
    case BandValues::Type::UInt16:
        return {0, 65536};
    case BandValues::Type::Int16:
        return {32768, 65536};
    default:
        return {};
    }
}

template <typename V> V loaded(const unsigned char *p)
{
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Calls f(stored) for every stored value, row by row, in the file's own type.
template <typename F> void eachStored(const BandValues &values, F &&f)
{
    const unsigned char *data = values.constData();
    const std::size_t count = std::size_t(values.width()) * std::size_t(values.height());
    const auto over = [&](auto tag) {
        using V = decltype(tag);
        for (std::size_t i = 0; i < count; ++i)
            f(double(loaded<V>(data + i * sizeof(V))), i);
    };
    switch (values.type()) {
    case BandValues::Type::UInt8:
        return over(quint8());
    case BandValues::Type::Int8:
        return over(qint8());
    case BandValues::Type::UInt16:
        return over(quint16());
    case BandValues::Type::Int16:
        return over(qint16());
    case BandValues::Type::UInt32:
        return over(quint32());
    case BandValues::Type::Int32:
        return over(qint32());
    case BandValues::Type::Float32:
        return over(float());
    case BandValues::Type::Float64:
        return over(double());
    }
}

// The key of every stored value of an 8- or 16-bit band, for a lookup table.
template <typename F> void eachKey(const BandValues &values, F &&f)
{
    const unsigned char *data = values.constData();
    const std::size_t count = std::size_t(values.width()) * std::size_t(values.height());
    switch (values.type()) {
    case BandValues::Type::UInt8:
        for (std::size_t i = 0; i < count; ++i)
            f(int(data[i]), i);
        return;
    case BandValues::Type::Int8:
        for (std::size_t i = 0; i < count; ++i)
            f(int(qint8(data[i])) + 128, i);
        return;
    case BandValues::Type::UInt16:
        for (std::size_t i = 0; i < count; ++i)
            f(int(loaded<quint16>(data + 2 * i)), i);
        return;
    case BandValues::Type::Int16:
        for (std::size_t i = 0; i < count; ++i)
            f(int(loaded<qint16>(data + 2 * i)) + 32768, i);
        return;
    default:
        return;
    }
}

} // namespace

BandHistogram BandHistogram::of(const BandValues &values, const Reflectance &reflectance)
{
    BandHistogram histogram;
    histogram.m_reflectance = reflectance.isKnown();
    long double sum = 0, squares = 0;
    if (countsByValue(values)) {
        const KeyRange range = keyRange(values.type());
        std::vector<quint64> byKey(std::size_t(range.keys), 0);
        eachKey(values, [&](int key, std::size_t) { ++byKey[std::size_t(key)]; });
        for (int key = 0; key < range.keys; ++key) {
            const quint64 count = byKey[std::size_t(key)];
            if (count == 0)
                continue;
            const double stored = key - range.offset;
            if (values.isNoData(stored))
                continue;
            const std::optional<double> unit = unitOf(stored, reflectance);
            if (!unit || !std::isfinite(*unit))
                continue;
            histogram.m_steps.push_back({*unit, count});
            sum += (long double)(*unit) * count;
            squares += (long double)(*unit) * *unit * count;
        }
    } else {
        std::vector<double> all;
        all.reserve(std::size_t(values.width()) * std::size_t(values.height()));
        eachStored(values, [&](double stored, std::size_t) {
            if (values.isNoData(stored))
                return;
            const std::optional<double> unit = unitOf(stored, reflectance);
            if (unit && std::isfinite(*unit))
                all.push_back(*unit);
        });
        if (all.empty())
            return histogram;
        const auto [least, most] = std::minmax_element(all.begin(), all.end());
        const double from = *least, to = *most;
        std::vector<quint64> bins(to > from ? kFloatBins : 1, 0);
        for (double unit : all) {
            sum += unit;
            squares += (long double)unit * unit;
            const auto bin =
                to > from ? std::min(std::size_t((unit - from) / (to - from) * double(kFloatBins)),
                                     std::size_t(kFloatBins - 1))
                          : 0;
            ++bins[bin];
        }
        const double width = (to - from) / double(bins.size());
        for (std::size_t i = 0; i < bins.size(); ++i)
            if (bins[i])
                histogram.m_steps.push_back({from + double(i) * width, bins[i]});
        // The percentiles the band is drawn with exactly, not to a bin.
        histogram.m_valid = all.size();
        const std::size_t lowRank = rankOf(0.02, all.size()), highRank = rankOf(0.98, all.size());
        std::nth_element(all.begin(), all.begin() + std::ptrdiff_t(lowRank), all.end());
        histogram.m_low = all[lowRank];
        std::nth_element(all.begin(), all.begin() + std::ptrdiff_t(highRank), all.end());
        histogram.m_high = all[highRank];
        histogram.m_minimum = from;
        histogram.m_maximum = to;
    }
    if (histogram.m_steps.empty())
        return histogram;
    // A product's gain is positive, so its values keep their order; sorted all
    // the same, as the counting below needs it.
    std::sort(histogram.m_steps.begin(), histogram.m_steps.end(),
              [](const Step &a, const Step &b) { return a.value < b.value; });
    quint64 upTo = 0;
    for (Step &step : histogram.m_steps)
        step.upTo = upTo += step.upTo;
    const bool exact = countsByValue(values);
    if (exact) {
        histogram.m_valid = upTo;
        histogram.m_minimum = histogram.m_steps.front().value;
        histogram.m_maximum = histogram.m_steps.back().value;
        histogram.m_low = histogram.percentile(0.02);
        histogram.m_high = histogram.percentile(0.98);
    }
    const long double n = histogram.m_valid;
    histogram.m_mean = double(sum / n);
    histogram.m_deviation =
        double(std::sqrt(std::max<long double>(0, squares / n - (sum / n) * (sum / n))));
    return histogram;
}

double BandHistogram::percentile(double q) const
{
    if (m_steps.empty())
        return 0;
    const quint64 rank = rankOf(std::clamp(q, 0.0, 1.0), m_valid);
    const auto at = std::upper_bound(m_steps.begin(), m_steps.end(), rank,
                                     [](quint64 r, const Step &step) { return r < step.upTo; });
    return at == m_steps.end() ? m_steps.back().value : at->value;
}

double BandHistogram::cumulative(double value) const
{
    if (m_steps.empty())
        return 0;
    const auto after = std::upper_bound(m_steps.begin(), m_steps.end(), value,
                                        [](double v, const Step &step) { return v < step.value; });
    if (after == m_steps.begin())
        return 0;
    return double(std::prev(after)->upTo) / double(m_valid);
}

std::vector<quint64> BandHistogram::counts(int bins, double from, double to) const
{
    std::vector<quint64> counted(std::size_t(std::max(bins, 0)), 0);
    if (bins <= 0 || !(to > from))
        return counted;
    quint64 before = 0;
    for (const Step &step : m_steps) {
        const quint64 count = step.upTo - before;
        before = step.upTo;
        if (step.value < from || step.value > to)
            continue;
        const auto bin =
            std::min(std::size_t((step.value - from) / (to - from) * bins), std::size_t(bins - 1));
        counted[bin] += count;
    }
    return counted;
}

BandStretch presetStretch(StretchPreset preset, const BandHistogram &h)
{
    switch (preset) {
    case StretchPreset::Automatic:
        if (h.isReflectance())
            return {{0, kFullLevelReflectance}, false};
        return {{h.lowPercentile(), h.highPercentile()}, false};
    case StretchPreset::Percentiles:
        return {{h.lowPercentile(), h.highPercentile()}, false};
    case StretchPreset::MinimumMaximum:
        return {{h.minimum(), h.maximum()}, false};
    case StretchPreset::MeanDeviations:
        return {{h.mean() - 2 * h.deviation(), h.mean() + 2 * h.deviation()}, false};
    case StretchPreset::Equalization:
        return {{h.minimum(), h.maximum()}, true};
    }
    return {};
}

LevelMap::LevelMap(const BandStretch &stretch, const Reflectance &reflectance,
                   std::shared_ptr<const BandHistogram> histogram)
    : m_stretch(stretch), m_reflectance(reflectance), m_histogram(std::move(histogram))
{
    const StretchRange &r = m_stretch.range;
    if (m_stretch.equalized && m_histogram && r.high > r.low) {
        m_lowFraction = m_histogram->cumulative(r.low);
        m_highFraction = m_histogram->cumulative(r.high);
    }
    // Nothing to spread between the ends: drawn linearly instead.
    if (!m_histogram || !(m_highFraction > m_lowFraction))
        m_stretch.equalized = false;
}

uchar LevelMap::levelOfUnit(double unit) const
{
    if (std::isnan(unit))
        return kNoDataLevel;
    // Level 0 is kept for no data, so that a composite tells it from the
    // darkest valid value.
    const auto valid = [](long level) {
        return uchar(std::clamp(level, long(kNoDataLevel) + 1, 255L));
    };
    const double low = m_stretch.range.low, high = m_stretch.range.high;
    if (!(high > low)) // no width: which side of the one value
        return valid(unit < low ? 0 : unit > low ? 255 : 128);
    if (unit <= low)
        return valid(0);
    if (unit >= high)
        return 255;
    if (m_stretch.equalized) {
        const double fraction =
            (m_histogram->cumulative(unit) - m_lowFraction) / (m_highFraction - m_lowFraction);
        return valid(std::lround(fraction * 255));
    }
    const double scale = 255.0 / (high - low);
    return valid(std::lround((unit - low) * scale));
}

uchar LevelMap::level(std::optional<double> value) const
{
    if (!value)
        return kNoDataLevel;
    const std::optional<double> unit = unitOf(*value, m_reflectance);
    return unit ? levelOfUnit(*unit) : kNoDataLevel;
}

bool LevelMap::paint(const BandValues &values, QImage &image) const
{
    const QSize size(values.width(), values.height());
    if (image.size() != size || image.format() != QImage::Format_Grayscale8) {
        image = QImage(size, QImage::Format_Grayscale8);
        if (image.isNull()) // QImage tells a failed allocation so
            throw std::bad_alloc();
    }
    const unsigned char *data = values.constData();
    const int width = values.width();
    const std::size_t rowBytes = std::size_t(width) * std::size_t(values.bytesPerValue());
    bool noData = false;
    if (countsByValue(values)) {
        // Every value the type holds drawn once, then each pixel looked up.
        const KeyRange range = keyRange(values.type());
        std::vector<uchar> table(std::size_t(range.keys));
        for (int key = 0; key < range.keys; ++key) {
            const double stored = key - range.offset;
            table[std::size_t(key)] = values.isNoData(stored) ? kNoDataLevel : level(stored);
        }
        const uchar *lookUp = table.data() + range.offset; // by value
        for (int y = 0; y < values.height(); ++y) {
            const unsigned char *row = data + std::size_t(y) * rowBytes;
            uchar *out = image.scanLine(y);
            switch (values.type()) {
            case BandValues::Type::UInt8:
                for (int x = 0; x < width; ++x)
                    out[x] = lookUp[row[x]];
                break;
            case BandValues::Type::Int8:
                for (int x = 0; x < width; ++x)
                    out[x] = lookUp[qint8(row[x])];
                break;
            case BandValues::Type::UInt16:
                for (int x = 0; x < width; ++x)
                    out[x] = lookUp[loaded<quint16>(row + 2 * x)];
                break;
            default: // Int16
                for (int x = 0; x < width; ++x)
                    out[x] = lookUp[loaded<qint16>(row + 2 * x)];
                break;
            }
            noData = noData || std::find(out, out + width, kNoDataLevel) != out + width;
        }
        return noData;
    }
    eachStored(values, [&](double stored, std::size_t i) {
        const uchar drawn = values.isNoData(stored) ? kNoDataLevel : level(stored);
        noData = noData || drawn == kNoDataLevel;
        image.scanLine(int(i / std::size_t(width)))[i % std::size_t(width)] = drawn;
    });
    return noData;
}
