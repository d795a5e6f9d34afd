#include "ProbeText.h"

#include "controls/ColorWords.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace
{

struct GunTexts {
    // A line of the probe: the band on this gun, its value in the file, and
    // the level the gun is drawn at from it.
    const char *line;
    // The same over a pixel without data, where the gun draws no level.
    const char *lineWithoutData;
    const char *vegetation; // the vegetation's colour agrees with its noun: a whole sentence
    // Over a pixel: the gun the vegetation lights, and the colour the pixel
    // looks, which the other two guns also make.
    const char *vegetationHere;
};

// By gun: red, green, blue.
constexpr std::array<GunTexts, 3> kGunTexts{{
    {QT_TRANSLATE_NOOP("ProbeText", "Rojo: %1 = %2 → %3"),
     QT_TRANSLATE_NOOP("ProbeText", "Rojo: %1 = %2"),
     QT_TRANSLATE_NOOP("ProbeText", "La vegetación, brillante en la banda %1, aparece roja."),
     QT_TRANSLATE_NOOP("ProbeText", "La vegetación, brillante en la banda %1, enciende el cañón "
                                    "rojo; este píxel se ve %2.")},
    {QT_TRANSLATE_NOOP("ProbeText", "Verde: %1 = %2 → %3"),
     QT_TRANSLATE_NOOP("ProbeText", "Verde: %1 = %2"),
     QT_TRANSLATE_NOOP("ProbeText", "La vegetación, brillante en la banda %1, aparece verde."),
     QT_TRANSLATE_NOOP("ProbeText", "La vegetación, brillante en la banda %1, enciende el cañón "
                                    "verde; este píxel se ve %2.")},
    {QT_TRANSLATE_NOOP("ProbeText", "Azul: %1 = %2 → %3"),
     QT_TRANSLATE_NOOP("ProbeText", "Azul: %1 = %2"),
     QT_TRANSLATE_NOOP("ProbeText", "La vegetación, brillante en la banda %1, aparece azul."),
     QT_TRANSLATE_NOOP("ProbeText", "La vegetación, brillante en la banda %1, enciende el cañón "
                                    "azul; este píxel se ve %2.")},
}};

QString translated(const char *text)
{
    return QCoreApplication::translate("ProbeText", text);
}

} // namespace

QString embeddedBandNumber(BandRole role)
{
    return roleBandNumber(kOlindaSensor, role);
}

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
    return vegetationSentence(assignment, NearInfrared{});
}

QString vegetationSentence(const Assignment &assignment,
                           const std::optional<NearInfrared> &nearInfrared)
{
    if (!nearInfrared)
        return {};
    return translated(kGunTexts[gunIndex(gunCarrying(assignment, nearInfrared->box))].vegetation)
        .arg(nearInfrared->number);
}

namespace
{

int gunLevel(Gun gun, QRgb pixel)
{
    return gun == Gun::Red ? qRed(pixel) : gun == Gun::Green ? qGreen(pixel) : qBlue(pixel);
}

QString colourNameOf(QRgb pixel)
{
    return shownColorName(rgbValue(qRed(pixel), qGreen(pixel), qBlue(pixel)));
}

QString pixelSentence(const Assignment &assignment, const std::optional<NearInfrared> &nearInfrared,
                      const QString &colourName)
{
    if (!nearInfrared)
        return translated(QT_TRANSLATE_NOOP("ProbeText", "Este píxel se ve %1.")).arg(colourName);
    return translated(
               kGunTexts[gunIndex(gunCarrying(assignment, nearInfrared->box))].vegetationHere)
        .arg(nearInfrared->number, colourName);
}

// The composite's lines with the colour's name given: the longest one sizes the tip.
QString compositeLines(const Assignment &assignment, const BandCaptions &bandCaptions,
                       const std::array<QString, 3> &bandValues, QRgb pixel,
                       const std::optional<NearInfrared> &nearInfrared, const QString &colourName)
{
    QStringList lines;
    // A gun's level is the composite's component there: the composite is
    // made of the three bands' pictures, so the lines add up to the triple.
    for (Gun gun : kGuns) {
        const int band = assignment.bandOn(gun);
        lines << translated(kGunTexts[gunIndex(gun)].line)
                     .arg(bandCaptions[band], bandValues[band])
                     .arg(gunLevel(gun, pixel));
    }
    lines << rgbTriple(rgbValue(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    lines << pixelSentence(assignment, nearInfrared, colourName);
    return lines.join(QLatin1Char('\n'));
}

// The composite's lines over a pixel without data: each gun's band and its
// value, then where the pixel is and that it has no data.
QString noDataLines(const Assignment &assignment, const BandCaptions &bandCaptions,
                    const std::array<QString, 3> &bandValues, QPoint scenePixel)
{
    QStringList lines;
    for (Gun gun : kGuns) {
        const int band = assignment.bandOn(gun);
        lines << translated(kGunTexts[gunIndex(gun)].lineWithoutData)
                     .arg(bandCaptions[band], bandValues[band]);
    }
    lines << translated(QT_TRANSLATE_NOOP("ProbeText", "Columna %1, fila %2: sin datos."))
                 .arg(scenePixel.x())
                 .arg(scenePixel.y());
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString pixelSentence(const Assignment &assignment, const std::optional<NearInfrared> &nearInfrared,
                      QRgb pixel)
{
    return pixelSentence(assignment, nearInfrared, colourNameOf(pixel));
}

QString compositeProbeText(const Assignment &assignment, const BandCaptions &bandCaptions,
                           const std::array<QString, 3> &bandValues, QRgb pixel,
                           const std::optional<NearInfrared> &nearInfrared)
{
    return compositeLines(assignment, bandCaptions, bandValues, pixel, nearInfrared,
                          colourNameOf(pixel));
}

QString indexProbeText(const QString &indexName, std::optional<double> value)
{
    return QStringLiteral("%1: %2").arg(
        indexName, value ? QLocale().toString(*value, 'f', 2)
                         : QCoreApplication::translate("ProbeText", "sin datos"));
}

QString probeText(const ProbeScene &scene, const ProbedPicture &picture, QPoint scenePixel,
                  QRgb pixel, bool widest)
{
    auto value = [&](int band) {
        if (!scene.value) // the band pictures are grey: their three channels are equal
            return QString::number(qRed(pixel));
        return widest ? scene.widestValue : scene.value(band, scenePixel);
    };
    QString text;
    if (picture.index) {
        text = scene.index ? scene.index(scenePixel, widest) : QString();
    } else if (picture.composite && !widest && scene.noData &&
               std::any_of(kGuns.begin(), kGuns.end(), [&](Gun gun) {
                   return scene.noData(picture.composite->bandOn(gun), scenePixel);
               })) {
        text = noDataLines(*picture.composite, scene.captions, {value(0), value(1), value(2)},
                           scenePixel);
    } else if (picture.composite) {
        std::array<QString, 3> values;
        if (scene.value)
            values = {value(0), value(1), value(2)};
        else // without the file's values, each band's is its gun's level
            for (Gun gun : kGuns)
                values[picture.composite->bandOn(gun)] = QString::number(gunLevel(gun, pixel));
        text = compositeLines(*picture.composite, scene.captions, values, pixel, scene.nearInfrared,
                              widest ? longestShownColorName() : colourNameOf(pixel));
    } else {
        text = bandProbeText(scene.captions[picture.band], value(picture.band));
    }
    return scene.name.isEmpty() ? text : scene.name + QLatin1Char('\n') + text;
}
