#pragma once

#include "scene/BandRecipes.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

// What a named composite's colours mean, drawn over the bottom of the
// composite: the recipe's name and bands, its key, and an opened scene's name.
struct CompositeKey {
    QString title; // "Infrarrojo color (4-3-2)"
    QString items; // "vegetación: rojo · ciudad: cian · agua: negro"
    QString scene; // empty for the embedded scene

    bool isEmpty() const { return title.isEmpty(); }
    // The same in one sentence, for a screen reader.
    QString description() const;
};

// The key of a recipe's composite on a sensor; `scene` is the opened scene's
// name, empty for the embedded one, which has its own key. `noData`: the
// composite has pixels without data, and the key ends naming their colour.
CompositeKey compositeKey(const BandRecipe &recipe, Sensor sensor, const QString &scene,
                          bool noData = false);
// The same with the bands a scene takes for it (B8A for a B08 it lacks; see
// BandRecipe::bands()), which its title names.
CompositeKey compositeKey(const BandRecipe &recipe, const BandTriple &bands, const QString &scene,
                          bool noData = false);

// Where the key lands over a picture drawn in `picture` with `font`: the
// width of the picture, at its bottom, as tall as its lines need.
QRect keyRect(const QRect &picture, const CompositeKey &key, const QFont &font);

// Draws the key over the bottom of a picture drawn in `picture`: white text
// on a dark veil that reads on any colour of the composite.
void paintKey(QPainter &painter, const QRect &picture, const CompositeKey &key, const QFont &font);

// The composite with its key drawn as the box shows it, scaled from a box of
// `boxWidth` logical pixels to the picture's own width: for saving and copying.
QImage withKey(const QImage &composite, const CompositeKey &key, const QFont &font, int boxWidth);
