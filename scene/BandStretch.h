#pragma once

#include "scene/Reflectance.h"
#include "scene/readers/BandValues.h"

#include <QImage>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

// A band's valid values counted, in the band's units: reflectance where its
// product gives it, else the file's values. No data, NaN and the product's
// fill are left out, so they never move a percentile. 8- and 16-bit integer
// bands are counted value by value, exactly; other types in kFloatBins equal
// bins between their least and greatest value, their 2nd and 98th percentiles
// still found exactly.
class BandHistogram
{
public:
    static constexpr int kFloatBins = 4096;

    // Counts `values`; std::bad_alloc when the counting cannot be allocated.
    static BandHistogram of(const BandValues &values, const Reflectance &reflectance);

    bool isEmpty() const { return m_valid == 0; }
    // Its units are reflectance.
    bool isReflectance() const { return m_reflectance; }
    quint64 valid() const { return m_valid; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double mean() const { return m_mean; }
    double deviation() const { return m_deviation; } // of the whole band, not a sample
    // The values at 2 % and 98 % of the valid ones, by nearest rank.
    double lowPercentile() const { return m_low; }
    double highPercentile() const { return m_high; }
    // The value at the fraction q of the valid ones, by nearest rank (within
    // a bin's width for a band counted in bins).
    double percentile(double q) const;
    // The fraction of the valid values at or below `value`.
    double cumulative(double value) const;
    // The valid values counted in `bins` equal bins over [from, to]; those
    // outside are not counted.
    std::vector<quint64> counts(int bins, double from, double to) const;

private:
    struct Step {
        double value; // the value, or the lower edge of a bin
        quint64 upTo; // how many valid values are at or below it
    };
    std::vector<Step> m_steps; // by ascending value, each counted once
    quint64 m_valid = 0;
    bool m_reflectance = false;
    double m_minimum = 0, m_maximum = 0, m_mean = 0, m_deviation = 0;
    double m_low = 0, m_high = 0;
};

// The part of a band's units drawn from black to full level.
struct StretchRange {
    double low = 0;
    double high = 0;
    bool operator==(const StretchRange &) const = default;
};

// What a band is drawn with: its range, and whether the values inside it are
// spread by their cumulative count (equalization) rather than linearly.
struct BandStretch {
    StretchRange range;
    bool equalized = false;
    bool operator==(const BandStretch &) const = default;
};

// The ways a range is taken from a band's histogram.
enum class StretchPreset {
    Automatic,      // the load's: reflectance 0 to kFullLevelReflectance, else 2 % to 98 %
    Percentiles,    // 2 % to 98 %
    MinimumMaximum, // the least to the greatest valid value
    MeanDeviations, // the mean less and plus two standard deviations
    Equalization,   // the whole range, equalized
};

BandStretch presetStretch(StretchPreset preset, const BandHistogram &histogram);

// The one mapping from a band's file values to the 0 to 255 levels a gun is
// drawn at: the band pictures, the composites and the probe's lines all take
// their levels from it. Linear over the range and clamped; a range of no
// width draws its value mid grey, those below at level 1 and those above
// white. No data and the product's fill are at kNoDataLevel, and every valid
// value at 1 or above, so that a composite knows its pixels without data.
class LevelMap
{
public:
    LevelMap(const BandStretch &stretch, const Reflectance &reflectance,
             std::shared_ptr<const BandHistogram> histogram);

    const BandStretch &stretch() const { return m_stretch; }
    // The level a file value is drawn at; `value` as BandValues::valueAt
    // gives it, nullopt for no data.
    uchar level(std::optional<double> value) const;
    // The level of a value in the band's units.
    uchar levelOfUnit(double unit) const;
    // The band's 8-bit picture with this mapping, written into `image` where
    // it already has the size and format; true when any pixel has no data.
    // std::bad_alloc when the picture cannot be allocated.
    bool paint(const BandValues &values, QImage &image) const;

private:
    BandStretch m_stretch;
    Reflectance m_reflectance;
    std::shared_ptr<const BandHistogram> m_histogram; // for equalization
    double m_lowFraction = 0, m_highFraction = 1;     // cumulative at the range's ends
};
