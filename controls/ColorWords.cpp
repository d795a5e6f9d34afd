#include "ColorWords.h"

#include <QCoreApplication>
#include <array>
#include <utility>

namespace
{

// The colours the program itself shows by name. One table serves the shown
// captions and every comparison of them, in whichever language.
constexpr std::array<std::pair<ColorValue, const char *>, 10> kNamedColors{{
    {kWhite, QT_TRANSLATE_NOOP("ColorWords", "Blanco")},
    {kBlack, QT_TRANSLATE_NOOP("ColorWords", "Negro")},
    {kPrimaryRed, QT_TRANSLATE_NOOP("ColorWords", "Rojo")},
    {kPrimaryGreen, QT_TRANSLATE_NOOP("ColorWords", "Verde")},
    {kPrimaryBlue, QT_TRANSLATE_NOOP("ColorWords", "Azul")},
    {kYellow, QT_TRANSLATE_NOOP("ColorWords", "Amarillo")},
    {kCyan, QT_TRANSLATE_NOOP("ColorWords", "Cian")},
    {kMagenta, QT_TRANSLATE_NOOP("ColorWords", "Magenta")},
    {kLightGreen, QT_TRANSLATE_NOOP("ColorWords", "Verde claro")},
    {kPaleRed, QT_TRANSLATE_NOOP("ColorWords", "Rojo pálido")},
}};

QString translated(const char *text)
{
    return QCoreApplication::translate("ColorWords", text);
}

} // namespace

QString rgbTriple(ColorValue value)
{
    return QCoreApplication::translate("ColorWords", "RGB = %1, %2, %3")
        .arg(value & 0xFF)
        .arg((value >> 8) & 0xFF)
        .arg((value >> 16) & 0xFF);
}

QString describeColor(ColorValue value)
{
    for (const auto &[color, name] : kNamedColors) {
        if (color == value)
            //: A colour's name, then its red, green and blue components.
            return QCoreApplication::translate("ColorWords", "%1: RGB = %2, %3, %4")
                .arg(translated(name))
                .arg(value & 0xFF)
                .arg((value >> 8) & 0xFF)
                .arg((value >> 16) & 0xFF);
    }
    return rgbTriple(value);
}
