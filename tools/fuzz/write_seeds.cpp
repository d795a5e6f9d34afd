// Writes small band files as the fuzzer's seeds: the scene tests' TIFF
// layouts with their values, a file of each other kind the readers take, and
// the products' metadata files the reflectance is read from.
#include "tests/SceneFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

using namespace fixtures;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.path());
    bool ok = true;
    for (const LayoutCase &c : kLayoutCases) {
        const QString name = QString::fromLatin1(c.samples > 1 ? "six " : "") + c.name + ".tif";
        ok = writeTiff(dir.filePath(name.toLower().replace(u' ', u'-')), c.layout(),
                       [&c](int x, int y, int band) { return c.value(x, y, band); }) &&
             ok;
    }
    TiffLayout placed;
    placed.geo = Geo{500000, 4600000, 30};
    ok = writeTiff(dir.filePath("geo.tif"), placed, pattern) && ok;
    TiffLayout overviews;
    overviews.width = 40;
    overviews.height = 32;
    overviews.tiled = true;
    overviews.overviews = {{2, pattern}, {4, pattern}};
    ok = writeTiff(dir.filePath("overviews.tif"), overviews, pattern) && ok;
    overviews.overviewsAsSubIfds = true;
    ok = writeTiff(dir.filePath("subifds.tif"), overviews, pattern) && ok;

    Jpeg2000Layout jp2;
    jp2.width = 24;
    jp2.height = 18;
    ok = writeJpeg2000(dir.filePath("uint16.jp2"), jp2, [](int x, int y, int) { return x + y; }) &&
         ok;
    jp2.codestream = true;
    jp2.isSigned = true;
    jp2.tile = 16;
    jp2.components = 3;
    ok = writeJpeg2000(dir.filePath("signed-tiled.j2k"), jp2,
                       [](int x, int y, int band) { return pattern(x, y, band) - 60; }) &&
         ok;

    QImage grey(24, 18, QImage::Format_Grayscale8);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x)
            grey.scanLine(y)[x] = uchar(pattern(x, y, 0));
    ok = grey.save(dir.filePath("grey.png")) && ok;
    ok =
        grey.convertToFormat(QImage::Format_RGB32).save(dir.filePath("grey.jpg"), "JPEG", 90) && ok;
    ok = writeBytes(dir.filePath("huge.png"), pngHeaderOnly(100000, 100000)) && ok;
    ok = writeBytes(dir.filePath("huge-tiles.tif"), hugeTiledTiff(70000, 65536)) && ok;
    ok = writeBytes(dir.filePath("level1_MTL.txt"), mtl(kLevel1Id, "30.0", Level2Group::After)) &&
         ok;
    ok = writeBytes(dir.filePath("MTD_MSIL1C.xml"), mtd("L1C", "10000", sentinel2Offsets(true))) &&
         ok;
    ok = writeBytes(dir.filePath("MTD_MSIL2A.xml"), mtd("L2A", "10000", sentinel2Offsets(false))) &&
         ok;
    if (!ok)
        std::fprintf(stderr, "some seeds could not be written\n");
    return ok ? 0 : 1;
}
