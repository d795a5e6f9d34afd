// The sensor facts every other table derives from: each recipe and index
// resolves, on every sensor, to the bands the published composites name; the
// lists other files take from the sensors' tables (stacked orders, reference
// spectra's bands, the built-in scene's bands) are those the files held.

#include "scene/BandIndices.h"
#include "scene/BandRecipes.h"
#include "scene/CoverReflectances.h"
#include "scene/OlindaScene.h"
#include "scene/StackedBands.h"

#include <QTest>

Q_DECLARE_METATYPE(Sensor)

namespace
{

QString text(const BandTriple &t)
{
    return t.isEmpty() ? QString() : t.red + u'-' + t.green + u'-' + t.blue;
}

QString text(const std::array<QString, 2> &pair)
{
    return pair[0].isEmpty() ? QString() : pair[0] + u'-' + pair[1];
}

const BandRecipe *recipeById(const char *id)
{
    return bandRecipeWithId(QLatin1String(id));
}

const SpectralIndex *indexById(const char *id)
{
    for (const SpectralIndex &index : spectralIndices())
        if (qstrcmp(index.id, id) == 0)
            return &index;
    return nullptr;
}

// TM, ETM+, OLI and Sentinel-2, then an unknown sensor.
constexpr Sensor kSensors[] = {Sensor::Tm, Sensor::EtmPlus, Sensor::Oli, Sensor::Sentinel2,
                               Sensor::Unknown};
constexpr const char *kSensorNames[] = {"TM", "ETM+", "OLI", "MSI", "unknown"};

// Every recipe's triple on each sensor as the tables gave them before the
// recipes were written by kind of band; empty where the sensor has none.
// Sentinel-2's SWIR and atmospheric penetration take the narrow B8A on
// purpose; geology is Sentinel-2's alone.
struct RecipeRow {
    const char *id;
    const char *triples[5];
};
constexpr RecipeRow kRecipeRows[] = {
    {"natural", {"3-2-1", "3-2-1", "4-3-2", "4-3-2", ""}},
    {"colorInfrared", {"4-3-2", "4-3-2", "5-4-3", "8-4-3", ""}},
    {"vegetationAnalysis", {"5-4-3", "5-4-3", "6-5-4", "11-8-4", ""}},
    {"urban", {"7-5-3", "7-5-3", "7-6-4", "12-11-4", ""}},
    {"agriculture", {"5-4-1", "5-4-1", "6-5-2", "11-8-2", ""}},
    {"healthyVegetation", {"4-5-1", "4-5-1", "5-6-2", "8-11-2", ""}},
    {"landWater", {"4-5-3", "4-5-3", "5-6-4", "8-11-4", ""}},
    {"atmosphericRemoval", {"7-4-2", "7-4-2", "7-5-3", "12-8-3", ""}},
    {"shortWaveInfrared", {"7-4-3", "7-4-3", "7-5-4", "12-8A-4", ""}},
    {"atmosphericPenetration", {"7-5-4", "7-5-4", "7-6-5", "12-11-8A", ""}},
    {"geology", {"", "", "", "12-11-2", ""}},
};

struct IndexRow {
    const char *id;
    const char *pairs[5];
};
constexpr IndexRow kIndexRows[] = {
    {"ndvi", {"4-3", "4-3", "5-4", "8-4", ""}},
    {"ndwi", {"2-4", "2-4", "3-5", "3-8", ""}},
    {"nbr", {"4-7", "4-7", "5-7", "8-12", ""}},
};

} // namespace

class TestSensorFacts : public QObject
{
    Q_OBJECT

private slots:
    void recipeTriples_data();
    void recipeTriples();
    void everyRecipeHasARow();
    void indexPairs_data();
    void indexPairs();
    void stackedOrders_data();
    void stackedOrders();
    void referenceSpectraBands_data();
    void referenceSpectraBands();
    void builtInSceneHoldsTheCompositeBandsOfEtmPlus();
    void sentinel2BandIds();
    void standIn_data();
    void standIn();
    void recipesAndIndicesOnAScene_data();
    void recipesAndIndicesOnAScene();
    void matchingOnAScene_data();
    void matchingOnAScene();
};

