// Times an index picture chosen from the composition area's menu, as a teacher chooses it:
// from the choice to the index painted and taken by the window system, five times each
// (after "Nueva"), for NDVI, NDWI and NBR. The embedded scene, or a scene opened from
// FILE|FOLDER, once all its bands are read. The first index shown, which makes its box, is
// timed apart.
//
//   bench-index-choice [FILE|FOLDER...]     (run on an X server for "on screen")
// With BENCH_SPLIT=1 in the environment, each run also prints the time the choice itself
// took, before the picture is painted.
#include "app/ColoresRgb.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "controls/PictureBox.h"
#include "scene/BandIndices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// Notes when the index box has painted.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const bool handled = watched->event(event); // let it paint first
            painted = true;
            return handled;
        }
        return false;
    }
};

void click(QWidget &window, const char *name)
{
    auto *button = window.findChild<QAbstractButton *>(QLatin1String(name));
    if (!button)
        qFatal("no button %s", name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The choice to its picture on screen, in ms.
double timeChoice(ColoresRgb &window, PaintWatch &watch, IndexKind kind)
{
    if (window.findChild<QAbstractButton *>(QStringLiteral("BotNewSim"))->isEnabled())
        click(window, "BotNewSim");
    QTest::qWait(50);
    watch.painted = false;
    QElapsedTimer clock;
    clock.start();
    if (!window.sceneMenu().chooseIndex(kind))
        qFatal("the index could not be chosen");
    if (qEnvironmentVariableIsSet("BENCH_SPLIT"))
        std::printf("  chosen_ms %.2f\n", clock.nsecsElapsed() / 1e6);
    if (PictureBox *box = window.composition().shown().indexBox())
        box->installEventFilter(&watch); // made by the first choice; installed once
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QGuiApplication::sync(); // the window system has the frame
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList paths = app.arguments().mid(1);
    ColoresRgb window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");
    click(window, "Opt_Bot_3");
    QTest::qWait(500); // the embedded pictures decode when idle
    if (!paths.isEmpty()) {
        QSignalSpy ended(&window.sceneLoader(), &SceneLoader::loadEnded);
        QSignalSpy othersEnded(&window.sceneLoader(), &SceneLoader::otherBandsEnded);
        window.openPaths(paths);
        if (!ended.wait(600000) || !ended.first().at(0).toBool())
            qFatal("the scene was not opened");
        if (window.sceneLoader().isReadingOtherBands() && !othersEnded.wait(600000))
            qFatal("the other bands did not come");
    }
    const CompositionArea &area = window.composition();
    std::printf("scene %s grid %dx%d bands %d\n",
                area.scene() ? qPrintable(area.scene()->name) : "Olinda",
                area.scene() ? area.scene()->size().width() : 261,
                area.scene() ? area.scene()->size().height() : 263,
                area.scene() ? int(area.scene()->bands.size()) : 6);

    PaintWatch watch;
    std::printf("first_index_ms %.2f\n", timeChoice(window, watch, IndexKind::Ndvi));
    double slowest = 0;
    for (const SpectralIndex &index : spectralIndices()) {
        if (!area.shown().indexMissing(index.kind).isEmpty())
            continue;
        std::vector<double> ms;
        for (int run = 0; run < 5; ++run)
            ms.push_back(timeChoice(window, watch, index.kind));
        std::sort(ms.begin(), ms.end());
        std::printf("index %-5s median_ms %6.2f min %6.2f max %6.2f\n", index.id, ms[2], ms.front(),
                    ms.back());
        slowest = std::max(slowest, ms[2]);
    }
    std::printf("slowest_median_ms %.2f platform %s\n", slowest,
                qPrintable(QGuiApplication::platformName()));
    return 0;
}
