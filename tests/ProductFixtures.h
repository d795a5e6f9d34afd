#pragma once

// Products as a teacher downloads them, written small for a test, and opened
// in the window as a teacher opens a folder.
#include "SceneFixtures.h"
#include "testsupport.h"

#include "app/ColoresRgb.h"
#include "areas/composition/SceneLoader.h"

#include <QDir>
#include <QSignalSpy>
#include <functional>
#include <span>

namespace products
{

// Band values of a product's band: each band its own pattern, so a composite's channel
// matches one band only.
inline double productValue(int x, int y, int band)
{
    return 900 + 211 * band + 13 * x + 7 * y + (x * (band + 3) + y * (11 - band)) % 41 * 23;
}

// Where `fill` says so, a band holds 0 at a pixel of the finest grid: the fill these products
// put around their ground, which marks no data.
using ProductFill = std::function<bool(int x, int y, int band)>;

// A product folder of `kind` under `root`, as downloaded, with every band of the sensor
// (those no composite uses as well); returns the folder to open.
inline QString writeProduct(const QString &root, const QString &kind, const ProductFill &fill = {})
{
    const auto valueOf = [&fill](int x, int y, int band) {
        return fill && fill(x, y, band) ? 0.0 : productValue(x, y, band);
    };
    fixtures::TiffLayout tiff;
    tiff.width = 40;
    tiff.height = 30;
    tiff.format = SAMPLEFORMAT_UINT;
    const auto writeTiffBand = [&](const QString &path, int band, int scale) {
        fixtures::TiffLayout layout = tiff;
        layout.width *= scale;
        layout.height *= scale;
        return fixtures::writeTiff(path, layout, [band, scale, &valueOf](int x, int y, int) {
            return valueOf(x / scale, y / scale, band);
        });
    };
    if (kind == "Landsat 8") { // level 1: panchromatic 8 at 15 m, cirrus 9, thermal 10 and 11
        const QString folder = root + "/LC08_L1TP_214065_20230601_20230610_02_T1";
        QDir().mkpath(folder);
        for (int band = 1; band <= 11; ++band)
            if (!writeTiffBand(QStringLiteral("%1/LC08_L1TP_214065_20230601_20230610_02_T1_B%2.TIF")
                                   .arg(folder)
                                   .arg(band),
                               band, band == 8 ? 2 : 1))
                return {};
        return folder;
    }
    if (kind == "Landsat 5") { // 6 is thermal
        const QString folder = root + "/LT05_L1TP_214065_19900726_20200915_02_T1";
        QDir().mkpath(folder);
        for (int band = 1; band <= 7; ++band)
            if (!writeTiffBand(QStringLiteral("%1/LT05_L1TP_214065_19900726_20200915_02_T1_B%2.TIF")
                                   .arg(folder)
                                   .arg(band),
                               band, 1))
                return {};
        return folder;
    }
    // Sentinel-2 level 2A: twelve bands at 10, 20 and 60 m, as their resolution folders hold
    // them, plus a coarser copy of some and the scene classification.
    const QString safe =
        root + "/S2A_MSIL2A_20230601T105621_N0509_R094_T31TCJ_20230601T140000.SAFE";
    const QString img = safe + "/GRANULE/L2A_T31TCJ_A041000_20230601T105621/IMG_DATA/";
    const QString granule = "T31TCJ_20230601T105621_";
    struct File {
        const char *band;
        int metres;
    };
    const File files[] = {{"B02", 10}, {"B03", 10}, {"B04", 10}, {"B08", 10}, {"B05", 20},
                          {"B06", 20}, {"B07", 20}, {"B8A", 20}, {"B11", 20}, {"B12", 20},
                          {"B04", 20}, {"SCL", 20}, {"B01", 60}, {"B09", 60}, {"B11", 60}};
    // A product's 20 m folder alone, as L2A gives it: no B08, B02 to B04 at 20 m.
    const File at20m[] = {{"B02", 20}, {"B03", 20}, {"B04", 20}, {"B05", 20}, {"B06", 20},
                          {"B07", 20}, {"B8A", 20}, {"B11", 20}, {"B12", 20}};
    // Its 60 m folder alone: every band but B08 and B10, all at 60 m.
    const File at60m[] = {{"B01", 60}, {"B02", 60}, {"B03", 60}, {"B04", 60},
                          {"B05", 60}, {"B06", 60}, {"B07", 60}, {"B8A", 60},
                          {"B09", 60}, {"B11", 60}, {"B12", 60}};
    // Its 10 m folder alone, as a browser's download of the four 10 m bands: no SWIR.
    const File at10m[] = {{"B02", 10}, {"B03", 10}, {"B04", 10}, {"B08", 10}};
    const bool only10m = kind == "Sentinel-2, 10 m";
    const bool only20m = kind == "Sentinel-2, 20 m";
    const bool only60m = kind == "Sentinel-2, 60 m";
    for (const File &file : only10m   ? std::span<const File>(at10m)
                            : only20m ? std::span<const File>(at20m)
                            : only60m ? std::span<const File>(at60m)
                                      : std::span<const File>(files)) {
        const QString folder = img + QStringLiteral("R%1m/").arg(file.metres);
        QDir().mkpath(folder);
        const QString band = QString::fromLatin1(file.band);
        const int index = band == "B8A" ? 13 : band.mid(1).toInt();
        const int step = file.metres / 10; // 60 x 60 pixels at 10 m
        fixtures::Jpeg2000Layout layout;
        layout.width = layout.height = 60 / step;
        layout.resolutions = 2;
        if (!fixtures::writeJpeg2000(
                QStringLiteral("%1%2%3_%4m.jp2").arg(folder, granule, band).arg(file.metres),
                layout, [index, step, &valueOf](int x, int y, int) {
                    // The coarse bands hold what the fine grid shows at their pixel's corner.
                    return valueOf(x * step, y * step, index);
                }))
            return {};
    }
    return only10m ? img + "R10m" : only20m ? img + "R20m" : only60m ? img + "R60m" : safe;
}

// Opens a product's folder and waits until every band is read; false where it does not open.
inline bool openWholeScene(WindowFixture &f, const QString &folder)
{
    SceneLoader &loader = f.window.sceneLoader();
    QSignalSpy ended(&loader, &SceneLoader::loadEnded);
    QSignalSpy othersEnded(&loader, &SceneLoader::otherBandsEnded);
    f.window.openPaths({folder});
    return ended.wait(20000) && ended.first().at(0).toBool() &&
           (othersEnded.size() == 1 || othersEnded.wait(20000));
}

} // namespace products
