// libFuzzer target over the scene readers: each input is written out as a
// band file and opened as the three bands of a scene, so the header
// readers, the strip, tile and resolution-level readers, the same-ground
// checks and the stretch all see it. It is also the metadata of products:
// a Landsat MTL beside a band and the metadata files of Sentinel-2 L1C and
// L2A products, read as a load reads them for a band's reflectance.
#include "scene/Reflectance.h"
#include "scene/Scene.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <atomic>
#include <cstdint>
#include <unistd.h>
#include <vector>

namespace
{
QString g_paths[3];

// Where each metadata file goes, and a band it speaks for (the band files
// themselves are not read for their reflectance, only named).
struct MetadataTarget {
    QString file, band;
};
std::vector<MetadataTarget> g_metadata;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv); // image plugins are found through it
    // The JPEG plugin reports each broken input; libFuzzer's own output is what counts.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const QString base = QDir(QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath())
                             .filePath(QStringLiteral("vistral-fuzz-%1").arg(getpid()));
    QDir().mkpath(base);
    for (int i = 0; i < 3; ++i)
        g_paths[i] = QStringLiteral("%1/band%2").arg(base).arg(i);
    const QString landsat = base + QStringLiteral("/LC08_L1TP_195025_20230601_20230607_02_T1");
    g_metadata.push_back(
        {landsat + QStringLiteral("_MTL.txt"), landsat + QStringLiteral("_B4.TIF")});
    for (const char *level : {"L1C", "L2A"}) {
        const QString safe =
            QStringLiteral("%1/S2B_MSI%2_20230601T105621_N0509_R094_T31TCJ_20230601T121040.SAFE")
                .arg(base, QLatin1String(level));
        const QString images = safe + QStringLiteral("/GRANULE/L1C_T31TCJ/IMG_DATA/");
        QDir().mkpath(images);
        g_metadata.push_back({safe + QStringLiteral("/MTD_MSI%1.xml").arg(QLatin1String(level)),
                              images + QStringLiteral("T31TCJ_20230601T105621_B8A.jp2")});
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Three names of one file: the roles are distinct files to the loader,
    // and each reads the input afresh.
    QFile file(g_paths[0]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    for (int i = 1; i < 3; ++i) {
        QFile::remove(g_paths[i]);
        if (link(QFile::encodeName(g_paths[0]).constData(),
                 QFile::encodeName(g_paths[i]).constData()) != 0)
            return 0;
    }

    // As a product's metadata: a band's reflectance through the files, and
    // the readers of the text alone for other bands and baselines.
    RasterHeader header;
    header.samples = 1;
    header.type = BandValues::Type::UInt16;
    volatile double gains = 0;
    for (const MetadataTarget &target : g_metadata) {
        QFile metadataFile(target.file);
        if (!metadataFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        metadataFile.write(reinterpret_cast<const char *>(data), qint64(size));
        metadataFile.close();
        MetadataFiles metadata;
        QString refusal;
        gains =
            gains + bandReflectance(target.band, header, metadata, &refusal).gain + refusal.size();
    }
    const QByteArrayView bytes(data, qsizetype(size));
    QString why;
    for (const char *band : {"1", "10"})
        gains = gains + landsatTopOfAtmosphere(bytes, u"LC08_L1TP_195025_20230601_20230607_02_T1",
                                               QString::fromLatin1(band), &why)
                            .offset;
    for (const char *level : {"L1C", "L2A"})
        gains =
            gains +
            sentinel2FromMetadata(bytes, QString::fromLatin1(level), u"4", u"0300", &why).offset;

    const BandFileInfo info = inspectBandFile(g_paths[0]);
    SceneRequest request;
    for (int i = 0; i < 3; ++i)
        request.bands.push_back({g_paths[i], info.bands > 2 ? i : 0, QString(), BandRole(i)});
    std::atomic<bool> cancel{false};
    const SceneLoad scene = loadScene(request, cancel, {}, &openBandReader);
    if (scene) {
        // Touch what the window reads: every value and picture pixel.
        const Scene &s = *scene.scene;
        volatile double sum = 0;
        for (const SceneBand &band : s.bands)
            for (int y = 0; y < band.image.height(); ++y)
                for (int x = 0; x < band.image.width(); ++x)
                    sum = sum + band.valueAt(x, y).value_or(0) + band.image.constScanLine(y)[x];
    }
    return 0;
}
