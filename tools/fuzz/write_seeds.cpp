// Writes the scene tests' fixtures, small ones only, as the fuzzer's seeds.
#include "tests/SceneFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cmath>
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
    const auto f = [](int x, int y, int band) -> double {
        return (x % 11 == 3 && y % 5 == 1) ? -9999 : 20 + band * 3 + (x * 7 + y * 13) % 97;
    };
    const auto fnan = [&](int x, int y, int band) {
        const double v = f(x, y, band);
        return v < 0 ? std::nan("") : v + 0.25;
    };
    bool ok = true;
    struct {
        const char *name;
        uint16_t bits, format, compression;
        bool tiled, big, separate;
        int samples;
    } tiffs[] = {
        {"int16-lzw-strips.tif", 16, SAMPLEFORMAT_INT, COMPRESSION_LZW, false, false, false, 1},
        {"int16-deflate-tiles.tif", 16, SAMPLEFORMAT_INT, COMPRESSION_ADOBE_DEFLATE, true, false,
         false, 1},
        {"uint16-zstd-big.tif", 16, SAMPLEFORMAT_UINT, COMPRESSION_ZSTD, true, true, false, 1},
        {"uint8-none.tif", 8, SAMPLEFORMAT_UINT, COMPRESSION_NONE, false, false, false, 1},
        {"float32-deflate-tiles.tif", 32, SAMPLEFORMAT_IEEEFP, COMPRESSION_ADOBE_DEFLATE, true,
         false, false, 1},
        {"float64-strips.tif", 64, SAMPLEFORMAT_IEEEFP, COMPRESSION_NONE, false, true, false, 1},
        {"six-interleaved.tif", 16, SAMPLEFORMAT_UINT, COMPRESSION_NONE, false, false, false, 6},
        {"six-planes-tiles.tif", 16, SAMPLEFORMAT_UINT, COMPRESSION_LZW, true, false, true, 6},
    };
    for (const auto &t : tiffs) {
        TiffLayout s;
        s.width = 24;
        s.height = 18;
        s.bits = t.bits;
        s.format = t.format;
        s.compression = t.compression;
        s.tiled = t.tiled;
        s.bigTiff = t.big;
        s.separate = t.separate;
        s.samples = t.samples;
        s.noData = QByteArray("-9999");
        s.geo = Geo{500000, 4600000, 30};
        ok = writeTiff(dir.filePath(t.name), s,
                       t.format == SAMPLEFORMAT_IEEEFP ? PixelFunction(fnan) : PixelFunction(f)) &&
             ok;
    }
    TiffLayout overviews;
    overviews.width = 40;
    overviews.height = 32;
    overviews.tiled = true;
    overviews.overviews = {{2, f}, {4, f}};
    ok = writeTiff(dir.filePath("overviews.tif"), overviews, f) && ok;
    overviews.overviewsAsSubIfds = true;
    ok = writeTiff(dir.filePath("subifds.tif"), overviews, f) && ok;

    Jpeg2000Layout jp2;
    jp2.width = 24;
    jp2.height = 18;
    ok = writeJpeg2000(dir.filePath("uint16.jp2"), jp2, [](int x, int y, int) { return x + y; }) &&
         ok;
    jp2.codestream = true;
    jp2.isSigned = true;
    jp2.tile = 16;
    jp2.components = 3;
    ok = writeJpeg2000(dir.filePath("signed-tiled.j2k"), jp2, f) && ok;

    QImage grey(24, 18, QImage::Format_Grayscale8);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x)
            grey.scanLine(y)[x] = uchar(std::max(0.0, f(x, y, 0)));
    ok = grey.save(dir.filePath("grey.png")) && ok;
    ok =
        grey.convertToFormat(QImage::Format_RGB32).save(dir.filePath("grey.jpg"), "JPEG", 90) && ok;
    ok = writeBytes(dir.filePath("huge.png"), pngHeaderOnly(100000, 100000)) && ok;
    ok = writeBytes(dir.filePath("huge-tiles.tif"), hugeTiledTiff(70000, 65536)) && ok;
    if (!ok)
        std::fprintf(stderr, "some seeds could not be written\n");
    return ok ? 0 : 1;
}
