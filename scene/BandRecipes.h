#pragma once

#include "BandName.h"

#include <QList>
#include <QString>

// Named band recipes: the composites that teaching material and image
// viewers give a name, with the bands each sensor family puts on the red,
// green and blue guns for it, and a short key to the colours it shows.

// The bands on the red, green and blue guns, as the sensor writes their
// numbers ("4", "8A", "11"); all three empty when a sensor has no such
// composite.
struct BandTriple {
    QString red;
    QString green;
    QString blue;

    bool isEmpty() const { return red.isEmpty(); }
    friend bool operator==(const BandTriple &, const BandTriple &) = default;
};

struct BandRecipe {
    // Stable and untranslated, for settings and tests: "natural", "colorInfrared"…
    const char *id;
    // Spanish source texts in the "BandRecipes" context; name() and key()
    // give them in the program's language.
    const char *nameSource;
    // Two or three items "what: colour", joined by " · ".
    const char *keySource;
    // Red, green, blue per sensor family; nullptr where the family lacks a band
    // the recipe needs.
    const char *tm[3];  // Landsat TM and ETM+
    const char *oli[3]; // Landsat OLI and OLI-2
    const char *msi[3]; // Sentinel-2 MSI

    QString name() const;
    QString key() const;
    // The triple for a sensor; empty for Sensor::Unknown and where the
    // sensor's family has no such composite.
    BandTriple bands(Sensor sensor) const;
};

// Every recipe, in the order a menu lists them: the natural and the
// colour-infrared composites first.
const QList<BandRecipe> &allBandRecipes();

// The recipes a sensor can make, in the same order; none for Sensor::Unknown.
QList<const BandRecipe *> bandRecipesFor(Sensor sensor);

// The recipe whose triple for the sensor is the one on the guns, or nullptr.
// Band numbers compare as written, letters in either case ("8a" is "8A").
const BandRecipe *bandRecipeMatching(Sensor sensor, const BandTriple &guns);
