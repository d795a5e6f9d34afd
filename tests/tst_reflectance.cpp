// How a band's file values become reflectance: each product's convention
// against hand-computed values, the metadata files read by group and by
// band id, what is refused as unknown, and the conversion a load gives its
// bands. Every metadata file is written here.
#include "SceneFixtures.h"
#include "scene/Composite.h"
#include "scene/Reflectance.h"
#include "scene/Scene.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace fixtures;

// The products the drawing tests write: with the reflectance their names and metadata
// give, and without it.
enum class Product {
    // Level-2 surface-reflectance files named after kLevel2Id. Their MTL holds the Level-2 group
    // ahead of the Level-1 one, and writeProductOf stores each reflectance r as round((r + 0.2) /
    // 0.0000275).
    LandsatLevel2,
    LandsatLevel1,
    Sentinel2L2A,
    // Level-1 band files named exactly as for LandsatLevel1, but no metadata file is written
    // beside them, so the load has no terms to find for any band.
    LandsatLevel1WithoutMtl,
    // Same band files and values as LandsatLevel1. The MTL beside them gives a sun elevation that
    // is not a number, so the whole file must be refused rather than partly used.
    LandsatLevel1DamagedMtl, // its sun elevation unreadable
    // Three files whose names say nothing of a product: red, near and short-wave infrared. No
    // metadata goes with them, and they are opened one by one rather than as a folder.
    Loose
};

// QTest data columns and QFETCH need every column type known to the meta-type system, so the three
// enums used as columns are registered here.
Q_DECLARE_METATYPE(Reflectance::Kind)
Q_DECLARE_METATYPE(BandValues::Type)
Q_DECLARE_METATYPE(Product)

namespace
{

using Kind = Reflectance::Kind;

// Gives a copy of `text` with every occurrence of `before` replaced. If `before` is absent, the
// whole run aborts, so a changed fixture can never leave a row quietly testing the undamaged MTL
// under a misleading tag.
QByteArray replaced(QByteArray text, const char *before, const char *after)
{
    if (!text.contains(before))
        qFatal("the MTL has no %s", before);
    return text.replace(before, after);
}

// The distinct list gives each band id its own offset, which the L2A rows read as (2500 − 1000 −
// id) / 10000. An offset taken for the wrong band therefore shows in the fourth decimal, while the
// same list lets rows ignore which band they ask for.
const QList<QPair<QByteArray, QByteArray>> kSameOffsets = sentinel2Offsets(false);
const QList<QPair<QByteArray, QByteArray>> kDistinctOffsets = sentinel2Offsets(true);

// The checks every table below makes: the kind, and the reflectance of a
// file value against the hand-computed one; an unknown conversion gives none.
void checkConversion(const Reflectance &conversion, Kind kind, double value, double expected)
{
    // The kind is compared first, because the value check that follows depends on it.
    QCOMPARE(conversion.kind, kind);
    const std::optional<double> reflectance = conversion.of(value);
    // An unknown conversion must give no value at all. The expected reflectance of such rows is
    // never read, so their 0.0 means nothing.
    if (kind == Kind::Unknown) {
        QVERIFY(!reflectance);
        return;
    }
    QVERIFY(reflectance);
    // The absolute tolerance of 1e-9 covers the floating error of a scale and an offset. It is
    // still far below 1e-4, the gap between neighbouring band offsets in the distinct list.
    if (std::abs(*reflectance - expected) > 1e-9)
        QFAIL(qPrintable(QStringLiteral("reflectance %1, expected %2")
                             .arg(*reflectance, 0, 'g', 12)
                             .arg(expected, 0, 'g', 12)));
}

// A 60 × 40 header; rows vary only its sample type and its sample count, for example 6 samples in
// the several-bands row.
RasterHeader header(BandValues::Type type, int samples = 1)
{
    RasterHeader h;
    h.size = QSize(60, 40);
    h.samples = samples;
    h.type = type;
    return h;
}

bool writeText(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeBytes(path, bytes);
}

// sin 30°, the divisor of every Level-1 row written with a sun elevation of 30. It is kept exact
// so expected values such as 1.12 need no trigonometry.
const double kSin30 = 0.5;

// What a drawing test's file holds: red, green, blue, near and short-wave infrared.
enum Part { Red, Green, Blue, NearInfrared, ShortWave };

// A product's band files written with the values of `reflectance` (by part, x, y; NaN for the
// fill) under `root`, by the inverse of the product's own conversion; its metadata file beside
// them. Gives the paths in the order of `parts`, and the paths the load is asked for in
// `opened`. Loose files hold red, near and short-wave infrared only.
QStringList writeProductOf(Product product, const QString &root,
                           const std::function<double(Part, int, int)> &reflectance,
                           QStringList *opened)
{
    // One band file to write: the part of the scene it carries, its path below root, and the
    // Landsat band number the Level-1 inverse needs (0 where unused).
    struct File {
        Part part;
        QString name;
        int number; // the Landsat band number, for the Level-1 terms
    };
    std::vector<File> files;
    QByteArray metadata;
    QString metadataName;
    // Three parallel arrays read by the same index. parts[i] is stored as Landsat band landsat[i]
    // or as Sentinel-2 file sentinel[i]; for example, i = 3 gives NearInfrared, band 5 and
    // B08_10m.
    const Part parts[5] = {Red, Green, Blue, NearInfrared, ShortWave};
    const int landsat[5] = {4, 3, 2, 5, 6};
    const char *const sentinel[5] = {"B04_10m", "B03_10m", "B02_10m", "B08_10m", "B11_20m"};
    // The .SAFE folder by whose name, and by whose MTD_MSIL2A.xml, the Sentinel-2 product is found
    // when its root is opened.
    const QString safe =
        QStringLiteral("S2B_MSIL2A_20230601T105621_N0509_R094_T31TCJ_20230601T121040.SAFE");
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(landsat[i]);
        switch (product) {
        case Product::LandsatLevel2:
            files.push_back({parts[i], QString(kLevel2Id) + "_SR_B" + n + ".TIF", landsat[i]});
            break;
        case Product::LandsatLevel1:
        case Product::LandsatLevel1WithoutMtl:
        case Product::LandsatLevel1DamagedMtl:
            files.push_back({parts[i], QString(kLevel1Id) + "_B" + n + ".TIF", landsat[i]});
            break;
        case Product::Sentinel2L2A:
            // right(3) of "B11_20m" is "20m", so B11 goes under R20m and the four 10 m bands under
            // R10m, as in a granule's IMG_DATA.
            files.push_back({parts[i],
                             safe + "/GRANULE/L2A_T31TCJ_A041446_20230601T105621/IMG_DATA/R" +
                                 QString(sentinel[i]).right(3) + "/T31TCJ_20230601T105621_" +
                                 sentinel[i] + ".tif",
                             0});
            break;
        case Product::Loose:
            // A loose product holds only three parts, so its paths are not indexed by Part.
            if (parts[i] == Red || parts[i] == NearInfrared || parts[i] == ShortWave)
                files.push_back({parts[i],
                                 parts[i] == Red            ? QStringLiteral("rojo.tif")
                                 : parts[i] == NearInfrared ? QStringLiteral("irc.tif")
                                                            : QStringLiteral("swir.tif"),
                                 0});
            break;
        }
    }
    // Level-2 gets an MTL with its Level-2 group ahead. Level-1 gets one with a readable or an
    // unreadable sun elevation. LandsatLevel1WithoutMtl and Loose leave metadataName empty, so no
    // file is written for them.
    if (product == Product::LandsatLevel2) {
        metadata = mtl(kLevel2Id, "30.0", Level2Group::Before);
        metadataName = QString(kLevel2Id) + "_MTL.txt";
    } else if (product == Product::LandsatLevel1 || product == Product::LandsatLevel1DamagedMtl) {
        metadata = mtl(kLevel1Id, product == Product::LandsatLevel1 ? "30.0" : "treinta");
        metadataName = QString(kLevel1Id) + "_MTL.txt";
    } else if (product == Product::Sentinel2L2A) {
        // Written with the same-offset list, so the inverse below can use one offset of 1000 for
        // every band.
        metadata = mtd("L2A", "10000", sentinel2Offsets(false));
        metadataName = safe + "/MTD_MSIL2A.xml";
    }
    // The file value of a reflectance, the product's conversion turned round.
    const auto value = [product](double r, int number) {
        // NaN marks the fill. It is written as file value 0, which the drawing tests expect drawn
        // black.
        if (std::isnan(r))
            return 0.0;
        switch (product) {
        case Product::LandsatLevel1:
        case Product::LandsatLevel1WithoutMtl:
        case Product::LandsatLevel1DamagedMtl: // (n × 1E-05 × v − 0.01 n) / sin 30°
            // Worked example with r = 0.9 and band 4: (0.5 × 0.9 + 0.04) / 4E-05 = 0.49 / 0.00004
            // = 12250.
            return std::round((kSin30 * r + 0.01 * number) / (number * 1e-5));
        case Product::Sentinel2L2A: // (v − 1000) / 10000
            // Worked example with r = 0.9: 0.9 × 10000 + 1000 = 10000.
            return std::round(r * 10000 + 1000);
        default: // v × 0.0000275 − 0.2
            // Level-2 and Loose both take this branch. Worked example with r = 0.9: 1.1 /
            // 0.0000275 = 40000.
            return std::round((r + 0.2) / 0.0000275);
        }
    };
    // Every band file is 40 × 30 unsigned integers. The drawing tests' pixels (0,0), (1,0) and
    // (2,0), and the cloud edge at x = 20, all fall inside.
    TiffLayout layout;
    layout.width = 40;
    layout.height = 30;
    layout.format = SAMPLEFORMAT_UINT;
    QStringList paths;
    for (const File &file : files) {
        paths << root + u'/' + file.name;
        QDir().mkpath(QFileInfo(paths.back()).absolutePath());
        // Each file holds one band, so the third argument, the sample index, is ignored. Any
        // failure to write stops the run.
        if (!writeTiff(paths.back(), layout, [&](int x, int y, int) {
                return value(reflectance(file.part, x, y), file.number);
            }))
            qFatal("could not write %s", qPrintable(paths.back()));
    }
    // A product without metadata writes nothing here.
    if (!metadataName.isEmpty() && !writeText(root + u'/' + metadataName, metadata))
        qFatal("could not write %s", qPrintable(metadataName));
    *opened = product == Product::Loose ? paths : QStringList{root};
    return paths;
}

