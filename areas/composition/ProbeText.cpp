#include "ProbeText.h"

#include "controls/ColorWords.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace
{

struct GunTexts {
    const char *line;       // a line of the probe: the band on this gun and its value
    const char *vegetation; // the vegetation's colour agrees with its noun: a whole sentence
};

// By gun: red, green, blue.
constexpr std::array<GunTexts, 3> kGunTexts{{
    {QT_TRANSLATE_NOOP("ProbeText", "Rojo: %1 = %2"),
     QT_TRANSLATE_NOOP("ProbeText", "La vegetación, brillante en la banda %1, aparece roja.")},
    {QT_TRANSLATE_NOOP("ProbeText", "Verde: %1 = %2"),
     QT_TRANSLATE_NOOP("ProbeText", "La vegetación, brillante en la banda %1, aparece verde.")},
    {QT_TRANSLATE_NOOP("ProbeText", "Azul: %1 = %2"),
     QT_TRANSLATE_NOOP("ProbeText", "La vegetación, brillante en la banda %1, aparece azul.")},
}};

QString translated(const char *text)
{
    return QCoreApplication::translate("ProbeText", text);
}

} // namespace

QString embeddedBandNumber(BandRole role)
{
    return roleBandNumber(kEmbeddedSceneSensor, role);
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

QString compositeProbeText(const Assignment &assignment, const BandCaptions &bandCaptions,
                           QRgb pixel, const std::optional<NearInfrared> &nearInfrared)
{
    // Without the file's values, each gun's value is its band picture's there.
    std::array<QString, 3> bandValues;
    for (Gun gun : kGuns) {
        const int value = gun == Gun::Red     ? qRed(pixel)
                          : gun == Gun::Green ? qGreen(pixel)
                                              : qBlue(pixel);
        bandValues[assignment.bandOn(gun)] = QString::number(value);
    }
    return compositeProbeText(assignment, bandCaptions, bandValues, pixel, nearInfrared);
}

QString compositeProbeText(const Assignment &assignment, const BandCaptions &bandCaptions,
                           const std::array<QString, 3> &bandValues, QRgb pixel,
                           const std::optional<NearInfrared> &nearInfrared)
{
    QStringList lines;
    for (Gun gun : kGuns) {
        const int band = assignment.bandOn(gun);
        lines
            << translated(kGunTexts[gunIndex(gun)].line).arg(bandCaptions[band], bandValues[band]);
    }
    lines << rgbTriple(rgbValue(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    if (const QString sentence = vegetationSentence(assignment, nearInfrared); !sentence.isEmpty())
        lines << sentence;
    return lines.join(QLatin1Char('\n'));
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
    QString text;
    if (picture.index) {
        text = scene.index ? scene.index(scenePixel, widest) : QString();
    } else if (!scene.value) {
        // The band pictures are grey: their three channels are equal.
        text = picture.composite ? compositeProbeText(*picture.composite, scene.captions, pixel,
                                                      scene.nearInfrared)
                                 : bandProbeText(scene.captions[picture.band], qRed(pixel));
    } else {
        auto value = [&](int band) {
            return widest ? scene.widestValue : scene.value(band, scenePixel);
        };
        if (picture.composite) {
            const std::array<QString, 3> values{value(0), value(1), value(2)};
            text = compositeProbeText(*picture.composite, scene.captions, values, pixel,
                                      scene.nearInfrared);
        } else {
            text = bandProbeText(scene.captions[picture.band], value(picture.band));
        }
    }
    return scene.name.isEmpty() ? text : scene.name + QLatin1Char('\n') + text;
}
