#include "OpenedScene.h"

#include "controls/PictureBox.h"
#include "controls/PictureGeometry.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <utility>

namespace
{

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

QImage makeComposite(const std::array<QImage, 3> &bands, const Assignment &assignment,
                     QImage memory)
{
    const QSize size = bands[0].size();
    QImage composite = std::move(memory);
    if (composite.size() != size || composite.format() != QImage::Format_RGB32)
        composite = QImage(size, QImage::Format_RGB32);
    std::array<QImage, 3> grey; // by gun
    for (Gun gun : kGuns)
        grey[gunIndex(gun)] =
            bands[assignment.bandOn(gun)].convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        const uchar *red = grey[0].constScanLine(y);
        const uchar *green = grey[1].constScanLine(y);
        const uchar *blue = grey[2].constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(composite.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            out[x] = qRgb(red[x], green[x], blue[x]);
    }
    return composite;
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

SceneDrawing drawScene(const std::array<QImage, 3> &bands, const DrawingTargets &targets)
{
    SceneDrawing drawing;
    for (std::size_t role = 0; role < bands.size(); ++role) {
        const QImage &band = bands[role];
        drawing.inBandBox[role] = PictureBox::scaledForDrawing(
            band, drawnDeviceSize(targets.bandBox, targets.ratio, band.size(), true));
        drawing.inCompositeBox[role] =
            PictureBox::scaledForDrawing(
                band, drawnDeviceSize(targets.compositeBox, targets.ratio, band.size(), true))
                .convertToFormat(QImage::Format_Grayscale8);
    }
    if (targets.compositeCode) {
        drawing.compositeCode = targets.compositeCode;
        drawing.composite = makeComposite(bands, assignmentOfCode(targets.compositeCode));
    } else {
        drawing.compositeMemory = QImage(bands[0].size(), QImage::Format_RGB32);
        drawing.compositeMemory.fill(0);
    }
    return drawing;
}
