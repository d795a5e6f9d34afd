// Times the spectral signature beside the probe on a 12-band scene (a Sentinel-2 L2A scene of
// surface reflectance, so the ten reference curves are drawn too, with five pinned pixels): a
// pointer move over the composite, from the move event to the chart's repaint being requested
// (the whole handler: the probe's text, the tip moved, the chart given its points), and the
// chart's repaint itself. 200 moves a run over different pixels, 5 runs; prints each run's
// median and the median of the five.
//
//   bench-signature-move [--scale=2]     (sets QT_SCALE_FACTOR before the application starts)
#include "app/ColoresRgb.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/PixelProbe.h"
#include "areas/composition/SignatureProbe.h"
#include "controls/PictureBox.h"
#include "controls/SignatureChart.h"
#include "scene/Reflectance.h"
#include "scene/Scene.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

constexpr int kGrid = 2048;

// The twelve bands of an L2A product, each holding 16-bit values that vary across the grid.
std::shared_ptr<const Scene> twelveBandScene()
{
    auto scene = std::make_shared<Scene>();
    scene->name = QStringLiteral("S2B_MSIL2A_bench");
    scene->sensor = Sensor::Sentinel2;
    scene->serial = 1;
    const char *numbers[] = {"4", "8", "11", "1", "2", "3", "5", "6", "7", "8A", "9", "12"};
    const BandRole roles[] = {BandRole::Red, BandRole::NearInfrared, BandRole::ShortWaveInfrared};
    for (int b = 0; b < 12; ++b) {
        SceneBand band;
        band.number = QLatin1String(numbers[b]);
        band.role = b < 3 ? roles[b] : BandRole::None;
        band.reflectance = sentinel2FromBaseline(u"L2A", u"0400");
        band.values = BandValues(BandValues::Type::UInt16, kGrid, kGrid);
        band.values.setNoData(std::nullopt, true);
        band.image = QImage(kGrid, kGrid, QImage::Format_Grayscale8);
        auto *values = reinterpret_cast<quint16 *>(band.values.data());
        for (int y = 0; y < kGrid; ++y) {
            uchar *grey = band.image.scanLine(y);
            for (int x = 0; x < kGrid; ++x) {
                const int v =
                    1100 + 300 * b + int(900 * std::sin(x / 97.0 + b) * std::cos(y / 61.0 - b));
                values[std::size_t(y) * kGrid + x] = quint16(v);
                grey[x] = uchar(std::clamp((v - 500) / 16, 0, 255));
            }
        }
        band.fileSize = band.readSize = QSize(kGrid, kGrid);
        scene->bands.push_back(std::move(band));
    }
    return scene;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void click(QWidget &window, const char *name)
{
    auto *button = window.findChild<QAbstractButton *>(QLatin1String(name));
    if (!button)
        qFatal("no button %s", name);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--scale=", 8) == 0)
            qputenv("QT_SCALE_FACTOR", argv[i] + 8);
    QApplication app(argc, argv);
    ColoresRgb window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");
    click(window, "Opt_Bot_3");
    // The scene is handed to the area as a load hands it over, without files to read.
    auto &area = const_cast<CompositionArea &>(window.composition());
    area.showScene(twelveBandScene());
    for (const char *name : {"OptBaRoj_1", "OptBaVer_0", "OptBaAzu_2", "BotCompSim"})
        click(window, name);
    QTest::qWait(300);
    auto *composite = window.findChild<PictureBox *>(QStringLiteral("Img435"));
    if (!composite || !composite->isVisible())
        qFatal("no composite shown");
    SignatureProbe &signatures = area.probe().signatures();
    for (int i = 0; i < SignatureProbe::kMaxPins; ++i)
        signatures.pin(QPoint(200 + 300 * i, 300 + 250 * i));

    const QRect box = composite->rect().adjusted(4, 4, -4, -4);
    auto moveTo = [&](int step) {
        const QPointF at(box.left() + (step * 37) % box.width(),
                         box.top() + (step * 53) % box.height());
        QMouseEvent move(QEvent::MouseMove, at, composite->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QElapsedTimer clock;
        clock.start();
        QApplication::sendEvent(composite, &move);
        return clock.nsecsElapsed() / 1e6;
    };
    // The moves are the program's events, not the server's pointer: left where
    // a tip can come up, that pointer would find itself over the tip, and the
    // composite would hear that the pointer left it.
    QCursor::setPos(window.mapToGlobal(QPoint(5, 5)));
    QTest::qWait(100);
    moveTo(0); // the chart is made on the first move
    QTest::qWait(100);
    SignatureChart *chart = signatures.chart();
    if (!chart || !chart->isVisible())
        qFatal("no chart shown");

    std::vector<double> moveMedians, paintMedians;
    for (int run = 0; run < 5; ++run) {
        std::vector<double> moves, paints;
        for (int step = 1; step <= 200; ++step) {
            moves.push_back(moveTo(step + 200 * run));
            QElapsedTimer clock;
            clock.start();
            chart->repaint();
            paints.push_back(clock.nsecsElapsed() / 1e6);
            QCoreApplication::processEvents();
        }
        if (!chart->isVisible())
            qFatal("the chart went while the pointer moved");
        moveMedians.push_back(median(moves));
        paintMedians.push_back(median(paints));
        std::printf("run %d move_to_request_ms %.3f repaint_ms %.3f\n", run + 1, moveMedians.back(),
                    paintMedians.back());
    }
    std::printf("bands %zu references %zu pins %zu chart %dx%d ratio %.1f platform %s\n",
                chart->live().size(), chart->references().size(), chart->pinned().size(),
                chart->width(), chart->height(), chart->devicePixelRatioF(),
                qPrintable(QGuiApplication::platformName()));
    std::printf("median_of_5 move_to_request_ms %.3f repaint_ms %.3f\n", median(moveMedians),
                median(paintMedians));
    return 0;
}
