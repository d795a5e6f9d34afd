#pragma once

#include "scene/BandIndices.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

// The legend of an index picture, drawn over its bottom as a composite's key
// is: the formula, the colour bar with its values, what the colours mean and a
// note. Of reflectance, the classes run from −1 to +1 with no gap, the bar is
// to scale and the note says snow, ice and cloud take the same values; where
// the values are the file's, they are drawn on the scene's own range with no
// classes, as they are not reflectance, and the note says they only compare.
struct IndexLegend {
    IndexKind kind = IndexKind::Ndvi;
    QString title; // "NDVI = (B4 − B3) / (B4 + B3)"
    QString items; // what the colours mean, from −1 to +1, then no data
    QString note;  // snow, ice and cloud; or that the file's values only compare
    QString scene; // empty for the embedded scene
    // The bar's range where the values are the file's; none for the index's
    // own classes or ramp over −1…1.
    std::optional<IndexRange> range;

    bool isEmpty() const { return title.isEmpty(); }
    // The same in sentences, for a screen reader and a saved picture's description.
    QString description() const;
};

// The legend of an index coloured as `colouring` says: by the index's classes
// where it has no range, else on the range's ramp.
IndexLegend indexLegend(const IndexColouring &colouring, Sensor sensor, const QString &scene);
// The same on a scene that has the `available` bands: the formula names the
// bands it takes (B8A for a B08 it lacks).
IndexLegend indexLegend(const IndexColouring &colouring, Sensor sensor,
                        const QStringList &available, const QString &scene);

// Where the legend lands over a picture drawn in `picture` with `font`.
QRect legendRect(const QRect &picture, const IndexLegend &legend, const QFont &font);
// Draws the legend: white text and the colour bar on a dark veil.
void paintLegend(QPainter &painter, const QRect &picture, const IndexLegend &legend,
                 const QFont &font);
// The picture with its legend drawn as a box of `boxWidth` logical pixels
// shows it, scaled to the picture's own width: for saving and copying.
QImage withLegend(const QImage &picture, const IndexLegend &legend, const QFont &font,
                  int boxWidth);
