#include "SceneTexts.h"

#include <QCoreApplication>
#include <QLocale>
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

QString probeValueText(std::optional<double> value, bool integer)
{
    if (!value)
        return OpenedScene::tr("sin datos");
    if (integer)
        return QString::number(qlonglong(std::llround(*value)));
    // Four significant digits in the window's language ("0,1118"); a value
    // of five whole digits or more is written whole, not as "1,305E+04".
    if (std::abs(*value) >= 1e4)
        return QLocale().toString(*value, 'f', 0);
    return QLocale().toString(*value, 'g', 4);
}

QString sceneBandDescription(const QString &number, const QString &sceneName)
{
    return OpenedScene::tr("Imagen de la banda %1 en gris. Escena: %2").arg(number, sceneName);
}

QString sceneCompositeDescription(const Assignment &assignment,
                                  const std::array<QString, 3> &numbers, const QString &sceneName)
{
    const std::array<QString, 3> shown = captionNumbers(numbers);
    return OpenedScene::tr("Banda %1 en rojo, banda %2 en verde, banda %3 en azul. %4 Escena: %5")
        .arg(shown[assignment.redBand], shown[assignment.greenBand], shown[assignment.blueBand],
             vegetationSentence(assignment, shown[1]), sceneName);
}
