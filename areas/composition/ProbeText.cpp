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
    return bandProbeText(bandCaption, QString::number(value));
}

QString bandProbeText(const QString &bandCaption, const QString &value)
{
    return QStringLiteral("%1: %2").arg(bandCaption, value);
}

QString vegetationSentence(const Assignment &assignment)
{
    return vegetationSentence(assignment, QStringLiteral("4"));
}

QString vegetationSentence(const Assignment &assignment, const QString &nearInfraredNumber)
{
    const GunWords &gun = kGunWords[gunIndex(gunCarrying(assignment, kVegetationBand))];
    return QStringLiteral("La vegetación, brillante en la banda %1, aparece %2.")
        .arg(nearInfraredNumber, QLatin1String(gun.adjective));
}

QString compositeProbeText(const Assignment &assignment, const BandCaptions &bandCaptions,
                           QRgb pixel)
{
    // On the embedded scene each gun's value is the band's own picture value.
    std::array<QString, 3> bandValues;
    for (Gun gun : kGuns) {
        const int value = gun == Gun::Red     ? qRed(pixel)
                          : gun == Gun::Green ? qGreen(pixel)
                                              : qBlue(pixel);
        bandValues[assignment.bandOn(gun)] = QString::number(value);
    }
    return compositeProbeText(assignment, bandCaptions, bandValues, pixel, QStringLiteral("4"));
}

QString compositeProbeText(const Assignment &assignment, const BandCaptions &bandCaptions,
                           const std::array<QString, 3> &bandValues, QRgb pixel,
                           const QString &nearInfraredNumber)
{
    QStringList lines;
    for (Gun gun : kGuns) {
        const int band = assignment.bandOn(gun);
        lines << QStringLiteral("%1: %2 = %3")
                     .arg(QLatin1String(kGunWords[gunIndex(gun)].name), bandCaptions[band],
                          bandValues[band]);
    }
    lines << rgbTriple(rgbValue(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    lines << vegetationSentence(assignment, nearInfraredNumber);
    return lines.join(QLatin1Char('\n'));
}
