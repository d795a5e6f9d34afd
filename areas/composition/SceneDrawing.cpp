#include "SceneDrawing.h"

#include "controls/PictureBox.h"
#include "controls/PictureGeometry.h"
#include "scene/Composite.h"
#include "scene/Scene.h"

#include <utility>

QImage assignedComposite(const std::array<QImage, 3> &bands, const Assignment &assignment,
                         QImage memory, const std::array<bool, 3> &marksNoData)
{
    return makeComposite(bands[assignment.redBand], bands[assignment.greenBand],
                         bands[assignment.blueBand], std::move(memory),
                         {marksNoData[std::size_t(assignment.redBand)],
                          marksNoData[std::size_t(assignment.greenBand)],
                          marksNoData[std::size_t(assignment.blueBand)]});
}

BandDrawing drawBand(const QImage &band, const DrawingTargets &targets)
{
    return {PictureBox::scaledForDrawing(
                band, drawnDeviceSize(targets.bandBox, targets.ratio, band.size(), true)),
            PictureBox::scaledForDrawing(
                band, drawnDeviceSize(targets.compositeBox, targets.ratio, band.size(), true))
                .convertToFormat(QImage::Format_Grayscale8)};
}

SceneDrawing drawScene(const Scene &scene, const DrawingTargets &targets)
{
    SceneDrawing drawing;
    for (const SceneBand &band : scene.bands)
        drawing.bands.push_back(drawBand(band.image, targets));
    const std::array<QImage, 3> byRole = scene.images();
    if (targets.compositeCode) {
        drawing.compositeCode = targets.compositeCode;
        drawing.composite = assignedComposite(byRole, assignmentOfCode(targets.compositeCode), {},
                                              scene.imagesMarkNoData());
    } else {
        drawing.compositeMemory = QImage(scene.size(), QImage::Format_RGB32);
        drawing.compositeMemory.fill(0);
    }
    return drawing;
}
