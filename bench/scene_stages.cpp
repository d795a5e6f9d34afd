// Where the time goes between exec and the first band picture of a scene named on the command
// line, stage by stage, each run on its own in this process one after the other (the program
// overlaps the reading with its start-up; here each stage is timed alone):
//   start-up   QApplication, the window built, shown and first painted
//   module     the readers' module and the libraries it brings, loaded
//   search     the band files found by their names
//   read       the three lesson bands read onto the working grid and stretched (the load)
//   stretch    of which the stretch alone, the three bands stretched again from their values
//   scaling    the bands scaled for the boxes and the composite on screen made (drawScene)
//   paint      the scene given to the area, the window painted and the X server synced
//
//   bench-scene-stages FOLDER|FILE...      (run on an X server for "on screen")
#include "app/ColoresRgb.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/SceneDrawing.h"
#include "scene/Scene.h"
#include "scene/Stretch.h"
#include "scene/readers/ReaderModule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

namespace
{
QElapsedTimer clock_;
double lastMs = 0;

double stage(const char *name)
{
    const double now = clock_.nsecsElapsed() / 1e6;
    const double took = now - lastMs;
    std::printf("%-9s %8.2f ms\n", name, took);
    lastMs = now;
    return took;
}
} // namespace

int main(int argc, char **argv)
{
    clock_.start();
    QApplication app(argc, argv);
    const QStringList paths = app.arguments().mid(1);
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: bench-scene-stages FOLDER|FILE...\n");
        return 2;
    }
    ColoresRgb window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");
    window.findChild<QAbstractButton *>(QStringLiteral("Opt_Bot_3"))->click();
    window.repaint();
    QGuiApplication::sync();
    stage("start-up");

    QString error;
    const SceneReaderFunctions *readers = sceneReaders(&error);
    if (!readers)
        qFatal("%s", qPrintable(error));
    stage("module");

    const BandSearch search = searchBands(paths);
    if (search.outcome != BandSearch::Complete)
        qFatal("the names do not tell the three bands");
    stage("search");

    std::atomic<bool> cancel{false};
    const SceneLoad load =
        loadScene(search.request.roleBandsOnly(), cancel, {}, readers->openBandReader);
    if (!load)
        qFatal("%s", qPrintable(load.error.message));
    stage("read");

    for (const SceneBand &band : load.scene->bands) {
        QImage again;
        stretch(band.values, band.reflectance, again);
    }
    const double again = stage("stretch");

    SceneDrawing drawing = drawScene(*load.scene, window.composition().drawingTargets());
    stage("scaling");

    // The loader's last step, done here on the window's thread as the loader does it.
    const_cast<CompositionArea &>(window.composition()).showScene(load.scene, std::move(drawing));
    window.repaint();
    QGuiApplication::sync();
    stage("paint");
    std::printf("%-9s %8.2f ms (the read includes the stretch, counted once)\n", "total",
                lastMs - again);
    return 0;
}
