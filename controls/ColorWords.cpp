#include "ColorWords.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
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

// The colours a pixel is said to look, by hue. The hue is turned by 15
// degrees so that red, on both sides of 0, is one row: each row holds the
// turned hues below its bound. A colour is dark where its brightest
// component is low, light where even its weakest is high (it is then
// whitish), else medium; the light test comes first.
struct HueNames {
    int below; // turned hue, degrees
    const char *dark, *medium, *light;
};
constexpr std::array<HueNames, 9> kHueNames{{
    {30, QT_TRANSLATE_NOOP("ShownColor", "rojo oscuro"), QT_TRANSLATE_NOOP("ShownColor", "rojo"),
     QT_TRANSLATE_NOOP("ShownColor", "rosa")},
    {60, QT_TRANSLATE_NOOP("ShownColor", "marrón"), QT_TRANSLATE_NOOP("ShownColor", "naranja"),
     QT_TRANSLATE_NOOP("ShownColor", "naranja claro")},
    {85, QT_TRANSLATE_NOOP("ShownColor", "verde oliva"),
     QT_TRANSLATE_NOOP("ShownColor", "amarillo"),
     QT_TRANSLATE_NOOP("ShownColor", "amarillo claro")},
    {180, QT_TRANSLATE_NOOP("ShownColor", "verde oscuro"), QT_TRANSLATE_NOOP("ShownColor", "verde"),
     QT_TRANSLATE_NOOP("ShownColor", "verde claro")},
    {210, QT_TRANSLATE_NOOP("ShownColor", "cian oscuro"), QT_TRANSLATE_NOOP("ShownColor", "cian"),
     QT_TRANSLATE_NOOP("ShownColor", "cian claro")},
    {270, QT_TRANSLATE_NOOP("ShownColor", "azul oscuro"), QT_TRANSLATE_NOOP("ShownColor", "azul"),
     QT_TRANSLATE_NOOP("ShownColor", "azul claro")},
    {300, QT_TRANSLATE_NOOP("ShownColor", "morado"), QT_TRANSLATE_NOOP("ShownColor", "violeta"),
     QT_TRANSLATE_NOOP("ShownColor", "lila")},
    {335, QT_TRANSLATE_NOOP("ShownColor", "morado"), QT_TRANSLATE_NOOP("ShownColor", "magenta"),
     QT_TRANSLATE_NOOP("ShownColor", "rosa")},
    {360, QT_TRANSLATE_NOOP("ShownColor", "granate"), QT_TRANSLATE_NOOP("ShownColor", "rosa"),
     QT_TRANSLATE_NOOP("ShownColor", "rosa")},
}};
// Below these the brightest component makes a colour black or dark; from
// these the weakest makes it white or light.
constexpr int kBlackBelow = 48, kDarkBelow = 160, kLightFrom = 128, kWhiteFrom = 230;
// Below this share of its brightest component in chroma, an orange is muted.
constexpr double kMutedSaturation = 0.4;
// Components closer than this are a grey, named by lightness (max + min) / 2.
constexpr int kGreyChroma = 26;
constexpr std::array<std::pair<int, const char *>, 3> kGreys{{
    {90, QT_TRANSLATE_NOOP("ShownColor", "gris oscuro")},
    {170, QT_TRANSLATE_NOOP("ShownColor", "gris")},
    {256, QT_TRANSLATE_NOOP("ShownColor", "gris claro")},
}};

const char *shownColorSource(int red, int green, int blue)
{
    const int max = std::max({red, green, blue}), min = std::min({red, green, blue});
    if (max < kBlackBelow)
        return QT_TRANSLATE_NOOP("ShownColor", "negro");
    if (min >= kWhiteFrom)
        return QT_TRANSLATE_NOOP("ShownColor", "blanco");
    const int chroma = max - min;
    if (chroma < kGreyChroma) {
        const int lightness = (max + min) / 2;
        for (const auto &[below, name] : kGreys)
            if (lightness < below)
                return name;
    }
    double hue = max == red     ? double(green - blue) / chroma
                 : max == green ? double(blue - red) / chroma + 2
                                : double(red - green) / chroma + 4;
    hue = std::fmod(hue * 60 + 360 + 15, 360);
    // Orange that is mostly grey is what the eye calls beige or light brown: the town and bare
    // soil of many composites, which "naranja" would misname.
    if (hue >= kHueNames[0].below && hue < kHueNames[1].below && max >= kDarkBelow &&
        chroma < kMutedSaturation * max)
        return min >= kLightFrom ? QT_TRANSLATE_NOOP("ShownColor", "beige")
                                 : QT_TRANSLATE_NOOP("ShownColor", "marrón claro");
    for (const HueNames &row : kHueNames)
        if (hue < row.below)
            return min >= kLightFrom ? row.light : max < kDarkBelow ? row.dark : row.medium;
    return kHueNames.front().medium; // not reached: the last row's bound is 360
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

QString shownColorName(ColorValue value)
{
    return QCoreApplication::translate(
        "ShownColor", shownColorSource(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF));
}

QString longestShownColorName()
{
    QString longest;
    const auto consider = [&longest](const char *source) {
        const QString name = QCoreApplication::translate("ShownColor", source);
        if (name.size() > longest.size())
            longest = name;
    };
    for (const HueNames &row : kHueNames)
        for (const char *source : {row.dark, row.medium, row.light})
            consider(source);
    for (const auto &[below, source] : kGreys)
        consider(source);
    return longest;
}
