// The picture in large, off screen: opening a view of a picture on a 2048-pixel working grid
// until its first frame is drawn, and one frame of a 1920 x 1080 view while it zooms and while
// it pans, with the nearest pixel as the view draws while it moves; also the one smooth frame it
// draws once at rest. Each benchmark runs 5 repetitions and reports their median.
//
// The device pixel ratio is the platform's: `--dpr=2` sets QT_SCALE_FACTOR=2 before the
// application starts, so a 1920 x 1080 view then covers 3840 x 2160 device pixels.

#include "areas/composition/CompositeKey.h"
#include "areas/composition/LargeView.h"
#include "controls/ZoomView.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr int kGrid = 2048;
const QSize kView(1920, 1080);

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// A scene-like picture: a smooth field with fine noise, so neither scaling nor drawing finds
// long runs of one colour.
QImage scenePicture(QImage::Format format)
{
    QImage image(kGrid, kGrid, QImage::Format_RGB32);
    unsigned noise = 12345;
    for (int y = 0; y < kGrid; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kGrid; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int n = int(noise >> 26);
            const int field = int(96 + 64 * std::sin(x / 97.0) * std::cos(y / 61.0));
            line[x] = qRgb(std::clamp(field + n, 0, 255), std::clamp(field / 2 + 2 * n, 0, 255),
                           std::clamp(255 - field + n, 0, 255));
        }
    }
    return image.convertToFormat(format);
}

// Each frame's time, and per repetition the median and the slowest frame as counters.
class Frames
{
public:
    explicit Frames(benchmark::State &state) : m_state(state) {}
    ~Frames()
    {
        if (m_samples.empty())
            return;
        std::sort(m_samples.begin(), m_samples.end());
        m_state.counters["median_ms"] = m_samples[m_samples.size() / 2];
        m_state.counters["max_ms"] = m_samples.back();
    }
    void add(Clock::duration d)
    {
        m_samples.push_back(milliseconds(d));
        m_state.SetIterationTime(std::chrono::duration<double>(d).count());
    }

private:
    benchmark::State &m_state;
    std::vector<double> m_samples;
};

// A zoom view that times its own paint events, whether they run from repaint() or from the
// event loop.
class TimedZoomView : public ZoomView
{
public:
    Clock::duration lastPaint{};
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const auto start = Clock::now();
        ZoomView::paintEvent(event);
        lastPaint = Clock::now() - start;
        ++paints;
    }
};

// A 1920 x 1080 view of the picture, shown and drawn once.
struct ShownView {
    TimedZoomView view;
    explicit ShownView(const QImage &picture)
    {
        view.resize(kView);
        view.setImage(picture);
        view.show();
        while (view.paints == 0)
            QCoreApplication::processEvents();
    }
};

void label(benchmark::State &state)
{
    state.SetLabel("device pixel ratio " + std::to_string(int(qApp->devicePixelRatio())));
}

