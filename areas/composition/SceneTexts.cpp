#include "SceneTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <cmath>

namespace
{

// The translations keep the context this file had under its first name.
struct OpenedScene {
    Q_DECLARE_TR_FUNCTIONS(OpenedScene)
};

} // namespace

std::array<QString, 3> captionNumbers(const std::array<QString, 3> &numbers)
{
    std::array<QString, 3> shown;
    for (BandRole role : kRoles) {
        const QString number = numbers[int(role)].trimmed();
        shown[int(role)] = number.isEmpty() ? embeddedBandNumber(role) : number;
    }
    return shown;
}

BandCaptions sceneCaptions(const std::array<QString, 3> &numbers)
{
    const std::array<QString, 3> shown = captionNumbers(numbers);
    return {OpenedScene::tr("Banda %1 (roja)").arg(shown[0]),
            OpenedScene::tr("Banda %1 (IRC)").arg(shown[1]),
            OpenedScene::tr("Banda %1 (SWIR)").arg(shown[2])};
}

QString sceneBandDescription(const QString &number, const QString &sceneName,
                             const QStringList &missingLesson)
{
    if (sceneName.isEmpty()) // the built-in scene, which has every band of the lesson
        return embeddedBandDescription(number);
    const QString picture =
        OpenedScene::tr("Imagen de la banda %1 en gris. Escena: %2").arg(number, sceneName);
    if (missingLesson.isEmpty())
        return picture;
    const QString list = missingLesson.join(QStringLiteral(", "));
    return picture + QLatin1Char(' ') +
           (missingLesson.size() == 1
                ? OpenedScene::tr("Para la lección falta la banda %1.").arg(list)
                : OpenedScene::tr("Para la lección faltan las bandas %1.").arg(list));
}

QString sceneCompositeDescription(const Assignment &assignment,
                                  const std::array<QString, 3> &numbers, const QString &sceneName,
                                  const std::optional<NearInfrared> &nearInfrared)
{
    const std::array<QString, 3> shown = captionNumbers(numbers);
    const QString sentence = vegetationSentence(assignment, nearInfrared);
    if (sceneName.isEmpty())
        return OpenedScene::tr("Banda %1 en rojo, banda %2 en verde, banda %3 en azul. %4")
            .arg(shown[assignment.redBand], shown[assignment.greenBand], shown[assignment.blueBand],
                 sentence)
            .trimmed();
    return OpenedScene::tr("Banda %1 en rojo, banda %2 en verde, banda %3 en azul. %4 Escena: %5")
        .arg(shown[assignment.redBand], shown[assignment.greenBand], shown[assignment.blueBand],
             sentence, sceneName)
        .replace(QStringLiteral("  "), QStringLiteral(" "));
}

QString boxCaption(Sensor sensor, const OfferedBand &band)
{
    if (band.role != BandRole::None) {
        std::array<QString, 3> numbers;
        numbers[std::size_t(band.role)] = band.number;
        return sceneCaptions(numbers)[std::size_t(band.role)];
    }
    if (const SensorBand *known = findSensorBand(sensor, band.number))
        return OpenedScene::tr("Banda %1 (%2)").arg(band.number, known->captionWord());
    return OpenedScene::tr("Banda %1").arg(band.number);
}

QString bandMenuText(Sensor sensor, const OfferedBand &band)
{
    if (const SensorBand *known = findSensorBand(sensor, band.number))
        return OpenedScene::tr("Banda %1: %2").arg(band.number, known->displayName());
    return boxCaption(sensor, band);
}

QString embeddedBandDescription(const QString &number)
{
    return OpenedScene::tr("Imagen de la banda %1 en gris").arg(number);
}

QString gunDescription(const QString &bandCaption, Gun gun)
{
    switch (gun) {
    case Gun::Red:
        return OpenedScene::tr("%1 al cañón rojo").arg(bandCaption);
    case Gun::Green:
        return OpenedScene::tr("%1 al cañón verde").arg(bandCaption);
    case Gun::Blue:
        break;
    }
    return OpenedScene::tr("%1 al cañón azul").arg(bandCaption);
}

QString gunBandsLabel(const std::array<QString, 3> &onGuns)
{
    const bool digits = std::all_of(onGuns.begin(), onGuns.end(),
                                    [](const QString &number) { return number.size() == 1; });
    return digits ? onGuns[0] + onGuns[1] + onGuns[2]
                  : QStringList{onGuns[0], onGuns[1], onGuns[2]}.join(QLatin1Char('-'));
}

QString recipeLabel(const BandRecipe &recipe, Sensor sensor)
{
    return recipeLabel(recipe, recipe.bands(sensor));
}

QString recipeLabel(const BandRecipe &recipe, const BandTriple &bands)
{
    return OpenedScene::tr("%1 (%2-%3-%4)").arg(recipe.name(), bands.red, bands.green, bands.blue);
}

QString fileNamePart(const QString &text)
{
    constexpr qsizetype kLongest = 80;
    QString part;
    bool gap = false;
    // Decomposed, an accented letter is its letter and a mark to drop.
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.isMark() || QStringView(u"'\u2019\u00B7").contains(c))
            continue; // within a word: "d'aigua", "col·lecció"
        const bool kept = (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'.';
        if (!kept) {
            gap = true;
            continue;
        }
        if (part.isEmpty() && c == u'.')
            continue; // no hidden file, no "." or ".."
        if (gap && !part.isEmpty())
            part += u'-';
        gap = false;
        part += c;
    }
    if (part.size() > kLongest) {
        part.truncate(kLongest);
        while (part.endsWith(u'-'))
            part.chop(1);
    }
    return part;
}
