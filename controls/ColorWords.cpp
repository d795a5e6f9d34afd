#include "ColorWords.h"

#include <array>
#include <utility>

namespace
{

// The colours the program itself shows by name.
constexpr std::array<std::pair<ColorValue, const char *>, 10> kNamedColors{{
    {kWhite, "Blanco"},
    {kBlack, "Negro"},
    {kPrimaryRed, "Rojo"},
    {kPrimaryGreen, "Verde"},
    {kPrimaryBlue, "Azul"},
    {kYellow, "Amarillo"},
    {kCyan, "Cian"},
    {kMagenta, "Magenta"},
    {kLightGreen, "Verde claro"},
    {kPaleRed, "Rojo pálido"},
}};

} // namespace

QString rgbTriple(ColorValue value)
{
    return QStringLiteral("RGB = %1, %2, %3")
        .arg(value & 0xFF)
        .arg((value >> 8) & 0xFF)
        .arg((value >> 16) & 0xFF);
}

QString describeColor(ColorValue value)
{
    const QString numbers = rgbTriple(value);
    for (const auto &[color, name] : kNamedColors) {
        if (color == value)
            return QString::fromUtf8(name) + QStringLiteral(": ") + numbers;
    }
    return numbers;
}
