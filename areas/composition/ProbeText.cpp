#include "ProbeText.h"

#include "controls/ColorWords.h"

#include <QStringList>

namespace
{

constexpr int kVegetationBand = 1; // band 4

struct GunWords {
    const char *name;      // as a line of the probe begins
    const char *adjective; // said of "la vegetación"
};

constexpr std::array<GunWords, 3> kGunWords{{
    {"Rojo", "roja"},
    {"Verde", "verde"},
    {"Azul", "azul"},
}};

} // namespace

QString bandProbeText(const QString &bandCaption, int value)
{
    return QStringLiteral("%1: %2").arg(bandCaption).arg(value);
}

QString vegetationSentence(const Assignment &assignment)
{
    const GunWords &gun = kGunWords[gunIndex(gunCarrying(assignment, kVegetationBand))];
    return QStringLiteral("La vegetación, brillante en la banda 4, aparece %1.")
        .arg(QLatin1String(gun.adjective));
}

QString compositeProbeText(const Assignment &assignment, const BandCaptions &bandCaptions,
                           QRgb pixel)
{
    const std::array<int, 3> value{qRed(pixel), qGreen(pixel), qBlue(pixel)}; // by gun
    QStringList lines;
    for (Gun gun : kGuns)
        lines << QStringLiteral("%1: %2 = %3")
                     .arg(QLatin1String(kGunWords[gunIndex(gun)].name),
                          bandCaptions[assignment.bandOn(gun)])
                     .arg(value[gunIndex(gun)]);
    lines << rgbTriple(rgbValue(value[0], value[1], value[2]));
    lines << vegetationSentence(assignment);
    return lines.join(QLatin1Char('\n'));
}
