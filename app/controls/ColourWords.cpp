/*
 * Turns a packed colour value into words: its three channels, low byte first, with the Spanish
 * name in front when the value exactly matches one of the listed colours.
 */
#include "ColourWords.h"

#include <array>
#include <utility>

namespace
{

// The colours the program itself shows by name.
constexpr std::array<std::pair<ColorValue, const char *>, 10> kNamedColours{{
    {rgbValue(255, 255, 255), "Blanco"},
    {rgbValue(0, 0, 0), "Negro"},
    {rgbValue(255, 0, 0), "Rojo"},
    {rgbValue(0, 255, 0), "Verde"},
    {rgbValue(0, 0, 255), "Azul"},
    {rgbValue(255, 255, 0), "Amarillo"},
    {rgbValue(0, 255, 255), "Cian"},
    {rgbValue(255, 0, 255), "Magenta"},
    {rgbValue(222, 246, 216), "Verde claro"},
    {rgbValue(219, 165, 139), "Rojo pálido"},
}};

} // namespace

QString rgbTriple(ColorValue value)
{
    // The low byte comes first, so 0x0000FF reads "RGB = 255, 0, 0".
    return QStringLiteral("RGB = %1, %2, %3")
        .arg(value & 0xFF)
        .arg((value >> 8) & 0xFF)
        .arg((value >> 16) & 0xFF);
}

QString describeColour(ColorValue value)
{
    const QString numbers = rgbTriple(value);
    for (const auto &[colour, name] : kNamedColours) {
        // A match needs all three channels equal; one off by a single step shows the numbers
        // alone.
        if (colour == value)
            return QString::fromUtf8(name) + QStringLiteral(": ") + numbers;
    }
    return numbers;
}
