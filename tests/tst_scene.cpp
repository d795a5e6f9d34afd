// Loading a scene from band files: every format and layout against the
// fixture's own pixels, the stretch, reduced images and the grid of bands of
// different pixel sizes, and each bad input with its message.
#include "SceneFixtures.h"
#include "scene/MemoryBudget.h"
#include "scene/Scene.h"
#include "scene/readers/ReaderModule.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <chrono>
#include <cmath>
#include <new>
#include <thread>
#include <utility>

using namespace fixtures;

namespace
{

// Nearest source pixel for a grid cell, by its centre.
int sourceOf(int gridIndex, int gridSize, int sourceSize)
{
    return int(std::floor((gridIndex + 0.5) * sourceSize / gridSize));
}

SceneLoad load(const SceneRequest &request)
{
    std::atomic<bool> cancel{false};
    return loadScene(request, cancel);
}

// What the memory hooks below give: the memory available, the band whose allocation fails.
qint64 availableBytes = 0;
int failingBand = -1;

RasterHeader headerOf(QSize size, BandValues::Type type)
{
    RasterHeader header;
    header.size = size;
    header.samples = 1;
    header.type = type;
    return header;
}

SceneRequest threeFiles(const QStringList &paths, const std::array<int, 3> &samples = {0, 0, 0})
{
    SceneRequest request;
    for (int i = 0; i < 3; ++i)
        request.bands.push_back({paths[i], samples[i], QString::number(i + 3), BandRole(i)});
    request.name = QStringLiteral("prueba");
    return request;
}

// Reads through the readers' own, counting the reads under way at once.
std::atomic<int> g_reading{0}, g_mostAtOnce{0}, g_reads{0};

class CountingReader : public BandReader
{
public:
    explicit CountingReader(std::unique_ptr<BandReader> reader) : m_reader(std::move(reader))
    {
        m_header = m_reader->header();
    }

    bool read(int sample, BandValues &out, const std::atomic<bool> &cancel,
              const std::function<void(double)> &progress) override
    {
        ++g_reads;
        const int now = ++g_reading;
        int most = g_mostAtOnce;
        while (now > most && !g_mostAtOnce.compare_exchange_weak(most, now)) {
        }
        // Long enough for the other reads to begin, were they let.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const bool ok = m_reader->read(sample, out, cancel, progress);
        error = m_reader->error;
        readSize = m_reader->readSize;
        --g_reading;
        return ok;
    }

private:
    std::unique_ptr<BandReader> m_reader;
};

// Takes whatever further arguments the load's opener has, for the readers' own.
template <typename... Rest>
std::unique_ptr<BandReader> openCounting(const QString &path, QString *error, Rest... rest)
{
    std::unique_ptr<BandReader> reader = openBandReader(path, error, rest...);
    return reader ? std::make_unique<CountingReader>(std::move(reader)) : nullptr;
}

} // namespace

class TestScene : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Three single-band TIFFs of one layout, one per role, values by role.
    QStringList writeThree(const QString &stem, const TiffLayout &layout, const PixelFunction &f)
    {
        QStringList paths;
        for (int role = 0; role < 3; ++role)
            paths << path(QStringLiteral("%1_%2.tif").arg(stem).arg(role));
        if (!writeBands(paths, layout, f))
            qFatal("cannot write the %s files", qPrintable(stem));
        return paths;
    }