void TestSensorFacts::recipeTriples_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<Sensor>("sensor");
    QTest::addColumn<QString>("expected");
    for (const RecipeRow &row : kRecipeRows)
        for (std::size_t s = 0; s < std::size(kSensors); ++s)
            QTest::addRow("%s on %s", row.id, kSensorNames[s])
                << QByteArray(row.id) << kSensors[s] << QString::fromLatin1(row.triples[s]);
}

void TestSensorFacts::recipeTriples()
{
    QFETCH(QByteArray, id);
    QFETCH(Sensor, sensor);
    QFETCH(QString, expected);
    const BandRecipe *recipe = recipeById(id.constData());
    QVERIFY(recipe);
    QCOMPARE(text(recipe->bands(sensor)), expected);
    QCOMPARE(bandRecipesFor(sensor).contains(recipe), !expected.isEmpty());
}

// A recipe without a row above would escape the parity check.
void TestSensorFacts::everyRecipeHasARow()
{
    QCOMPARE(allBandRecipes().size(), qsizetype(std::size(kRecipeRows)));
    for (const RecipeRow &row : kRecipeRows)
        QVERIFY2(recipeById(row.id), row.id);
}

void TestSensorFacts::indexPairs_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<Sensor>("sensor");
    QTest::addColumn<QString>("expected");
    QCOMPARE(spectralIndices().size(), std::size(kIndexRows));
    for (const IndexRow &row : kIndexRows)
        for (std::size_t s = 0; s < std::size(kSensors); ++s)
            QTest::addRow("%s on %s", row.id, kSensorNames[s])
                << QByteArray(row.id) << kSensors[s] << QString::fromLatin1(row.pairs[s]);
}

void TestSensorFacts::indexPairs()
{
    QFETCH(QByteArray, id);
    QFETCH(Sensor, sensor);
    QFETCH(QString, expected);
    const SpectralIndex *index = indexById(id.constData());
    QVERIFY(index);
    QCOMPARE(text(index->bands(sensor)), expected);
}

void TestSensorFacts::stackedOrders_data()
{
    QTest::addColumn<int>("count");
    // Each order as its sensor and its numbers.
    QTest::addColumn<QStringList>("orders");
    QTest::newRow("6") << 6 << QStringList{"TM: 1 2 3 4 5 7", "OLI: 2 3 4 5 6 7"};
    QTest::newRow("7") << 7 << QStringList{"OLI: 1 2 3 4 5 6 7", "TM: 1 2 3 4 5 6 7"};
    QTest::newRow("10") << 10 << QStringList{"MSI: 2 3 4 5 6 7 8 8A 11 12"};
    QTest::newRow("12") << 12 << QStringList{"MSI: 1 2 3 4 5 6 7 8 8A 9 11 12"};
    QTest::newRow("13") << 13 << QStringList{"MSI: 1 2 3 4 5 6 7 8 8A 9 10 11 12"};
    QTest::newRow("8") << 8 << QStringList{};
}

void TestSensorFacts::stackedOrders()
{
    QFETCH(int, count);
    QFETCH(QStringList, orders);
    QStringList proposed;
    for (const StackOrder &order : stackOrders(count, QStringLiteral("export.tif"))) {
        QStringList numbers;
        for (const char *number : order.numbers)
            numbers << QString::fromLatin1(number);
        const auto sensor = std::find(std::begin(kSensors), std::end(kSensors), order.sensor);
        proposed << QString::fromLatin1(kSensorNames[sensor - std::begin(kSensors)]) +
                        QStringLiteral(": ") + numbers.join(u' ');
    }
    QCOMPARE(proposed, orders);
}

void TestSensorFacts::referenceSpectraBands_data()
{
    QTest::addColumn<Sensor>("sensor");
    QTest::addColumn<QString>("bands");
    QTest::newRow("TM") << Sensor::Tm << "1 2 3 4 5 7";
    QTest::newRow("ETM+") << Sensor::EtmPlus << "1 2 3 4 5 7";
    QTest::newRow("OLI") << Sensor::Oli << "1 2 3 4 5 6 7";
    QTest::newRow("MSI") << Sensor::Sentinel2 << "1 2 3 4 5 6 7 8 8A 9 11 12";
}

