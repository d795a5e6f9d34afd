// Times one scene load from band files, as the program does it: the bands
// found by their names, read onto the working grid and stretched, then one
// composite made from them. Prints the time and the memory it took.
//
//   bench-scene-load FILE|FOLDER...
#include "areas/composition/SceneDrawing.h"
#include "bench/ProcStatus.h"
#include "scene/Scene.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList paths = app.arguments().mid(1);
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: bench-scene-load FILE|FOLDER...\n");
        return 2;
    }
    const double idle = probe::ownStatusMb("VmRSS");
    QElapsedTimer timer;
    timer.start();
    const BandSearch search = searchBands(paths);
    if (search.outcome != BandSearch::Complete) {
        std::fprintf(stderr, "the names do not tell the three bands\n");
        return 1;
    }
    std::atomic<bool> cancel{false};
    const SceneLoad load = loadScene(search.request.roleBandsOnly(), cancel, {}, &openBandReader);
    if (!load) {
        std::fprintf(stderr, "%s\n", qPrintable(load.error.message));
        return 1;
    }
    // The composite with short-wave infrared on red, near infrared on green,
    // red on blue, made as the window makes it.
    const Scene &scene = *load.scene;
    const QImage composite = assignedComposite(scene.images(), assignmentOfCode(543));
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("seconds %.3f peak_mb %.1f idle_mb %.1f grid %dx%d read %dx%d %dx%d %dx%d\n",
                seconds, probe::ownStatusMb("VmHWM"), idle, scene.size().width(),
                scene.size().height(), scene.bands[0].readSize.width(),
                scene.bands[0].readSize.height(), scene.bands[1].readSize.width(),
                scene.bands[1].readSize.height(), scene.bands[2].readSize.width(),
                scene.bands[2].readSize.height());
    return 0;
}
