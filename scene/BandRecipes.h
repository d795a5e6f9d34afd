#pragma once

#include "BandName.h"

#include <QAnyStringView>
#include <QList>
#include <QString>
#include <QStringList>

// Named band recipes: the composites that teaching material and image
// viewers give a name, with the kinds of band they put on the red, green and
// blue guns (each sensor's numbers follow from its table), and a short key to
// the colours they show: on a product that gives reflectance, and on the
// embedded scene of Olinda, whose pictures are its own.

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
    // Spanish source texts in the "BandRecipes" context; name(), key() and
    // olindaKey() give them in the program's language.
    const char *nameSource;
    // Two to five items "what: colour", joined by " · ", the colour named as
    // the probe names it: the key of an opened scene.
    const char *keySource;
    // The same for Olinda's pictures; null where its sensor lacks the recipe.
    const char *olindaKeySource;
    // The kinds of band on the red, green and blue guns.
    BandKind kinds[3];
    // The one sensor the recipe is published for; Unknown where every sensor
    // with its kinds of band makes it.
    Sensor onlyOn = Sensor::Unknown;

    QString name() const;
    QString key() const;
    // The key on Olinda; key() where it has none.
    QString olindaKey() const;
    // The triple for a sensor; empty for Sensor::Unknown and where the
    // sensor has no such composite.
    BandTriple bands(Sensor sensor) const;
    // The triple on a scene of the sensor that has the `available` bands: a
    // stand-in takes the place of a band the scene lacks (B8A for B08, never
    // the reverse); a band neither has stays, lacking.
    BandTriple bands(Sensor sensor, const QStringList &available) const;
};

// Every recipe, in the order a menu lists them: the natural and the
// colour-infrared composites first.
const QList<BandRecipe> &allBandRecipes();

// The recipe of that id ("colorInfrared"), or nullptr.
const BandRecipe *bandRecipeWithId(QAnyStringView id);

// The recipes a sensor can make, in the same order; none for Sensor::Unknown.
QList<const BandRecipe *> bandRecipesFor(Sensor sensor);

// The recipe whose triple for the sensor is the one on the guns, or nullptr.
// Band numbers compare as written, letters in either case ("8a" is "8A").
const BandRecipe *bandRecipeMatching(Sensor sensor, const BandTriple &guns);
// The same on a scene that has the `available` bands, where stand-ins take
// the place of the bands it lacks ("8A-4-3" is colour infrared without B08).
const BandRecipe *bandRecipeMatching(Sensor sensor, const BandTriple &guns,
                                     const QStringList &available);
