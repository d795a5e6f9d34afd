// The named band recipes: each one's bands per sensor family as the published composites give
// them, only bands the sensor has, no two recipes alike, the recipe found from the bands on the
// guns, and every name and key translated.
#include "scene/BandRecipes.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QTranslator>

namespace
{

// What a band is for, so a recipe can be written once for every family, as the sources
// define it ("natural colour: the red, green and blue bands on the red, green and blue guns").
enum Role { Blue, Green, Red, Nir, NarrowNir, Swir1, Swir2 };

// Each family's band for a role, from the USGS and ESA band tables. TM/ETM+ and OLI have one
// near-infrared band; Sentinel-2 has the wide B08 and the narrow B8A.
const QMap<Sensor, QList<QString>> kRoleBands{
    {Sensor::Tm, {"1", "2", "3", "4", "4", "5", "7"}},
    {Sensor::EtmPlus, {"1", "2", "3", "4", "4", "5", "7"}},
    {Sensor::Oli, {"2", "3", "4", "5", "5", "6", "7"}},
    {Sensor::Sentinel2, {"2", "3", "4", "8", "8A", "11", "12"}},
};

// The bands each family has for a composite (thermal, panchromatic and cirrus bands left out).
const QMap<Sensor, QSet<QString>> kSensorBands{
    {Sensor::Tm, {"1", "2", "3", "4", "5", "7"}},
    {Sensor::EtmPlus, {"1", "2", "3", "4", "5", "7"}},
    {Sensor::Oli, {"1", "2", "3", "4", "5", "6", "7"}},
    {Sensor::Sentinel2, {"1", "2", "3", "4", "5", "6", "7", "8", "8A", "9", "11", "12"}},
};

// Each recipe as its sources give it: the OLI triple as Esri and the USGS publish it (none for
// a recipe published for Sentinel-2 only), and its bands by role on the red, green and blue
// guns, which give every family's triple.
struct SourceRecipe {
    const char *id;
    const char *oli;
    QList<int> roles;
};
const QList<SourceRecipe> kSources{
    {"natural", "4-3-2", {Red, Green, Blue}},
    {"colorInfrared", "5-4-3", {Nir, Red, Green}},
    {"vegetationAnalysis", "6-5-4", {Swir1, Nir, Red}},
    {"urban", "7-6-4", {Swir2, Swir1, Red}},
    {"agriculture", "6-5-2", {Swir1, Nir, Blue}},
    {"healthyVegetation", "5-6-2", {Nir, Swir1, Blue}},
    {"landWater", "5-6-4", {Nir, Swir1, Red}},
    {"atmosphericRemoval", "7-5-3", {Swir2, Nir, Green}},
    // Sentinel Hub's SWIR and the published atmospheric penetration take the narrow B8A.
    {"shortWaveInfrared", "7-5-4", {Swir2, NarrowNir, Red}},
    {"atmosphericPenetration", "7-6-5", {Swir2, Swir1, NarrowNir}},
    {"geology", "", {Swir2, Swir1, Blue}},
};

const QList<Sensor> kSensors{Sensor::Tm, Sensor::EtmPlus, Sensor::Oli, Sensor::Sentinel2};

QString sensorText(Sensor sensor)
{
    switch (sensor) {
    case Sensor::Tm:
        return QStringLiteral("TM");
    case Sensor::EtmPlus:
        return QStringLiteral("ETM+");
    case Sensor::Oli:
        return QStringLiteral("OLI");
    case Sensor::Sentinel2:
        return QStringLiteral("MSI");
    case Sensor::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

QString idOf(const BandRecipe *recipe)
{
    return recipe ? QString::fromLatin1(recipe->id) : QStringLiteral("nothing");
}

BandTriple triple(const QString &text)
{
    const QStringList parts = text.split(u'-');
    if (parts.size() != 3)
        return {};
    return {parts[0], parts[1], parts[2]};
}

QString text(const BandTriple &t)
{
    return t.isEmpty() ? QString() : t.red + u'-' + t.green + u'-' + t.blue;
}

const BandRecipe *recipeById(const QString &id)
{
    for (const BandRecipe &recipe : allBandRecipes())
        if (id == QLatin1String(recipe.id))
            return &recipe;
    return nullptr;
}

QStringList idsOf(const QList<const BandRecipe *> &recipes)
{
    QStringList ids;
    for (const BandRecipe *recipe : recipes)
        ids << idOf(recipe);
    return ids;
}

QStringList keyItems(const QString &key)
{
    return key.split(QStringLiteral(" · "));
}

} // namespace

Q_DECLARE_METATYPE(Sensor)

class TestRecipes : public QObject
{
    Q_OBJECT

private slots:
    void triples_data();
    void triples();
    void everyRecipeIsChecked();
    void bandsExistForTheSensor_data();
    void bandsExistForTheSensor();
    void noTripleRepeats_data() { bandsExistForTheSensor_data(); }
    void noTripleRepeats();
    void recipesForSensor_data();
    void recipesForSensor();
    void everyTripleFindsItsRecipe();
    void matching_data();
    void matching();
    void translated_data();
    void translated();
};

void TestRecipes::triples_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("oli");
    QTest::addColumn<QList<int>>("roles");
    for (const SourceRecipe &source : kSources)
        QTest::newRow(source.id) << QString(source.id) << QString(source.oli) << source.roles;
}

void TestRecipes::triples()
{
    QFETCH(QString, id);
    QFETCH(QString, oli);
    QFETCH(QList<int>, roles);
    const bool landsat = !oli.isEmpty();

    const BandRecipe *recipe = recipeById(id);
    QVERIFY2(recipe, qPrintable("no recipe " + id));
    QCOMPARE(text(recipe->bands(Sensor::Oli)), oli);
    for (Sensor sensor : kSensors) {
        const bool has = landsat || sensor == Sensor::Sentinel2;
        const QList<QString> &bands = kRoleBands.value(sensor);
        const BandTriple expected =
            has ? BandTriple{bands[roles[0]], bands[roles[1]], bands[roles[2]]} : BandTriple{};
        QVERIFY2(recipe->bands(sensor) == expected,
                 qPrintable(QString("%1 on %2: %3, expected %4")
                                .arg(id, sensorText(sensor), text(recipe->bands(sensor)),
                                     text(expected))));
    }
    QVERIFY(recipe->bands(Sensor::Unknown).isEmpty());
}

// A recipe added to the table without a source above would escape the check against it.
void TestRecipes::everyRecipeIsChecked()
{
    QStringList sources;
    for (const SourceRecipe &source : kSources)
        sources << QString::fromLatin1(source.id);
    QStringList recipes;
    for (const BandRecipe &recipe : allBandRecipes())
        recipes << QString::fromLatin1(recipe.id);
    QCOMPARE(recipes, sources);
}

void TestRecipes::bandsExistForTheSensor_data()
{
    QTest::addColumn<Sensor>("sensor");
    for (Sensor sensor : kSensors)
        QTest::newRow(qPrintable(sensorText(sensor))) << sensor;
}

void TestRecipes::bandsExistForTheSensor()
{
    QFETCH(Sensor, sensor);
    const QSet<QString> &bands = kSensorBands.value(sensor);
    for (const BandRecipe &recipe : allBandRecipes()) {
        const BandTriple t = recipe.bands(sensor);
        for (const QString &band : {t.red, t.green, t.blue}) {
            if (!t.isEmpty() && !bands.contains(band))
                QFAIL(qPrintable(QString("%1 on %2 names band %3, which the sensor lacks")
                                     .arg(idOf(&recipe), sensorText(sensor), band)));
        }
    }
}

void TestRecipes::noTripleRepeats()
{
    QFETCH(Sensor, sensor);
    QHash<QString, QString> seen;
    for (const BandRecipe &recipe : allBandRecipes()) {
        const QString t = text(recipe.bands(sensor));
        if (t.isEmpty())
            continue;
        QVERIFY2(!seen.contains(t),
                 qPrintable(QString("%1 and %2 are both %3 on %4")
                                .arg(seen.value(t), idOf(&recipe), t, sensorText(sensor))));
        seen.insert(t, idOf(&recipe));
    }
}

void TestRecipes::recipesForSensor_data()
{
    QTest::addColumn<Sensor>("sensor");
    QTest::addColumn<QStringList>("ids");
    const QStringList landsat{
        "natural",           "colorInfrared",         "vegetationAnalysis", "urban",
        "agriculture",       "healthyVegetation",     "landWater",          "atmosphericRemoval",
        "shortWaveInfrared", "atmosphericPenetration"};
    QTest::newRow("TM") << Sensor::Tm << landsat;
    QTest::newRow("ETM+") << Sensor::EtmPlus << landsat;
    QTest::newRow("OLI") << Sensor::Oli << landsat;
    QTest::newRow("MSI") << Sensor::Sentinel2 << landsat + QStringList{"geology"};
    QTest::newRow("unknown") << Sensor::Unknown << QStringList{};
}

void TestRecipes::recipesForSensor()
{
    QFETCH(Sensor, sensor);
    QFETCH(QStringList, ids);
    QCOMPARE(idsOf(bandRecipesFor(sensor)), ids);
}

void TestRecipes::everyTripleFindsItsRecipe()
{
    for (Sensor sensor : kSensors) {
        for (const BandRecipe &recipe : allBandRecipes()) {
            const BandTriple t = recipe.bands(sensor);
            if (t.isEmpty())
                continue;
            const BandRecipe *found = bandRecipeMatching(sensor, t);
            QVERIFY2(found == &recipe,
                     qPrintable(QString("%1 on %2 finds %3")
                                    .arg(idOf(&recipe), sensorText(sensor), idOf(found))));
        }
    }
}

void TestRecipes::matching_data()
{
    QTest::addColumn<Sensor>("sensor");
    QTest::addColumn<QString>("guns");
    QTest::addColumn<QString>("id"); // empty: no recipe

    // The same bands mean another recipe on another family.
    QTest::newRow("ETM+ 5-4-3") << Sensor::EtmPlus << "5-4-3"
                                << "vegetationAnalysis";
    QTest::newRow("OLI 5-4-3") << Sensor::Oli << "5-4-3"
                               << "colorInfrared";
    QTest::newRow("MSI 8-4-3") << Sensor::Sentinel2 << "8-4-3"
                               << "colorInfrared";
    QTest::newRow("MSI 8a, lower case") << Sensor::Sentinel2 << "12-8a-4"
                                        << "shortWaveInfrared";
    // B08 for B8A is another composite, not the SWIR recipe.
    QTest::newRow("MSI 12-8-4") << Sensor::Sentinel2 << "12-8-4"
                                << "";
    // The guns' order matters: blue-green-red is not natural colour.
    QTest::newRow("OLI 2-3-4") << Sensor::Oli << "2-3-4"
                               << "";
    QTest::newRow("TM 3-4-5") << Sensor::Tm << "3-4-5"
                              << "";
    QTest::newRow("TM geology of Sentinel-2") << Sensor::Tm << "7-5-1"
                                              << "";
    QTest::newRow("unknown sensor") << Sensor::Unknown << "4-3-2"
                                    << "";
    QTest::newRow("no bands") << Sensor::Oli << ""
                              << "";
}

void TestRecipes::matching()
{
    QFETCH(Sensor, sensor);
    QFETCH(QString, guns);
    QFETCH(QString, id);
    const BandRecipe *found = bandRecipeMatching(sensor, triple(guns));
    QCOMPARE(found ? QString::fromLatin1(found->id) : QString(), id);
}

void TestRecipes::translated_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"ca", "ca@valencia", "pt_BR", "en"})
        QTest::newRow(language) << QString(language);
}

