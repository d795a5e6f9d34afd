#include "BandRecipes.h"

#include <QCoreApplication>
#include <array>

namespace
{

// Where the kinds come from. OLI: the list Esri published for Landsat 8
// ("Band Combinations for Landsat 8", ArcGIS Blog, 2013) and, for the five it
// shares, the USGS page on Landsat 8 band combinations, which also gives the
// TM/ETM+ triples of those five. Other TM/ETM+ triples follow from the bands'
// kinds, the equivalence the USGS page states (OLI 2-6 are TM/ETM+ 1-5, OLI 7
// is TM/ETM+ 7). MSI: the scripts of Sentinel Hub's public custom-scripts
// repository where it has one, else the bands' kinds (B02 blue, B03 green,
// B04 red, B08 near infrared, B11 and B12 short-wave infrared).
// Keys: the colour the probe names (shownColorName) over a cover, so that the key and the
// probe agree. On a product that gives reflectance, the cover's typical reflectance
// (CoverReflectances) drawn by the recipe's bands at the fixed range every such product is drawn
// at; an item stays only where every sensor that makes the recipe draws that colour, and covers
// of one colour share an item; clouds give way where the key would outgrow the bottom quarter of
// the composite. Water is clear water; built-up ground is "zonas urbanas", after Esri's "False
// Color (urban)": any settlement, not only a city. On Olinda, the pixels of the sea, the forest,
// the town and the beach that the teacher's guide pins, in its own pictures; a cover the probe
// names one way at one pixel and another a pixel away has no item there.
const QList<BandRecipe> kRecipes{
    // USGS, Esri; Sentinel Hub "True color".
    {"natural",
     QT_TRANSLATE_NOOP("BandRecipes", "Color natural"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación y agua: negro · suelo y zonas urbanas: marrón · "
                                      "nieve, hielo y nubes: blanco"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: negro · agua: cian · arena: blanco"),
     {BandKind::Red, BandKind::Green, BandKind::Blue}},
    // USGS, Esri; Sentinel Hub "False color infrared".
    {"colorInfrared",
     QT_TRANSLATE_NOOP("BandRecipes", "Infrarrojo color"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: rojo · suelo: naranja · agua: negro · "
                                      "nieve, hielo y nubes: blanco"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: rojo · agua: azul · arena: blanco"),
     {BandKind::NearInfrared, BandKind::Red, BandKind::Green}},
    // The program's lesson composite. USGS, Esri; MSI by equivalence.
    {"vegetationAnalysis",
     QT_TRANSLATE_NOOP("BandRecipes", "Análisis de la vegetación"),
     QT_TRANSLATE_NOOP("BandRecipes",
                       "vegetación: verde · agua: negro · nieve y hielo: cian · nubes: blanco"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: verde · zonas urbanas: rosa · "
                                      "agua: azul oscuro · arena: blanco"),
     {BandKind::ShortWaveInfrared1, BandKind::NearInfrared, BandKind::Red}},
    // USGS, Esri; Sentinel Hub "False Color Urban".
    {"urban",
     QT_TRANSLATE_NOOP("BandRecipes", "Falso color urbano"),
     QT_TRANSLATE_NOOP("BandRecipes",
                       "vegetación: verde oscuro · agua: negro · nieve y hielo: azul"),
     QT_TRANSLATE_NOOP("BandRecipes",
                       "vegetación: verde oscuro · agua: azul oscuro · arena: blanco"),
     {BandKind::ShortWaveInfrared2, BandKind::ShortWaveInfrared1, BandKind::Red}},
    // Esri; TM by equivalence; Sentinel Hub "Agriculture".
    {"agriculture",
     QT_TRANSLATE_NOOP("BandRecipes", "Agricultura"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: verde · suelo: naranja · agua: negro · "
                                      "nieve y hielo: cian · nubes: blanco"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: verde · agua: azul · arena: blanco"),
     {BandKind::ShortWaveInfrared1, BandKind::NearInfrared, BandKind::Blue}},
    // Esri; TM and MSI by equivalence.
    {"healthyVegetation",
     QT_TRANSLATE_NOOP("BandRecipes", "Vegetación sana"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: naranja · suelo y zonas urbanas: verde · "
                                      "agua: negro · nieve y hielo: magenta"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: naranja · zonas urbanas: verde claro · "
                                      "agua: azul · arena: blanco"),
     {BandKind::NearInfrared, BandKind::ShortWaveInfrared1, BandKind::Blue}},
    // Esri; TM and MSI by equivalence.
    {"landWater",
     QT_TRANSLATE_NOOP("BandRecipes", "Tierra y agua"),
     QT_TRANSLATE_NOOP("BandRecipes", "agua: negro · vegetación: naranja · zonas urbanas: verde "
                                      "claro · nieve y hielo: magenta"),
     QT_TRANSLATE_NOOP("BandRecipes",
                       "agua: azul oscuro · vegetación: naranja · zonas urbanas: verde claro"),
     {BandKind::NearInfrared, BandKind::ShortWaveInfrared1, BandKind::Red}},
    // USGS, Esri; MSI by equivalence.
    {"atmosphericRemoval",
     QT_TRANSLATE_NOOP("BandRecipes", "Natural con eliminación atmosférica"),
     QT_TRANSLATE_NOOP("BandRecipes",
                       "vegetación: verde · suelo: amarillo · agua: negro · nieve y hielo: cian"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: verde · agua: azul · arena: blanco"),
     {BandKind::ShortWaveInfrared2, BandKind::NearInfrared, BandKind::Green}},
    // Esri; TM by equivalence; Sentinel Hub "SWIR", which takes the narrow
    // near-infrared band B8A, the one closest to OLI 5.
    {"shortWaveInfrared",
     QT_TRANSLATE_NOOP("BandRecipes", "Infrarrojo de onda corta"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: verde · agua: negro · nieve y hielo: cian"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: verde · zonas urbanas: rosa · "
                                      "agua: azul oscuro · arena: blanco"),
     {BandKind::ShortWaveInfrared2, BandKind::NarrowNearInfrared, BandKind::Red}},
    // Esri; TM by equivalence; MSI by equivalence, with B8A as above.
    {"atmosphericPenetration",
     QT_TRANSLATE_NOOP("BandRecipes", "Penetración atmosférica"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: azul · suelo: verde claro · agua: negro · "
                                      "nieve y hielo: azul"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: azul · agua: negro · arena: blanco"),
     {BandKind::ShortWaveInfrared2, BandKind::ShortWaveInfrared1, BandKind::NarrowNearInfrared}},
    // Sentinel Hub "Geology". Sources give Landsat geology composites that
    // disagree with each other (one is 7-4-2, above), so Landsat has none here.
    // Rock types, which it tells apart, have no typical reflectance to name
    // their colours by.
    {"geology",
     QT_TRANSLATE_NOOP("BandRecipes", "Geología"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: verde oscuro · suelo: verde · agua: negro · "
                                      "nieve y hielo: azul"),
     nullptr,
     {BandKind::ShortWaveInfrared2, BandKind::ShortWaveInfrared1, BandKind::Blue},
     Sensor::Sentinel2},
};

bool sameBand(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString BandRecipe::name() const
{
    return QCoreApplication::translate("BandRecipes", nameSource);
}

QString BandRecipe::key() const
{
    return QCoreApplication::translate("BandRecipes", keySource);
}

QString BandRecipe::olindaKey() const
{
    return olindaKeySource ? QCoreApplication::translate("BandRecipes", olindaKeySource) : key();
}

BandTriple BandRecipe::bands(Sensor sensor) const
{
    if (onlyOn != Sensor::Unknown && onlyOn != sensor)
        return {};
    std::array<QString, 3> numbers;
    for (std::size_t gun = 0; gun < numbers.size(); ++gun) {
        const SensorBand *band = bandOfKind(sensor, kinds[gun]);
        if (!band)
            return {};
        numbers[gun] = QLatin1String(band->number);
    }
    return {numbers[0], numbers[1], numbers[2]};
}

BandTriple BandRecipe::bands(Sensor sensor, const QStringList &available) const
{
    const BandTriple own = bands(sensor);
    if (own.isEmpty())
        return {};
    return {availableBand(sensor, own.red, available), availableBand(sensor, own.green, available),
            availableBand(sensor, own.blue, available)};
}

const QList<BandRecipe> &allBandRecipes()
{
    return kRecipes;
}

const BandRecipe *bandRecipeWithId(QAnyStringView id)
{
    for (const BandRecipe &recipe : allBandRecipes())
        if (QAnyStringView::compare(QLatin1String(recipe.id), id) == 0)
            return &recipe;
    return nullptr;
}

QList<const BandRecipe *> bandRecipesFor(Sensor sensor)
{
    QList<const BandRecipe *> recipes;
    for (const BandRecipe &recipe : kRecipes) {
        if (!recipe.bands(sensor).isEmpty())
            recipes.append(&recipe);
    }
    return recipes;
}

namespace
{

template <typename Resolve>
const BandRecipe *recipeMatching(const BandTriple &guns, Resolve resolve)
{
    if (guns.isEmpty())
        return nullptr;
    for (const BandRecipe &recipe : kRecipes) {
        const BandTriple triple = resolve(recipe);
        if (!triple.isEmpty() && sameBand(triple.red, guns.red) &&
            sameBand(triple.green, guns.green) && sameBand(triple.blue, guns.blue))
            return &recipe;
    }
    return nullptr;
}

} // namespace

const BandRecipe *bandRecipeMatching(Sensor sensor, const BandTriple &guns)
{
    return recipeMatching(guns,
                          [sensor](const BandRecipe &recipe) { return recipe.bands(sensor); });
}

const BandRecipe *bandRecipeMatching(Sensor sensor, const BandTriple &guns,
                                     const QStringList &available)
{
    return recipeMatching(
        guns, [&](const BandRecipe &recipe) { return recipe.bands(sensor, available); });
}