// A little texture, so that no band is constant: −0.01 to 0.01 by pixel.
double texture(int x, int y)
{
    // (7x + 13y) mod 5 runs 0 to 4 for non-negative x and y; minus 2, times 0.005, gives −0.01 to
    // 0.01. For example, (0, 1) gives 13 mod 5 = 3, hence 0.005, and (1, 0) gives 0.
    return 0.005 * ((x * 7 + y * 13) % 5 - 2);
}

// Loads what `opened` names; the band read from each of `paths`, in their order.
std::vector<SceneBand> loadBands(const QStringList &opened, const QStringList &paths)
{
    // These helpers return values, so QVERIFY cannot be used in them. Any failure stops the whole
    // run with qFatal instead.
    const BandSearch search = searchBands(opened);
    if (!search.request.isComplete())
        qFatal("the request is not complete");
    std::atomic<bool> cancel{false};
    const SceneLoad load = loadScene(search.request, cancel, {}, openBandReader);
    if (!load)
        qFatal("%s", qPrintable(load.error.message));
    std::vector<SceneBand> bands;
    // Bands are matched to paths by exact path, so the result follows the order of `paths`, and
    // thus of Part, whatever order the scene keeps. A path matched twice, or not at all, trips the
    // size check below.
    for (const QString &path : paths)
        for (const SceneBand &band : load.scene->bands)
            if (band.path == path)
                bands.push_back(band);
    if (bands.size() != std::size_t(paths.size()))
        qFatal("a band is missing");
    return bands;
}

// The natural-colour composite of a product's red, green and blue bands.
QImage naturalColour(const std::vector<SceneBand> &bands)
{
    // Indexes by Part, so it needs all five parts in writeProductOf's order. The loose product,
    // with only three, is never drawn through here.
    return makeComposite(bands[Red].image, bands[Green].image, bands[Blue].image);
}

// Formats a pixel as "r, g, b", for the exact black comparison and for failure messages that show
// all three guns at once.
QString levels(QRgb pixel)
{
    return QStringLiteral("%1, %2, %3").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

} // namespace

