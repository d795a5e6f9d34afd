// The sensors' band tables, band recognition by file name, the search of
// files and folders for the bands of one product, and the orders proposed for
// a file of several bands. Nothing is read but names and listings.
#include "scene/SceneRequest.h"
#include "scene/StackedBands.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

// Registers both enums with Qt's meta-type system, which QTest::addColumn, QTEST and QFETCH need
// in order to carry Sensor and BandRole values in data rows; without these lines the columns below
// would not compile.
Q_DECLARE_METATYPE(Sensor)
Q_DECLARE_METATYPE(BandRole)

class TestSceneNames : public QObject
{
    Q_OBJECT

private:
    // One temporary folder for the whole run, shared by every test function; each caller builds
    // its tree under its own folder name so that rows never see another row's files, and the
    // folder goes away with the test object.
    QTemporaryDir m_dir;

    // Empty files at the given paths below a new folder; returns the folder.
    QString makeTree(const QString &folder, const QStringList &files)
    {
        // The folder is only a name until a file is made in it: with an empty list nothing is
        // created, so a caller that needs the folder itself to exist must make it, as outcomes
        // does.
        const QString root = m_dir.filePath(folder);
        for (const QString &file : files) {
            const QString path = root + u'/' + file;
            // mkpath creates every missing parent, so an entry such as
            // "R10m/T31TCJ_20230601T105621_B04_10m.jp2" gets its R10m folder first; entries may
            // nest several folders deep.
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            // Opening for writing creates the file empty; if that fails, qFatal stops the whole
            // run at once, since every later search would see a tree without that file and fail
            // for a misleading reason.
            if (!f.open(QIODevice::WriteOnly))
                qFatal("cannot create %s", qPrintable(path));
        }
        // The returned folder is what searchBands is then given, either as is or with file names
        // appended.
        return root;
    }

private slots:
    // Each row is one path and what recogniseBandName must report for it: sensor, band number as
    // written without leading zeros, role, ground key, and pixel size in metres, or 0 when neither
    // the name nor its folder gives one.
    void recognition_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Sensor>("sensor");
        QTest::addColumn<QString>("band");
        QTest::addColumn<BandRole>("role");
        QTest::addColumn<QString>("groundKey");
        QTest::addColumn<int>("resolution");

        // The lambda keeps each row to one call; resolution defaults to 0, so the Landsat rows,
        // whose names carry no pixel size, leave it out.
        const auto row = [](const char *tag, const char *path, Sensor sensor, const char *band,
                            BandRole role, const char *key, int resolution = 0) {
            QTest::newRow(tag) << QString::fromUtf8(path) << sensor << QString::fromUtf8(band)
                               << role << QString::fromUtf8(key) << resolution;
        };
        // Short aliases for the rejected result: a name that is not a band reports an Unknown
        // sensor, an empty band and key and the None role, as the trap rows at the end expect.
        const Sensor none = Sensor::Unknown;
        const BandRole no = BandRole::None;

        // Landsat collections 1 and 2, level 1 and 2
        row("OLI C1 L1 red", "LC08_L1TP_195025_20130707_20170503_01_T1_B4.TIF", Sensor::Oli, "4",
            BandRole::Red, "LC08 195025 20130707");
        // Collection 2 Level 2 names put "SR_" before the band token; the row shows that this
        // prefix does not hide the band, and that LC09 maps to the same Oli sensor as LC08.
        row("OLI-2 C2 L2 NIR", "LC09_L2SP_195025_20230601_20230603_02_T1_SR_B5.TIF", Sensor::Oli,
            "5", BandRole::NearInfrared, "LC09 195025 20230601");
        row("OLI SWIR in a folder", "scenes/LC08_L1TP_195025_20130707_20200912_02_T1_B6.TIF",
            Sensor::Oli, "6", BandRole::ShortWaveInfrared, "LC08 195025 20130707");
        // Band 1 is a known OLI band without a role: it is recognised with its number and key, but
        // its role stays None.
        row("OLI coastal", "LC08_L1TP_195025_20130707_20170503_01_T1_B1.TIF", Sensor::Oli, "1", no,
            "LC08 195025 20130707");
        row("OLI thermal", "LC08_L2SP_195025_20130707_20200912_02_T1_ST_B10.TIF", Sensor::Oli, "10",
            no, "LC08 195025 20130707");
        row("ETM+ red", "LE07_L1TP_195025_20010730_20200917_02_T1_B3.TIF", Sensor::EtmPlus, "3",
            BandRole::Red, "LE07 195025 20010730");
        // Lower-case names are recognised too, and the ground key still comes out in upper case,
        // "LE07 195025 20010730", so it matches the upper-case row above.
        row("ETM+ NIR lower case", "le07_l2sp_195025_20010730_20200917_02_t1_sr_b4.tif",
            Sensor::EtmPlus, "4", BandRole::NearInfrared, "LE07 195025 20010730");
        // ETM+ Level 1 carries its thermal band twice, at low and high gain; no other
        // sensor names a band so
        row("ETM+ thermal low gain", "LE07_L1TP_195025_20010730_20200917_02_T1_B6_VCID_1.TIF",
            Sensor::EtmPlus, "6", no, "LE07 195025 20010730");
        row("ETM+ thermal high gain", "le07_l1tp_195025_20010730_20200917_02_t1_b6_vcid_2.tif",
            Sensor::EtmPlus, "6", no, "LE07 195025 20010730");
        // A gain suffix on an OLI band rejects the whole name rather than just the suffix: sensor,
        // band and key all come out empty.
        row("OLI has no gains", "LC08_L1TP_195025_20130707_20170503_01_T1_B6_VCID_1.TIF", none, "",
            no, "");
        // On ETM+ only band 6 may carry a gain; the same suffix on band 3 rejects the name.
        row("ETM+ gain of another band", "LE07_L1TP_195025_20010730_20200917_02_T1_B3_VCID_1.TIF",
            none, "", no, "");
        // Only gains 1 and 2 are accepted; VCID_3 rejects the name even on band 6.
        row("ETM+ gain beyond 2", "LE07_L1TP_195025_20010730_20200917_02_T1_B6_VCID_3.TIF", none,
            "", no, "");
        // Both LT05 and LT04 names map to the one Tm sensor, each keeping its own prefix in the
        // key.
        row("TM 5 SWIR", "LT05_L1TP_219076_19950712_20200913_02_T1_B5.TIF", Sensor::Tm, "5",
            BandRole::ShortWaveInfrared, "LT05 219076 19950712");
        row("TM 4 NIR", "LT04_L1TP_219076_19890710_20200916_02_T1_B4.TIF", Sensor::Tm, "4",
            BandRole::NearInfrared, "LT04 219076 19890710");
        // Before the collections: day of the year, not month and day
        row("ETM+ old red", "LE71950252001211EDC00_B3.TIF", Sensor::EtmPlus, "3", BandRole::Red,
            "LE07 195025 20010730");
        // As in the row above, the day of the year becomes a calendar date: 2013 day 188 is 181
        // days through June plus 7, so July 7 and key "LC08 195025 20130707"; 2001 day 211
        // likewise gives July 30, the same keys as the collection names.
        row("OLI old SWIR", "LC81950252013188LGN00_B6.TIF", Sensor::Oli, "6",
            BandRole::ShortWaveInfrared, "LC08 195025 20130707");
        row("ETM+ old thermal high gain", "LE71950252001211EDC00_B6_VCID_2.TIF", Sensor::EtmPlus,
            "6", no, "LE07 195025 20010730");
        // 1995 day 193 is 181 days through June plus 12, so the key reads "LT05 219076 19950712".
        row("TM old red", "LT52190761995193CUB00_B3.TIF", Sensor::Tm, "3", BandRole::Red,
            "LT05 219076 19950712");
        // A name whose sensor is unknown still yields its band number and ground key; only sensor
        // and role stay empty, unlike the rejected names that report nothing.
        row("MSS is no sensor here", "LM05_L1TP_219076_19950712_20200913_02_T2_B4.TIF", none, "4",
            no, "LM05 219076 19950712");

