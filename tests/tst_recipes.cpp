// The named band recipes: each one's bands per sensor family as the published composites give
// them, only bands the sensor has, no two recipes alike, the recipe found from the bands on the
// guns, keys whose colours are the ones the probe names on the covers they speak of, and every
// name and key translated.
#include "controls/ColorWords.h"
#include "scene/BandRecipes.h"
#include "scene/Composite.h"
#include "scene/CoverReflectances.h"
#include "scene/NoData.h"
#include "scene/OlindaScene.h"
#include "scene/Scene.h"
#include "scene/Stretch.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <cstring>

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

// A key item, "suelo y zonas urbanas: marrón": the things it names and their colour.
struct KeyItem {
    QStringList things;
    QString colour;
};

QList<KeyItem> parsedKey(const char *source)
{
    QList<KeyItem> items;
    for (const QString &item : keyItems(QString::fromUtf8(source))) {
        const QStringList parts = item.split(QStringLiteral(": "));
        KeyItem parsed{{}, parts.value(1)};
        for (const QString &listed : parts[0].split(QStringLiteral(", ")))
            parsed.things << listed.split(QStringLiteral(" y "));
        items << parsed;
    }
    return items;
}

// And on Olinda, the pixels the teacher's guide pins for its library of signatures (column,
// row): the sea, the forest of the north-west, the town and the beach.
const QHash<QString, QPoint> kOlindaCovers{{"agua", {240, 150}},
                                           {"vegetación", {40, 60}},
                                           {"zonas urbanas", {120, 200}},
                                           {"arena", {216, 115}}};

// A band's level where it holds `reflectance`, drawn as a product that gives reflectance draws
// its bands.
int reflectanceLevel(double reflectance)
{
    BandValues values(BandValues::Type::Float64, 1, 1);
    std::memcpy(values.data(), &reflectance, sizeof reflectance);
    QImage level;
    if (!stretch(values, Reflectance{Reflectance::Kind::Surface, 1, 0, std::nullopt}, level))
        return -1;
    return qGray(level.pixel(0, 0));
}

QString shownColour(QRgb pixel)
{
    return shownColorName(rgbValue(qRed(pixel), qGreen(pixel), qBlue(pixel)));
}

// Olinda's composite of a triple as the area shows it: its prepared picture, or one made from
// the bands' pictures.
QImage olindaComposite(const BandTriple &bands)
{
    const std::shared_ptr<const Scene> scene = olindaScene();
    const QString prepared = scene->preparedComposite({bands.red, bands.green, bands.blue});
    if (!prepared.isEmpty())
        return QImage(prepared).convertToFormat(QImage::Format_RGB32);
    std::array<QImage, 3> guns;
    const std::array<QString, 3> numbers{bands.red, bands.green, bands.blue};
    for (std::size_t gun = 0; gun < guns.size(); ++gun)
        for (const SceneBand &band : scene->bands)
            if (band.number == numbers[gun])
                guns[gun] = band.greyImage();
    return makeComposite(guns[0], guns[1], guns[2]);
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
    void keysAgreeWithReferenceCovers_data();
    void keysAgreeWithReferenceCovers();
    void olindaKeysAgreeWithItsPictures_data();
    void olindaKeysAgreeWithItsPictures();
    void noKeyTakesTheNoDataColour_data();
    void noKeyTakesTheNoDataColour();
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

void TestRecipes::keysAgreeWithReferenceCovers_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Sensor>("sensor");
    QTest::addColumn<QString>("thing");
    QTest::addColumn<QString>("colour");
    for (Sensor sensor : kSensors)
        for (const BandRecipe *recipe : bandRecipesFor(sensor))
            for (const KeyItem &item : parsedKey(recipe->keySource))
                for (const QString &thing : item.things)
                    QTest::addRow("%s on %s, %s", recipe->id, qPrintable(sensorText(sensor)),
                                  qPrintable(thing))
                        << QString(recipe->id) << sensor << thing << item.colour;
}

// On a product that gives reflectance, each thing a key names is the colour that the probe
// names over the reference cover of that thing, drawn by the recipe's bands on every sensor that
// makes it.
void TestRecipes::keysAgreeWithReferenceCovers()
{
    QFETCH(QString, id);
    QFETCH(Sensor, sensor);
    QFETCH(QString, thing);
    QFETCH(QString, colour);
    QVERIFY2(!referenceCoverNamed(thing).isEmpty(), qPrintable("no reference cover for " + thing));
    const ReferenceSpectra spectra = referenceSpectra(sensor);
    const auto cover = std::find_if(spectra.covers.begin(), spectra.covers.end(),
                                    [&](const ReferenceSpectrum &spectrum) {
                                        return spectrum.source == referenceCoverNamed(thing);
                                    });
    QVERIFY(cover != spectra.covers.end());
    const BandTriple bands = recipeById(id)->bands(sensor);
    std::array<int, 3> levels{};
    const std::array<QString, 3> numbers{bands.red, bands.green, bands.blue};
    for (std::size_t gun = 0; gun < levels.size(); ++gun) {
        const std::optional<double> reflectance = cover->at(numbers[gun]);
        QVERIFY2(reflectance, qPrintable("no reflectance in band " + numbers[gun]));
        levels[gun] = reflectanceLevel(*reflectance);
    }
    const QRgb pixel = qRgb(levels[0], levels[1], levels[2]);
    QVERIFY2(shownColour(pixel) == colour, qPrintable(QString("the probe says %1 (%2, %3, %4)")
                                                          .arg(shownColour(pixel))
                                                          .arg(levels[0])
                                                          .arg(levels[1])
                                                          .arg(levels[2])));
}

