#pragma once

#include "scene/NoData.h"
#include "scene/Reflectance.h"
#include "scene/SensorBands.h"
#include "scene/readers/BandValues.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Normalised-difference indices of two bands, (a − b) / (a + b), the kinds
// of band they take and their colours. No widgets.

enum class IndexKind { Ndvi, Ndwi, Nbr };

struct SpectralIndex {
    IndexKind kind;
    const char *id;   // stable and untranslated: "ndvi", for tests and file names
    const char *name; // "NDVI", the same in every language
    // The kinds of the bands a and b of (a − b) / (a + b).
    BandKind kinds[2];
    // Where the sensor is unknown: the lesson's roles that stand for a and b
    // (None where no role does), which follow from the kinds; sentenceWord()
    // of the kinds names a and b.
    BandRole roles[2];

    // a and b on a sensor, as it writes their numbers; empty for Sensor::Unknown.
    std::array<QString, 2> bands(Sensor sensor) const;
    // The same on a scene that has the `available` bands: a stand-in takes
    // the place of a band the scene lacks (B8A for B08, never the reverse).
    std::array<QString, 2> bands(Sensor sensor, const QStringList &available) const;
    // "NDVI = (B4 − B3) / (B4 + B3)" on a sensor; the name alone for Unknown.
    QString formula(Sensor sensor) const;
    // The same with the bands a scene that has `available` takes.
    QString formula(Sensor sensor, const QStringList &available) const;
};

// NDVI, NDWI (McFeeters, green and near infrared) and NBR, in menu order.
const std::array<SpectralIndex, 3> &spectralIndices();
const SpectralIndex &spectralIndex(IndexKind kind);

// One band as an index reads it: the file's values and, where the product
// says it, how they become reflectance.
struct IndexBand {
    BandValues values;
    Reflectance reflectance;
};

// The two bands of an index on one working grid.
struct IndexInput {
    IndexKind kind = IndexKind::Ndvi;
    IndexBand a, b;

    // Reflectance where both bands' products say it; else the file's values,
    // which compare pixels of this scene only.
    bool usesReflectance() const { return a.reflectance.isKnown() && b.reflectance.isKnown(); }
    QSize size() const { return {a.values.width(), a.values.height()}; }
    // The index at a working-grid pixel, held to −1…1 (reflectance slightly
    // below 0, which surface products allow, would throw it far out); none
    // where either band has no data, or their sum is 0 (both 0: no division).
    std::optional<double> valueAt(QPoint pixel) const;
};

// (a − b) / (a + b) held to −1…1; none where a + b is 0.
std::optional<double> normalizedDifference(double a, double b);

// The colour of an index value: NDVI by its published classes, NDWI and NBR
// on a ramp from −1 through 0 to +1, in steps of a thousandth; no data in
// kNoDataColour.
QRgb indexColour(IndexKind kind, std::optional<double> value);

// A class of the NDVI legend: values from `lower` (inclusive) up to `upper`.
struct IndexClass {
    double lower, upper;
    QRgb colour;
};
const std::array<IndexClass, 12> &ndviClasses();
// The ramp of NDWI or NBR at −1, 0 and +1.
std::array<QRgb, 3> indexRamp(IndexKind kind);

// The span of an index's values one scene shows, `low` up to `high`.
struct IndexRange {
    double low = -1, high = 1;
    bool operator==(const IndexRange &) const = default;
};
// The scene's own range of an index of the file's values: the 2nd to the 98th
// percentile of its valid pixels over the working grid, so that a few odd
// pixels do not take the ends; −1…1 where no pixel has a value.
IndexRange sceneRange(const IndexInput &input);

// The sequential ramp an index of the file's values is drawn on, low to high.
std::array<QRgb, 5> sceneRamp();

// How an index picture is coloured: by the index's classes or ramp over
// −1…1 where its values are reflectance; where they are the file's, whose
// classes they are not, on the sequential ramp over the scene's own range.
struct IndexColouring {
    IndexKind kind = IndexKind::Ndvi;
    std::optional<IndexRange> range; // the file's values

    // No data in kNoDataColour.
    QRgb colour(std::optional<double> value) const;
};
// Reads the whole working grid where the values are the file's: made once
// per index picture, for the screen's and the saved picture alike.
IndexColouring indexColouring(const IndexInput &input);

// The index picture of `size` pixels over the whole working grid, each pixel
// the index at the grid pixel nearest its centre: at a box's size for the
// screen, at the grid's own size for saving. Format_RGB32.
QImage indexPicture(const IndexInput &input, const IndexColouring &colouring, QSize size);
// The same coloured as indexColouring() says.
QImage indexPicture(const IndexInput &input, QSize size);
