// In-process costs of the window: building it, decoding and scaling the nine scene pictures, and
// every handler from a real button click (or a bar's value change) until it returns. Each
// handler benchmark puts the window in a state where the button is enabled, untimed, then times
// the click alone; the per-click median and 90th percentile are reported as counters.

#include "app/ColoresRgb.h"
#include "controls/ChangeScrollBar.h"
#include "controls/PictureBox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// Records each iteration's time, reports it to the library (manual time) and, at the end, the
// median and 90th percentile as counters.
class Timings
{
public:
    explicit Timings(benchmark::State &state) : m_state(state) { m_samples.reserve(4096); }
    ~Timings()
    {
        if (m_samples.empty())
            return;
        std::sort(m_samples.begin(), m_samples.end());
        m_state.counters["median_us"] = m_samples[m_samples.size() / 2];
        m_state.counters["p90_us"] = m_samples[m_samples.size() * 9 / 10];
    }
    // Kept out of line so a profiler can collect exactly the timed region
    // (valgrind --tool=callgrind --toggle-collect='*Timings::time*').
    template <typename Fn> [[gnu::noinline]] void time(Fn &&fn)
    {
        const auto start = Clock::now();
        fn();
        const auto elapsed = Clock::now() - start;
        m_samples.push_back(microseconds(elapsed));
        m_state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }

private:
    benchmark::State &m_state;
    std::vector<double> m_samples;
};

// Lets the window paint what the last handler changed, so each click starts from a settled,
// drawn window as the student's would.
void settle()
{
    QCoreApplication::processEvents();
}

struct Window {
    ColoresRgb window;

