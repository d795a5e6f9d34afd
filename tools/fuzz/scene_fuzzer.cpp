// libFuzzer target over the scene readers: each input is written out as a
// band file and opened as the three bands of a scene, so the header
// readers, the strip, tile and resolution-level readers, the same-ground
// checks and the stretch all see it.
#include "scene/Scene.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <atomic>
#include <cstdint>
#include <unistd.h>

namespace
{
QString g_paths[3];
}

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

    const BandFileInfo info = inspectBandFile(g_paths[0]);
    SceneRequest request;
    for (int i = 0; i < 3; ++i)
        request.bands[i] = {g_paths[i], info.bands > 2 ? i : 0, QString()};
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
