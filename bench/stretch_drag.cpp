// A handle of "Brillo y contraste" moved on a scene of three 16-bit bands on a 2048 x 2048
// working grid, with their composite on screen, off screen: from the key that moves the red
// gun's low end to the composite and the three band boxes painted again. Alone, and with the
// three guns linked. Each benchmark runs 5 repetitions and reports their median.

#include "app/ColoresRgb.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/SceneMenu.h"
#include "areas/composition/StretchWindow.h"
#include "controls/PictureBox.h"
#include "controls/RangeHistogram.h"
#include "scene/Scene.h"
#include "scene/Stretch.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr int kGrid = 2048;

// A band like a scene's: a smooth field with fine noise, over a few thousand values.
SceneBand band(int seed, BandRole role, const QString &number)
{
    SceneBand b;
    b.values = BandValues(BandValues::Type::UInt16, kGrid, kGrid);
    unsigned noise = 12345u + unsigned(seed);
    auto *data = reinterpret_cast<quint16 *>(b.values.data());
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            noise = noise * 1103515245u + 12345u;
            const double field = std::sin(x / (90.0 + seed) + seed) * std::cos(y / 60.0);
            data[std::size_t(y) * kGrid + std::size_t(x)] =
                quint16(8000 + 3000 * field + (noise >> 22));
        }
    stretch(b.values, Reflectance{}, b.image, &b.histogram);
    b.role = role;
    b.number = number;
    return b;
}

ColoresRgb *window = nullptr;
StretchWindow *stretchWindow = nullptr;
std::vector<PictureBox *> redrawn; // the composite and the three band boxes

void setUp()
{
    window = new ColoresRgb;
    window->resize(1280, 900);
    window->show();
    (void)QTest::qWaitForWindowExposed(window);
    QTest::mouseClick(window->findChild<QWidget *>("Opt_Bot_3"), Qt::LeftButton);
    auto &area = const_cast<CompositionArea &>(window->composition());
    auto scene = std::make_shared<Scene>();
    scene->name = QStringLiteral("bench");
    scene->bands = {band(1, BandRole::Red, "3"), band(2, BandRole::NearInfrared, "4"),
                    band(3, BandRole::ShortWaveInfrared, "5")};
    area.showScene(scene, drawScene(*scene, area.drawingTargets()));
    for (const char *name : {"OptBaAzu_0", "OptBaVer_1", "OptBaRoj_2", "BotCompSim"})
        QTest::mouseClick(window->findChild<QWidget *>(name), Qt::LeftButton);
    window->sceneMenu().stretchAction()->trigger();
    stretchWindow = window->findChild<StretchWindow *>();
    for (const char *name : {"Img543", "Image3", "Image4", "Image5"})
        redrawn.push_back(window->findChild<PictureBox *>(name));
    QTest::qWait(50);
}

void moveAndPaint(benchmark::State &state, bool linked)
{
    stretchWindow->linkChoice()->setChecked(linked);
    RangeHistogram *red = stretchWindow->histograms()[0];
    std::vector<double> samples;
    int turn = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        QTest::keyClick(red, (turn++ / 4) % 2 ? Qt::Key_Left : Qt::Key_Right);
        for (PictureBox *box : redrawn)
            box->repaint();
        const auto took = Clock::now() - start;
        samples.push_back(std::chrono::duration<double, std::milli>(took).count());
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["max_ms"] = samples.back();
}

void BM_DragHandle(benchmark::State &state)
{
    moveAndPaint(state, false);
}
void BM_DragLinkedHandles(benchmark::State &state)
{
    moveAndPaint(state, true);
}

BENCHMARK(BM_DragHandle)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DragLinkedHandles)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    setUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete window;
    return 0;
}
