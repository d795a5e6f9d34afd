// Times an own scene's opening in the window, as a teacher meets it: the
// window shows the composite 543 of the embedded scene, the bands are opened
// as a drop or the command line opens them, and the clock stops once the
// composite of the new scene has been painted and the window system has
// taken it. Meanwhile a timer ticking every 2 ms records the longest time the
// event loop did not answer, and when the progress dialog showed (-1: never).
// Then three composites of the opened scene chosen one after another ("Nueva",
// the guns, "Composición RGB"), each timed from the click on "Composición RGB"
// to the composite painted and taken by the window system. Between the two,
// when the scene's other bands had all been read in the background, and the
// peak memory then.
//
//   bench-scene-open FILE|FOLDER...     (run on an X server for "on screen")
#include "app/ColoresRgb.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/SceneLoader.h"
#include "bench/ProcStatus.h"
#include "controls/PictureBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace
{

// Notes when the composite box has painted the opened scene.
class PaintWatch : public QObject
{
public:
    PaintWatch(const CompositionArea &area) : m_area(area) {}
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_area.scene()) {
            // Let the box paint first, then look.
            const bool handled = watched->event(event);
            painted = true;
            return handled;
        }
        return false;
    }

private:
    const CompositionArea &m_area;
};

void click(QWidget &window, const char *name)
{
    auto *button = window.findChild<QAbstractButton *>(QLatin1String(name));
    if (!button)
        qFatal("no button %s", name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Chooses the composite of CODE (its digits the bands on red, green and blue)
// and returns the milliseconds from the click on "Composición RGB" to the
// composite on screen.
double chooseComposite(QWidget &window, const CompositionArea &area, int code)
{
    if (window.findChild<QAbstractButton *>(QStringLiteral("BotNewSim"))->isEnabled())
        click(window, "BotNewSim");
    const int digits[3] = {code / 100, code / 10 % 10, code % 10};
    const char *guns[3] = {"OptBaRoj_%1", "OptBaVer_%1", "OptBaAzu_%1"};
    for (int g = 0; g < 3; ++g)
        click(window, qPrintable(QString::fromLatin1(guns[g]).arg(digits[g] - 3)));
    auto *composite = window.findChild<PictureBox *>(QStringLiteral("Img%1").arg(code));
    PaintWatch watch(area);
    composite->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    click(window, "BotCompSim");
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QGuiApplication::sync();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList paths = app.arguments().mid(1);
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: bench-scene-open FILE|FOLDER...\n");
        return 2;
    }
    ColoresRgb window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");
    // The composite with short-wave infrared on red, near infrared on green,
    // red on blue, on screen before the open.
    click(window, "Opt_Bot_3");
    for (const char *gun : {"OptBaRoj_2", "OptBaVer_1", "OptBaAzu_0"})
        click(window, gun);
    click(window, "BotCompSim");
    auto *composite = window.findChild<PictureBox *>(QStringLiteral("Img543"));
    QTest::qWait(500); // the embedded pictures decode when idle
    if (!composite || !composite->isVisible())
        qFatal("the composite is not shown");

    PaintWatch watch(window.composition());
    composite->installEventFilter(&watch);
    QElapsedTimer clock, sinceTick;
    qint64 longestGapNs = 0, longestGapEndNs = 0, endedNs = 0, progressShownNs = -1;
    bool ended = false, shown = false, allBands = false;
    qint64 allBandsNs = -1;
    QObject::connect(&window.sceneLoader(), &SceneLoader::loadEnded, [&](bool ok) {
        ended = true;
        shown = ok;
        endedNs = clock.nsecsElapsed();
    });
    QObject::connect(&window.sceneLoader(), &SceneLoader::otherBandsEnded, [&] {
        allBands = true;
        allBandsNs = clock.nsecsElapsed();
    });

    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(2);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (sinceTick.nsecsElapsed() > longestGapNs) {
            longestGapNs = sinceTick.nsecsElapsed();
            longestGapEndNs = clock.nsecsElapsed();
        }
        sinceTick.restart();
        const QProgressDialog *progress = window.sceneLoader().progressDialog();
        if (progressShownNs < 0 && progress && progress->isVisible())
            progressShownNs = clock.nsecsElapsed();
    });

    const double idle = probe::ownStatusMb("VmRSS");
    clock.start();
    sinceTick.start();
    ticker.start();
    window.openPaths(paths);
    while (!(ended && (!shown || watch.painted)))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QGuiApplication::sync(); // the window system has the frame
    const double seconds = clock.nsecsElapsed() / 1e9;
    ticker.stop();
    if (sinceTick.nsecsElapsed() > longestGapNs) {
        longestGapNs = sinceTick.nsecsElapsed();
        longestGapEndNs = clock.nsecsElapsed();
    }
    if (!shown) {
        std::fprintf(stderr, "the scene was not opened\n");
        return 1;
    }
    // When the longest stall ended and when the load did, to tell the reading from the showing.
    std::printf("seconds %.3f longest_stall_ms %.1f stall_ended_s %.3f load_ended_s %.3f "
                "peak_over_idle_mb %.1f progress_shown_s %.3f platform %s\n",
                seconds, longestGapNs / 1e6, longestGapEndNs / 1e9, endedNs / 1e9,
                probe::ownStatusMb("VmHWM") - idle,
                progressShownNs < 0 ? -1.0 : progressShownNs / 1e9,
                qPrintable(QGuiApplication::platformName()));
    // Then the other bands, read in the background: when the whole scene was there.
    const double lessonPeak = probe::ownStatusMb("VmHWM") - idle;
    while (window.sceneLoader().isReadingOtherBands() && !allBands)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("all_bands_s %.3f bands %d peak_all_over_idle_mb %.1f lesson_peak_mb %.1f\n",
                (allBandsNs < 0 ? endedNs : allBandsNs) / 1e9,
                int(window.composition().scene()->bands.size()), probe::ownStatusMb("VmHWM") - idle,
                lessonPeak);
    std::printf("next_composites_ms");
    for (int code : {345, 453, 534})
        std::printf(" %d %.1f", code, chooseComposite(window, window.composition(), code));
    std::printf("\n");
    return 0;
}