// From making the view to its first frame drawn, as a double click opens one: the window, the
// picture taken from the composition area (a composite is RGB32 already, a band is grey and is
// converted), the first halved copies and the first frame. The view is sized as on a 1920 x
// 1080 screen (three quarters of it).
void BM_OpenLargeView(benchmark::State &state)
{
    const bool band = state.range(0) == 1;
    const QImage picture = scenePicture(band ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    Frames frames(state);
    for (auto _ : state) {
        bool painted = false;
        struct PaintWatch : QObject {
            bool *painted;
            explicit PaintWatch(bool *p) : painted(p) {}
            bool eventFilter(QObject *, QEvent *event) override
            {
                // The filter runs before the paint; the loop below returns after it.
                if (event->type() == QEvent::Paint)
                    *painted = true;
                return false;
            }
        } watch(&painted);
        const auto start = Clock::now();
        auto *view = new LargeView(
            [&] {
                LargePicture shown;
                shown.image = picture;
                shown.title = QStringLiteral("Olinda");
                return shown;
            },
            nullptr);
        view->zoomView()->installEventFilter(&watch);
        view->resize(kView * 3 / 4);
        view->show();
        while (!painted)
            QCoreApplication::processEvents();
        frames.add(Clock::now() - start);
        delete view;
        QCoreApplication::processEvents();
    }
    state.SetLabel(std::string(band ? "band (grey)" : "composite (RGB32)") +
                   ", device pixel ratio " + std::to_string(int(qApp->devicePixelRatio())));
}

// Times the frame drawn after each step of a movement; a frame drawn smoothly
// would not be one of a view that moves.
template <typename Step>
void timeFramesWhileMoving(benchmark::State &state, ShownView &shown, const Step &move)
{
    Frames frames(state);
    int step = 0;
    for (auto _ : state) {
        move(step++);
        shown.view.repaint();
        if (shown.view.drewSmoothly()) {
            state.SkipWithError("the frame was drawn smoothly, not as while moving");
            break;
        }
        frames.add(shown.view.lastPaint);
    }
    label(state);
}

// A recipe's key in the lower left corner, as a large view draws it while the area's key is
// on, and five pinned pixels numbered on the picture.
void addKeyAndPins(ZoomView &view)
{
    const CompositeKey key{QStringLiteral("Infrarrojo color (4-3-2)"),
                           QStringLiteral("vegetación: rojo · zonas urbanas: cian · agua: negro"),
                           QStringLiteral("LC08_L2SP_195025_20230601_20230607_02_T1")};
    view.setOverlay([key](QPainter &painter, const QRect &rect) {
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * 1.5);
        paintKey(painter, QRect(rect.left(), rect.top(), rect.width() / 2, rect.height()), key,
                 font);
    });
    std::vector<NumberedMark> pins;
    for (int i = 0; i < 5; ++i)
        pins.push_back({QPoint(300 + 250 * i, 400 + 120 * i), i + 1, QColor(Qt::yellow)});
    view.setNumberedMarks(pins);
}

// One frame while the wheel zooms: twelve notches in from the fitted picture, twelve out, around
// a point off the centre, so the frames cross every level of the pyramid; with the range's 1,
// a recipe's key and five pins drawn over each frame.
void BM_FrameWhileZooming(benchmark::State &state)
{
    ShownView shown(scenePicture(QImage::Format_RGB32));
    ZoomView &view = shown.view;
    if (state.range(0) == 1)
        addKeyAndPins(view);
    const QPointF at(kView.width() * 0.3, kView.height() * 0.4);
    timeFramesWhileMoving(state, shown,
                          [&](int step) { view.zoomBy(step % 24 < 12 ? 1.25 : 0.8, at); });
}

// One frame while the arrows or a drag pan: steps of 40 by 25 pixels back and forth at one
// picture pixel per device pixel (the range's 1) or four (4).
void BM_FrameWhilePanning(benchmark::State &state)
{
    ShownView shown(scenePicture(QImage::Format_RGB32));
    ZoomView &view = shown.view;
    view.actualSize();
    if (state.range(0) > 1)
        view.zoomBy(double(state.range(0)), QPointF(kView.width() / 2.0, kView.height() / 2.0));
    timeFramesWhileMoving(state, shown, [&](int step) {
        const double sign = step % 16 < 8 ? 1.0 : -1.0;
        view.panBy(QPointF(40 * sign, 25 * sign));
    });
}

// The one smooth frame a view draws once it has rested after a zoom, at zooms from the fitted
// picture to eight device pixels a picture pixel. Not a frame of the movement: it follows it.
void BM_SmoothFrameAtRest(benchmark::State &state)
{
    ShownView shown(scenePicture(QImage::Format_RGB32));
    ZoomView &view = shown.view;
    Frames frames(state);
    const QPointF at(kView.width() * 0.3, kView.height() * 0.4);
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        view.zoomBy(step % 8 < 4 ? 2.0 : 0.5, at);
        ++step;
        shown.view.repaint();
        while (!view.drewSmoothly())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.ResumeTiming();
        frames.add(shown.view.lastPaint);
    }
    label(state);
}

BENCHMARK(BM_OpenLargeView)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameWhileZooming)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(48)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameWhilePanning)
    ->Arg(1)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(48)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SmoothFrameAtRest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // --dpr=N: the device pixel ratio, set before the application reads it.
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--dpr=", 6) == 0)
            qputenv("QT_SCALE_FACTOR", QByteArray(argv[i] + 6));
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    QApplication app(restCount, rest.data());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