        // Sentinel-2 granules, level 2 with pixel sizes and level 1 without
        row("S2 red 10 m", "T31TCJ_20230601T105621_B04_10m.jp2", Sensor::Sentinel2, "4",
            BandRole::Red, "S2 T31TCJ 20230601", 10);
        // The 20 m copy differs from the 10 m row only in its resolution; band, role and key are
        // the same, which is what lets a search choose between copies.
        row("S2 red 20 m", "T31TCJ_20230601T105621_B04_20m.jp2", Sensor::Sentinel2, "4",
            BandRole::Red, "S2 T31TCJ 20230601", 20);
        row("S2 NIR", "T31TCJ_20230601T105621_B08_10m.jp2", Sensor::Sentinel2, "8",
            BandRole::NearInfrared, "S2 T31TCJ 20230601", 10);
        // "8A" keeps its letter as the band number and plays the near-infrared role, as band 8
        // does.
        row("S2 narrow NIR", "T31TCJ_20230601T105621_B8A_20m.jp2", Sensor::Sentinel2, "8A",
            BandRole::NearInfrared, "S2 T31TCJ 20230601", 20);
        row("S2 SWIR", "T31TCJ_20230601T105621_B11_20m.jp2", Sensor::Sentinel2, "11",
            BandRole::ShortWaveInfrared, "S2 T31TCJ 20230601", 20);
        // A level 1C granule name has no pixel size, and IMG_DATA gives none either, so resolution
        // is 0.
        row("S2 L1C SWIR", "IMG_DATA/T31TCJ_20230601T105621_B11.jp2", Sensor::Sentinel2, "11",
            BandRole::ShortWaveInfrared, "S2 T31TCJ 20230601", 0);
        // With no size in the file name, the R20m folder above it supplies 20.
        row("S2 size from folder", "IMG_DATA/R20m/T31TCJ_20230601T105621_B11.jp2",
            Sensor::Sentinel2, "11", BandRole::ShortWaveInfrared, "S2 T31TCJ 20230601", 20);
        // Band 2 is recognised with its pixel size but no role.
        row("S2 blue", "T31TCJ_20230601T105621_B02_10m.jp2", Sensor::Sentinel2, "2", no,
            "S2 T31TCJ 20230601", 10);
        // Export names carry no tile, so the ground key stays empty while sensor, band and role
        // are still read from the band token.
        row("S2 web export", "2023-06-01-00_00_2023-06-01-23_59_Sentinel-2_L2A_B04_(Raw).tiff",
            Sensor::Sentinel2, "4", BandRole::Red, "");
        row("S2 web export SWIR", "2023-06-01-00_00_2023-06-01-23_59_Sentinel-2_L1C_B11_(Raw).tiff",
            Sensor::Sentinel2, "11", BandRole::ShortWaveInfrared, "");