// Each cover has a value for every band the sensor composes with; TM and ETM+
// take OLI's value of the band of the same kind (OLI 2 to 7 for TM 1 to 5 and 7).
void TestSensorFacts::referenceSpectraBands()
{
    QFETCH(Sensor, sensor);
    QFETCH(QString, bands);
    const ReferenceSpectra spectra = referenceSpectra(sensor);
    const ReferenceSpectra oli = referenceSpectra(Sensor::Oli);
    QVERIFY(!spectra.covers.empty());
    QCOMPARE(spectra.approximate, sensor == Sensor::Tm || sensor == Sensor::EtmPlus);
    for (std::size_t c = 0; c < spectra.covers.size(); ++c) {
        QStringList numbers;
        for (const auto &[number, value] : spectra.covers[c].bands)
            numbers << number;
        QCOMPARE(numbers.join(u' '), bands);
        if (spectra.approximate) {
            const auto &tm = spectra.covers[c];
            const auto &from = oli.covers[c];
            QCOMPARE(tm.at(u"1"), from.at(u"2"));
            QCOMPARE(tm.at(u"4"), from.at(u"5"));
            QCOMPARE(tm.at(u"5"), from.at(u"6"));
            QCOMPARE(tm.at(u"7"), from.at(u"7"));
        }
    }
    QVERIFY(referenceSpectra(Sensor::Unknown).covers.empty());
}

// The built-in scene is an ETM+ scene holding exactly the bands a composite
// can use.
void TestSensorFacts::builtInSceneHoldsTheCompositeBandsOfEtmPlus()
{
    QStringList embedded;
    const std::shared_ptr<const Scene> scene = olindaScene();
    QCOMPARE(scene->sensor, Sensor::EtmPlus);
    for (const SceneBand &band : scene->bands)
        embedded << band.number;
    QCOMPARE(embedded, (QStringList{"1", "2", "3", "4", "5", "7"}));
    QCOMPARE(compositeBandNumbers(Sensor::EtmPlus), embedded);
}

// A Sentinel-2 product's metadata numbers its bands by their place in the
// sensor's table: band_id 8 is B8A, 9 is B09.
void TestSensorFacts::sentinel2BandIds()
{
    QCOMPARE(sensorBandIndex(Sensor::Sentinel2, u"1"), 0);
    QCOMPARE(sensorBandIndex(Sensor::Sentinel2, u"8"), 7);
    QCOMPARE(sensorBandIndex(Sensor::Sentinel2, u"8A"), 8);
    QCOMPARE(sensorBandIndex(Sensor::Sentinel2, u"9"), 9);
    QCOMPARE(sensorBandIndex(Sensor::Sentinel2, u"12"), 12);
    QCOMPARE(sensorBandIndex(Sensor::Sentinel2, u"13"), -1);
    QCOMPARE(sensorBandIndex(Sensor::Unknown, u"1"), -1);
}

void TestSensorFacts::standIn_data()
{
    QTest::addColumn<Sensor>("sensor");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("taken");
    const QStringList fine{"2", "3", "4", "8"};
    const QStringList coarse{"2", "3", "4", "5", "6", "7", "8A", "11", "12"};
    QTest::newRow("B08 there") << Sensor::Sentinel2 << "8" << fine << "8";
    QTest::newRow("B8A for a lacking B08") << Sensor::Sentinel2 << "8" << coarse << "8A";
    QTest::newRow("both there") << Sensor::Sentinel2 << "8" << fine + coarse << "8";
    QTest::newRow("B8A in lower case") << Sensor::Sentinel2 << "8" << QStringList{"8a"} << "8A";
    QTest::newRow("neither: B08 lacks") << Sensor::Sentinel2 << "8" << QStringList{"4"} << "8";
    QTest::newRow("never B08 for B8A") << Sensor::Sentinel2 << "8A" << fine << "8A";
    QTest::newRow("no stand-in for red") << Sensor::Sentinel2 << "4" << coarse << "4";
    QTest::newRow("OLI's near infrared has none") << Sensor::Oli << "5" << QStringList{"4"} << "5";
}

void TestSensorFacts::standIn()
{
    QFETCH(Sensor, sensor);
    QFETCH(QString, number);
    QFETCH(QStringList, available);
    QFETCH(QString, taken);
    QCOMPARE(availableBand(sensor, number, available), taken);
}