// Every name and key has a translation, names stay apart, and a key keeps its items in the
// "what: colour" form the window lays out.
void TestRecipes::translated()
{
    QFETCH(QString, language);
    QTranslator translator;
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../translations");
    QVERIFY2(translator.load("vistral_" + language, dir), qPrintable("no translation in " + dir));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    QSet<QString> names;
    for (const BandRecipe &recipe : allBandRecipes()) {
        const QString name = translator.translate("BandRecipes", recipe.nameSource);
        const QString key = translator.translate("BandRecipes", recipe.keySource);
        QVERIFY2(!name.isEmpty(), qPrintable(QString("no name for %1").arg(idOf(&recipe))));
        QVERIFY2(!key.isEmpty(), qPrintable(QString("no key for %1").arg(idOf(&recipe))));
        QCOMPARE(recipe.name(), name);
        QCOMPARE(recipe.key(), key);
        QVERIFY2(!names.contains(name), qPrintable("two recipes are named " + name));
        names.insert(name);

        const QStringList items = keyItems(key);
        QCOMPARE(items.size(), keyItems(QString::fromUtf8(recipe.keySource)).size());
        for (const QString &item : items) {
            const QStringList parts = item.split(QStringLiteral(": "));
            QVERIFY2(parts.size() == 2 && !parts[0].trimmed().isEmpty() &&
                         !parts[1].trimmed().isEmpty(),
                     qPrintable(QString("%1: item '%2' of '%3'").arg(idOf(&recipe), item, key)));
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

QTEST_GUILESS_MAIN(TestRecipes)
#include "tst_recipes.moc"
