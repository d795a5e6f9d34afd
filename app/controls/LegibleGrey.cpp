#include "LegibleGrey.h"

#include <algorithm>
#include <cmath>

namespace
{

// Text is read at 4.5 : 1. Smoothing lightens the thin strokes of 8 pt text
// by a good deal, so the pen aims higher for the drawn strokes to get there.
constexpr double kReadable = 7.0;
// Where the search starts: the lightest grey that could do on white.
constexpr int kPreferredLevel = 0x6D;

double channelLuminance(int level)
{
    const double c = level / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor &colour)
{
    return 0.2126 * channelLuminance(colour.red()) + 0.7152 * channelLuminance(colour.green()) +
           0.0722 * channelLuminance(colour.blue());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleGrey(const QColor &fill)
{
    for (int level = kPreferredLevel; level >= 0; --level) {
        if (contrastRatio(QColor(level, level, level), fill) >= kReadable)
            return QColor(level, level, level);
    }
    for (int level = kPreferredLevel + 1; level <= 255; ++level) {
        if (contrastRatio(QColor(level, level, level), fill) >= kReadable)
            return QColor(level, level, level);
    }
    // A mid-tone fill where no grey reaches it: the better of black and white.
    return contrastRatio(Qt::black, fill) >= contrastRatio(Qt::white, fill) ? QColor(Qt::black)
                                                                            : QColor(Qt::white);
}