        // Traps: masks, quality files, other products, other files
        row("S2 mask", "MSK_CLDPRB_20m.jp2", none, "", no, "");
        row("S2 mask with band", "MSK_DETFOO_B04.jp2", none, "", no, "");
        // The same file name that row "S2 L1C SWIR" accepts below IMG_DATA is rejected below a
        // QI_DATA folder, so recognition looks at the folders as well as the name.
        row("S2 QI_DATA folder", "GRANULE/L1C_T31TCJ/QI_DATA/T31TCJ_20230601T105621_B04.jp2", none,
            "", no, "");
        // A true colour image has no band number and is rejected.
        row("S2 true colour", "T31TCJ_20230601T105621_TCI_10m.jp2", none, "", no, "");
        // A valid granule band token with a ".gml" extension is rejected: the extension counts.
        row("S2 metadata", "T31TCJ_20230601T105621_B04.gml", none, "", no, "");
        // Quality layers share the product prefix but are rejected: BQA, QA_PIXEL and
        // SR_QA_AEROSOL are not read as bands.
        row("Landsat BQA", "LC08_L1TP_195025_20130707_20170503_01_T1_BQA.TIF", none, "", no, "");
        row("Landsat QA pixel", "LC08_L2SP_195025_20130707_20200912_02_T1_QA_PIXEL.TIF", none, "",
            no, "");
        row("Landsat SR QA", "LC08_L2SP_195025_20130707_20200912_02_T1_SR_QA_AEROSOL.TIF", none, "",
            no, "");
        row("Landsat metadata", "LC08_L1TP_195025_20130707_20170503_01_T1_MTL.txt", none, "", no,
            "");
        // A side file named after a band is rejected, because the name must end at the image
        // extension, not merely contain it.
        row("Landsat side file", "LC08_L1TP_195025_20130707_20170503_01_T1_B4.TIF.aux.xml", none,
            "", no, "");
        // A band token alone, or after an unrelated word, is not enough: a sensor's product prefix
        // is required.
        row("bare token", "B04.tif", none, "", no, "");
        row("holiday photo", "playa_B4.jpg", none, "", no, "");
    }

    void recognition()
    {
        QFETCH(QString, path);
        // Only the string is examined; the path need not exist, so no files are made for these
        // rows.
        const BandName name = recogniseBandName(path);
        // Each QTEST compares one field with the column of the same name in the current row.
        QTEST(name.sensor, "sensor");
        QTEST(name.band, "band");
        QTEST(name.role, "role");
        QTEST(name.groundKey, "groundKey");
        QTEST(name.resolution, "resolution");
    }

    // What the names say of the values: the processing level, Landsat's
    // Level-2 layer, the Sentinel-2 baseline of the product's folder, and the
    // web viewer's raw exports.
    void levels_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QString>("baseline");
        QTest::addColumn<bool>("rawExport");

        // The product folder; its "_N0509_" part is what the rows below expect to come out as
        // baseline "0509".
        const QString safe = "S2B_MSIL2A_20230601T105621_N0509_R094_T31TCJ_20230601T121040.SAFE";
        // The granule path goes after ".SAFE"; level and baseline come from the product folder
        // above it, as the renamed-product row shows.
        const QString granule = "/GRANULE/L2A_T31TCJ_A041446_20230601T105621/IMG_DATA/R10m/";
        const QString web = "2023-06-01-00_00_2023-06-01-23_59_Sentinel-2_";
        QTest::newRow("Landsat L1") << "LC08_L1TP_195025_20130707_20200912_02_T1_B4.TIF"
                                    << "L1TP"
                                    << ""
                                    << "" << false;
        QTest::newRow("Landsat L2 SR") << "lc09_l2sp_195025_20230601_20230603_02_t1_sr_b5.tif"
                                       << "L2SP"
                                       << "SR"
                                       << "" << false;
        QTest::newRow("Landsat L2 ST") << "LC08_L2SP_195025_20130707_20200912_02_T1_ST_B10.TIF"
                                       << "L2SP"
                                       << "ST"
                                       << "" << false;
        // A name from before the collections carries no level token, so level stays empty though
        // the band is recognised.
        QTest::newRow("Landsat before the collections") << "LE71950252001211EDC00_B3.TIF"
                                                        << ""
                                                        << ""
                                                        << "" << false;
        QTest::newRow("S2 in its product") << safe + granule + "T31TCJ_20230601T105621_B04_10m.jp2"
                                           << "L2A"
                                           << ""
                                           << "0509" << false;
        QTest::newRow("S2 L1C in its product")
            << "S2B_MSIL1C_20220830T103629_N0301_R008_T33VUE_20220830T112540.SAFE/GRANULE/"
               "L1C_T33VUE_A028532_20220830T103629/IMG_DATA/T33VUE_20220830T103629_B8A.jp2"
            << "L1C"
            << ""
            << "0301" << false;
        // The same granule path under a folder named "escena.SAFE": level and baseline stay empty,
        // so they are not taken from the granule folder's "L2A_" prefix.
        QTest::newRow("S2 in a renamed product")
            << "escena.SAFE" + granule + "T31TCJ_20230601T105621_B04_10m.jp2"
            << ""
            << ""
            << "" << false;
        // A granule file outside any product gives no level, layer or baseline.
        QTest::newRow("S2 loose granule file") << "T31TCJ_20230601T105621_B04_10m.jp2"
                                               << ""
                                               << ""
                                               << "" << false;
        // Export names read their level from the "L2A_" or "L1C_" part, and only such names are
        // flagged as raw exports.
        QTest::newRow("S2 raw export L2A") << web + "L2A_B04_(Raw).tiff"
                                           << "L2A"
                                           << ""
                                           << "" << true;
        QTest::newRow("S2 raw export L1C B8A") << web + "L1C_B8A_(Raw).png"
                                               << "L1C"
                                               << ""
                                               << "" << true;
        // Without the level part the name is still a band, but level stays empty and rawExport
        // false.
        QTest::newRow("S2 export without level") << "2023-06-01_Sentinel-2_B04_(Raw).tiff"
                                                 << ""
                                                 << ""
                                                 << "" << false;
    }

    void levels()
    {
        QFETCH(QString, path);
        const BandName name = recogniseBandName(path);
        // Each row must first be recognised as a band; the level fields are checked only after
        // that.
        QVERIFY(name.isBand());
        QTEST(name.level, "level");
        QTEST(name.layer, "layer");
        QTEST(name.baseline, "baseline");
        QTEST(name.rawExport, "rawExport");
    }

    // One acquisition's product names its files alike; level 1 and level 2
    // of one date are two products on the same ground.
    void productsAndGround()
    {
        // l1 and l1b differ only in band number, so they share a product.
        const BandName l1 = recogniseBandName("LC08_L1TP_195025_20130707_20170503_01_T1_B4.TIF");
        const BandName l1b = recogniseBandName("LC08_L1TP_195025_20130707_20170503_01_T1_B5.TIF");
        const BandName l2 = recogniseBandName("LC08_L2SP_195025_20130707_20200912_02_T1_SR_B4.TIF");
        const BandName old = recogniseBandName("LC81950252013188LGN00_B4.TIF");
        QCOMPARE(l1.product, l1b.product);
        // The product is the file name without its band part, here "_B4.TIF" dropped.
        QCOMPARE(l1.product, QStringLiteral("LC08_L1TP_195025_20130707_20170503_01_T1"));
        // l2 has another level and processing date, so another product, yet the next line shows it
        // lies on the same ground.
        QVERIFY(l1.product != l2.product);
        QCOMPARE(l1.groundKey, l2.groundKey);
        // The pre-collection name reaches the same key through the day-of-year conversion shown in
        // the recognition rows.
        QCOMPARE(old.groundKey, l1.groundKey);
        // For a file inside a ".SAFE" folder the product is that folder's name before ".SAFE",
        // here "X", whatever the granule folder is called.
        QCOMPARE(
            recogniseBandName("X.SAFE/GRANULE/G/IMG_DATA/T31TCJ_20230601T105621_B04.jp2").product,
            QStringLiteral("X"));
        // Loose granule files of one tile and date share a product across their 10 m and 20 m
        // files.
        QCOMPARE(recogniseBandName("T31TCJ_20230601T105621_B04_10m.jp2").product,
                 recogniseBandName("T31TCJ_20230601T105621_B11_20m.jp2").product);
    }

    void captionsNumbers()
    {
        // The array's order matches int(role), 0 to 2, as sensorTable assumes when it indexes by
        // role.
        const BandRole roles[3] = {BandRole::Red, BandRole::NearInfrared,
                                   BandRole::ShortWaveInfrared};
        const struct {
            Sensor sensor;
            const char *numbers[3];
        } cases[] = {{Sensor::Oli, {"4", "5", "6"}},
                     {Sensor::EtmPlus, {"3", "4", "5"}},
                     {Sensor::Tm, {"3", "4", "5"}},
                     {Sensor::Sentinel2, {"4", "8", "11"}},
                     {Sensor::Unknown, {"", "", ""}}};
        // Five sensors by three roles gives fifteen comparisons; Unknown yields an empty string
        // for each role.
        for (const auto &c : cases)
            for (int i = 0; i < 3; ++i)
                QCOMPARE(roleBandNumber(c.sensor, roles[i]), QString::fromLatin1(c.numbers[i]));
    }

    // Each sensor's bands once, in the order of their numbers; the bands that
    // play the three roles, the stand-in, and the bands left out of composites.
    void sensorTable_data()
    {
        QTest::addColumn<Sensor>("sensor");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("roleNumbers"); // red, near infrared, short-wave infrared
        QTest::addColumn<QStringList>("standIns");
        QTest::addColumn<QStringList>("notForComposites");
        // SkipEmptyParts makes list("") an empty list, so an empty column means no band of that
        // kind.
        const auto list = [](const char *numbers) {
            return QString::fromLatin1(numbers).split(u' ', Qt::SkipEmptyParts);
        };
        QTest::newRow("TM") << Sensor::Tm << list("1 2 3 4 5 6 7") << list("3 4 5") << list("")
                            << list("6");
        QTest::newRow("ETM+") << Sensor::EtmPlus << list("1 2 3 4 5 6 7 8") << list("3 4 5")
                              << list("") << list("6 8");
        QTest::newRow("OLI") << Sensor::Oli << list("1 2 3 4 5 6 7 8 9 10 11") << list("4 5 6")
                             << list("") << list("8 9 10 11");
        QTest::newRow("Sentinel-2") << Sensor::Sentinel2 << list("1 2 3 4 5 6 7 8 8A 9 10 11 12")
                                    << list("4 8 11") << list("8A") << list("10");
        // For Unknown the role list holds three empty strings rather than none, because
        // sensorTable indexes it by int(role).
        QTest::newRow("unknown") << Sensor::Unknown << list("") << QStringList{"", "", ""}
                                 << list("") << list("");
    }

    void sensorTable()
    {
        QFETCH(Sensor, sensor);
        QFETCH(QStringList, roleNumbers);
        QFETCH(QStringList, standIns);
        QFETCH(QStringList, notForComposites);
        QStringList numbers, names;
        // The table is walked in its stored order; the collected numbers are compared with the
        // expected order after the loop.
        for (const SensorBand &band : sensorBands(sensor)) {
            const QString number = QString::fromLatin1(band.number);
            numbers << number;
            names << band.displayName();
            // Addresses are compared, so lookup by number must return the table's own entry; a
            // duplicated number would return the first entry and fail here for the second.
            QCOMPARE(findSensorBand(sensor, number), &band);
            QCOMPARE(band.forComposites, !notForComposites.contains(number));
            QCOMPARE(band.standIn, standIns.contains(number));
            // The lower edge, centre minus half the width, must be positive; QVERIFY2 names the
            // failing band.
            QVERIFY2(band.width > 0 && band.centre - band.width / 2 > 0, band.number);
            if (band.role == BandRole::None)
                QVERIFY2(!roleNumbers.contains(number), band.number);
            else if (!band.standIn)
                QCOMPARE(number, roleNumbers[int(band.role)]);
        }
        QTEST(numbers, "numbers");
        // Display names are unique: the set of names is as large as the list.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        for (BandRole role : kRoles) {
            QCOMPARE(roleBandNumber(sensor, role), roleNumbers[int(role)]);
            // Skipped for Unknown, whose role numbers are empty strings with no table entry to
            // look up.
            if (sensor != Sensor::Unknown)
                QVERIFY(findSensorBand(sensor, roleNumbers[int(role)])->forComposites);
        }
        QCOMPARE(roleBandNumber(sensor, BandRole::None), QString());
        // No table has a band "13", so lookup gives nullptr rather than a nearby band.
        QCOMPARE(findSensorBand(sensor, u"13"), nullptr);
    }

    // Known edges and centres, in micrometres: each band's centre lies
    // within its edges and its width spans them.
    void wavelengths_data()
    {
        QTest::addColumn<Sensor>("sensor");
        QTest::addColumn<QString>("number");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("centre");
        const auto row = [](const char *tag, Sensor sensor, const char *number, double lower,
                            double upper, double centre) {
            QTest::newRow(tag) << sensor << QString::fromLatin1(number) << lower << upper << centre;
        };
        row("TM 4", Sensor::Tm, "4", 0.76, 0.90, 0.83);
        row("TM 6 thermal", Sensor::Tm, "6", 10.40, 12.50, 11.45);
        row("ETM+ 4", Sensor::EtmPlus, "4", 0.775, 0.900, 0.8375);
        row("ETM+ 8 panchromatic", Sensor::EtmPlus, "8", 0.52, 0.90, 0.71);
        row("OLI 5", Sensor::Oli, "5", 0.85, 0.88, 0.865);
        // The centre 2.201 is not the midpoint 2.20, so centres are not derived from the edges;
        // the test only requires them inside.
        row("OLI 7", Sensor::Oli, "7", 2.11, 2.29, 2.201);
        row("OLI 10 thermal", Sensor::Oli, "10", 10.60, 11.19, 10.895);
        row("Sentinel-2 B08", Sensor::Sentinel2, "8", 0.7845, 0.8995, 0.842);
        row("Sentinel-2 B8A", Sensor::Sentinel2, "8A", 0.855, 0.875, 0.865);
        row("Sentinel-2 B11", Sensor::Sentinel2, "11", 1.565, 1.655, 1.610);
    }

    void wavelengths()
    {
        QFETCH(Sensor, sensor);
        QFETCH(QString, number);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(double, centre);
        const SensorBand *band = findSensorBand(sensor, number);
        QVERIFY(band);
        // Tolerance of 1e-9 because the width is compared with a difference of doubles: 0.88 minus
        // 0.85 is not exactly 0.03.
        QVERIFY(std::abs(band->centre - centre) < 1e-9);
        QVERIFY(std::abs(band->width - (upper - lower)) < 1e-9);
        QVERIFY(band->centre > lower && band->centre < upper);
    }

    void sentinel2Folder()
    {
        // The product id; the request's name is expected to be this, without ".SAFE".
        const QString safe = "S2A_MSIL2A_20230601T105621_N0509_R051_T31TCJ_20230601T130000";
        const QString img = safe + ".SAFE/GRANULE/L2A_T31TCJ_A041000_20230601T105621/IMG_DATA/";
        const QString qi = safe + ".SAFE/GRANULE/L2A_T31TCJ_A041000_20230601T105621/QI_DATA/";
        const QString g = "T31TCJ_20230601T105621_";
        // Besides the wanted bands the tree holds decoys: TCI and SCL images, two masks, a QI_DATA
        // copy of B04, and 20 m and 60 m copies.
        const QString root = makeTree(
            "s2", {img + "R10m/" + g + "B02_10m.jp2", img + "R10m/" + g + "B04_10m.jp2",
                   img + "R10m/" + g + "B08_10m.jp2", img + "R10m/" + g + "TCI_10m.jp2",
                   img + "R20m/" + g + "B04_20m.jp2", img + "R20m/" + g + "B8A_20m.jp2",
                   img + "R20m/" + g + "B11_20m.jp2", img + "R20m/" + g + "SCL_20m.jp2",
                   img + "R60m/" + g + "B04_60m.jp2", img + "R60m/" + g + "B11_60m.jp2",
                   qi + "MSK_CLDPRB_20m.jp2", qi + "MSK_DETFOO_B04.jp2", qi + g + "B04.jp2"});
        const BandSearch search = searchBands({root});
        QCOMPARE(search.outcome, BandSearch::Complete);
        const SceneRequest &r = search.request;
        // Red comes from R10m although 20 m and 60 m copies exist; SWIR comes from R20m over R60m,
        // having no 10 m copy.
        QVERIFY(r.band(BandRole::Red)->path.endsWith("R10m/" + g + "B04_10m.jp2"));
        QVERIFY(r.band(BandRole::NearInfrared)->path.endsWith("R10m/" + g + "B08_10m.jp2"));
        QVERIFY(r.band(BandRole::ShortWaveInfrared)->path.endsWith("R20m/" + g + "B11_20m.jp2"));
        QCOMPARE(r.band(BandRole::Red)->number, QStringLiteral("4"));
        QCOMPARE(r.band(BandRole::NearInfrared)->number, QStringLiteral("8"));
        QCOMPARE(r.band(BandRole::ShortWaveInfrared)->number, QStringLiteral("11"));
        QCOMPARE(r.sensor, Sensor::Sentinel2);
        QCOMPARE(r.name, safe);
        // Searching from deeper down finds the same bands.
        QCOMPARE(searchBands({root + u'/' + img}).request.band(BandRole::ShortWaveInfrared)->path,
                 r.band(BandRole::ShortWaveInfrared)->path);
    }

    void sentinel2WithoutB08()
    {
        const QString g = "T31TCJ_20230601T105621_";
        // No product folder and no B08: near infrared exists only as 8A, at 20 and 60 m.
        const QString root =
            makeTree("s2-20m", {"R20m/" + g + "B04_20m.jp2", "R20m/" + g + "B8A_20m.jp2",
                                "R20m/" + g + "B11_20m.jp2", "R60m/" + g + "B8A_60m.jp2"});
        const BandSearch search = searchBands({root});
        QCOMPARE(search.outcome, BandSearch::Complete);
        // Near infrared falls to 8A, and the 20 m file is taken over the 60 m one.
        QVERIFY(search.request.band(BandRole::NearInfrared)
                    ->path.endsWith("R20m/" + g + "B8A_20m.jp2"));
        QCOMPARE(search.request.band(BandRole::NearInfrared)->number, QStringLiteral("8A"));
        // No product id in granule files alone: the folder names the scene.
        QCOMPARE(search.request.name, QStringLiteral("T31TCJ_20230601T105621"));
    }

    void landsatFolder()
    {
        const QString p = "LC08_L2SP_195025_20130707_20200912_02_T1";
        QStringList files;
        // arg(p) fills both "%1" markers, since QString::arg replaces every occurrence of the
        // lowest number, then arg(b) fills "%2"; for b = 4 this gives p + "/" + p + "_SR_B4.TIF",
        // inside a subfolder named after the product.
        for (int b = 1; b <= 7; ++b)
            files << QStringLiteral("%1/%1_SR_B%2.TIF").arg(p).arg(b);
        // Thermal, quality and metadata files sit beside the bands as decoys for the three roles.
        files << p + "/" + p + "_ST_B10.TIF" << p + "/" + p + "_QA_PIXEL.TIF"
              << p + "/" + p + "_MTL.txt";
        const QString root = makeTree("oli", files);
        const BandSearch search = searchBands({root});
        QCOMPARE(search.outcome, BandSearch::Complete);
        // BandRole(i) ties the index to the role: i = 0 is red and expects "_SR_B4.TIF", 1 expects
        // B5, 2 expects B6.
        for (int i = 0; i < 3; ++i)
            QVERIFY(search.request.band(BandRole(i))
                        ->path.endsWith(QStringLiteral("_SR_B%1.TIF").arg(4 + i)));
        QCOMPARE(search.request.sensor, Sensor::Oli);
        QCOMPARE(search.request.name, p);
    }

    // A folder's search keeps every band of the product that the sensor's
    // table knows, in its order, each from its best file; masks, quality and
    // other files are left. The window's narrowing keeps the three roles.
    void keptBands_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("kept"); // the files taken, by the end of their names
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("roleNumbers"); // red, near infrared, short-wave infrared

        const auto list = [](const char *words) {
            return QString::fromLatin1(words).split(u' ', Qt::SkipEmptyParts);
        };
        const QString oli = "LC08_L2SP_195025_20130707_20200912_02_T1_";
        QStringList oliFiles;
        // Quality layers and the metadata file are mixed in; the kept list leaves them out but
        // keeps thermal band 10 as band "10".
        for (const char *band : {"SR_B1", "SR_B2", "SR_B3", "SR_B4", "SR_B5", "SR_B6", "SR_B7",
                                 "ST_B10", "QA_PIXEL", "SR_QA_AEROSOL", "ST_QA"})
            oliFiles << oli + band + ".TIF";
        oliFiles << oli + "MTL.txt";
        QTest::newRow("OLI level 2")
            << oliFiles
            << list("_SR_B1.TIF _SR_B2.TIF _SR_B3.TIF _SR_B4.TIF _SR_B5.TIF _SR_B6.TIF "
                    "_SR_B7.TIF _ST_B10.TIF")
            << list("1 2 3 4 5 6 7 10") << list("4 5 6");

        const QString etm = "LE07_L2SP_195025_20010730_20200917_02_T1_";
        QStringList etmFiles;
        // Level 2 ETM+ thermal is named "ST_B6" and is kept as band 6 between 5 and 7.
        for (const char *band : {"SR_B1", "SR_B2", "SR_B3", "SR_B4", "SR_B5", "ST_B6", "SR_B7"})
            etmFiles << etm + band + ".TIF";
        QTest::newRow("ETM+ level 2")
            << etmFiles
            << list("_SR_B1.TIF _SR_B2.TIF _SR_B3.TIF _SR_B4.TIF _SR_B5.TIF _ST_B6.TIF "
                    "_SR_B7.TIF")
            << list("1 2 3 4 5 6 7") << list("3 4 5");

        // Level 1: band 6 twice (the low gain's file kept) and the panchromatic band 8
        const QString etm1 = "LE07_L1TP_195025_20010730_20200917_02_T1_";
        QStringList etm1Files;
        for (const char *band :
             {"B1", "B2", "B3", "B4", "B5", "B6_VCID_1", "B6_VCID_2", "B7", "B8"})
            etm1Files << etm1 + band + ".TIF";
        etm1Files << etm1 + "MTL.txt";
        QTest::newRow("ETM+ level 1")
            << etm1Files
            << list("_B1.TIF _B2.TIF _B3.TIF _B4.TIF _B5.TIF _B6_VCID_1.TIF _B7.TIF _B8.TIF")
            << list("1 2 3 4 5 6 7 8") << list("3 4 5");

        const QString g = "T31TCJ_20230601T105621_";
        QStringList s2Files;
        for (const char *band : {"R10m/B02_10m", "R10m/B03_10m", "R10m/B04_10m", "R10m/B08_10m",
                                 "R10m/TCI_10m", "R20m/B02_20m", "R20m/B04_20m", "R20m/B05_20m",
                                 "R20m/B8A_20m", "R20m/B11_20m", "R20m/B12_20m", "R20m/SCL_20m",
                                 "R60m/B01_60m", "R60m/B02_60m", "R60m/B11_60m", "R60m/B12_60m"}) {
            const QString file = QString::fromLatin1(band);
            // left(5) is the resolution folder with its slash: "R10m/B02_10m" becomes "R10m/" + g
            // + "B02_10m" + ".jp2".
            s2Files << file.left(5) + g + file.mid(5) + ".jp2";
        }
        // Each number is kept once from its finest copy: B02 at 10 m over 20 and 60 m, B11 at 20 m
        // over 60 m, B01 only at 60 m; TCI and SCL are left out.
        QTest::newRow("Sentinel-2 level 2")
            << s2Files
            << list("B01_60m.jp2 B02_10m.jp2 B03_10m.jp2 B04_10m.jp2 B05_20m.jp2 B08_10m.jp2 "
                    "B8A_20m.jp2 B11_20m.jp2 B12_20m.jp2")
            << list("1 2 3 4 5 8 8A 11 12") << list("4 8 11");
        // Files lie at the top of the folder without resolution folders; 8A at 20 m is kept over
        // 60 m and plays near infrared.
        QTest::newRow("Sentinel-2 without B08")
            << QStringList{g + "B04_20m.jp2", g + "B8A_20m.jp2", g + "B8A_60m.jp2",
                           g + "B11_20m.jp2", g + "B12_20m.jp2"}
            << list("B04_20m.jp2 B8A_20m.jp2 B11_20m.jp2 B12_20m.jp2") << list("4 8A 11 12")
            << list("4 8A 11");
    }

    void keptBands()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, roleNumbers);
        // The folder is named after the data tag so each row's tree stays apart inside the shared
        // temporary folder.
        const QString root =
            makeTree(QStringLiteral("kept %1").arg(QTest::currentDataTag()), files);
        const BandSearch search = searchBands({root});
        QCOMPARE(search.outcome, BandSearch::Complete);
        const SceneRequest &r = search.request;
        QStringList foundNumbers;
        for (const BandSource &band : r.bands)
            foundNumbers << band.number;
        QCOMPARE(foundNumbers, numbers);
        // kept[i] pairs with the i-th band, so kept needs as many entries as numbers.
        for (std::size_t i = 0; i < r.bands.size(); ++i) {
            const BandSource &band = r.bands[i];
            QVERIFY2(band.path.endsWith(kept[int(i)]), qPrintable(band.path));
            // The role is the number's position among the role numbers: in the OLI row "5" is at
            // index 1, NearInfrared, while "1" is absent, giving -1 and None.
            const int role = roleNumbers.indexOf(band.number);
            QCOMPARE(band.role, role < 0 ? BandRole::None : BandRole(role));
        }

        // roleBandsOnly keeps three bands with position equal to int(role), the same paths as the
        // full request, and name and sensor unchanged.
        const SceneRequest narrowed = r.roleBandsOnly();
        QCOMPARE(int(narrowed.bands.size()), 3);
        for (BandRole role : kRoles) {
            const BandSource &band = narrowed.bands[std::size_t(role)];
            QCOMPARE(band.role, role);
            QCOMPARE(band.number, roleNumbers[int(role)]);
            QCOMPARE(band.path, r.band(role)->path);
        }
        QCOMPARE(narrowed.name, r.name);
        QCOMPARE(narrowed.sensor, r.sensor);
    }

    void outcomes_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("rolesSet");

        // a and b differ only in acquisition date, 0730 and 0815; l2 has a's date at another
        // level.
        const QString a = "LE07_L1TP_195025_20010730_20200917_02_T1_B";
        const QString b = "LE07_L1TP_195025_20010815_20200917_02_T1_B";
        const QString l2 = "LE07_L2SP_195025_20010730_20200917_02_T1_SR_B";
        QTest::newRow("two dates") << QStringList{a + "3.TIF", a + "4.TIF", a + "5.TIF",
                                                  b + "3.TIF", b + "4.TIF", b + "5.TIF"}
                                   << int(BandSearch::SeveralProducts) << 0;
        QTest::newRow("two levels")
            << QStringList{a + "3.TIF", l2 + "4.TIF"} << int(BandSearch::SeveralProducts) << 0;
        QTest::newRow("two sensors") << QStringList{a + "3.TIF", "T31TCJ_20230601T105621_B04.jp2"}
                                     << int(BandSearch::SeveralProducts) << 0;
        // Three bands a composite can use open without the lesson's SWIR;
        // two do not, nor the panchromatic band as the third.
        QTest::newRow("three without SWIR")
            << QStringList{a + "3.TIF", a + "4.TIF", a + "1.TIF"} << int(BandSearch::Complete) << 2;
        // Red and near infrared alone leave the search Partial, with two roles set.
        QTest::newRow("two bands")
            << QStringList{a + "3.TIF", a + "4.TIF"} << int(BandSearch::Partial) << 2;
        QTest::newRow("two bands and the panchromatic")
            << QStringList{a + "3.TIF", a + "4.TIF", a + "8.TIF"} << int(BandSearch::Partial) << 2;
        // Products count by their bands for the three roles.
        QTest::newRow("another date's other band")
            << QStringList{a + "3.TIF", a + "4.TIF", a + "5.TIF", b + "1.TIF"}
            << int(BandSearch::Complete) << 3;
        // The mask alone is rejected, as recognition row "S2 mask" shows, so nothing is
        // recognisable.
        QTest::newRow("nothing") << QStringList{"fotos/playa.jpg", "notas.txt",
                                                "MSK_CLDPRB_20m.jp2"}
                                 << int(BandSearch::NothingRecognisable) << 0;
        QTest::newRow("empty") << QStringList{} << int(BandSearch::NothingRecognisable) << 0;
    }

    void outcomes()
    {
        QFETCH(QStringList, files);
        // The folder is named after the data tag, so the message check below can find it.
        const QString root = makeTree(QString::fromUtf8(QTest::currentDataTag()), files);
        // Needed for the "empty" row, where makeTree creates no folder because there are no files.
        QDir().mkpath(root);
        const BandSearch search = searchBands({root});
        QTEST(int(search.outcome), "outcome");
        int set = 0;
        for (BandRole role : kRoles)
            set += search.request.band(role) && search.request.band(role)->isSet();
        QTEST(set, "rolesSet");
        if (search.outcome == BandSearch::SeveralProducts) {
            // Each SeveralProducts row mixes exactly two products, and the message must name the
            // first.
            QCOMPARE(search.products.size(), 2);
            QVERIFY(search.message.contains(search.products[0]));
        }
        if (search.outcome == BandSearch::NothingRecognisable)
            QVERIFY(
                search.message.contains(QStringLiteral("«%1»").arg(QFileInfo(root).fileName())));
    }

    // Landsat 9 and Sentinel-2 bands of one ground, in a folder or dropped
    // together, are two products, and the message names both, a granule
    // (whose id is only its tile and date) as Sentinel-2's.
    void twoSensorsAreTwoProducts_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("asFolder");
        QTest::addColumn<QStringList>("products");
        QTest::addColumn<QString>("told"); // the products as the message names them
        const QString oli = "LC09_L2SP_195025_20230601_20230603_02_T1";
        const QString granule = "T31TCJ_20230601T105621";
        const QString web = "2023-06-01-00_00_2023-06-01-23_59_Sentinel-2_L2A_";
        // In the folder case the Landsat id is told first and the granule as "Sentinel-2
        // T31TCJ_20230601T105621".
        QTest::newRow("a folder of both")
            << QStringList{oli + "_SR_B4.TIF",       oli + "_SR_B5.TIF",
                           oli + "_SR_B6.TIF",       granule + "_B04_10m.jp2",
                           granule + "_B08_10m.jp2", granule + "_B11_20m.jp2"}
            << true << QStringList{oli, granule} << oli + ", Sentinel-2 " + granule;
        // The export's product is its prefix with "*_(Raw)" in place of the band, and here it is
        // told before the Landsat id.
        QTest::newRow("dropped files")
            << QStringList{oli + "_SR_B4.TIF", oli + "_SR_B5.TIF", web + "B11_(Raw).tiff"} << false
            << QStringList{oli, web + "*_(Raw)"} << web + "*_(Raw), " + oli;
    }

    void twoSensorsAreTwoProducts()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, asFolder);
        QFETCH(QStringList, products);
        const QString root =
            makeTree(QStringLiteral("sensors %1").arg(QTest::currentDataTag()), files);
        QStringList given;
        // Full paths of every file, used when the row searches dropped files instead of the
        // folder.
        for (const QString &file : files)
            given << root + u'/' + file;
        const BandSearch search = searchBands(asFolder ? QStringList{root} : given);
        QCOMPARE(search.outcome, BandSearch::SeveralProducts);
        // Compared as sets, so the order of search.products is not checked; only the message's
        // order is fixed, through told.
        QCOMPARE(QSet<QString>(search.products.begin(), search.products.end()),
                 QSet<QString>(products.begin(), products.end()));
        QFETCH(QString, told);
        QCOMPARE(search.message,
                 QStringLiteral("Hay bandas de más de un producto (%1); se espera un solo "
                                "producto: elija las tres bandas")
                     .arg(told));
    }

    // Files as a drop or the command line give them, in any order.
    void files()
    {
        const QString a = "LC08_L1TP_195025_20130707_20170503_01_T1_B";
        const QString root =
            makeTree("files", {a + "6.TIF", a + "4.TIF", a + "5.TIF", "extra.tif"});
        // Given in the order 6, 4, 5; the roles follow the band numbers, not the order of the
        // list.
        const BandSearch named = searchBands(
            {root + u'/' + a + "6.TIF", root + u'/' + a + "4.TIF", root + u'/' + a + "5.TIF"});
        QCOMPARE(named.outcome, BandSearch::Complete);
        QVERIFY(named.request.band(BandRole::Red)->path.endsWith("_B4.TIF"));
        QVERIFY(named.request.band(BandRole::ShortWaveInfrared)->path.endsWith("_B6.TIF"));

        // A file whose name says nothing takes the free role, to be checked.
        const BandSearch mixed = searchBands(
            {root + u'/' + a + "4.TIF", root + "/extra.tif", root + u'/' + a + "6.TIF"});
        QCOMPARE(mixed.outcome, BandSearch::Partial);
        QVERIFY(mixed.request.band(BandRole::NearInfrared)->path.endsWith("/extra.tif"));
        QCOMPARE(mixed.request.band(BandRole::NearInfrared)->number, QString());

        // Every band file of the product, as a file manager's "Open with"
        // gives them: the scene itself, every band kept, no dialog.
        const QString b = "LC08_L1TP_195025_20130707_20170503_01_T1_B";
        // Thermal band 10 is among them; all eight are expected back in number order.
        const QStringList bands{"1", "2", "3", "4", "5", "6", "7", "10"};
        QStringList fileNames;
        for (const QString &n : bands)
            fileNames << b + n + ".TIF";
        const QString all = makeTree("every band", fileNames);
        QStringList given;
        for (const QString &file : fileNames)
            given << all + u'/' + file;
        const BandSearch every = searchBands(given);
        QCOMPARE(every.outcome, BandSearch::Complete);
        QStringList numbers;
        for (const BandSource &band : every.request.bands)
            numbers << band.number;
        QCOMPARE(numbers, bands);
        // chopped(2) drops the trailing "_B", leaving the product id.
        QCOMPARE(every.request.name, b.chopped(2));

        // A single unrecognised file gives a Partial search named after the file.
        const BandSearch unnamed = searchBands({root + "/extra.tif"});
        QCOMPARE(unnamed.outcome, BandSearch::Partial);
        QCOMPARE(unnamed.request.name, QStringLiteral("extra.tif"));
    }

    void webExports()
    {
        const QString p = "2023-06-01-00_00_2023-06-01-23_59_Sentinel-2_L2A_";
        // True_color.jpg lies in the folder as a decoy and is not given in the file list.
        const QString root = makeTree("exports", {p + "B11_(Raw).tiff", p + "B04_(Raw).tiff",
                                                  p + "B08_(Raw).tiff", p + "True_color.jpg"});
        const BandSearch search =
            searchBands({root + u'/' + p + "B04_(Raw).tiff", root + u'/' + p + "B08_(Raw).tiff",
                         root + u'/' + p + "B11_(Raw).tiff"});
        QCOMPARE(search.outcome, BandSearch::Complete);
        QCOMPARE(search.request.sensor, Sensor::Sentinel2);
        QCOMPARE(search.request.name, p + "B04_(Raw).tiff"); // no product id: the first file
        // Searched as a folder, the request takes the folder's name instead of a file's.
        QCOMPARE(searchBands({root}).request.name, QStringLiteral("exports"));
    }

    // The orders proposed for a file of several bands, the one its name tells first, and
    // what the first one opens: each band it keeps numbered, the three roles' bands at
    // their places in the file ("number@file band"), the thermal and cirrus bands left out.
    void stackedOrders_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("orders");
        QTest::addColumn<Sensor>("sensor");       // of the first order's request
        QTest::addColumn<QStringList>("numbers"); // the bands it keeps, in the file's order
        QTest::addColumn<QStringList>("roles");   // red, near infrared, short-wave infrared
        const auto list = [](const char *items) {
            return QString::fromUtf8(items).split(u'|', Qt::SkipEmptyParts);
        };
        // A Landsat 8 stack name; with six bands it moves the OLI order to the front.
        const QString landsat8 = "LC08_L2SP_195025_20200601_20200608_02_T1_SR_stack.tif";
        QTest::newRow("6, unnamed: TM first")
            << 6 << "export.tif" << list("TM/ETM+ 1–5 y 7|OLI 2–7") << Sensor::Tm
            << list("1|2|3|4|5|7") << list("3@3|4@4|5@5");
        QTest::newRow("6, named Landsat 8: OLI first")
            << 6 << landsat8 << list("OLI 2–7|TM/ETM+ 1–5 y 7") << Sensor::Oli
            << list("2|3|4|5|6|7") << list("4@3|5@4|6@5");
        QTest::newRow("7, unnamed: OLI first")
            << 7 << "export.tif" << list("OLI 1–7|TM/ETM+ 1–7, con la banda térmica") << Sensor::Oli
            << list("1|2|3|4|5|6|7") << list("4@4|5@5|6@6");
        QTest::newRow("7, named Landsat 5: TM first, its thermal band left out")
            << 7 << "LT05_L1TP_219076_20110807_20161007_01_T1_stack.TIF"
            << list("TM/ETM+ 1–7, con la banda térmica|OLI 1–7") << Sensor::Tm
            << list("1|2|3|4|5|7") << list("3@3|4@4|5@5");
        QTest::newRow("6, named Landsat 7: ETM+")
            << 6 << "le07_l1tp_195025_20010730_20170203_01_t1_stack.tif"
            << list("TM/ETM+ 1–5 y 7|OLI 2–7") << Sensor::EtmPlus << list("1|2|3|4|5|7")
            << list("3@3|4@4|5@5");
        QTest::newRow("10: Sentinel-2 at 10 and 20 m, 8A no stand-in beside 8")
            << 10 << "export.tif" << list("Sentinel-2 2–8, 8A, 11 y 12") << Sensor::Sentinel2
            << list("2|3|4|5|6|7|8|8A|11|12") << list("4@3|8@7|11@9");
        QTest::newRow("12: Sentinel-2 level 2A")
            << 12 << "S2A_MSIL2A_20230601T105621_N0509_R094_T31TCJ_stack.tif"
            << list("Sentinel-2 1–8, 8A, 9, 11 y 12") << Sensor::Sentinel2
            << list("1|2|3|4|5|6|7|8|8A|9|11|12") << list("4@4|8@8|11@11");
        // Thirteen bands, twelve kept: band 10 is dropped, so band 11 sits at file band 12
        // although the numbers jump from 9 to 11.
        QTest::newRow("13: Sentinel-2 level 1C, its cirrus band left out")
            << 13 << "export.tif" << list("Sentinel-2 1–8, 8A y 9–12") << Sensor::Sentinel2
            << list("1|2|3|4|5|6|7|8|8A|9|11|12") << list("4@4|8@8|11@12");
        // For these counts no sensor's set matches, so even with a Landsat 8 name no order is
        // proposed; addRow formats the tag with the count.
        for (int count : {2, 3, 4, 5, 8, 11})
            QTest::addRow("%d: no sensor's set", count)
                << count << landsat8 << QStringList{} << Sensor::Unknown << QStringList{}
                << QStringList{};
    }

    void stackedOrders()
    {
        QFETCH(int, count);
        QFETCH(QString, fileName);
        QFETCH(QStringList, orders);
        const QString path = m_dir.filePath(fileName);
        // The path need not exist: orders are proposed from the count and the file name alone.
        const QList<StackOrder> proposed = stackOrders(count, path);
        QStringList descriptions;
        for (const StackOrder &order : proposed) {
            descriptions << order.description();
            // Each order gives a number to every band in the file, including those later left out.
            QCOMPARE(int(order.numbers.size()), count);
        }
        QCOMPARE(descriptions, orders);
        // The rows without orders end here.
        if (proposed.isEmpty())
            return;
        const SceneRequest request = stackedRequest(path, proposed.front());
        QTEST(request.sensor, "sensor");
        // The request is named after the file, without its folder.
        QCOMPARE(request.name, fileName);
        QStringList numbers, roles{"", "", ""};
        // Starts at -1 so the first band's sample 0 passes the check below.
        int lastSample = -1;
        for (const BandSource &band : request.bands) {
            QCOMPARE(band.path, path);
            // Samples strictly increase, keeping the file's order, and stay below the band count.
            QVERIFY(band.sample > lastSample && band.sample < count); // the file's order
            lastSample = band.sample;
            // The band's number must be the order's entry at its place in the file.
            QCOMPARE(band.number, QLatin1String(proposed.front().numbers[band.sample]));
            numbers << band.number;
            if (band.role != BandRole::None)
                roles[int(band.role)] =
                    QStringLiteral("%1@%2").arg(band.number).arg(band.sample + 1);
        }
        QTEST(numbers, "numbers");
        QTEST(roles, "roles");
    }
};

QTEST_GUILESS_MAIN(TestSceneNames)
#include "tst_scenenames.moc"
