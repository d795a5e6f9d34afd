#pragma once

#include <QColor>
#include <cstdint>

// A colour as a single integer: red + 256 * green + 65536 * blue. The
// complementary-colour table is keyed on this value, so it is kept exact.
using ColorValue = std::int32_t;

constexpr ColorValue rgbValue(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

// The colours the window shows by name; ColorWords tells them in words.
constexpr ColorValue kWhite = rgbValue(255, 255, 255);
constexpr ColorValue kBlack = rgbValue(0, 0, 0);
constexpr ColorValue kPrimaryRed = rgbValue(255, 0, 0);
constexpr ColorValue kPrimaryGreen = rgbValue(0, 255, 0);
constexpr ColorValue kPrimaryBlue = rgbValue(0, 0, 255);
constexpr ColorValue kYellow = rgbValue(255, 255, 0);
constexpr ColorValue kCyan = rgbValue(0, 255, 255);
constexpr ColorValue kMagenta = rgbValue(255, 0, 255);
// The light green of a marked area title and of a right answer in the game.
constexpr ColorValue kLightGreen = rgbValue(222, 246, 216);
// The pale red of a wrong answer in the game.
constexpr ColorValue kPaleRed = rgbValue(219, 165, 139);
// The light desktop the window's colours were chosen for, as Qt draws it
// by default: a text box draws its frame in this whatever the desktop's
// colours. (A box with a fill of the program's draws its text black, or
// white where black does not read: legibleText.)
constexpr ColorValue kLightWindow = rgbValue(239, 239, 239);

// The colour that adds to `value` to make white: each component's rest to 255.
constexpr ColorValue complementOf(ColorValue value)
{
    return kWhite - value;
}

inline QColor toQColor(ColorValue value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline ColorValue toColorValue(const QColor &color)
{
    return rgbValue(color.red(), color.green(), color.blue());
}
