#include "ProbeText.h"

#include "controls/ColorWords.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{

constexpr int kVegetationBand = 1; // band 4

struct GunTexts {
    const char *line;       // a line of the probe: the band on this gun and its value
    const char *vegetation; // the vegetation's colour agrees with its noun: a whole sentence
};

// By gun: red, green, blue.
constexpr std::array<GunTexts, 3> kGunTexts{{
    {QT_TRANSLATE_NOOP("ProbeText", "Rojo: %1 = %2"),
     QT_TRANSLATE_NOOP("ProbeText", "La vegetación, brillante en la banda 4, aparece roja.")},
    {QT_TRANSLATE_NOOP("ProbeText", "Verde: %1 = %2"),
     QT_TRANSLATE_NOOP("ProbeText", "La vegetación, brillante en la banda 4, aparece verde.")},
    {QT_TRANSLATE_NOOP("ProbeText", "Azul: %1 = %2"),
     QT_TRANSLATE_NOOP("ProbeText", "La vegetación, brillante en la banda 4, aparece azul.")},
}};

QString translated(const char *text)
{
    return QCoreApplication::translate("ProbeText", text);
}

} // namespace

QString bandProbeText(const QString &bandCaption, int value)
{
    return QStringLiteral("%1: %2").arg(bandCaption).arg(value);
}

QString vegetationSentence(const Assignment &assignment)
{
    return translated(kGunTexts[gunIndex(gunCarrying(assignment, kVegetationBand))].vegetation);
}

QString compositeProbeText(const Assignment &assignment, const BandCaptions &bandCaptions,
                           QRgb pixel)
{
    const std::array<int, 3> value{qRed(pixel), qGreen(pixel), qBlue(pixel)}; // by gun
    QStringList lines;
    for (Gun gun : kGuns)
        lines << translated(kGunTexts[gunIndex(gun)].line)
                     .arg(bandCaptions[assignment.bandOn(gun)],
                          QString::number(value[gunIndex(gun)]));
    lines << rgbTriple(rgbValue(value[0], value[1], value[2]));
    lines << vegetationSentence(assignment);
    return lines.join(QLatin1Char('\n'));
}