private slots:
    // Files that several test functions read, written here so that each
    // function also passes when run alone.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const TiffLayout small;
        for (const char *name : {"good0.tif", "good1.tif", "good2.tif"})
            QVERIFY(writeTiff(path(name), small, pattern));
        QVERIFY(writeBytes(path("notes.tif"), "Bandas de la salida de campo\n"));
        TiffLayout placed = small;
        placed.geo = Geo{500000, 4600000, 30};
        QVERIFY(writeTiff(path("geo0.tif"), placed, pattern));
        placed.geo = Geo{500000 + 15, 4600000 - 15, 30}; // half a pixel: the same ground
        QVERIFY(writeTiff(path("geo1.tif"), placed, pattern));
    }

    void tiffLayouts_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("compression");
        QTest::addColumn<bool>("tiled");
        QTest::addColumn<bool>("bigTiff");
        QTest::addColumn<QString>("noData"); // the tag's text; "nan" holes are NaN, no tag

        for (const LayoutCase &c : kLayoutCases) {
            if (c.samples == 1)
                QTest::newRow(c.name)
                    << c.bits << c.format << c.compression << c.tiled << c.bigTiff << c.noData;
        }
    }

    // Small bands are read whole: every value comes back as the file holds it.
    void tiffLayouts()
    {
        QFETCH(int, bits);
        QFETCH(int, format);
        QFETCH(int, compression);
        QFETCH(bool, tiled);
        QFETCH(bool, bigTiff);
        QFETCH(QString, noData);
        const LayoutCase row{.bits = bits,
                             .format = format,
                             .compression = compression,
                             .tiled = tiled,
                             .bigTiff = bigTiff,
                             .noData = noData};
        const TiffLayout layout = row.layout();
        const bool isFloat = format == SAMPLEFORMAT_IEEEFP;
        const bool holes = !noData.isEmpty();
        const auto f = [&](int x, int y, int band) { return row.value(x, y, band); };
        const QStringList paths = writeThree(QTest::currentDataTag(), layout, f);
        const SceneLoad scene = load(threeFiles(paths));
        QVERIFY2(scene, qPrintable(scene.error.message));
        QCOMPARE(scene.scene->size(), QSize(layout.width, layout.height));
        for (int role = 0; role < 3; ++role) {
            const SceneBand &band = scene.scene->bands[role];
            QCOMPARE(band.isInteger(), !isFloat);
            QCOMPARE(band.image.format(), QImage::Format_Grayscale8);
            for (int y = 0; y < layout.height; ++y)
                for (int x = 0; x < layout.width; ++x) {
                    const auto value = band.valueAt(x, y);
                    if (holes && isHole(x, y)) {
                        QVERIFY(!value);
                        QCOMPARE(qGray(band.image.pixel(x, y)), 0);
                    } else {
                        QVERIFY(value);
                        QCOMPARE(*value, f(x, y, role));
                    }
                }
        }
    }

    // One file of six bands, interleaved or in planes: each role its own.
    void sixBands_data()
    {
        QTest::addColumn<bool>("separate");
        QTest::addColumn<bool>("tiled");
        for (const LayoutCase &c : kLayoutCases) {
            if (c.samples == 6)
                QTest::newRow(c.name) << c.separate << c.tiled;
        }
    }

    void sixBands()
    {
        QFETCH(bool, separate);
        QFETCH(bool, tiled);
        const TiffLayout layout = sixBandCase(separate, tiled).layout();
        const QString file = path(QStringLiteral("six_%1.tif").arg(QTest::currentDataTag()));
        QVERIFY(writeTiff(file, layout, pattern));
        const BandFileInfo info = inspectBandFile(file);
        QCOMPARE(info.bands, 6);
        QCOMPARE(info.size, QSize(60, 40));
        QVERIFY(info.error.isEmpty());

        const std::array<int, 3> samples = {3, 5, 0};
        const SceneLoad scene = load(threeFiles({file, file, file}, samples));
        QVERIFY2(scene, qPrintable(scene.error.message));
        for (int role = 0; role < 3; ++role)
            for (int y = 0; y < layout.height; ++y)
                for (int x = 0; x < layout.width; ++x)
                    QCOMPARE(*scene.scene->bands[role].valueAt(x, y), pattern(x, y, samples[role]));
    }

    void jpeg2000_data()
    {
        QTest::addColumn<bool>("codestream");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<int>("tile");
        QTest::newRow("JP2 unsigned") << false << false << 0;
        QTest::newRow("J2K signed tiled") << true << true << 32;
    }

    void jpeg2000()
    {
        QFETCH(bool, codestream);
        QFETCH(bool, isSigned);
        QFETCH(int, tile);
        const auto f = [&](int x, int y, int band) {
            return pattern(x, y, band) - (isSigned ? 60 : 0);
        };
        Jpeg2000Layout layout;
        layout.codestream = codestream;
        layout.isSigned = isSigned;
        layout.tile = tile;
        layout.width = 70;
        layout.height = 50;
        QStringList paths;
        for (int role = 0; role < 3; ++role)
            paths << path(QStringLiteral("j2k_%1_%2.jp2").arg(QTest::currentDataTag()).arg(role));
        QVERIFY(writeBands(paths, layout, f));
        const SceneLoad scene = load(threeFiles(paths));
        QVERIFY2(scene, qPrintable(scene.error.message));
        QCOMPARE(scene.scene->size(), QSize(70, 50));
        for (int role = 0; role < 3; ++role) {
            QVERIFY(scene.scene->bands[role].isInteger());
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 70; ++x)
                    QCOMPARE(*scene.scene->bands[role].valueAt(x, y), f(x, y, role));
        }
    }

    // Many thin rows of tiles, taken several rows at a time and sampled
    // down to the working grid (the fuzzer's slow case, in a valid file).
    void jpeg2000ThinTiles()
    {
        Jpeg2000Layout layout;
        layout.width = 24;
        layout.height = 4096;
        layout.tile = 16;
        layout.resolutions = 1;
        layout.codestream = true;
        const auto f = [](int x, int y, int band) { return (x * 3 + y + band * 7) % 4000 + 1; };
        const QStringList paths{path("thin0.j2k"), path("thin1.j2k"), path("thin2.j2k")};
        QVERIFY(writeBands(paths, layout, f));
        const SceneLoad scene = load(threeFiles(paths));
        QVERIFY2(scene, qPrintable(scene.error.message));
        QCOMPARE(scene.scene->size(), QSize(12, 2048));
        for (int role = 0; role < 3; ++role)
            for (int gy = 0; gy < 2048; ++gy)
                for (int gx = 0; gx < 12; ++gx)
                    QCOMPARE(*scene.scene->bands[role].valueAt(gx, gy),
                             double(f(sourceOf(gx, 12, 24), sourceOf(gy, 2048, 4096), role)));
    }

    // Web viewers export grey PNGs and JPEGs; a JPEG's grey may come as
    // three near-equal channels.
    void greyPictures()
    {
        QImage grey8(64, 48, QImage::Format_Grayscale8);
        QImage grey16(64, 48, QImage::Format_Grayscale16);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                grey8.scanLine(y)[x] = uchar(pattern(x, y, 0));
                reinterpret_cast<quint16 *>(grey16.scanLine(y))[x] =
                    quint16(pattern(x, y, 1) * 300);
            }
        const QString png8 = path("grey8.png"), png16 = path("grey16.png"), jpeg = path("grey.jpg");
        QVERIFY(grey8.save(png8));
        QVERIFY(grey16.save(png16));
        QVERIFY(grey8.convertToFormat(QImage::Format_RGB32).save(jpeg, "JPEG", 95));
        const SceneLoad scene = load(threeFiles({png8, png16, jpeg}));
        QVERIFY2(scene, qPrintable(scene.error.message));
        int jpegOff = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                QCOMPARE(*scene.scene->bands[0].valueAt(x, y), pattern(x, y, 0));
                QCOMPARE(*scene.scene->bands[1].valueAt(x, y), pattern(x, y, 1) * 300);
                jpegOff = std::max(jpegOff, int(std::abs(*scene.scene->bands[2].valueAt(x, y) -
                                                         pattern(x, y, 0))));
            }
        QVERIFY2(jpegOff <= 8, qPrintable(QString::number(jpegOff))); // lossy, but the same picture
    }

    // 2nd to 98th percentile of the valid pixels onto 1..255; no data at level
    // 0, which no valid value takes, and left out of the percentiles (else
    // they would be far off).
    void stretch()
    {
        TiffLayout layout;
        layout.width = 40;
        layout.height = 30;
        layout.noData = QByteArray("-9999");
        // 1000 valid values 1..1000, then 200 no-data pixels.
        const auto f = [](int x, int y, int band) -> double {
            const int i = y * 40 + x;
            if (band == 2)
                return i < 1000 ? 77 : kNoData; // constant
            return i < 1000 ? i + 1 : kNoData;
        };
        const SceneLoad scene = load(threeFiles(writeThree("stretch", layout, f)));
        QVERIFY2(scene, qPrintable(scene.error.message));
        const QImage &image = scene.scene->bands[0].image;
        const auto grey = [&](int value) {
            const int i = value - 1;
            return qGray(image.pixel(i % 40, i / 40));
        };
        // Ranks 20 and 979 of 1000 sorted values: the values 21 and 980.
        QCOMPARE(grey(1), 1);
        QCOMPARE(grey(21), 1);
        QVERIFY(grey(30) > 1);
        QVERIFY(grey(975) < 255);
        QCOMPARE(grey(980), 255);
        QCOMPARE(grey(1000), 255);
        QVERIFY(std::abs(grey(500) - (500 - 21) * 255.0 / (980 - 21)) <= 0.5);
        for (int v = 2; v <= 1000; ++v)
            QVERIFY(grey(v) >= grey(v - 1));
        for (int i = 1000; i < 1200; ++i) {
            QCOMPARE(qGray(image.pixel(i % 40, i / 40)), 0);
            QCOMPARE(qGray(scene.scene->bands[2].image.pixel(i % 40, i / 40)), 0);
        }
        QCOMPARE(qGray(scene.scene->bands[2].image.pixel(5, 5)), 128);
        QVERIFY(scene.scene->bands[0].hasNoData);
        QVERIFY(scene.scene->bands[2].hasNoData);
    }

    // In Landsat and Sentinel-2 products 0 is the fill around the scene; in
    // a file no name tells about, 0 is a value like any other.
    void zeroFill()
    {
        TiffLayout layout;
        layout.bits = 8;
        layout.format = SAMPLEFORMAT_UINT;
        const auto f = [](int x, int y, int) { return x < 5 ? 0 : pattern(x, y, 0); };
        QStringList landsat;
        for (int b = 3; b <= 5; ++b)
            landsat << path(
                QStringLiteral("LE07_L1TP_195025_20010730_20200917_02_T1_B%1.TIF").arg(b));
        QVERIFY(writeBands(landsat, layout, f));
        const SceneLoad named = load(threeFiles(landsat));
        QVERIFY2(named, qPrintable(named.error.message));
        QVERIFY(!named.scene->bands[0].valueAt(2, 2));
        QCOMPARE(*named.scene->bands[0].valueAt(7, 2), pattern(7, 2, 0));
        QVERIFY(named.scene->bands[0].hasNoData);
        QCOMPARE(qGray(named.scene->bands[0].image.pixel(2, 2)), 0);

        const SceneLoad plain = load(threeFiles(writeThree("plain", layout, f)));
        QVERIFY2(plain, qPrintable(plain.error.message));
        QCOMPARE(*plain.scene->bands[0].valueAt(2, 2), 0.0);
        // The lowest value, drawn darkest but apart from no data.
        QVERIFY(!plain.scene->bands[0].hasNoData);
        QCOMPARE(qGray(plain.scene->bands[0].image.pixel(2, 2)), 1);
    }

    // Sentinel-2's 10 m and 20 m bands, larger than the working size, land on
    // one grid of 2048; JPEG 2000 gives its first level of half size.
    void sentinel2Grid()
    {
        const QString g = path("T31TCJ_20230601T105621_");
        const auto linear = [](int x, int y, int) { return x + y + 1; };
        const auto other = [](int x, int y, int) { return (x + 2 * y) % 1000 + 1; };
        Jpeg2000Layout big;
        big.width = big.height = 4200;
        big.resolutions = 3;
        Jpeg2000Layout half = big;
        half.width = half.height = 2100;
        half.tile = 512; // read row of tiles by row of tiles
        Jpeg2000Layout tiledBig = big;
        tiledBig.tile = 1024; // a level of half size, by rows of tiles
        QVERIFY(writeJpeg2000(g + "B04_10m.jp2", tiledBig, linear));
        QVERIFY(writeJpeg2000(g + "B11_20m.jp2", half, linear));
        TiffLayout tiled;
        tiled.width = tiled.height = 4200;
        tiled.format = SAMPLEFORMAT_UINT;
        tiled.tiled = true;
        tiled.tile = 512;
        tiled.compression = COMPRESSION_ADOBE_DEFLATE;
        QVERIFY(writeTiff(g + "B08_10m.tif", tiled, other));

        const BandSearch search =
            searchBands({g + "B04_10m.jp2", g + "B08_10m.tif", g + "B11_20m.jp2"});
        QCOMPARE(search.outcome, BandSearch::Complete);
        int lastProgress = -1;
        bool monotone = true;
        std::atomic<bool> cancel{false};
        const SceneLoad scene = loadScene(search.request, cancel, [&](int percent) {
            monotone = monotone && percent >= lastProgress && percent <= 100;
            lastProgress = percent;
        });
        QVERIFY2(scene, qPrintable(scene.error.message));
        QVERIFY(monotone);
        QCOMPARE(lastProgress, 100);
        const Scene &s = *scene.scene;
        QCOMPARE(s.size(), QSize(2048, 2048));
        QCOMPARE(s.sensor, Sensor::Sentinel2);
        QCOMPARE(s.bands[1].number, QStringLiteral("8"));
        QCOMPARE(s.bands[0].readSize, QSize(2100, 2100)); // the first reduced level
        QCOMPARE(s.bands[1].readSize, QSize(4200, 4200)); // no overviews: every n-th pixel
        QCOMPARE(s.bands[2].readSize, QSize(2100, 2100));
        for (int gy = 0; gy < 2048; gy += 37)
            for (int gx = 0; gx < 2048; gx += 41) {
                const int x2 = sourceOf(gx, 2048, 2100), y2 = sourceOf(gy, 2048, 2100);
                const int x4 = sourceOf(gx, 2048, 4200), y4 = sourceOf(gy, 2048, 4200);
                QCOMPARE(*s.bands[1].valueAt(gx, gy), other(x4, y4, 0));
                QCOMPARE(*s.bands[2].valueAt(gx, gy), linear(x2, y2, 0));
                // The reversible wavelet keeps a linear ramp's even samples
                // in its half-size level, away from the far edges.
                if (gx < 2040 && gy < 2040)
                    QCOMPARE(*s.bands[0].valueAt(gx, gy), linear(2 * x2, 2 * y2, 0));
            }
    }

    // A tiled TIFF with internal overviews, after the full image in the chain
    // (as GeoTIFF writes them) or as its SubIFDs, in either order: the
    // smallest one that still covers the grid is read, and the values are
    // that image's own, which differ from the full image's.
    void overviews_data()
    {
        QTest::addColumn<bool>("subIfds");
        QTest::addColumn<bool>("smallestFirst");
        QTest::newRow("following directories") << false << false;
        QTest::newRow("SubIFDs") << true << false;
        QTest::newRow("SubIFDs, smallest first") << true << true;
    }

    void overviews()
    {
        QFETCH(bool, subIfds);
        QFETCH(bool, smallestFirst);
        TiffLayout layout;
        layout.width = 4100;
        layout.height = 3000;
        layout.bits = 8;
        layout.format = SAMPLEFORMAT_UINT;
        layout.tiled = true;
        layout.tile = 256;
        layout.compression = COMPRESSION_ADOBE_DEFLATE;
        const auto full = [](int x, int y, int) { return (x + y) % 250 + 1; };
        const auto half = [](int x, int y, int) { return (3 * x + y) % 200 + 2; };
        const auto quarter = [](int, int, int) { return 9; };
        layout.overviews = {{2, half}, {4, quarter}};
        if (smallestFirst)
            std::swap(layout.overviews[0], layout.overviews[1]);
        layout.overviewsAsSubIfds = subIfds;
        // One band written and copied for the other roles, which read alike.
        QStringList paths;
        for (int role = 0; role < 3; ++role)
            paths << path(QStringLiteral("cog_%1%2_%3.tif")
                              .arg(int(subIfds))
                              .arg(int(smallestFirst))
                              .arg(role));
        QVERIFY(writeTiff(paths[0], layout, full));
        QVERIFY(QFile::copy(paths[0], paths[1]) && QFile::copy(paths[0], paths[2]));
        const SceneLoad scene = load(threeFiles(paths));
        QVERIFY2(scene, qPrintable(scene.error.message));
        const SceneBand &band = scene.scene->bands[0];
        QCOMPARE(scene.scene->size(), QSize(2048, 1499));
        QCOMPARE(band.readSize, QSize(2050, 1500));
        QCOMPARE(band.fileSize, QSize(4100, 3000));
        int unlikeTheFullImage = 0;
        for (int gy = 0; gy < 1499; gy += 29)
            for (int gx = 0; gx < 2048; gx += 31) {
                const int x = sourceOf(gx, 2048, 2050), y = sourceOf(gy, 1499, 1500);
                QCOMPARE(*band.valueAt(gx, gy), half(x, y, 0));
                if (half(x, y, 0) != full(2 * x, 2 * y, 0))
                    ++unlikeTheFullImage;
            }
        QVERIFY(unlikeTheFullImage > 0);
    }

    void badInput_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("badRole");    // the role whose file the message names, or -1
        QTest::addColumn<QString>("clause"); // what the message must say

        TiffLayout small;
        const auto f = [](int x, int y, int band) { return pattern(x, y, band); };
        const QString good0 = path("good0.tif"), good1 = path("good1.tif"),
                      good2 = path("good2.tif");

        QTest::newRow("not an image")
            << QStringList{good0, path("notes.tif"), good2} << 1 << "no es una imagen";

        TiffLayout lzw = small;
        lzw.width = 300;
        lzw.height = 200;
        lzw.compression = COMPRESSION_LZW;
        writeTiff(path("cut.tif"), lzw, f);
        truncateFile(path("cut.tif"), 0.5);
        QTest::newRow("truncated TIFF")
            << QStringList{good0, good1, path("cut.tif")} << 2 << "truncado o dañado";

        // The directory comes first in a file rewritten this way, so the
        // header reads and the strips do not.
        TiffLayout deflate = lzw;
        deflate.compression = COMPRESSION_ADOBE_DEFLATE;
        deflate.rowsPerStrip = 20;
        writeTiff(path("garbled.tif"), deflate, f);
        {
            QFile file(path("garbled.tif"));
            if (!file.open(QIODevice::ReadWrite))
                QFAIL("cannot rewrite garbled.tif");
            QByteArray bytes = file.readAll();
            for (int i = 16; i < bytes.size() / 2; ++i)
                bytes[i] = char(i * 31);
            file.seek(0);
            file.write(bytes);
        }
        QTest::newRow("corrupt TIFF")
            << QStringList{path("garbled.tif"), good1, good2} << 0 << "truncado o dañado";

        Jpeg2000Layout j2k;
        j2k.width = 240;
        j2k.height = 160;
        writeJpeg2000(path("cut.jp2"), j2k, f);
        truncateFile(path("cut.jp2"), 0.4);
        QTest::newRow("truncated JPEG 2000")
            << QStringList{good0, path("cut.jp2"), good2} << 1 << "truncado o dañado";

        QImage colour(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                colour.setPixel(x, y, qRgb(x * 6, 120, y * 8));
        colour.save(path("colour.png"));
        colour.save(path("colour.jpg"), "JPEG", 90);
        QTest::newRow("colour PNG")
            << QStringList{path("colour.png"), good1, good2} << 0 << "en color";
        QTest::newRow("colour JPEG")
            << QStringList{good0, good1, path("colour.jpg")} << 2 << "en color";

        TiffLayout dot = small;
        dot.width = dot.height = 1;
        writeTiff(path("dot.tif"), dot, f);
        TiffLayout line = small;
        line.width = 1;
        writeTiff(path("line.tif"), line, f);
        QTest::newRow("one pixel")
            << QStringList{good0, path("dot.tif"), good2} << 1 << "mide 1 × 1 píxeles";
        QTest::newRow("one column")
            << QStringList{good0, good1, path("line.tif")} << 2 << "mide 1 × 40 píxeles";

        writeBytes(path("huge.png"), pngHeaderOnly(100000, 100000));
        writeBytes(path("huge.tif"), hugeTiledTiff(70000, 65536));
        QTest::newRow("too big PNG")
            << QStringList{path("huge.png"), good1, good2} << 0 << "decodificarla pediría";
        QTest::newRow("too big tiles")
            << QStringList{good0, path("huge.tif"), good2} << 1 << "decodificarla pediría";

        const QString l = path("LE07_L1TP_195025_20010730_20200917_02_T1_B");
        const QString later = path("LE07_L1TP_195025_20010815_20200917_02_T1_B5.TIF");
        for (const QString &p : {l + "3.TIF", l + "4.TIF", later})
            writeTiff(p, small, f);
        QTest::newRow("other date")
            << QStringList{l + "3.TIF", l + "4.TIF", later} << 2 << "es de otra escena";

        // geo0.tif and geo1.tif, from initTestCase(), lie on the same ground.
        TiffLayout placed = small;
        placed.geo = Geo{500000 + 90, 4600000, 30}; // three pixels off
        writeTiff(path("geo2.tif"), placed, f);
        QTest::newRow("other extent")
            << QStringList{path("geo0.tif"), path("geo1.tif"), path("geo2.tif")} << 2
            << "no cubre el mismo terreno";

        TiffLayout taller = small;
        taller.height = 45;
        writeTiff(path("taller.tif"), taller, f);
        QTest::newRow("other proportion")
            << QStringList{good0, path("taller.tif"), good2} << 1 << "otra proporción";

        TiffLayout empty = small;
        empty.noData = QByteArray("-9999");
        writeTiff(path("empty.tif"), empty, [](int, int, int) { return kNoData; });
        QTest::newRow("all no-data")
            << QStringList{good0, good1, path("empty.tif")} << 2 << "sin datos";

        QTest::newRow("same file twice")
            << QStringList{good0, good1, good0} << 0
            << "como banda roja y como banda del infrarrojo de onda corta";
        QTest::newRow("missing file")
            << QStringList{good0, path("gone.tif"), good2} << 1 << "no existe o no se puede leer";
        QDir().mkpath(path("folder.tif"));
        QTest::newRow("a folder as a file")
            << QStringList{good0, good1, path("folder.tif")} << 2 << "no existe o no se puede leer";
    }

    void badInput()
    {
        QFETCH(QStringList, paths);
        QFETCH(int, badRole);
        QFETCH(QString, clause);
        const SceneLoad scene = load(threeFiles(paths));
        QVERIFY(!scene);
        QVERIFY(!scene.error.cancelled);
        const QString &message = scene.error.message;
        QVERIFY2(message.contains(clause), qPrintable(message));
        QVERIFY2(message.contains("se espera"), qPrintable(message)); // says what is expected
        QVERIFY(!message.contains(u'\n'));
        if (badRole >= 0) {
            QCOMPARE(scene.error.file, paths[badRole]);
            QVERIFY2(message.startsWith(
                         QStringLiteral("«%1»: ").arg(QFileInfo(paths[badRole]).fileName())),
                     qPrintable(message));
        }
    }

    // Bands whose names tell two sensors are of two scenes, even on one
    // extent: the message names the file and both products. A file whose
    // name tells no sensor is no second sensor.
    void bandsOfTwoSensors_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("badRole");          // the role refused; -1: the scene opens
        QTest::addColumn<QStringList>("products"); // as the message names them

        QDir().mkpath(path("sensors"));
        const auto in = [this](const QString &name) { return path("sensors/" + name); };
        const QString oli = "LC09_L2SP_195025_20230601_20230603_02_T1";
        const QString web = "2023-06-01-00_00_2023-06-01-23_59_Sentinel-2_L2A_";
        const QString granule = "T31TCJ_20230601T105621";
        const QStringList files{oli + "_SR_B4.TIF",     oli + "_SR_B5.TIF",
                                oli + "_SR_B6.TIF",     web + "B04_(Raw).tiff",
                                web + "B11_(Raw).tiff", granule + "_B11_20m.tif",
                                "infrarrojo-medio.tif"};
        TiffLayout placed;
        placed.geo = Geo{500000, 4600000, 30};
        for (const QString &file : files)
            writeTiff(in(file), placed, pattern);

        const QString landsat = "Landsat OLI " + oli;
        const QString sentinel = "Sentinel-2 " + web + "*_(Raw)";
        QTest::newRow("Landsat 9, then a Sentinel-2 export")
            << QStringList{in(files[0]), in(files[1]), in(files[4])} << 2
            << QStringList{landsat, sentinel};
        QTest::newRow("a Sentinel-2 export, then Landsat 9")
            << QStringList{in(files[3]), in(files[1]), in(files[2])} << 1
            << QStringList{sentinel, landsat};
        QTest::newRow("Landsat 9, then a Sentinel-2 granule")
            << QStringList{in(files[0]), in(files[1]), in(files[5])} << 2
            << QStringList{landsat, "Sentinel-2 " + granule};
        QTest::newRow("Landsat 9 and a file named by the teacher")
            << QStringList{in(files[0]), in(files[1]), in(files[6])} << -1 << QStringList{};
    }

    void bandsOfTwoSensors()
    {
        QFETCH(QStringList, paths);
        QFETCH(int, badRole);
        QFETCH(QStringList, products);
        const SceneLoad scene = load(threeFiles(paths));
        if (badRole < 0) {
            QVERIFY2(scene, qPrintable(scene.error.message));
            return;
        }
        QVERIFY(!scene);
        QVERIFY(!scene.error.cancelled);
        const QString &message = scene.error.message;
        QCOMPARE(scene.error.file, paths[badRole]);
        QVERIFY2(
            message.startsWith(QStringLiteral("«%1»: ").arg(QFileInfo(paths[badRole]).fileName())),
            qPrintable(message));
        // The band it is compared with, and both products.
        QVERIFY2(message.contains(QStringLiteral("«%1»").arg(QFileInfo(paths[0]).fileName())),
                 qPrintable(message));
        for (const QString &product : products)
            QVERIFY2(message.contains(product), qPrintable(message));
        QVERIFY2(message.contains("se esperan tres bandas de una misma escena"),
                 qPrintable(message));
    }

    // Half a pixel of difference in the extents is the same ground; a band
    // within 1 % of the others' proportions too.
    void sameGroundTolerance()
    {
        TiffLayout wide;
        wide.width = 200;
        wide.height = 100;
        writeTiff(path("wide0.tif"), wide, pattern);
        writeTiff(path("wide2.tif"), wide, pattern);
        wide.width = 201;
        writeTiff(path("wide1.tif"), wide, pattern);
        const SceneLoad close =
            load(threeFiles({path("wide0.tif"), path("wide1.tif"), path("wide2.tif")}));
        QVERIFY2(close, qPrintable(close.error.message));
        QCOMPARE(close.scene->size(), QSize(201, 100)); // the finest band sets the grid

        TiffLayout placedLayout;
        placedLayout.geo = Geo{500000, 4600000, 30};
        writeTiff(path("geo3.tif"), placedLayout, pattern);
        const SceneLoad geo =
            load(threeFiles({path("geo0.tif"), path("geo1.tif"), path("geo3.tif")}));
        QVERIFY2(geo, qPrintable(geo.error.message));
    }

    // A request of more bands than the three roles: each band read from its
    // file, kept in the request's order with its number and role, the grid
    // from the finest of them all, and no more than three read at once.
    void manyBands()
    {
        TiffLayout fine;
        fine.width = 120;
        fine.height = 80;
        QStringList paths;
        for (int i = 0; i < 6; ++i)
            paths << path(QStringLiteral("many%1.tif").arg(i));
        QVERIFY(writeBands(paths.mid(0, 5), TiffLayout{}, pattern));
        QVERIFY(writeTiff(paths[5], fine, [](int x, int y, int) { return pattern(x, y, 5); }));
        const BandRole none = BandRole::None;
        SceneRequest request;
        request.bands = {{paths[0], 0, "1", none}, {paths[1], 0, "6", BandRole::ShortWaveInfrared},
                         {paths[5], 0, "8", none}, {paths[2], 0, "4", BandRole::Red},
                         {paths[3], 0, "7", none}, {paths[4], 0, "5", BandRole::NearInfrared}};
        const std::array<int, 6> fileOf{0, 1, 5, 2, 3, 4};
        g_reads = 0;
        g_mostAtOnce = 0;
        std::atomic<bool> cancel{false};
        int lastProgress = -1;
        bool monotone = true;
        const SceneLoad load = loadScene(
            request, cancel,
            [&](int percent) {
                monotone = monotone && percent >= lastProgress && percent <= 100;
                lastProgress = percent;
            },
            &openCounting);
        QVERIFY2(load, qPrintable(load.error.message));
        QCOMPARE(g_reads.load(), 6);
        QVERIFY2(g_mostAtOnce <= 3, qPrintable(QString::number(g_mostAtOnce)));
        QVERIFY(monotone);
        QCOMPARE(lastProgress, 100);

        const Scene &scene = *load.scene;
        QCOMPARE(scene.size(), QSize(120, 80));
        QCOMPARE(int(scene.bands.size()), 6);
        for (int i = 0; i < 6; ++i) {
            const SceneBand &band = scene.bands[i];
            QCOMPARE(band.path, request.bands[i].path);
            QCOMPARE(band.number, request.bands[i].number);
            QCOMPARE(band.role, request.bands[i].role);
            const int file = fileOf[i];
            const int scale = file == 5 ? 1 : 2; // the others sampled onto the fine grid
            for (int y = 0; y < 80; y += 3)
                for (int x = 0; x < 120; x += 5)
                    QCOMPARE(*band.valueAt(x, y), pattern(x / scale, y / scale, file));
        }
        QCOMPARE(scene.band(BandRole::Red), &scene.bands[3]);
        QCOMPARE(scene.band(BandRole::NearInfrared), &scene.bands[5]);
        QCOMPARE(scene.band(BandRole::ShortWaveInfrared), &scene.bands[1]);
        QCOMPARE(scene.band(BandRole::None), nullptr);
        const std::array<QImage, 3> images = scene.images();
        for (BandRole role : kRoles)
            QCOMPARE(images[int(role)], scene.band(role)->image);
    }

    // Each role given once, and no file and band twice whatever part the
    // bands play; a band without a file is left out.
    void extraBands_data()
    {
        QTest::addColumn<QStringList>("extraPaths");
        QTest::addColumn<QList<int>>("extraRoles");
        QTest::addColumn<QString>("clause"); // empty: the load succeeds
        QTest::addColumn<QString>("badFile");

        const QString good0 = path("good0.tif"), extra = path("extra.tif");
        writeTiff(extra, TiffLayout{}, pattern);
        const int none = int(BandRole::None);
        QTest::newRow("an extra band that is the red one")
            << QStringList{good0} << QList<int>{none} << "se ha dado dos veces, con su banda 1"
            << good0;
        QTest::newRow("two extra bands alike")
            << QStringList{extra, extra} << QList<int>{none, none}
            << "se ha dado dos veces, con su banda 1" << extra;
        QTest::newRow("a second red band") << QStringList{extra} << QList<int>{int(BandRole::Red)}
                                           << "Se ha dado más de una banda roja" << QString();
        QTest::newRow("a second short-wave infrared band")
            << QStringList{extra} << QList<int>{int(BandRole::ShortWaveInfrared)}
            << "Se ha dado más de una banda del infrarrojo de onda corta" << QString();
        QTest::newRow("an extra band without a file")
            << QStringList{QString()} << QList<int>{none} << QString() << QString();
    }

    void extraBands()
    {
        QFETCH(QStringList, extraPaths);
        QFETCH(QList<int>, extraRoles);
        QFETCH(QString, clause);
        QFETCH(QString, badFile);
        SceneRequest request =
            threeFiles({path("good0.tif"), path("good1.tif"), path("good2.tif")});
        for (int i = 0; i < extraPaths.size(); ++i)
            request.bands.push_back({extraPaths[i], 0, QString(), BandRole(extraRoles[i])});
        const SceneLoad scene = load(request);
        if (clause.isEmpty()) {
            QVERIFY2(scene, qPrintable(scene.error.message));
            QCOMPARE(int(scene.scene->bands.size()), 3);
            return;
        }
        QVERIFY(!scene);
        const QString &message = scene.error.message;
        QVERIFY2(message.contains(clause), qPrintable(message));
        QVERIFY2(message.contains("se espera"), qPrintable(message));
        QCOMPARE(scene.error.file, badFile);
    }

    // Growing, the other bands start only once the window says the lesson is on
    // screen: none is handed over before that wait returns.
    void othersWaitForTheLessonShown()
    {
        QStringList files;
        for (int b = 1; b <= 7; ++b)
            files << path(
                QStringLiteral("waits/LC08_L1TP_195025_20230601_20230607_02_T1_B%1.TIF").arg(b));
        QVERIFY(QDir().mkpath(path("waits")));
        QVERIFY(writeBands(files, TiffLayout{}, pattern));
        const BandSearch search = searchBands({path("waits")});
        QCOMPARE(search.outcome, BandSearch::Complete);

        QElapsedTimer clock;
        clock.start();
        std::atomic<bool> cancel{false};
        std::atomic<int> lessons{0}, readBeforeShown{-1};
        std::atomic<qint64> shownAt{-1};
        std::vector<qint64> readAt;
        GrowingLoad growing;
        growing.lessonRead = [&](std::shared_ptr<const Scene>) { ++lessons; };
        growing.untilLessonShown = [&] {
            readBeforeShown = int(readAt.size());
            QThread::msleep(150);
            shownAt = clock.elapsed();
        };
        growing.bandRead = [&](const SceneBand &) { readAt.push_back(clock.elapsed()); };
        const SceneLoad load =
            loadScene(search.request.compositeBands(), cancel, {}, openBandReader, growing);
        QVERIFY2(load, qPrintable(load.error.message));
        QCOMPARE(lessons.load(), 1);
        QCOMPARE(readBeforeShown.load(), 0);
        QCOMPARE(readAt.size(), std::size_t(4)); // bands 1, 2, 3 and 7
        for (const qint64 at : readAt)
            QVERIFY(at >= shownAt.load());
    }

    // A file found by the search and gone before the load.
    void vanishedFile()
    {
        const QString folder = path("vanishing");
        QDir().mkpath(folder);
        const QString stem = folder + "/LC08_L1TP_195025_20130707_20170503_01_T1_B";
        for (int b = 4; b <= 6; ++b)
            QVERIFY(writeTiff(stem + QString::number(b) + ".TIF", TiffLayout{}, pattern));
        const BandSearch search = searchBands({folder});
        QCOMPARE(search.outcome, BandSearch::Complete);
        QVERIFY(QFile::remove(stem + "5.TIF"));
        const SceneLoad scene = load(search.request);
        QVERIFY(!scene);
        QCOMPARE(scene.error.file, stem + "5.TIF");
        QVERIFY(scene.error.message.contains("no existe"));
    }

    void wrongSampleAndMissingRole()
    {
        const QString good0 = path("good0.tif");
        SceneLoad scene = load(threeFiles({good0, good0, good0}, {0, 1, 2}));
        QVERIFY(!scene);
        QVERIFY2(scene.error.message.contains("tiene 1 banda"), qPrintable(scene.error.message));
        SceneRequest request = threeFiles({good0, good0, good0});
        request.bands[1] = {};
        scene = load(request);
        QVERIFY(!scene);
        // Two bands make no composite; a lesson band missing alone is no refusal.
        QVERIFY2(scene.error.message.contains("se esperan al menos tres bandas"),
                 qPrintable(scene.error.message));
    }

    void cancelled()
    {
        std::atomic<bool> cancel{true};
        const SceneLoad scene = loadScene(
            threeFiles({path("good0.tif"), path("good1.tif"), path("good2.tif")}), cancel);
        QVERIFY(!scene);
        QVERIFY(scene.error.cancelled);
    }

    // Cancelling while the bands are being read: no scene, and no error to show.
    void cancelWhileReading()
    {
        TiffLayout layout;
        layout.width = 4000;
        layout.height = 3000;
        layout.format = SAMPLEFORMAT_UINT;
        layout.tiled = true;
        layout.tile = 256;
        layout.compression = COMPRESSION_ADOBE_DEFLATE;
        const QStringList paths =
            writeThree("cancel", layout, [](int x, int y, int band) { return (x ^ y) + band; });
        std::atomic<bool> cancel{false};
        int calls = 0;
        const SceneLoad scene = loadScene(threeFiles(paths), cancel, [&](int) {
            ++calls;
            cancel = true;
        });
        QVERIFY(calls > 0); // reading 36 megapixels takes longer than one report
        QVERIFY(!scene);
        QVERIFY(scene.error.cancelled);
    }

    // What the load weighs against: MemAvailable, which the kernel gives in kB; nothing
    // where the line is missing or not as the kernel writes it.
    void memAvailable_data()
    {
        QTest::addColumn<QByteArray>("meminfo");
        QTest::addColumn<qint64>("bytes"); // -1: none
        const QByteArray head = "MemTotal:        8048576 kB\nMemFree:          512000 kB\n";
        QTest::newRow("as the kernel writes it")
            << head + "MemAvailable:    2000000 kB\nBuffers:           10240 kB\n"
            << qint64(2000000) * 1024;
        QTest::newRow("last line, none free") << head + "MemAvailable: 0 kB" << qint64(0);
        QTest::newRow("missing, as before Linux 3.14") << head << qint64(-1);
        QTest::newRow("not a number") << head + "MemAvailable: mucha kB\n" << qint64(-1);
        QTest::newRow("another unit") << head + "MemAvailable: 2000 MB\n" << qint64(-1);
    }

    void memAvailable()
    {
        QFETCH(QByteArray, meminfo);
        QFETCH(qint64, bytes);
        QCOMPARE(parseMemAvailable(meminfo).value_or(-1), bytes);
    }

    // The weight of a load as the program counts it, against what it holds for sure and
    // what it cannot hold: the decoders at the readers' budget each where the files are
    // large, at no more than a file's image where they are small; the bands on the
    // working grid, never at the files' size; the sort of floating-point values; the copy of
    // the grid's picture each large view that will show the scene makes.
    void footprint_data()
    {
        using Type = BandValues::Type;
        QTest::addColumn<QSize>("fileSize");
        QTest::addColumn<Type>("type");
        QTest::addColumn<QSize>("grid");
        QTest::addColumn<int>("largeViews");
        QTest::addColumn<qint64>("atLeast");
        QTest::addColumn<qint64>("below");
        const qint64 mb = qint64(1) << 20;
        const qint64 landsatGrid = qint64(2011) * 2048;
        QTest::newRow("60 x 40, 16-bit") << QSize(60, 40) << Type::UInt16 << QSize(60, 40) << 0
                                         << qint64(3 * 60 * 40 * 3) << 1 * mb;
        QTest::newRow("Landsat, 16-bit")
            << QSize(7731, 7871) << Type::UInt16 << QSize(2011, 2048) << 0
            << 3 * kDecodeBudget + 3 * landsatGrid * 3 << 3 * kDecodeBudget + 100 * mb;
        QTest::newRow("Landsat, 16-bit, two large views")
            << QSize(7731, 7871) << Type::UInt16 << QSize(2011, 2048) << 2
            << 3 * kDecodeBudget + 3 * landsatGrid * 3 + 2 * landsatGrid * 4
            << 3 * kDecodeBudget + 100 * mb + 2 * landsatGrid * 6;
        QTest::newRow("Landsat, 32-bit floats")
            << QSize(7731, 7871) << Type::Float32 << QSize(2011, 2048) << 0
            << 3 * kDecodeBudget + 3 * landsatGrid * (4 + 1 + 8) << 3 * kDecodeBudget + 300 * mb;
    }

    void footprint()
    {
        QFETCH(QSize, fileSize);
        QFETCH(BandValues::Type, type);
        QFETCH(QSize, grid);
        QFETCH(int, largeViews);
        QFETCH(qint64, atLeast);
        QFETCH(qint64, below);
        const RasterHeader band = headerOf(fileSize, type);
        const qint64 bytes = loadFootprint(grid, {band, band, band}, largeViews);
        QVERIFY2(bytes >= atLeast && bytes < below, QByteArray::number(bytes).constData());
    }

    // A load is refused, before its bands are read, when it would hold more than the memory
    // available, if only by a byte; the message names the scene. It goes ahead when it fits.
    void refusedWhenMemoryIsShort_data()
    {
        QTest::addColumn<qint64>("spare"); // bytes available beyond the load's weight
        QTest::newRow("a byte short") << qint64(-1);
        QTest::newRow("just enough") << qint64(0);
    }

    void refusedWhenMemoryIsShort()
    {
        QFETCH(qint64, spare);
        const SceneRequest request =
            threeFiles({path("good0.tif"), path("good1.tif"), path("good2.tif")});
        std::vector<RasterHeader> headers;
        for (const BandSource &band : request.bands) {
            QString error;
            const auto reader = openBandReader(band.path, &error);
            QVERIFY2(reader, qPrintable(error));
            headers.push_back(reader->header());
        }
        // Small files: the working grid is their own size.
        availableBytes = loadFootprint(headers[0].size, headers) + spare;
        setAvailableMemorySource([]() -> std::optional<qint64> { return availableBytes; });
        const auto restore = qScopeGuard([] { setAvailableMemorySource(nullptr); });
        const SceneLoad scene = load(request);
        QCOMPARE(bool(scene), spare >= 0);
        if (!scene) {
            QVERIFY(!scene.error.cancelled);
            QVERIFY2(scene.error.message.startsWith("La escena prueba es demasiado grande para "
                                                    "la memoria de este ordenador: necesita "),
                     qPrintable(scene.error.message));
        }
    }

    // Memory that runs out on a band's thread all the same ends that load, not the program,
    // whichever band it is, and is told in the same words.
    void allocationFailsAtABand_data()
    {
        QTest::addColumn<int>("band");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
        QTest::newRow("third") << 2;
    }

    void allocationFailsAtABand()
    {
        QFETCH(int, band);
        failingBand = band;
        setBandAllocationHook([](int at) {
            if (at == failingBand)
                throw std::bad_alloc();
        });
        const auto restore = qScopeGuard([] { setBandAllocationHook(nullptr); });
        const SceneLoad scene =
            load(threeFiles({path("good0.tif"), path("good1.tif"), path("good2.tif")}));
        QVERIFY(!scene);
        QVERIFY(!scene.error.cancelled);
        QVERIFY2(scene.error.message.startsWith("La escena prueba es demasiado grande para la "
                                                "memoria de este ordenador: se acabó"),
                 qPrintable(scene.error.message));
    }

    void inspectBadFile()
    {
        const BandFileInfo info = inspectBandFile(path("notes.tif"));
        QCOMPARE(info.bands, 0);
        QVERIFY(info.error.startsWith("«notes.tif»: no es una imagen"));
    }

    // A module is called into only when it was built from this table's
    // layout: one with the same version number and another table is refused
    // as missing, not called with the wrong arguments.
    void modulesOfAnotherLayoutAreRefused_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("this build's") << QStringLiteral(VISTRAL_READERS_MODULE) << true;
        QTest::newRow("another table") << QStringLiteral(VISTRAL_CHANGED_TABLE_MODULE) << false;
    }

    void modulesOfAnotherLayoutAreRefused()
    {
        QFETCH(QString, module);
        QFETCH(bool, accepted);
        QString error;
        const SceneReaderFunctions *functions = loadSceneReaders(module, &error);
        QCOMPARE(functions != nullptr, accepted);
        if (accepted) {
            QString clause;
            QVERIFY(functions->openBandReader(path("good0.tif"), &clause, Opening::Whole));
        } else {
            QVERIFY2(error.startsWith("No se encuentra el módulo de lectura de bandas"),
                     qPrintable(error));
        }
    }

    // The dialog looks at a file on the window's thread: only its header is
    // read. A PNG whose header is whole and whose pixels are missing shows
    // that: its size is known at once, and only the load finds it damaged.
    void inspectReadsTheHeaderOnly()
    {
        writeBytes(path("pixelless.png"), pngHeaderOnly(60, 40));
        const BandFileInfo info = inspectBandFile(path("pixelless.png"));
        QVERIFY2(info.error.isEmpty(), qPrintable(info.error));
        QCOMPARE(info.bands, 1);
        QCOMPARE(info.size, QSize(60, 40));

        const SceneLoad scene =
            load(threeFiles({path("pixelless.png"), path("good1.tif"), path("good2.tif")}));
        QVERIFY(!scene);
        QVERIFY2(scene.error.message.startsWith("«pixelless.png»: el archivo está truncado"),
                 qPrintable(scene.error.message));
    }

    // Values made on first need: nothing made until read, made once for every
    // copy, and a maker that breaks its promise of size reads as zeros, not
    // past the end of what it made.
    void valuesOnFirstNeed()
    {
        int made = 0;
        const auto maker = [&made](QSize size) {
            return [&made, size] {
                ++made;
                BandValues values(BandValues::Type::UInt8, size.width(), size.height());
                values.data()[0] = 7;
                return values;
            };
        };
        const BandValues values =
            BandValues::onFirstNeed(BandValues::Type::UInt8, 3, 2, maker(QSize(3, 2)));
        const BandValues copy = values;
        QCOMPARE(values.width(), 3);
        QCOMPARE(values.height(), 2);
        QVERIFY(!copy.isMade());
        QCOMPARE(made, 0);
        QCOMPARE(copy.valueAt(0, 0), std::optional<double>(7));
        QCOMPARE(values.valueAt(0, 0), std::optional<double>(7));
        QVERIFY(values.isMade());
        QCOMPARE(made, 1);
        QCOMPARE(values.valueAt(3, 0), std::nullopt);

        // Written to, a copy is one of its own: the others keep what was made.
        BandValues written = values;
        written.data()[0] = 9;
        QCOMPARE(written.valueAt(0, 0), std::optional<double>(9));
        QCOMPARE(values.valueAt(0, 0), std::optional<double>(7));
        QCOMPARE(made, 1);

        const BandValues broken =
            BandValues::onFirstNeed(BandValues::Type::UInt8, 300, 200, maker(QSize(3, 2)));
        QCOMPARE(broken.valueAt(299, 199), std::optional<double>(0));
        const int columns[] = {0, 299};
        double row[2];
        broken.rowAt(199, columns, 2, row);
        QCOMPARE(row[1], 0.0);
    }
};

QTEST_GUILESS_MAIN(TestScene)
#include "tst_scene.moc"
