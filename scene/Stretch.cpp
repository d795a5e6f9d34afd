#include "Stretch.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace
{

// The value at the q-th fraction of n sorted values, by nearest rank.
std::size_t rankOf(double q, std::size_t n)
{
    return std::size_t(std::floor(q * double(n - 1) + 0.5));
}

// The level of a valid value: never kNoDataLevel, which marks no data.
uchar validLevel(uchar level)
{
    return std::max<uchar>(level, kNoDataLevel + 1);
}

// Maps valid values from [low, high] to 1..255; no data at kNoDataLevel; a
// constant band mid grey. Tells whether any pixel has no data.
template <typename Map> bool paint(const BandValues &values, QImage &image, const Map &map)
{
    bool noData = false;
    for (int y = 0; y < values.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < values.width(); ++x) {
            const double v = values.storedAt(x, y);
            const bool missing = values.isNoData(v);
            noData = noData || missing;
            line[x] = missing ? kNoDataLevel : validLevel(map(v));
        }
    }
    return noData;
}

// The values at 2 % and 98 % of the band's valid values; nothing when no
// value is valid.
std::optional<std::pair<double, double>> percentileBounds(const BandValues &values)
{
    double low = 0, high = 0;
    std::size_t valid = 0;
    const bool small = values.bytesPerValue() <= 2 && values.isInteger();
    if (small) {
        // 8- and 16-bit bands: a histogram gives exact percentiles cheaply.
        std::vector<quint32> histogram(65536);
        const int offset =
            values.type() == BandValues::Type::Int8 || values.type() == BandValues::Type::Int16
                ? 32768
                : 0;
        for (int y = 0; y < values.height(); ++y)
            for (int x = 0; x < values.width(); ++x) {
                const double v = values.storedAt(x, y);
                if (!values.isNoData(v)) {
                    ++histogram[std::size_t(int(v) + offset)];
                    ++valid;
                }
            }
        if (valid == 0)
            return std::nullopt;
        const auto valueAtRank = [&](std::size_t rank) {
            std::size_t seen = 0;
            for (std::size_t i = 0; i < histogram.size(); ++i) {
                seen += histogram[i];
                if (seen > rank)
                    return double(int(i) - offset);
            }
            return double(65535 - offset);
        };
        low = valueAtRank(rankOf(0.02, valid));
        high = valueAtRank(rankOf(0.98, valid));
    } else {
        std::vector<double> all;
        all.reserve(std::size_t(values.width()) * std::size_t(values.height()));
        for (int y = 0; y < values.height(); ++y)
            for (int x = 0; x < values.width(); ++x) {
                const double v = values.storedAt(x, y);
                if (!values.isNoData(v) && std::isfinite(v))
                    all.push_back(v);
            }
        valid = all.size();
        if (valid == 0)
            return std::nullopt;
        const std::size_t lowRank = rankOf(0.02, valid), highRank = rankOf(0.98, valid);
        std::nth_element(all.begin(), all.begin() + std::ptrdiff_t(lowRank), all.end());
        low = all[lowRank];
        std::nth_element(all.begin(), all.begin() + std::ptrdiff_t(highRank), all.end());
        high = all[highRank];
    }
    return std::pair{low, high};
}

// A grey picture of the band's size.
QImage greyPicture(const BandValues &values)
{
    QImage image(values.width(), values.height(), QImage::Format_Grayscale8);
    if (image.isNull()) // QImage tells a failed allocation so
        throw std::bad_alloc();
    return image;
}

} // namespace

bool stretch(const BandValues &values, QImage &image, bool *noData)
{
    image = greyPicture(values);
    const auto bounds = percentileBounds(values);
    if (!bounds)
        return false;
    bool missing = false;
    const double low = bounds->first, high = bounds->second;
    if (high <= low) {
        // Nearly constant: a constant band is mid grey; otherwise the few
        // values off the common one still show which side they lie on.
        const double common = low;
        missing = paint(values, image, [common](double v) -> uchar {
            return v < common ? 0 : v > common ? 255 : 128;
        });
    } else {
        const double scale = 255.0 / (high - low);
        missing = paint(values, image, [low, scale](double v) -> uchar {
            if (std::isinf(v))
                return v < 0 ? 0 : 255;
            return uchar(std::clamp(std::lround((v - low) * scale), 0L, 255L));
        });
    }
    if (noData)
        *noData = missing;
    return true;
}

bool stretch(const BandValues &values, const Reflectance &reflectance, QImage &image, bool *noData)
{
    if (!reflectance.isKnown())
        return stretch(values, image, noData);
    image = greyPicture(values);
    const double scale = 255.0 / kFullLevelReflectance;
    bool valid = false, missing = false;
    for (int y = 0; y < values.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < values.width(); ++x) {
            const double v = values.storedAt(x, y);
            const std::optional<double> r = values.isNoData(v) ? std::nullopt : reflectance.of(v);
            if (!r || std::isnan(*r)) {
                line[x] = kNoDataLevel;
                missing = true;
                continue;
            }
            valid = true;
            // Clamped, infinities too; surface reflectance may dip below zero.
            line[x] = validLevel(*r >= kFullLevelReflectance ? 255
                                 : *r <= 0                   ? 0
                                                             : uchar(std::lround(*r * scale)));
        }
    }
    if (noData)
        *noData = missing;
    return valid;
}
