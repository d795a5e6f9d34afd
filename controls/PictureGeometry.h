#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <algorithm>
#include <cmath>

// Where a picture stretched to a box lands. The box draws the picture scaled
// to its size in device pixels; these functions go between a point of the box
// (logical pixels) and the picture pixel drawn there.

// The box in device pixels, rounded as the drawing rounds it.
inline QSize deviceSizeOf(QSize boxSize, qreal ratio)
{
    return (QSizeF(boxSize) * ratio).toSize();
}

// The picture pixel whose sample the scaled drawing puts under `boxPoint`: the
// device pixel under the point, its centre taken back to the picture. Points
// outside the box are held to its edge.
inline QPoint picturePixelAt(QPointF boxPoint, QSize boxSize, qreal ratio, QSize pictureSize)
{
    const QSize device = deviceSizeOf(boxSize, ratio);
    auto axis = [ratio](qreal logical, int deviceLength, int pictureLength) {
        // A pointer sits on a whole device pixel; its logical position is that
        // pixel divided by the ratio, so a hair is added back before flooring.
        const int pixel = std::clamp(int(std::floor(logical * ratio + 1e-6)), 0, deviceLength - 1);
        const int mapped = int((pixel + 0.5) * pictureLength / deviceLength);
        return std::min(mapped, pictureLength - 1);
    };
    return {axis(boxPoint.x(), device.width(), pictureSize.width()),
            axis(boxPoint.y(), device.height(), pictureSize.height())};
}

// The centre of a picture pixel in the box, in logical pixels.
inline QPointF boxPointOf(QPoint picturePixel, QSize boxSize, QSize pictureSize)
{
    return {(picturePixel.x() + 0.5) * boxSize.width() / pictureSize.width(),
            (picturePixel.y() + 0.5) * boxSize.height() / pictureSize.height()};
}

// The part of a box that a picture drawn whole, keeping its proportions,
// covers: as wide or as high as the box, centred, in logical pixels.
inline QRect fittedRect(QSize boxSize, QSize pictureSize)
{
    if (pictureSize.isEmpty() || boxSize.isEmpty())
        return {QPoint(0, 0), boxSize};
    const QSize fitted = pictureSize.scaled(boxSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return {
        QPoint((boxSize.width() - fitted.width()) / 2, (boxSize.height() - fitted.height()) / 2),
        fitted};
}

// The size in device pixels a picture is scaled to for drawing in a box: the
// whole box, or the part of it the picture covers when its proportions are kept.
inline QSize drawnDeviceSize(QSize boxSize, qreal ratio, QSize pictureSize, bool keepProportions)
{
    return deviceSizeOf(keepProportions ? fittedRect(boxSize, pictureSize).size() : boxSize, ratio);
}
