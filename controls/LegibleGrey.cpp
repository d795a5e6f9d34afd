#include "LegibleGrey.h"

#include <algorithm>
#include <cmath>

namespace
{

// Text is read at 4.5 : 1. Smoothing lightens the thin strokes of 8 pt text
// by a good deal, so the pen aims higher for the drawn strokes to get there.
constexpr double kReadable = 7.0;
// The lightest dark grey (and the darkest light one) that is ever chosen.
constexpr int kPreferredLevel = 0x6D;

double channelLuminance(int level)
{
    const double c = level / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The channel level (0 .. 255, unrounded) whose luminance is `luminance`.
double levelOf(double luminance)
{
    const double c = luminance <= 0.03928 / 12.92 ? luminance * 12.92
                                                  : 1.055 * std::pow(luminance, 1.0 / 2.4) - 0.055;
    return 255.0 * c;
}

double relativeLuminance(const QColor &color)
{
    return 0.2126 * channelLuminance(color.red()) + 0.7152 * channelLuminance(color.green()) +
           0.0722 * channelLuminance(color.blue());
}

QColor grey(int level)
{
    return QColor(level, level, level);
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Worked out from the luminance the grey needs rather than searched for: the
// handlers set colours often, and each one picks a grey.
QColor legibleGrey(const QColor &fill)
{
    const double fillLuminance = relativeLuminance(fill);
    // The lightest grey dark enough, if any: luminance at most this.
    const double darkLimit = (fillLuminance + 0.05) / kReadable - 0.05;
    if (darkLimit >= 0.0) {
        int level = std::min(kPreferredLevel, int(std::floor(levelOf(darkLimit))));
        while (level > 0 && contrastRatio(grey(level), fill) < kReadable) // rounding
            --level;
        return grey(level);
    }
    // Else the darkest grey light enough, if any: luminance at least this.
    const double lightLimit = kReadable * (fillLuminance + 0.05) - 0.05;
    if (lightLimit <= 1.0) {
        int level = std::max(kPreferredLevel + 1, int(std::ceil(levelOf(lightLimit))));
        while (level < 255 && contrastRatio(grey(level), fill) < kReadable)
            ++level;
        return grey(level);
    }
    // A mid-tone fill where no grey reaches it: the better of black and white.
    return contrastRatio(Qt::black, fill) >= contrastRatio(Qt::white, fill) ? QColor(Qt::black)
                                                                            : QColor(Qt::white);
}

QColor legibleText(const QColor &fill)
{
    constexpr double kTextContrast = 4.5;
    return contrastRatio(Qt::black, fill) >= kTextContrast ? QColor(Qt::black) : QColor(Qt::white);
}

QColor standingOut(QColor colour, const QColor &background, double ratio)
{
    // Towards white on a dark background, black on a light one, a fifth of
    // the way at each step: the hue stays, and twenty steps reach the end.
    const int target = background.lightness() < 128 ? 255 : 0;
    const auto towards = [target](int c) { return c + (target - c + (target > c ? 4 : -4)) / 5; };
    for (int step = 0; step < 20 && contrastRatio(colour, background) < ratio; ++step)
        colour = QColor(towards(colour.red()), towards(colour.green()), towards(colour.blue()));
    return colour;
}
