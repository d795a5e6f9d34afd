#include "SceneDrawing.h"

#include "controls/PictureBox.h"
#include "controls/PictureGeometry.h"
#include "scene/Composite.h"

#include <utility>

QImage assignedComposite(const std::array<QImage, 3> &bands, const Assignment &assignment,
                         QImage memory)
{
    return makeComposite(bands[assignment.redBand], bands[assignment.greenBand],
                         bands[assignment.blueBand], std::move(memory));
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
        drawing.composite = assignedComposite(bands, assignmentOfCode(targets.compositeCode));
    } else {
        drawing.compositeMemory = QImage(bands[0].size(), QImage::Format_RGB32);
        drawing.compositeMemory.fill(0);
    }
    return drawing;
}