void TestSensorFacts::recipesAndIndicesOnAScene_data()
{
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("colorInfrared");
    QTest::addColumn<QString>("shortWaveInfrared");
    QTest::addColumn<QString>("ndvi");
    QTest::addColumn<QString>("ndviFormula");
    QTest::addColumn<bool>("unchanged"); // every recipe and index as on the sensor
    // A product's 20 m folder: no B08.
    QTest::newRow("20 m folder") << QStringList{"2", "3", "4", "5", "6", "7", "8A", "11", "12"}
                                 << "8A-4-3"
                                 << "12-8A-4"
                                 << "8A-4"
                                 << "NDVI = (B8A − B4) / (B8A + B4)" << false;
    QTest::newRow("10 m folder") << QStringList{"2", "3", "4", "8"} << "8-4-3"
                                 << "12-8A-4"
                                 << "8-4"
                                 << "NDVI = (B8 − B4) / (B8 + B4)" << true;
    QTest::newRow("every band") << compositeBandNumbers(Sensor::Sentinel2) << "8-4-3"
                                << "12-8A-4"
                                << "8-4"
                                << "NDVI = (B8 − B4) / (B8 + B4)" << true;
}

// Where B08 lacks, B8A takes its place in every recipe and index that takes
// B08; a recipe that takes B8A itself keeps it, lacking or not.
void TestSensorFacts::recipesAndIndicesOnAScene()
{
    QFETCH(QStringList, available);
    QFETCH(QString, colorInfrared);
    QFETCH(QString, shortWaveInfrared);
    QFETCH(QString, ndvi);
    QFETCH(QString, ndviFormula);
    QFETCH(bool, unchanged);
    const Sensor s2 = Sensor::Sentinel2;
    QCOMPARE(text(recipeById("colorInfrared")->bands(s2, available)), colorInfrared);
    QCOMPARE(text(recipeById("shortWaveInfrared")->bands(s2, available)), shortWaveInfrared);
    QCOMPARE(text(spectralIndex(IndexKind::Ndvi).bands(s2, available)), ndvi);
    QCOMPARE(spectralIndex(IndexKind::Ndvi).formula(s2, available), ndviFormula);
    bool same = true;
    for (const BandRecipe &recipe : allBandRecipes()) {
        const BandTriple own = recipe.bands(s2);
        const BandTriple taken = recipe.bands(s2, available);
        same = same && taken == own;
        // Only the near infrared changes, and only to B8A.
        QVERIFY(taken.red == own.red || (own.red == "8" && taken.red == "8A"));
        QVERIFY(taken.green == own.green || (own.green == "8" && taken.green == "8A"));
        QVERIFY(taken.blue == own.blue || (own.blue == "8" && taken.blue == "8A"));
    }
    for (const SpectralIndex &index : spectralIndices())
        same = same && index.bands(s2, available) == index.bands(s2);
    QCOMPARE(same, unchanged);
    QVERIFY(recipeById("geology")->bands(Sensor::Oli, available).isEmpty());
}

void TestSensorFacts::matchingOnAScene_data()
{
    QTest::addColumn<QString>("guns");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QByteArray>("id"); // empty: none
    const QStringList coarse{"2", "3", "4", "5", "6", "7", "8A", "11", "12"};
    const QStringList every = compositeBandNumbers(Sensor::Sentinel2);
    QTest::newRow("8A-4-3 without B08") << "8A-4-3" << coarse << QByteArray("colorInfrared");
    QTest::newRow("8A-4-3 with B08") << "8A-4-3" << every << QByteArray();
    QTest::newRow("8-4-3 with B08") << "8-4-3" << every << QByteArray("colorInfrared");
    QTest::newRow("11-8A-4 without B08") << "11-8A-4" << coarse << QByteArray("vegetationAnalysis");
    QTest::newRow("12-8A-4 without B08") << "12-8A-4" << coarse << QByteArray("shortWaveInfrared");
}

void TestSensorFacts::matchingOnAScene()
{
    QFETCH(QString, guns);
    QFETCH(QStringList, available);
    QFETCH(QByteArray, id);
    const QStringList parts = guns.split(u'-');
    const BandTriple triple{parts[0], parts[1], parts[2]};
    const BandRecipe *found = bandRecipeMatching(Sensor::Sentinel2, triple, available);
    QCOMPARE(QByteArray(found ? found->id : ""), id);
}

QTEST_GUILESS_MAIN(TestSensorFacts)
#include "tst_sensorfacts.moc"
