#include "BandRecipes.h"

#include <QCoreApplication>

namespace
{

// Where the triples come from. OLI: the list Esri published for Landsat 8
// ("Band Combinations for Landsat 8", ArcGIS Blog, 2013) and, for the five it
// shares, the USGS page on Landsat 8 band combinations, which also gives the
// TM/ETM+ triples of those five. Other TM/ETM+ triples follow from the same
// band equivalence the USGS page states (OLI 2-6 are TM/ETM+ 1-5, OLI 7 is
// TM/ETM+ 7). MSI: the scripts of Sentinel Hub's public custom-scripts
// repository where it has one, else the same equivalence (B02 blue, B03
// green, B04 red, B08 near infrared, B11 and B12 short-wave infrared).
// Keys: what those sources say the colours show, checked against the bands'
// reflectance of vegetation, water, soil and paved ground.
const QList<BandRecipe> kRecipes{
    // USGS, Esri; Sentinel Hub "True color".
    {"natural",
     QT_TRANSLATE_NOOP("BandRecipes", "Color natural"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: verde · agua: azul oscuro · suelo: marrón"),
     {"3", "2", "1"},
     {"4", "3", "2"},
     {"4", "3", "2"}},
    // USGS, Esri; Sentinel Hub "False color infrared".
    {"colorInfrared",
     QT_TRANSLATE_NOOP("BandRecipes", "Infrarrojo color"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: rojo · ciudad: cian · agua: negro"),
     {"4", "3", "2"},
     {"5", "4", "3"},
     {"8", "4", "3"}},
    // The program's lesson composite. USGS, Esri; MSI by equivalence.
    {"vegetationAnalysis",
     QT_TRANSLATE_NOOP("BandRecipes", "Análisis de la vegetación"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: verde · suelo y ciudad: rosa · agua: negro"),
     {"5", "4", "3"},
     {"6", "5", "4"},
     {"11", "8", "4"}},
    // USGS, Esri; Sentinel Hub "False Color Urban".
    {"urban",
     QT_TRANSLATE_NOOP("BandRecipes", "Falso color urbano"),
     QT_TRANSLATE_NOOP("BandRecipes", "ciudad: violeta o gris · vegetación: verde · agua: negro"),
     {"7", "5", "3"},
     {"7", "6", "4"},
     {"12", "11", "4"}},
    // Esri; TM by equivalence; Sentinel Hub "Agriculture".
    {"agriculture",
     QT_TRANSLATE_NOOP("BandRecipes", "Agricultura"),
     QT_TRANSLATE_NOOP("BandRecipes",
                       "cultivos sanos: verde vivo · suelo desnudo: malva · agua: azul oscuro"),
     {"5", "4", "1"},
     {"6", "5", "2"},
     {"11", "8", "2"}},
    // Esri; TM and MSI by equivalence.
    {"healthyVegetation",
     QT_TRANSLATE_NOOP("BandRecipes", "Vegetación sana"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: naranja rojizo · agua: negro"),
     {"4", "5", "1"},
     {"5", "6", "2"},
     {"8", "11", "2"}},
    // Esri; TM and MSI by equivalence.
    {"landWater",
     QT_TRANSLATE_NOOP("BandRecipes", "Tierra y agua"),
     QT_TRANSLATE_NOOP("BandRecipes", "agua: negro azulado · vegetación: naranja · suelo: verde"),
     {"4", "5", "3"},
     {"5", "6", "4"},
     {"8", "11", "4"}},
    // USGS, Esri; MSI by equivalence.
    {"atmosphericRemoval",
     QT_TRANSLATE_NOOP("BandRecipes", "Natural con eliminación atmosférica"),
     QT_TRANSLATE_NOOP("BandRecipes",
                       "vegetación: verde · ciudad y suelo: rosa · agua: azul oscuro"),
     {"7", "4", "2"},
     {"7", "5", "3"},
     {"12", "8", "3"}},
    // Esri; TM by equivalence; Sentinel Hub "SWIR", which takes the narrow
    // near-infrared band B8A, the one closest to OLI 5.
    {"shortWaveInfrared",
     QT_TRANSLATE_NOOP("BandRecipes", "Infrarrojo de onda corta"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: verde · suelo y ciudad: marrón · agua: negro"),
     {"7", "4", "3"},
     {"7", "5", "4"},
     {"12", "8A", "4"}},
    // Esri; TM by equivalence; MSI by equivalence, with B8A as above.
    {"atmosphericPenetration",
     QT_TRANSLATE_NOOP("BandRecipes", "Penetración atmosférica"),
     QT_TRANSLATE_NOOP("BandRecipes", "vegetación: azul · ciudad: blanco rosado · agua: negro"),
     {"7", "5", "4"},
     {"7", "6", "5"},
     {"12", "11", "8A"}},
    // Sentinel Hub "Geology". Sources give Landsat geology composites that
    // disagree with each other (one is 7-4-2, above), so Landsat has none here.
    {"geology",
     QT_TRANSLATE_NOOP("BandRecipes", "Geología"),
     QT_TRANSLATE_NOOP("BandRecipes",
                       "rocas: colores distintos · vegetación: verde oscuro · agua: negro"),
     {nullptr, nullptr, nullptr},
     {nullptr, nullptr, nullptr},
     {"12", "11", "2"}},
};

const char *const *columnFor(const BandRecipe &recipe, Sensor sensor)
{
    switch (sensor) {
    case Sensor::Tm:
    case Sensor::EtmPlus:
        return recipe.tm;
    case Sensor::Oli:
        return recipe.oli;
    case Sensor::Sentinel2:
        return recipe.msi;
    case Sensor::Unknown:
        break;
    }
    return nullptr;
}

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

BandTriple BandRecipe::bands(Sensor sensor) const
{
    const char *const *column = columnFor(*this, sensor);
    if (!column || !column[0])
        return {};
    return {QString::fromLatin1(column[0]), QString::fromLatin1(column[1]),
            QString::fromLatin1(column[2])};
}

const QList<BandRecipe> &allBandRecipes()
{
    return kRecipes;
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

const BandRecipe *bandRecipeMatching(Sensor sensor, const BandTriple &guns)
{
    if (guns.isEmpty())
        return nullptr;
    for (const BandRecipe &recipe : kRecipes) {
        const BandTriple triple = recipe.bands(sensor);
        if (!triple.isEmpty() && sameBand(triple.red, guns.red) &&
            sameBand(triple.green, guns.green) && sameBand(triple.blue, guns.blue))
            return &recipe;
    }
    return nullptr;
}