    Window()
    {
        window.show();
        while (!window.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        settle();
    }

    QAbstractButton *button(const char *name)
    {
        auto *b = window.findChild<QAbstractButton *>(QString::fromLatin1(name));
        if (!b)
            qFatal("no button named %s", name);
        return b;
    }

    // An untimed click that must take effect.
    void press(const char *name)
    {
        QAbstractButton *b = button(name);
        if (!b->isEnabled())
            qFatal("%s is disabled during set-up", name);
        b->click();
    }
};

// Times a click on `target` after `setup` brought the window to a state where it applies.
void benchmarkClick(benchmark::State &state, const std::function<void(Window &)> &setup,
                    const char *target)
{
    Window w;
    QAbstractButton *button = w.button(target);
    Timings timings(state);
    for (auto _ : state) {
        setup(w);
        settle();
        if (!button->isEnabled()) {
            state.SkipWithError("the button is disabled after set-up");
            break;
        }
        timings.time([&] { button->click(); });
    }
}

// Clicks names[k] after names[k + 1] (wrapping), so that the target is enabled, or, for the
// area selector, left from another area each time.
template <std::size_t N>
void benchmarkClickAfterNext(benchmark::State &state, const char *const (&names)[N])
{
    const auto k = std::size_t(state.range(0));
    benchmarkClick(
        state, [&names, k](Window &w) { w.press(names[(k + 1) % N]); }, names[k]);
}

// --- building the window

void BM_BuildWindow(benchmark::State &state)
{
    Timings timings(state);
    for (auto _ : state) {
        std::unique_ptr<ColoresRgb> window;
        timings.time([&] { window = std::make_unique<ColoresRgb>(); });
        window.reset();
    }
}
BENCHMARK(BM_BuildWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// Built, shown and drawn once: what stands between the program's start and its first frame,
// apart from starting Qt itself.
void BM_BuildShowAndPaintWindow(benchmark::State &state)
{
    Timings timings(state);
    for (auto _ : state) {
        std::unique_ptr<ColoresRgb> window;
        timings.time([&] {
            window = std::make_unique<ColoresRgb>();
            window->show();
            while (!window->windowHandle()->isExposed())
                QCoreApplication::processEvents();
            settle(); // the first paint
        });
        window.reset();
        settle();
    }
}
BENCHMARK(BM_BuildShowAndPaintWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

// --- the nine pictures

struct Picture {
    const char *source;
    int size; // the box, square
};

const Picture kPictures[] = {
    {":/scene/band3.jpg", 81},         {":/scene/band4.jpg", 81},
    {":/scene/band5.jpg", 81},         {":/scene/composite345.jpg", 249},
    {":/scene/composite354.jpg", 249}, {":/scene/composite435.jpg", 249},
    {":/scene/composite453.jpg", 249}, {":/scene/composite534.jpg", 249},
    {":/scene/composite543.jpg", 249},
};

// All nine, each through a fresh image box as the window has them: decoded on first use and
// drawn scaled to its box.
void BM_NinePicturesDecodeAndDraw(benchmark::State &state)
{
    // The boxes sit in a container, as in the window: a box of its own would be a top-level
    // window, and grabbing it would add a window's set-up to the figure.
    QWidget container;
    container.resize(714, 596);
    Timings timings(state);
    for (auto _ : state) {
        std::vector<std::unique_ptr<PictureBox>> boxes;
        for (const Picture &p : kPictures) {
            auto box = std::make_unique<PictureBox>(&container);
            box->setSource(QString::fromLatin1(p.source));
            box->resize(p.size, p.size);
            boxes.push_back(std::move(box));
        }
        timings.time([&] {
            for (auto &box : boxes) {
                if (box->picture().isNull())
                    qFatal("a picture did not decode");
                benchmark::DoNotOptimize(box->grab());
            }
        });
    }
}
BENCHMARK(BM_NinePicturesDecodeAndDraw)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// The two parts of one picture's cost, for each picture size.
void BM_PictureDecode(benchmark::State &state)
{
    const Picture &p = kPictures[state.range(0)];
    Timings timings(state);
    for (auto _ : state)
        timings.time([&] { benchmark::DoNotOptimize(QImage(QString::fromLatin1(p.source))); });
}
BENCHMARK(BM_PictureDecode)->UseManualTime()->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(3);

void BM_PictureScale(benchmark::State &state)
{
    const Picture &p = kPictures[state.range(0)];
    const QImage image(QString::fromLatin1(p.source));
    Timings timings(state);
    for (auto _ : state)
        timings.time([&] {
            benchmark::DoNotOptimize(QPixmap::fromImage(
                image.scaled(p.size, p.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        });
}
BENCHMARK(BM_PictureScale)->UseManualTime()->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(3);

// --- handlers

const char *const kPrimaries[3] = {"Boton_Rojo", "Boton_Verde", "Boton_Azul"};

void BM_Primary(benchmark::State &state)
{
    benchmarkClickAfterNext(state, kPrimaries);
}
BENCHMARK(BM_Primary)->UseManualTime()->Unit(benchmark::kMicrosecond)->DenseRange(0, 2);

void BM_Complementario(benchmark::State &state)
{
    int turn = 0;
    benchmarkClick(
        state, [&turn](Window &w) { w.press(kPrimaries[turn++ % 3]); }, "Bot_complem");
}
BENCHMARK(BM_Complementario)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Borrar(benchmark::State &state)
{
    int turn = 0;
    benchmarkClick(
        state, [&turn](Window &w) { w.press(kPrimaries[turn++ % 3]); }, "Boton_Borrar");
}
BENCHMARK(BM_Borrar)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A bar's value set from code raises Change like a student's move.
void BM_BarChange(benchmark::State &state)
{
    Window w;
    w.press("Opt_Bot_1");
    settle();
    auto *bar = w.window.findChild<ChangeScrollBar *>(QStringLiteral("HSColor_1"));
    Timings timings(state);
    int turn = 0;
    for (auto _ : state) {
        const int value = (turn++ % 2) ? 200 : 100;
        timings.time([&] { bar->setValue(value); });
        settle();
    }
}
BENCHMARK(BM_BarChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Set-up for the game's buttons: the game is entered on the first click only (entering again
// would clear what a round leaves), then `round` runs before every click.
std::function<void(Window &)> inGame(std::function<void(Window &)> round = {})
{
    return [entered = false, round](Window &w) mutable {
        if (!entered)
            w.press("Opt_Bot_2");
        entered = true;
        if (round)
            round(w);
    };
}

void BM_ObtenerUnColor(benchmark::State &state)
{
    benchmarkClick(state, inGame(), "Bot_Ap_Col"); // a drawn colour can be drawn again
}
BENCHMARK(BM_ObtenerUnColor)->UseManualTime()->Unit(benchmark::kMicrosecond);

const char *const kAnswers[4] = {"BotColJuegRoj", "BotColJuegVer", "BotColJuegAzu",
                                 "BotColJuegNin"};

void BM_Answer(benchmark::State &state)
{
    benchmarkClick(state, inGame([](Window &w) {
                       if (w.button("Bot_Vol_Jugar")->isEnabled())
                           w.press("Bot_Vol_Jugar");
                       w.press("Bot_Ap_Col");
                   }),
                   kAnswers[state.range(0)]);
}
BENCHMARK(BM_Answer)->UseManualTime()->Unit(benchmark::kMicrosecond)->DenseRange(0, 3);

void BM_VolverAJugar(benchmark::State &state)
{
    benchmarkClick(state, inGame([](Window &w) {
                       w.press("Bot_Ap_Col");
                       w.press("BotColJuegAzu");
                   }),
                   "Bot_Vol_Jugar");
}
BENCHMARK(BM_VolverAJugar)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Gun choices: the first of an assignment, and the third, which completes it.
void BM_GunFirstChoice(benchmark::State &state)
{
    benchmarkClick(
        state, [](Window &w) { w.press("Opt_Bot_3"); }, "OptBaRoj_0");
}
BENCHMARK(BM_GunFirstChoice)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GunCompletingChoice(benchmark::State &state)
{
    benchmarkClick(
        state,
        [](Window &w) {
            w.press("Opt_Bot_3");
            w.press("OptBaRoj_0");
            w.press("OptBaVer_1");
        },
        "OptBaAzu_2");
}
BENCHMARK(BM_GunCompletingChoice)->UseManualTime()->Unit(benchmark::kMicrosecond);

void assignAll(Window &w)
{
    w.press("Opt_Bot_3");
    w.press("OptBaAzu_0");
    w.press("OptBaVer_1");
    w.press("OptBaRoj_2");
}

void BM_ComposicionRGB(benchmark::State &state)
{
    benchmarkClick(state, assignAll, "BotCompSim");
}
BENCHMARK(BM_ComposicionRGB)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Nueva(benchmark::State &state)
{
    benchmarkClick(
        state,
        [](Window &w) {
            assignAll(w);
            w.press("BotCompSim");
        },
        "BotNewSim");
}
BENCHMARK(BM_Nueva)->UseManualTime()->Unit(benchmark::kMicrosecond);

const char *const kSelectors[4] = {"Opt_Bot_0", "Opt_Bot_1", "Opt_Bot_2", "Opt_Bot_3"};

void BM_AreaSelection(benchmark::State &state)
{
    benchmarkClickAfterNext(state, kSelectors);
}
BENCHMARK(BM_AreaSelection)->UseManualTime()->Unit(benchmark::kMicrosecond)->DenseRange(0, 3);

// What the student waits for after "Composición RGB" the first time: the click and the drawing
// of the composite, decoded and scaled on that first paint.
void BM_ComposicionRGBFirstShown(benchmark::State &state)
{
    Timings timings(state);
    for (auto _ : state) {
        Window w;
        assignAll(w);
        settle();
        QAbstractButton *button = w.button("BotCompSim");
        auto *picture = w.window.findChild<PictureBox *>(QStringLiteral("Img543"));
        timings.time([&] {
            button->click();
            settle(); // the update request: the composite's first paint
        });
        if (!picture->isVisible() || picture->picture().isNull())
            qFatal("the composite was not shown");
    }
}
BENCHMARK(BM_ComposicionRGBFirstShown)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);

// One pointer move over the shown composite, from the event to its return: the box maps the
// point to the scene, the probe reads the three values, writes the tooltip and asks the three
// band pictures to repaint their crosses. Moves alternate between two points, so each one
// changes the text and the marks; the repaints run, untimed, between moves.
void benchmarkPointerMove(benchmark::State &state)
{
    Window w;
    assignAll(w);
    w.press("BotCompSim");
    settle();
    auto *composite = w.window.findChild<PictureBox *>(QStringLiteral("Img543"));
    if (!composite->isDecoded())
        qFatal("the composite was not drawn");
    const QPointF points[2] = {{60, 50}, {180, 190}};
    auto moveTo = [composite](QPointF point) {
        QMouseEvent move(QEvent::MouseMove, point, composite->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(composite, &move);
    };
    moveTo(points[1]); // the tooltip is up before the first timed move
    settle();
    Timings timings(state);
    int next = 0;
    for (auto _ : state) {
        const QPointF point = points[next];
        next = 1 - next;
        timings.time([&] { moveTo(point); });
        settle();
    }
}

void BM_PointerMoveOverComposite(benchmark::State &state)
{
    benchmarkPointerMove(state);
}
BENCHMARK(BM_PointerMoveOverComposite)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same with a screen reader listening on the accessibility bus: every move also reaches the
// toolkit's accessibility bridge and holds back the tooltip's spoken name. bench/run.sh runs it
// on Xvfb with a session bus, the accessibility bus and a listener of its own.
void BM_PointerMoveWithScreenReader(benchmark::State &state)
{
    // The toolkit turns its accessibility on once the bus says a reader runs.
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!QAccessible::isActive()) {
        state.SkipWithError("no screen reader listening (bench/run.sh starts one on Xvfb)");
        return;
    }
    benchmarkPointerMove(state);
}
BENCHMARK(BM_PointerMoveWithScreenReader)->UseManualTime()->Unit(benchmark::kMicrosecond);

// --- summary against the goals

class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    SummaryReporter() : ConsoleReporter(OO_Tabular) {} // plain text: run.sh files it

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const auto median = run.counters.find("median_us");
            if (median != run.counters.end())
                m_medians[run.benchmark_name()] = median->second.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n== in-process summary (medians) ==\n");
        auto find = [this](const char *prefix) -> const std::pair<const std::string, double> * {
            for (const auto &entry : m_medians)
                if (entry.first.rfind(prefix, 0) == 0)
                    return &entry;
            return nullptr;
        };
        if (const auto *nine = find("BM_NinePicturesDecodeAndDraw"))
            std::printf("%-44s %9.3f ms  goal <= 5 ms: %s\n", "nine pictures, decoded and drawn",
                        nine->second / 1000, nine->second <= 5000 ? "met" : "MISSED");
        // The handlers: every click benchmark.
        const char *const handlers[] = {
            "BM_Primary",         "BM_Complementario", "BM_Borrar",
            "BM_BarChange",       "BM_ObtenerUnColor", "BM_Answer",
            "BM_VolverAJugar",    "BM_GunFirstChoice", "BM_GunCompletingChoice",
            "BM_ComposicionRGB/", "BM_Nueva",          "BM_AreaSelection"};
        double worst = 0;
        int missed = 0;
        for (const auto &[name, us] : m_medians) {
            for (const char *prefix : handlers) {
                if (name.rfind(prefix, 0) != 0)
                    continue;
                worst = std::max(worst, us);
                if (us > 50) {
                    ++missed;
                    std::printf("%-44s %9.3f us  goal <= 50 us: MISSED\n", name.c_str(), us);
                }
            }
        }
        std::printf("%-44s %9.3f us  goal <= 50 us: %s\n", "slowest handler", worst,
                    missed ? "MISSED" : "met");
        if (const auto *move = find("BM_PointerMoveOverComposite"))
            std::printf("%-44s %9.3f us  goal <= 100 us: %s\n", "pointer move over the composite",
                        move->second, move->second <= 100 ? "met" : "MISSED");
        if (const auto *move = find("BM_PointerMoveWithScreenReader"))
            std::printf("%-44s %9.3f us  goal <= 1000 us: %s\n",
                        "pointer move, screen reader listening", move->second,
                        move->second <= 1000 ? "met" : "MISSED");
        if (const auto *first = find("BM_ComposicionRGBFirstShown"))
            std::printf("%-44s %9.3f us  goal <= one frame (16667 us): %s\n",
                        "Composicion RGB, first time shown", first->second,
                        first->second <= 16667 ? "met" : "MISSED");
        if (const auto *build = find("BM_BuildWindow"))
            std::printf("%-44s %9.3f ms\n", "build window", build->second / 1000);
        if (const auto *shown = find("BM_BuildShowAndPaintWindow"))
            std::printf("%-44s %9.3f ms\n", "build, show and paint window", shown->second / 1000);
        std::printf("== end of in-process summary ==\n");
    }

private:
    std::map<std::string, double> m_medians;
};

} // namespace

int main(int argc, char **argv)
{
    // In-process figures are taken off screen; the start-up probe measures a real X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