// m_dir is one temporary folder for the whole run. Each test writes under its own subfolder
// ("files", "refusals/<tag>", "load-…", "bright-…", "cloud-…"), so rows never read each other's
// files.
class TestReflectance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // A failed initTestCase makes QtTest skip every later test, all of which write under m_dir.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // ---------------------------------------------------------------- Landsat MTL

    void landsatMtl_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("band");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("reflectance");

        const QString l1 = kLevel1Id;
        const QString l2 = kLevel2Id;
        const Kind toa = Kind::TopOfAtmosphere;
        const Kind none = Kind::Unknown;
        // The base for the damaged rows below. Each replaced() call must find its exact text in
        // this MTL, including the eight-decimal sun elevation line.
        const QByteArray good = mtl(kLevel1Id, "30.00000000");

        // Band 4: (4E-05 × 15000 − 0.04) / sin 30° = 1.12
        QTest::newRow("level 1, sun at 30°") << good << l1 << "4" << toa << 15000.0 << 1.12;
        // Band 5: 5E-05 × 10000 − 0.05 = 0.45
        QTest::newRow("sun overhead")
            << mtl(kLevel1Id, "90.0") << l1 << "5" << toa << 10000.0 << 0.45;
        // Computed in the row rather than by hand: band 3 gives (3E-05 × 12000 − 0.03) / sin
        // 39.66° = 0.33 / 0.638 ≈ 0.517.
        QTest::newRow("sun at 39.66°")
            << mtl(kLevel1Id, "39.66115986") << l1 << "3" << toa << 12000.0
            << (3e-5 * 12000 - 0.03) / std::sin(39.66115986 * M_PI / 180);
        // The Level-2 group's same key names do not count, before or after.
        QTest::newRow("level 1 group wins, level 2 before")
            << mtl(kLevel1Id, "30.0", Level2Group::Before) << l1 << "4" << toa << 15000.0 << 1.12;
        QTest::newRow("level 1 group wins, level 2 after")
            << mtl(kLevel1Id, "30.0", Level2Group::After) << l1 << "4" << toa << 15000.0 << 1.12;
        // The product id asked for may differ in case from the one in the file.
        QTest::newRow("lower case product id")
            << good << l1.toLower() << "4" << toa << 15000.0 << 1.12;
        // CRLF line ends must read the same as LF line ends.
        QTest::newRow("windows line ends")
            << QByteArray(good).replace("\n", "\r\n") << l1 << "4" << toa << 15000.0 << 1.12;
        // The bands the Level-1 group lacks have no conversion.
        QTest::newRow("thermal band") << good << l1 << "10" << none << 15000.0 << 0.0;
        // The Level-2 id is asked of a Level-1 MTL; the id in the file must match the one asked
        // for.
        QTest::newRow("another product's MTL") << good << l2 << "4" << none << 15000.0 << 0.0;
        // A Level-2 MTL names its Level-1 product only in the processing record.
        QTest::newRow("level 2 MTL for its level 1 product")
            << mtl(kLevel2Id, "30.0", Level2Group::Before) << l1 << "4" << none << 15000.0 << 0.0;

        // What is not a whole, well-formed MTL says nothing.
        const auto odd = [&](const char *tag, const QByteArray &text) {
            QTest::newRow(tag) << text << l1 << "4" << none << 15000.0 << 0.0;
        };
        odd("empty", QByteArray());
        odd("cut short", good.left(good.size() * 2 / 3));
        odd("without END", good.chopped(4));
        odd("text after END", good + "GROUP = EXTRA\n");
        odd("group closed by another name",
            replaced(good, "END_GROUP = IMAGE_ATTRIBUTES", "END_GROUP = PRODUCT_CONTENTS"));
        odd("group never closed", replaced(good, "  END_GROUP = IMAGE_ATTRIBUTES\n", ""));
        // Replacing the azimuth line with a second SUN_ELEVATION gives two values, 30 and 45, in
        // one group. The reader must refuse the file rather than pick either one.
        odd("key twice in its group",
            replaced(good, "    SUN_AZIMUTH = 148.48049396\n", "    SUN_ELEVATION = 45.0\n"));
        odd("line without a value",
            replaced(good, "    SUN_AZIMUTH = 148.48049396\n", "    SUN_AZIMUTH 148.48049396\n"));
        odd("key outside any group", "SUN_ELEVATION = 30.0\n" + good);
        odd("unbalanced quote", replaced(good, "\"LANDSAT_8\"", "\"LANDSAT_8"));
        // The explicit length of 16 keeps the embedded zero bytes, where the constructor taking a
        // C string alone would stop.
        odd("binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        odd("multiplier not a number",
            replaced(good, "REFLECTANCE_MULT_BAND_4 = 4.0000E-05", "REFLECTANCE_MULT_BAND_4 = x"));
        odd("multiplier not finite", replaced(good, "REFLECTANCE_MULT_BAND_4 = 4.0000E-05",
                                              "REFLECTANCE_MULT_BAND_4 = nan"));
        // A zero multiplier would map every file value to the same reflectance, and it is refused.
        odd("multiplier zero",
            replaced(good, "REFLECTANCE_MULT_BAND_4 = 4.0000E-05", "REFLECTANCE_MULT_BAND_4 = 0"));
        odd("additive term missing",
            replaced(good, "    REFLECTANCE_ADD_BAND_4 = -0.040000\n", ""));
        odd("sun elevation missing", replaced(good, "    SUN_ELEVATION = 30.00000000\n", ""));
        // The sun-overhead row accepts 90°, so the valid range is above 0° and up to 90°
        // inclusive.
        odd("sun below the horizon", mtl(kLevel1Id, "-3.5"));
        odd("sun elevation over 90°", mtl(kLevel1Id, "95.0"));
        // Only the Level-2 group has the terms: no Level-1 values to take.
        odd("terms only in the level 2 group",
            replaced(mtl(kLevel1Id, "30.0", Level2Group::Before),
                     "    REFLECTANCE_MULT_BAND_4 = 4.0000E-05\n", ""));
        // Collection 1 names its groups otherwise; nothing is assumed of them.
        odd("collection 1 groups",
            replaced(replaced(good, "LANDSAT_METADATA_FILE", "L1_METADATA_FILE"),
                     "LEVEL1_RADIOMETRIC_RESCALING", "RADIOMETRIC_RESCALING"));
    }

    // Only text is passed, with no file involved, so the MTL parser is tested apart from the
    // search beside a band that bandFiles covers.
    void landsatMtl()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, product);
        QFETCH(QString, band);
        QFETCH(Kind, kind);
        QFETCH(double, value);
        QFETCH(double, reflectance);
        checkConversion(landsatTopOfAtmosphere(text, product, band), kind, value, reflectance);
    }

    // ---------------------------------------------------------------- Sentinel-2

    void sentinel2Metadata_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("baseline");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("reflectance");

        const Kind boa = Kind::Surface;
        const Kind toa = Kind::TopOfAtmosphere;
        const Kind none = Kind::Unknown;
        // Both levels use the distinct offsets, so the L1C rows check the band numbering too.
        const QByteArray l2a = mtd("L2A", "10000", kDistinctOffsets);
        const QByteArray l1c = mtd("L1C", "10000", kDistinctOffsets);

        // (2500 − 1000 − id) / 10000, B8A at id 8 between B8 (7) and B9 (9)
        QTest::newRow("L2A B04") << l2a << "L2A"
                                 << "4"
                                 << "0400" << boa << 2500.0 << 0.1497;
        // B01 has id 0, so its offset is exactly −1000: (2500 − 1000) / 10000 = 0.15.
        QTest::newRow("L2A B01") << l2a << "L2A"
                                 << "1"
                                 << "0400" << boa << 2500.0 << 0.15;
        // B08 has id 7: (2500 − 1000 − 7) / 10000 = 0.1493.
        QTest::newRow("L2A B08") << l2a << "L2A"
                                 << "8"
                                 << "0400" << boa << 2500.0 << 0.1493;
        // B8A takes id 8, which pushes B09 to id 9 and B12 to id 12. A reader that left B8A out of
        // the numbering would give B09 0.1492.
        QTest::newRow("L2A B8A") << l2a << "L2A"
                                 << "8A"
                                 << "0400" << boa << 2500.0 << 0.1492;
        QTest::newRow("L2A B09") << l2a << "L2A"
                                 << "9"
                                 << "0400" << boa << 2500.0 << 0.1491;
        // Baseline 0509 changes nothing when the file itself lists offsets.
        QTest::newRow("L2A B12") << l2a << "L2A"
                                 << "12"
                                 << "0509" << boa << 2500.0 << 0.1488;
        // An L1C file with the same offsets gives the same numbers as L2A, but as
        // top-of-atmosphere reflectance.
        QTest::newRow("L1C B8A") << l1c << "L1C"
                                 << "8A"
                                 << "0400" << toa << 2500.0 << 0.1492;
        QTest::newRow("L1C B10") << l1c << "L1C"
                                 << "10"
                                 << "0400" << toa << 2500.0 << 0.149;
        // The file's own quantification, not an assumed one.
        QTest::newRow("L2A quantification 5000") << mtd("L2A", "5000.0", kSameOffsets) << "L2A"
                                                 << "4"
                                                 << "0400" << boa << 2500.0 << 0.3;
        // Before 04.00 no list and no offset.
        QTest::newRow("L1C before 04.00") << mtd("L1C", "10000", std::nullopt) << "L1C"
                                          << "4"
                                          << "0301" << toa << 2500.0 << 0.25;
        // With no offset list, even an empty baseline gives 2500 / 10000 = 0.25. Compare the
        // "04.00 without offsets" row, where baseline 0400 with no list is Unknown.
        QTest::newRow("L2A before 04.00, baseline unknown")
            << mtd("L2A", "10000", std::nullopt) << "L2A"
            << "4"
            << "" << boa << 2500.0 << 0.25;

        // Every refused row asks for band 4 at baseline 0400, at level L2A unless another level is
        // given.
        const auto odd = [&](const char *tag, const QByteArray &xml, const char *level = "L2A") {
            QTest::newRow(tag) << xml << level << "4"
                               << "0400" << none << 2500.0 << 0.0;
        };
        // A product of 04.00 or later whose file lists no offsets contradicts itself.
        odd("04.00 without offsets", mtd("L2A", "10000", std::nullopt));
        // The level asked for must match the level of the file.
        odd("L1C file for an L2A band", l1c);
        odd("L2A file for an L1C band", l2a, "L1C");
        odd("no quantification", mtd("L2A", QByteArray(), kSameOffsets));
        odd("quantification zero", mtd("L2A", "0", kSameOffsets));
        odd("quantification not a number", mtd("L2A", "ten thousand", kSameOffsets));
        // A second quantification element inside the list is refused, even though both hold 10000.
        odd("quantification twice",
            QByteArray(l2a).replace("</QUANTIFICATION_VALUES_LIST>",
                                    "<BOA_QUANTIFICATION_VALUE>10000</BOA_QUANTIFICATION_VALUE>"
                                    "</QUANTIFICATION_VALUES_LIST>"));
        // The L1C key at L2A's place, and the L2A key elsewhere, are not the value.
        odd("quantification at another place", QByteArray(l2a)
                                                   .replace("<QUANTIFICATION_VALUES_LIST>", "")
                                                   .replace("</QUANTIFICATION_VALUES_LIST>", ""));
        // The list holds only id 0, so band 4 (id 3) has no offset, and no default is taken in its
        // place.
        odd("band missing from the list",
            mtd("L2A", "10000", QList<QPair<QByteArray, QByteArray>>{{"0", "-1000"}}));
        // Doubling the list gives every id twice, with equal offsets, and that is refused as well.
        odd("band id twice", mtd("L2A", "10000", kSameOffsets + kSameOffsets));
        odd("band id not a number",
            mtd("L2A", "10000", QList<QPair<QByteArray, QByteArray>>{{"B4", "-1000"}}));
        // Ids run 0 to 12 only; one extra id of 13 spoils an otherwise complete list.
        odd("band id beyond 12",
            mtd("L2A", "10000", kSameOffsets + QList<QPair<QByteArray, QByteArray>>{{"13", "0"}}));
        // −1e999 is beyond the range of a double, so the offset is refused rather than taken as a
        // number.
        odd("offset not a number",
            mtd("L2A", "10000", QList<QPair<QByteArray, QByteArray>>{{"3", "-1e999"}}));
        odd("cut short", l2a.left(l2a.size() / 2));
        odd("not XML", "QUANTIFICATION_VALUE = 10000\n");
        // The original first line, the XML declaration, is replaced by one that is followed by a
        // DTD declaring an entity; such a file is refused.
        odd("declares entities", "<?xml version=\"1.0\"?>\n<!DOCTYPE x [<!ENTITY q \"10000\">]>\n" +
                                     l2a.sliced(l2a.indexOf('\n') + 1));
    }

    void sentinel2Metadata()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, level);
        QFETCH(QString, band);
        QFETCH(QString, baseline);
        QFETCH(Kind, kind);
        QFETCH(double, value);
        QFETCH(double, reflectance);
        const Reflectance conversion = sentinel2FromMetadata(xml, level, band, baseline);
        checkConversion(conversion, kind, value, reflectance);
        // Checked only after the shared checks pass, and only for known conversions. File value 0
        // must read as no data whatever the offset; with −1000 it would otherwise give −0.1.
        if (!QTest::currentTestFailed() && conversion.isKnown()) // DN 0 is no data
            QVERIFY(!conversion.of(0));
    }

    void sentinel2Baseline_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("baseline");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("reflectance");

        // Without metadata, the baseline alone decides. Before 0400 a value is divided by 10000
        // (2500 gives 0.25); from 0400 on, 1000 is taken off first ((2500 − 1000) / 10000 = 0.15).
        QTest::newRow("L2A N0301") << "L2A"
                                   << "0301" << Kind::Surface << 2500.0 << 0.25;
        // The last baseline before the offset begins.
        QTest::newRow("L2A N0399") << "L2A"
                                   << "0399" << Kind::Surface << 2500.0 << 0.25;
        QTest::newRow("L2A N0400") << "L2A"
                                   << "0400" << Kind::Surface << 2500.0 << 0.15;
        QTest::newRow("L2A N0509") << "L2A"
                                   << "0509" << Kind::Surface << 2500.0 << 0.15;
        QTest::newRow("L1C N0400") << "L1C"
                                   << "0400" << Kind::TopOfAtmosphere << 2500.0 << 0.15;
        QTest::newRow("L1C N0208") << "L1C"
                                   << "0208" << Kind::TopOfAtmosphere << 2500.0 << 0.25;
        // A missing baseline gives no conversion here, unlike the metadata row whose file lists no
        // offsets.
        QTest::newRow("no baseline") << "L2A"
                                     << "" << Kind::Unknown << 2500.0 << 0.0;
        QTest::newRow("baseline not digits") << "L2A"
                                             << "04A0" << Kind::Unknown << 2500.0 << 0.0;
        // Only L1C and L2A are known levels.
        QTest::newRow("unknown level") << "L2B"
                                       << "0400" << Kind::Unknown << 2500.0 << 0.0;
    }

    void sentinel2Baseline()
    {
        QFETCH(QString, level);
        QFETCH(QString, baseline);
        QFETCH(Kind, kind);
        QFETCH(double, value);
        QFETCH(double, reflectance);
        checkConversion(sentinel2FromBaseline(level, baseline), kind, value, reflectance);
    }

    // ---------------------------------------------------------------- Band files

    // What a band's name, header and the metadata beside it give, through
    // the same function the load calls. Band files need not exist: only
    // their names and their metadata files are read.
    void bandFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<BandValues::Type>("type");
        QTest::addColumn<int>("samples");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("reflectance");

        using T = BandValues::Type;
        const Kind boa = Kind::Surface;
        const Kind toa = Kind::TopOfAtmosphere;
        const Kind none = Kind::Unknown;
        // Every row's path lies below this folder. Band files are never written; only the metadata
        // files written below exist.
        const QString root = m_dir.filePath(QStringLiteral("files"));
        const auto at = [&root](const QString &relative) { return root + u'/' + relative; };

        // Landsat Level-2: its MTL holds both groups, and the SR rule holds.
        const QString level2 = QStringLiteral("l2/") + kLevel2Id;
        // The Level-2 group is placed after the Level-1 one here. It is not read at all, since the
        // SR rule takes no terms from the MTL.
        QVERIFY(writeText(at(level2 + "_MTL.txt"), mtl(kLevel2Id, "30.0", Level2Group::After)));
        // 18639 × 0.0000275 − 0.2 = 0.3125725 (USGS's worked example, 0.313)
        QTest::newRow("L2 SR_B4") << at(level2 + "_SR_B4.TIF") << T::UInt16 << 1 << boa << 18639.0
                                  << 0.3125725;
        // Lower-case file names are recognised like upper-case ones.
        QTest::newRow("L2 SR_B5 lower case")
            << at(level2.toLower() + "_sr_b5.tif") << T::UInt16 << 1 << boa << 18639.0 << 0.3125725;
        // The Level-2 rule applies only to the integer sample type; the same name stored as 32-bit
        // float gets no conversion.
        QTest::newRow("L2 SR_B4 stored as float")
            << at(level2 + "_SR_B4.TIF") << T::Float32 << 1 << none << 0.31 << 0.0;
        // Surface-temperature bands are not reflectance, so they get no conversion.
        QTest::newRow("L2 ST_B10")
            << at(level2 + "_ST_B10.TIF") << T::UInt16 << 1 << none << 40000.0 << 0.0;
        // The SR_ prefix on a Level-1 product id is not taken as a Level-2 band.
        QTest::newRow("SR_ of a level 1 name")
            << at(QStringLiteral("l2/") + kLevel1Id + "_SR_B4.TIF") << T::UInt16 << 1 << none
            << 18639.0 << 0.0;

        // Landsat Level-1: the Level-1 group of the MTL beside it.
        const QString level1 = QStringLiteral("l1/") + kLevel1Id;
        // The Level-2 group placed ahead must not be read for a Level-1 band.
        QVERIFY(writeText(at(level1 + "_MTL.txt"), mtl(kLevel1Id, "30.0", Level2Group::Before)));
        QTest::newRow("L1 B4 with MTL")
            << at(level1 + "_B4.TIF") << T::UInt16 << 1 << toa << 15000.0 << 1.12;
        QTest::newRow("L1 B6 with MTL") // (6E-05 × 15000 − 0.06) / 0.5
            << at(level1 + "_B6.TIF") << T::UInt16 << 1 << toa << 15000.0 << 1.68;
        // 8-bit values are accepted for Level-1. (4E-05 × 200 − 0.04) / 0.5 = −0.064, a negative
        // result that is returned rather than refused.
        QTest::newRow("L1 B4 8-bit") << at(level1 + "_B4.TIF") << T::UInt8 << 1 << toa << 200.0
                                     << (4e-5 * 200 - 0.04) / kSin30;
        // Signed 16-bit values get no Level-1 conversion.
        QTest::newRow("L1 B4 signed")
            << at(level1 + "_B4.TIF") << T::Int16 << 1 << none << 15000.0 << 0.0;
        // No MTL is written in this folder.
        const QString alone = QStringLiteral("alone/LC09_L1TP_195025_20230609_20230609_02_T1");
        QTest::newRow("L1 without MTL")
            << at(alone + "_B4.TIF") << T::UInt16 << 1 << none << 15000.0 << 0.0;
        // Named as this product, written for another.
        const QString swapped = QStringLiteral("swapped/LC08_L1TP_195025_20230601_20230607_02_T2");
        // The MTL is named for the band's product, but its contents are for kLevel1Id, so the ids
        // disagree.
        QVERIFY(writeText(at(swapped + "_MTL.txt"), mtl(kLevel1Id, "30.0")));
        QTest::newRow("L1 with another product's MTL")
            << at(swapped + "_B4.TIF") << T::UInt16 << 1 << none << 15000.0 << 0.0;
        const QString folderMtl = QStringLiteral("folder/LC08_L1TP_195026_20230601_20230607_02_T1");
        // A folder stands where the MTL file would be.
        QVERIFY(QDir().mkpath(at(folderMtl + "_MTL.txt")));
        QTest::newRow("L1 with a folder for MTL")
            << at(folderMtl + "_B4.TIF") << T::UInt16 << 1 << none << 15000.0 << 0.0;
        const QString large = QStringLiteral("large/LC08_L1TP_195027_20230601_20230607_02_T1");
        // A sound MTL padded with kMetadataCap newlines, so it exceeds the cap however small the
        // MTL itself is.
        QVERIFY(writeText(at(large + "_MTL.txt"),
                          mtl("LC08_L1TP_195027_20230601_20230607_02_T1", "30.0") +
                              QByteArray(kMetadataCap, '\n')));
        QTest::newRow("L1 with an MTL beyond the cap")
            << at(large + "_B4.TIF") << T::UInt16 << 1 << none << 15000.0 << 0.0;
        // A name without the collection layout gives nothing to look for.
        QTest::newRow("before the collections")
            << at("old/LE71950252001211EDC00_B3.TIF") << T::UInt8 << 1 << none << 100.0 << 0.0;

        // Sentinel-2 products: the metadata file at the top of the .SAFE
        // folder, else the baseline in its name.
        const QString granule =
            QStringLiteral("GRANULE/L2A_T31TCJ_A041446_20230601T105621/IMG_DATA");
        const QString withMtd =
            QStringLiteral("S2B_MSIL2A_20230601T105621_N0509_R094_T31TCJ_20230601T121040.SAFE");
        // The MTD sits at the top of the .SAFE folder, four levels above the image files.
        QVERIFY(writeText(at(withMtd + "/MTD_MSIL2A.xml"), mtd("L2A", "10000", kDistinctOffsets)));
        // The .jp2 name and the R20m folder are enough; the file is never opened.
        QTest::newRow("L2A B8A from the metadata")
            << at(withMtd + u'/' + granule + "/R20m/T31TCJ_20230601T105621_B8A_20m.jp2")
            << T::UInt16 << 1 << boa << 2500.0 << 0.1492;
        QTest::newRow("L2A B04 from the metadata")
            << at(withMtd + u'/' + granule + "/R10m/T31TCJ_20230601T105621_B04_10m.jp2")
            << T::UInt16 << 1 << boa << 2500.0 << 0.1497;
        // An 8-bit sample type is refused for L2A even when the metadata is sound.
        QTest::newRow("L2A as 8-bit")
            << at(withMtd + u'/' + granule + "/R10m/T31TCJ_20230601T105621_B04_10m.jp2") << T::UInt8
            << 1 << none << 250.0 << 0.0;
        const struct {
            const char *tag, *safe;
            Kind kind;
            double reflectance;
        } byName[] = {
            {"N0509 without metadata",
             "S2A_MSIL2A_20230611T105621_N0509_R094_T31TCJ_20230611T121040.SAFE", boa, 0.15},
            {"N0400 without metadata",
             "S2B_MSIL1C_20220830T103629_N0400_R008_T33VUE_20220830T112540.SAFE", toa, 0.15},
            {"N0301 without metadata",
             "S2A_MSIL2A_20210611T105621_N0301_R094_T31TCJ_20210611T121040.SAFE", boa, 0.25},
            {"renamed product folder", "mi_escena.SAFE", none, 0.0},
        };
        // Every path passes through a granule folder named L1C, yet the kind follows MSIL2A or
        // MSIL1C in the .SAFE name, and the baseline follows its N part. A .SAFE name without
        // these gives Unknown.
        for (const auto &row : byName)
            QTest::newRow(row.tag)
                << at(QStringLiteral(
                          "%1/GRANULE/L1C_T31TCJ/IMG_DATA/T31TCJ_20230601T105621_B04.jp2")
                          .arg(row.safe))
                << T::UInt16 << 1 << row.kind << 2500.0 << row.reflectance;
        const QString brokenMtd =
            QStringLiteral("S2A_MSIL2A_20230621T105621_N0509_R094_T31TCJ_20230621T121040.SAFE");
        // The MTD is present but holds only an opening tag. Its failure must not send the search
        // back to the N0509 in the folder name.
        QVERIFY(writeText(at(brokenMtd + "/MTD_MSIL2A.xml"), "<n1:Level-2A_User_Product>"));
        QTest::newRow("broken metadata: no fallback to the name")
            << at(brokenMtd + u'/' + granule + "/R10m/T31TCJ_20230601T105621_B04_10m.jp2")
            << T::UInt16 << 1 << none << 2500.0 << 0.0;
        // With no .SAFE folder above it, a granule file gives nothing to look for.
        QTest::newRow("loose granule file") << at("loose/T31TCJ_20230601T105621_B04_10m.jp2")
                                            << T::UInt16 << 1 << none << 2500.0 << 0.0;

        // Copernicus Browser raw exports, by their sample type.
        const QString l2aExport = at("2023-06-01-00_00_2023-06-01-23_59_Sentinel-2_L2A_B04_(Raw)");
        const QString l1cExport = at("2023-06-01-00_00_2023-06-01-23_59_Sentinel-2_L1C_B8A_(Raw)");
        // A float export already holds reflectance, so a value is returned unchanged.
        QTest::newRow("export float")
            << l2aExport + ".tiff" << T::Float32 << 1 << boa << 0.0834 << 0.0834;
        // 16-bit values are divided by 65535: 13107 / 65535 = 0.2.
        QTest::newRow("export 16-bit")
            << l2aExport + ".tiff" << T::UInt16 << 1 << boa << 13107.0 << 0.2;
        // 8-bit values are divided by 255: 51 / 255 = 0.2.
        QTest::newRow("export 8-bit") << l2aExport + ".tiff" << T::UInt8 << 1 << boa << 51.0 << 0.2;
        QTest::newRow("export PNG") << l2aExport + ".png" << T::UInt8 << 1 << boa << 255.0 << 1.0;
        // L1C exports convert the same way but as top-of-atmosphere reflectance: 65535 / 65535 =
        // 1.0.
        QTest::newRow("export L1C 16-bit")
            << l1cExport + ".tiff" << T::UInt16 << 1 << toa << 65535.0 << 1.0;
        // Signed 16-bit and 64-bit float sample types are not export types.
        QTest::newRow("export signed 16-bit")
            << l2aExport + ".tiff" << T::Int16 << 1 << none << 13107.0 << 0.0;
        QTest::newRow("export 64-bit float")
            << l2aExport + ".tiff" << T::Float64 << 1 << none << 0.2 << 0.0;
        // The name must carry L2A or L1C.
        QTest::newRow("export without its level")
            << at("2023-06-01_Sentinel-2_B04_(Raw).tiff") << T::Float32 << 1 << none << 0.2 << 0.0;
        // Only a single raw band is converted, not a composite.
        QTest::newRow("export of a composite")
            << at("2023-06-01-00_00_2023-06-01-23_59_Sentinel-2_L2A_True_color.tiff") << T::UInt8
            << 1 << none << 51.0 << 0.0;

        // Files that tell nothing, and files of several bands.
        QTest::newRow("loose file") << at("banda4.tif") << T::UInt16 << 1 << none << 100.0 << 0.0;
        // A valid Level-2 name and MTL, but 6 samples in one file, gives no conversion.
        QTest::newRow("several bands")
            << at(level2 + "_SR_B4.TIF") << T::UInt16 << 6 << none << 18639.0 << 0.0;
    }

    void bandFiles()
    {
        QFETCH(QString, path);
        QFETCH(BandValues::Type, type);
        QFETCH(int, samples);
        QFETCH(Kind, kind);
        QFETCH(double, value);
        QFETCH(double, reflectance);
        // A fresh, empty MetadataFiles for each row, so rows share no state through it.
        MetadataFiles metadata;
        checkConversion(bandReflectance(path, header(type, samples), metadata), kind, value,
                        reflectance);
    }

    // A metadata file that is there but cannot be read or trusted: the
    // band's values stay the file's, and one line names the file and why.
    // A sound file that gives no term for a band (a thermal band) says
    // nothing and is no fault.
    void refusals_data()
    {
        QTest::addColumn<QString>("band");     // the band file, below the row's folder
        QTest::addColumn<QString>("metadata"); // where the metadata file is written
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why"); // empty: no message
        QTest::addColumn<Kind>("kind");

        const QString landsat = QString(kLevel1Id);
        const QString mtlName = landsat + "_MTL.txt";
        // The sound Level-1 MTL every damaged row is built from.
        const QByteArray sound = mtl(kLevel1Id, "30.0");
        // Rows default to band 4 and to Unknown, so only the sound rows need to name a kind.
        const auto landsatRow = [&](const char *tag, const QByteArray &bytes, const QString &why,
                                    const char *band = "4", Kind kind = Kind::Unknown) {
            QTest::newRow(tag) << landsat + "_B" + band + ".TIF" << mtlName << bytes << why << kind;
        };
        // A sound MTL gives the conversion and leaves the refusal empty.
        landsatRow("sound MTL", sound, {}, "4", Kind::TopOfAtmosphere);
        // The thermal band has no terms, yet no message is given.
        landsatRow("sound MTL, thermal band", sound, {}, "10");
        // The cut falls just before the radiometric group, so every line is whole and only the
        // missing END is named.
        landsatRow("MTL cut at a line's end", sound.first(sound.indexOf("  GROUP = LEVEL1_RAD")),
                   "no se pudo leer: se corta antes de su final, «END»");
        // The cut falls three bytes before "= -0.0", inside a line. The expected line is the
        // number of newlines before that point, plus one: the 1-based line of the cut.
        landsatRow("MTL cut within a line", sound.first(sound.indexOf("= -0.0") - 3),
                   QStringLiteral("no se pudo leer: la línea %1 no es de un MTL bien formado")
                       .arg(sound.first(sound.indexOf("= -0.0")).count('\n') + 1));
        landsatRow("MTL with a broken line",
                   replaced(sound, "SUN_AZIMUTH = 148.48049396", "SUN AZIMUTH 148"),
                   "no se pudo leer: la línea 9 no es de un MTL bien formado");
        // Bytes that are not text fail on the very first line.
        landsatRow("binary MTL", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                   "no se pudo leer: la línea 1 no es de un MTL bien formado");
        // An empty file is reported as cut short, not as malformed.
        landsatRow("empty MTL", QByteArray(), "no se pudo leer: se corta antes de su final, «END»");
        landsatRow("MTL beyond the cap", sound + QByteArray(kMetadataCap, '\n'),
                   "no se pudo leer: pasa de 4 MB, más que los metadatos de un producto");
        // A Level-2 MTL beside a Level-1 band name is refused as another product's file.
        landsatRow("MTL of another product", mtl(kLevel2Id, "30.0"), "es de otro producto");
        // Renaming the product-id key leaves the file with no product to match.
        landsatRow("MTL without its product",
                   replaced(sound, "LANDSAT_PRODUCT_ID = \"LC08", "LANDSAT_SCENE_ID = \"LC08"),
                   "no dice de qué producto es");
        // A negative elevation and one that is not a number both get the same message.
        landsatRow("sun below the horizon", mtl(kLevel1Id, "-3.5"),
                   "no da una elevación del sol válida");
        landsatRow("sun elevation not a number", mtl(kLevel1Id, "alta"),
                   "no da una elevación del sol válida");
        // A decimal comma is not a number here.
        landsatRow("band term not a number",
                   replaced(sound, "REFLECTANCE_MULT_BAND_4 = 4.0000E-05",
                            "REFLECTANCE_MULT_BAND_4 = 4,0E-05"),
                   "no da en números válidos la reflectancia de la banda 4");
        // A missing term gets the same message as a term that is not a number.
        landsatRow("band term missing",
                   replaced(sound, "    REFLECTANCE_ADD_BAND_4 = -0.040000\n", ""),
                   "no da en números válidos la reflectancia de la banda 4");

        const QString safe =
            QStringLiteral("S2B_MSIL2A_20230601T105621_N0509_R094_T31TCJ_20230601T121040.SAFE");
        // A short image name directly under IMG_DATA, with no resolution folder; only the .SAFE
        // name and its MTD matter.
        const QString b04 = safe + "/GRANULE/L2A_T31TCJ/IMG_DATA/T31TCJ_20230601T105621_B04.jp2";
        const QString mtdName = safe + "/MTD_MSIL2A.xml";
        const QByteArray soundMtd = mtd("L2A", "10000", kSameOffsets);
        const auto sentinelRow = [&](const char *tag, const QByteArray &bytes, const QString &why,
                                     Kind kind = Kind::Unknown) {
            QTest::newRow(tag) << b04 << mtdName << bytes << why << kind;
        };
        sentinelRow("sound MTD", soundMtd, {}, Kind::Surface);
        // Builds the message for an MTD whose given 1-based line is not of the expected root
        // element's file.
        const auto unreadableAt = [](int line) {
            return QStringLiteral(
                       "no se pudo leer: la línea %1 no es de un archivo Level-2A_User_Product "
                       "bien formado")
                .arg(line);
        };
        // As for the MTL, the expected line is where the half-way cut falls.
        sentinelRow("MTD cut short", soundMtd.first(soundMtd.size() / 2),
                    unreadableAt(soundMtd.first(soundMtd.size() / 2).count('\n') + 1));
        // The L1C file stands at the L2A file's name, and its second line is not the Level-2A root
        // the name calls for.
        sentinelRow("MTD of the other level", mtd("L1C", "10000", kSameOffsets), unreadableAt(2));
        sentinelRow("MTD with a DTD",
                    replaced(soundMtd, "?>\n", "?>\n<!DOCTYPE x [<!ENTITY a \"b\">]>\n"),
                    unreadableAt(2));
        sentinelRow("MTD beyond the cap", soundMtd + QByteArray(kMetadataCap, ' '),
                    "no se pudo leer: pasa de 4 MB, más que los metadatos de un producto");
        sentinelRow("MTD without quantification", mtd("L2A", QByteArray(), kSameOffsets),
                    "no da el valor de cuantificación");
        // removeAt(3) drops the fourth entry, the one the expected message names as band 4.
        QList<QPair<QByteArray, QByteArray>> withoutBand4 = kSameOffsets;
        withoutBand4.removeAt(3);
        sentinelRow("MTD without the band's offset", mtd("L2A", "10000", withoutBand4),
                    "no da el desplazamiento de la banda 4");
        // The baseline 05.09 comes from the .SAFE name; a file of that baseline must list offsets.
        sentinelRow("MTD of 05.09 without offsets", mtd("L2A", "10000", std::nullopt),
                    "no da los desplazamientos que lleva un producto de la línea base 05.09");
    }

    void refusals()
    {
        QFETCH(QString, band);
        QFETCH(QString, metadata);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QFETCH(Kind, kind);
        // Each row gets its own folder, named by its tag, so no metadata file is shared between
        // rows.
        const QString folder =
            m_dir.filePath(QStringLiteral("refusals/%1").arg(QTest::currentDataTag()));
        QVERIFY(writeText(folder + u'/' + metadata, bytes));
        MetadataFiles files;
        QString refusal;
        // The refusal is written through the pointer and stays empty when there is nothing to
        // report.
        const Reflectance reflectance = bandReflectance(
            folder + u'/' + band, header(BandValues::Type::UInt16), files, &refusal);
        QCOMPARE(reflectance.kind, kind);
        // The message names the metadata file alone, not its folder, then the reason, then the
        // note that values stay the file's.
        QCOMPARE(refusal, why.isEmpty() ? QString()
                                        : QStringLiteral("«%1»: %2; los valores quedan los del "
                                                         "archivo.")
                                              .arg(QFileInfo(metadata).fileName(), why));
    }

    // Landsat's and Sentinel-2's fill 0 is no data; an export's 0 is a
    // reflectance of 0.
    void fill()
    {
        // Level-2 surface reflectance reads file value 0 as no data.
        QVERIFY(!landsatSurfaceReflectance().of(0));
        QVERIFY(!sentinel2FromBaseline(u"L2A", u"0400").of(0));
        // value_or(-1) turns a missing value into a failure, since an export's 0 must be a true
        // 0.0.
        QCOMPARE(rawExportReflectance(u"L2A", BandValues::Type::UInt16).of(0).value_or(-1), 0.0);
        // A default Reflectance gives nothing for any value.
        QVERIFY(!Reflectance{}.of(100));
        // A value that is itself missing stays missing.
        QVERIFY(!landsatSurfaceReflectance().of(std::nullopt));
    }

    // ---------------------------------------------------------------- The load

    // A product's folder loaded as the window loads it: each band carries its
    // own conversion, and its pixel's reflectance is the hand-computed one,
    // also when the lesson's bands are read first.
    void load_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QByteArray>("metadata");
        QTest::addColumn<QString>("metadataName"); // where it is written, in the folder
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QList<double>>("reflectances"); // at the test pixel, by file
        QTest::addColumn<bool>("growing");

        // Bands 2, 4, 5 and 6. Each reads 8000 at the test pixel, so each gives 0.14 n: 0.28,
        // 0.56, 0.70, 0.84.
        const QStringList level1{QString(kLevel1Id) + "_B2.TIF", QString(kLevel1Id) + "_B4.TIF",
                                 QString(kLevel1Id) + "_B5.TIF", QString(kLevel1Id) + "_B6.TIF"};
        // (n × 1E-05 × 8000 − 0.01 × n) / 0.5 = 0.14 n
        const QList<double> toa{0.28, 0.56, 0.70, 0.84};
        // The same Level-1 product is loaded both at once and growing.
        for (bool growing : {false, true})
            QTest::newRow(growing ? "Landsat L1, lesson first" : "Landsat L1")
                << "landsat1" << level1 << mtl(kLevel1Id, "30.0") << QString(kLevel1Id) + "_MTL.txt"
                << Kind::TopOfAtmosphere << toa << growing;

        QStringList level2;
        for (const char *n : {"2", "4", "5", "6"})
            level2 << QString(kLevel2Id) + "_SR_B" + n + ".TIF";
        // All four SR bands read 8000, which gives one reflectance for all four.
        QTest::newRow("Landsat L2")
            << "landsat2" << level2 << mtl(kLevel2Id, "30.0", Level2Group::Before)
            << QString(kLevel2Id) + "_MTL.txt" << Kind::Surface << QList<double>(4, 0.02)
            << true; // 8000 × 0.0000275 − 0.2

        const QString safe =
            QStringLiteral("S2B_MSIL2A_20230601T105621_N0509_R094_T31TCJ_20230601T121040.SAFE");
        const QString images = safe + "/GRANULE/L2A_T31TCJ_A041446_20230601T105621/IMG_DATA/";
        // B11 under R20m gives id 11, the last expected value: (7000 − 11) / 10000 = 0.6989.
        const QStringList sentinel{images + "R10m/T31TCJ_20230601T105621_B04_10m.tif",
                                   images + "R10m/T31TCJ_20230601T105621_B08_10m.tif",
                                   images + "R20m/T31TCJ_20230601T105621_B8A_20m.tif",
                                   images + "R20m/T31TCJ_20230601T105621_B11_20m.tif"};
        // (8000 − 1000 − id) / 10000 for ids 3, 7, 8, 11
        QTest::newRow("Sentinel-2 L2A")
            << "sentinel" << sentinel << mtd("L2A", "10000", kDistinctOffsets)
            << safe + "/MTD_MSIL2A.xml" << Kind::Surface
            << QList<double>{0.6997, 0.6993, 0.6992, 0.6989} << true;

        // No metadata file and no conversion; the three reflectances are never read.
        QTest::newRow("loose files")
            << "loose" << QStringList{"rojo.tif", "irc.tif", "swir.tif"} << QByteArray()
            << QString() << Kind::Unknown << QList<double>{0, 0, 0} << false;
    }

    void load()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        QFETCH(QByteArray, metadata);
        QFETCH(QString, metadataName);
        QFETCH(Kind, kind);
        QFETCH(QList<double>, reflectances);
        QFETCH(bool, growing);

        // Every band 8000 at the test pixel, a pattern elsewhere so the
        // stretch has a range.
        const QPoint pixel(7, 5);
        // The folder name holds both the row folder and the growing flag, so the two Landsat L1
        // rows write apart.
        const QString root = m_dir.filePath(QStringLiteral("load-%1-%2").arg(folder).arg(growing));
        TiffLayout layout;
        layout.format = SAMPLEFORMAT_UINT;
        QStringList paths;
        for (const QString &file : files) {
            paths << root + u'/' + file;
            QVERIFY(QDir().mkpath(QFileInfo(paths.back()).absolutePath()));
        }
        // 8000 at the test pixel in every band. Elsewhere the values differ by band and by pixel,
        // so no band is constant and the stretch has a range.
        QVERIFY(writeBands(paths, layout, [pixel](int x, int y, int band) {
            return x == pixel.x() && y == pixel.y() ? 8000 : 5000 + 100 * band + 37 * x + 11 * y;
        }));
        if (!metadataName.isEmpty())
            QVERIFY(writeText(root + u'/' + metadataName, metadata));

        // A product's folder, as the teacher opens it; loose files one by one.
        const BandSearch search = searchBands(kind == Kind::Unknown ? paths : QStringList{root});
        QVERIFY(search.request.isComplete());
        QCOMPARE(search.request.bands.size(), std::size_t(files.size()));
        std::atomic<bool> cancel{false};
        std::vector<SceneBand> grown;
        GrowingLoad growingLoad;
        growingLoad.bandRead = [&grown](const SceneBand &band) { grown.push_back(band); };
        // Only the growing load gets the bandRead callback that collects each band as it is handed
        // over.
        const SceneLoad load =
            growing ? loadScene(search.request, cancel, {}, openBandReader, growingLoad)
                    : loadScene(search.request, cancel, {}, openBandReader);
        QVERIFY2(load, qPrintable(load.error.message));
        QCOMPARE(load.scene->bands.size(), std::size_t(files.size()));
        // The four-file rows expect exactly one band through bandRead; growing is false for the
        // three-file row.
        if (growing) // the bands handed over one by one carry theirs too
            QCOMPARE(grown.size(), std::size_t(files.size() - 3));
        for (const SceneBand &band : load.scene->bands) {
            // Scene bands are matched to the expected values by path, not by their order in the
            // scene.
            const int i = int(paths.indexOf(band.path));
            QVERIFY2(i >= 0, qPrintable(band.path));
            QCOMPARE(band.reflectance.kind, kind);
            // The raw file value stays 8000 whatever the conversion, and reflectance is derived
            // from it.
            QCOMPARE(band.valueAt(pixel.x(), pixel.y()).value_or(-1), 8000.0);
            const std::optional<double> reflectance = band.reflectanceAt(pixel.x(), pixel.y());
            if (kind == Kind::Unknown) {
                QVERIFY(!reflectance);
                continue;
            }
            QVERIFY2(reflectance && std::abs(*reflectance - reflectances[i]) < 1e-9,
                     qPrintable(QStringLiteral("band %1: %2, expected %3")
                                    .arg(band.number)
                                    .arg(reflectance.value_or(-1))
                                    .arg(reflectances[i])));
            // A band handed over early must carry the same conversion as the one in the finished
            // scene.
            for (const SceneBand &handed : grown)
                if (handed.path == band.path)
                    QVERIFY(handed.reflectance == band.reflectance);
        }
    }

    // ---------------------------------------------------------------- The drawing

    // A cover of reflectance 0.9, ice or fresh snow: where the product gives reflectance,
    // every band is drawn by it, 0.4 to full level, so the natural-colour composite is white
    // whatever else the scene holds, a dark pixel as dark as its reflectance, the fill black.
    // Where the values are the file's, each band's own 2nd to 98th percentile still spreads
    // over 1 to 255, however narrow.
    void brightCover_data()
    {
        QTest::addColumn<Product>("product");
        QTest::addColumn<bool>("reflectance");
        QTest::newRow("Landsat Level-2") << Product::LandsatLevel2 << true;
        QTest::newRow("Landsat Level-1, with its MTL") << Product::LandsatLevel1 << true;
        QTest::newRow("Sentinel-2 L2A, with its MTD") << Product::Sentinel2L2A << true;
        QTest::newRow("Landsat Level-1 without its MTL")
            << Product::LandsatLevel1WithoutMtl << false;
        QTest::newRow("Landsat Level-1, its MTL damaged")
            << Product::LandsatLevel1DamagedMtl << false;
        QTest::newRow("loose files") << Product::Loose << false;
    }

    void brightCover()
    {
        QFETCH(Product, product);
        QFETCH(bool, reflectance);
        // Reflectance 0.05 and 0.1 at two pixels: 31.9 and 63.8 on 0.4 to 255.
        const QPoint dark(1, 0), darker(2, 0);
        // (0,0) is the fill. (1,0) and (2,0) are the dark pixels, and every other pixel is ice at
        // 0.89 to 0.91.
        const auto cover = [&](Part, int x, int y) {
            if (x == 0 && y == 0)
                return std::nan("");
            if (QPoint(x, y) == dark)
                return 0.1;
            if (QPoint(x, y) == darker)
                return 0.05;
            // Any reflectance of 0.4 or more reaches full level, so every ice pixel must draw at
            // 235 or above.
            return 0.9 + texture(x, y);
        };
        QStringList opened;
        const QStringList paths = writeProductOf(
            product, m_dir.filePath(QStringLiteral("bright-%1").arg(int(product))), cover, &opened);
        const std::vector<SceneBand> bands = loadBands(opened, paths);
        // Every pixel except the first three of row 0, the fill and the two dark pixels.
        const auto isIce = [&](int x, int y) { return y > 0 || x > 2; };
        if (!reflectance) {
            // Without reflectance, each band is stretched on its own, and the dark pixels and the
            // fill are left out of the range checked.
            for (const SceneBand &band : bands) {
                QVERIFY(!band.reflectance.isKnown());
                // The bounds start inverted, so the first ice pixel sets both of them.
                int low = 255, high = 0;
                for (int y = 0; y < band.image.height(); ++y)
                    for (int x = 0; x < band.image.width(); ++x)
                        if (isIce(x, y)) {
                            low = std::min(low, qGray(band.image.pixel(x, y)));
                            high = std::max(high, qGray(band.image.pixel(x, y)));
                        }
                // 0 is kept for no data.
                QVERIFY2(low == 1 && high == 255,
                         qPrintable(QStringLiteral("band %1 spreads from %2 to %3")
                                        .arg(band.number)
                                        .arg(low)
                                        .arg(high)));
            }
            return;
        }
        const QImage composite = naturalColour(bands);
        for (int y = 0; y < composite.height(); ++y)
            for (int x = 0; x < composite.width(); ++x) {
                const QRgb pixel = composite.pixel(x, y);
                if (isIce(x, y) && std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 235)
                    QFAIL(qPrintable(
                        QStringLiteral("ice at %1, %2 drawn %3").arg(x).arg(y).arg(levels(pixel))));
            }
        // The fill must draw exactly black in all three guns.
        QCOMPARE(levels(composite.pixel(0, 0)), QStringLiteral("0, 0, 0"));
        // On the 0 to 0.4 scale, 0.1 gives 0.1 / 0.4 × 255 = 63.75 and 0.05 gives 31.875; each gun
        // may be off by one level for rounding.
        for (const auto &[at, level] : {std::pair{dark, 63.75}, std::pair{darker, 31.875}}) {
            const QRgb pixel = composite.pixel(at);
            for (int gun : {qRed(pixel), qGreen(pixel), qBlue(pixel)})
                QVERIFY2(std::abs(gun - level) <= 1,
                         qPrintable(QStringLiteral("%1 drawn %2").arg(level).arg(levels(pixel))));
        }
    }

    // Half the scene under cloud (reflectance about 0.8), half vegetated land: the land keeps
    // the natural colour it has without the cloud, level for level, and the cloud is white.
    void cloudLeavesTheLandAsItIs_data()
    {
        QTest::addColumn<Product>("product");
        QTest::newRow("Landsat Level-2") << Product::LandsatLevel2;
        QTest::newRow("Landsat Level-1, with its MTL") << Product::LandsatLevel1;
        QTest::newRow("Sentinel-2 L2A, with its MTD") << Product::Sentinel2L2A;
    }

    void cloudLeavesTheLandAsItIs()
    {
        QFETCH(Product, product);
        // Vegetation: dark in the visible, greener than red or blue, bright in the near infrared.
        const double land[5] = {0.04, 0.07, 0.03, 0.35, 0.15};
        // Returns a scene function for each case. It holds `land` by reference, which stays alive
        // for the whole test.
        const auto scene = [&](bool cloud) {
            return [cloud, &land](Part part, int x, int y) {
                return (cloud && x >= 20 ? 0.8 : land[part]) + texture(x, y);
            };
        };
        std::vector<SceneBand> clear, cloudy;
        // The clear scene and the cloudy scene are written to separate folders and loaded on their
        // own.
        for (bool cloud : {false, true}) {
            QStringList opened;
            const QStringList paths = writeProductOf(
                product, m_dir.filePath(QStringLiteral("cloud-%1-%2").arg(int(product)).arg(cloud)),
                scene(cloud), &opened);
            (cloud ? cloudy : clear) = loadBands(opened, paths);
        }
        const QImage withoutCloud = naturalColour(clear), withCloud = naturalColour(cloudy);
        for (int y = 0; y < withCloud.height(); ++y)
            for (int x = 0; x < withCloud.width(); ++x) {
                const QRgb a = withoutCloud.pixel(x, y), b = withCloud.pixel(x, y);
                // Left of x = 20, each gun may move by at most 10 levels between the two scenes.
                // Right of it, the 0.8 cloud is at least 0.4, so every gun must be 235 or more.
                const bool apart = x < 20 ? std::abs(qRed(a) - qRed(b)) > 10 ||
                                                std::abs(qGreen(a) - qGreen(b)) > 10 ||
                                                std::abs(qBlue(a) - qBlue(b)) > 10
                                          : std::min({qRed(b), qGreen(b), qBlue(b)}) < 235;
                if (apart)
                    QFAIL(qPrintable(QStringLiteral("at %1, %2: %3 without the cloud, %4 with it")
                                         .arg(x)
                                         .arg(y)
                                         .arg(levels(a), levels(b))));
            }
    }
};

QTEST_GUILESS_MAIN(TestReflectance)
#include "tst_reflectance.moc"