void TestRecipes::olindaKeysAgreeWithItsPictures_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("thing");
    QTest::addColumn<QString>("colour");
    for (const BandRecipe *recipe : bandRecipesFor(kOlindaSensor)) {
        QVERIFY2(recipe->olindaKeySource, recipe->id);
        for (const KeyItem &item : parsedKey(recipe->olindaKeySource))
            for (const QString &thing : item.things)
                QTest::addRow("%s, %s", recipe->id, qPrintable(thing))
                    << QString(recipe->id) << thing << item.colour;
    }
}

// On Olinda each thing its key names is the colour the probe names over the guide's pixel of
// that cover, and over most of the 3 x 3 pixels the guide averages there: the key does not rest
// on one pixel of a mixed cover.
void TestRecipes::olindaKeysAgreeWithItsPictures()
{
    QFETCH(QString, id);
    QFETCH(QString, thing);
    QFETCH(QString, colour);
    QVERIFY2(kOlindaCovers.contains(thing), qPrintable("no pixel of Olinda for " + thing));
    const QImage composite = olindaComposite(recipeById(id)->bands(kOlindaSensor));
    QCOMPARE(composite.size(), kOlindaSize);
    const QPoint at = kOlindaCovers.value(thing);
    QCOMPARE(shownColour(composite.pixel(at)), colour);
    QStringList around;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            around << shownColour(composite.pixel(at + QPoint(dx, dy)));
    QVERIFY2(around.count(colour) >= 5, qPrintable(around.join(", ")));
}

void TestRecipes::noKeyTakesTheNoDataColour_data()
{
    QTest::addColumn<QString>("key");
    for (const BandRecipe &recipe : allBandRecipes()) {
        QTest::addRow("%s, opened scenes", recipe.id) << QString::fromUtf8(recipe.keySource);
        if (recipe.olindaKeySource)
            QTest::addRow("%s, Olinda", recipe.id) << QString::fromUtf8(recipe.olindaKeySource);
    }
}

// The composites draw no data in one colour, which the key names "sin datos": no cover may
// take the word the probe gives that colour, or the two would read alike.
void TestRecipes::noKeyTakesTheNoDataColour()
{
    QFETCH(QString, key);
    const QString noData = shownColour(kNoDataColour);
    QVERIFY(!noData.isEmpty());
    for (const KeyItem &item : parsedKey(key.toUtf8().constData()))
        QVERIFY2(
            item.colour != noData,
            qPrintable(
                QString("%1 are %2, the colour of no data").arg(item.things.join(", "), noData)));
}

void TestRecipes::translated_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"ca", "ca@valencia", "pt_BR", "en"})
        QTest::newRow(language) << QString(language);
}

// Every name and key has a translation, names stay apart, and a key keeps its items in the
// "what: colour" form the window lays out, each colour the word the probe gives it there.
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
        QVERIFY2(!name.isEmpty(), qPrintable(QString("no name for %1").arg(idOf(&recipe))));
        QCOMPARE(recipe.name(), name);
        QVERIFY2(!names.contains(name), qPrintable("two recipes are named " + name));
        names.insert(name);
        QCOMPARE(recipe.key(), translator.translate("BandRecipes", recipe.keySource));
        if (recipe.olindaKeySource)
            QCOMPARE(recipe.olindaKey(),
                     translator.translate("BandRecipes", recipe.olindaKeySource));

        for (const char *source : {recipe.keySource, recipe.olindaKeySource}) {
            if (!source)
                continue;
            const QString key = translator.translate("BandRecipes", source);
            QVERIFY2(!key.isEmpty(), qPrintable(QString("no key for %1").arg(idOf(&recipe))));
            const QStringList items = keyItems(key);
            const QList<KeyItem> sourceItems = parsedKey(source);
            QCOMPARE(items.size(), sourceItems.size());
            // Each colour in the probe's words of the language, as the Spanish names it.
            for (qsizetype i = 0; i < items.size(); ++i) {
                const QStringList parts = items[i].split(QStringLiteral(": "));
                QVERIFY2(
                    parts.size() == 2 && !parts[0].trimmed().isEmpty(),
                    qPrintable(QString("%1: item '%2' of '%3'").arg(idOf(&recipe), items[i], key)));
                QCOMPARE(parts[1], translator.translate(
                                       "ShownColor", sourceItems[i].colour.toUtf8().constData()));
            }
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

QTEST_GUILESS_MAIN(TestRecipes)
#include "tst_recipes.moc"
