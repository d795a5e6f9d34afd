// Pixels without data: the frame around a Landsat scene and the empty corner
// of a Sentinel-2 tile take one colour in composites and index pictures alike,
// one no key gives a cover; the key and the legend name it, and the probe
// says "sin datos" there and reads no colour.
#include "ProductFixtures.h"
#include "SceneFixtures.h"
#include "compositionsupport.h"

#include "areas/composition/CompositionArea.h"
#include "areas/composition/PixelProbe.h"
#include "areas/composition/SceneMenu.h"
#include "areas/composition/SignatureProbe.h"
#include "controls/PictureGeometry.h"
#include "controls/SignatureChart.h"
#include "scene/BandIndices.h"
#include "scene/BandRecipes.h"
#include "scene/Composite.h"
#include "scene/NoData.h"
#include "scene/Scene.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace composing;
using namespace products;

namespace
{

// The point of a picture's box where a scene pixel is drawn.
QPoint boxPointOfPixel(PictureBox *box, QPoint pixel)
{
    const QSize picture = box->picture().size();
    const QRect drawn = box->keepsProportions() ? fittedRect(box->size(), picture) : box->rect();
    return (drawn.topLeft() + boxPointOf(pixel, drawn.size(), picture)).toPoint();
}

PictureBox *shownCompositeBox(WindowFixture &f)
{
    for (const QString &name : kCompositeNames)
        if (f.get<PictureBox>(name)->isVisible())
            return f.get<PictureBox>(name);
    return nullptr;
}

bool chooseRecipe(WindowFixture &f, const QString &name)
{
    QMenu *menu = areaMenu(f);
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions())
        if (action->menu() && action->text().startsWith("Combinaciones de bandas"))
            for (QAction *entry : action->menu()->actions())
                if (entry->text().startsWith(name) && entry->isEnabled())
                    chosen = entry;
    if (chosen)
        chosen->trigger();
    closeMenus();
    return chosen != nullptr;
}

const SceneBand *bandNumbered(const Scene &scene, const QString &number)
{
    for (const SceneBand &band : scene.bands)
        if (band.number == number)
            return &band;
    return nullptr;
}

// The no-data shapes the products are written with.
enum class Fill {
    LandsatFrame,     // a frame round the ground, one band's a little wider
    SentinelTriangle, // the corner of a tile the orbit did not cover, one band's larger
};

ProductFill productFill(Fill fill, int wider)
{
    if (fill == Fill::LandsatFrame)
        return [wider](int x, int y, int band) {
            return x < 4 || y < 3 || x >= 36 || (band == wider && x < 8);
        };
    return [wider](int x, int y, int band) { return x + y < 24 || (band == wider && x + y < 30); };
}

} // namespace

Q_DECLARE_METATYPE(Fill)

class TestSceneNoData : public QObject
{
    Q_OBJECT

private slots:
    void compositeOfMarkedPictures_data();
    void compositeOfMarkedPictures();
    void productWithFill_data();
    void productWithFill();
};

void TestSceneNoData::compositeOfMarkedPictures_data()
{
    QTest::addColumn<QList<bool>>("marks"); // red, green, blue
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QRgb>("drawn");
    QTest::newRow("no gun marks: 0 is the darkest value")
        << QList<bool>{false, false, false} << QList<int>{0, 0, 0} << qRgb(0, 0, 0);
    QTest::newRow("the red band has no data there")
        << QList<bool>{true, false, false} << QList<int>{0, 50, 60} << kNoDataColour;
    QTest::newRow("the blue band alone has no data there")
        << QList<bool>{true, true, true} << QList<int>{30, 50, 0} << kNoDataColour;
    QTest::newRow("a 0 on a gun that marks nothing is a value")
        << QList<bool>{true, false, false} << QList<int>{30, 50, 0} << qRgb(30, 50, 0);
    QTest::newRow("the darkest valid levels")
        << QList<bool>{true, true, true} << QList<int>{1, 1, 1} << qRgb(1, 1, 1);
}

// A pixel is without data where any of the three bands is, and only on a gun whose picture
// marks no data: a prepared picture's 0 stays a value.
void TestSceneNoData::compositeOfMarkedPictures()
{
    QFETCH(QList<bool>, marks);
    QFETCH(QList<int>, levels);
    QFETCH(QRgb, drawn);
    std::array<QImage, 3> guns;
    for (int gun = 0; gun < 3; ++gun) {
        guns[gun] = QImage(2, 1, QImage::Format_Grayscale8);
        guns[gun].fill(200); // the other pixel has data on every gun
        guns[gun].scanLine(0)[1] = uchar(levels[gun]);
    }
    const QImage composite =
        makeComposite(guns[0], guns[1], guns[2], {}, {marks[0], marks[1], marks[2]});
    QCOMPARE(composite.pixel(1, 0), drawn);
    QCOMPARE(composite.pixel(0, 0), qRgb(200, 200, 200));
}

void TestSceneNoData::productWithFill_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QStringList>("onGuns"); // the vegetation analysis's bands
    QTest::addColumn<QPoint>("outside");     // no band has data there
    QTest::addColumn<QPoint>("edge");        // only the red gun's band lacks data there
    QTest::addColumn<QPoint>("inside");
    QTest::newRow("Landsat 8, its frame")
        << "Landsat 8" << Fill::LandsatFrame << QStringList{"6", "5", "4"} << QPoint(1, 15)
        << QPoint(6, 15) << QPoint(20, 15);
    QTest::newRow("Sentinel-2, the corner of its tile")
        << "Sentinel-2" << Fill::SentinelTriangle << QStringList{"11", "8", "4"} << QPoint(4, 4)
        << QPoint(14, 13) << QPoint(40, 40);
}

// An opened product with pixels without data: the composite draws them all, and only them,
// in the no-data colour, never black, on screen as well; the key names that colour; over them
// the probe says "sin datos" and reads no colour, and the chart leaves the missing band out;
// the index picture draws them in the same colour and its legend names it.
void TestSceneNoData::productWithFill()
{
    QFETCH(QString, kind);
    QFETCH(Fill, fill);
    QFETCH(QStringList, onGuns);
    QFETCH(QPoint, outside);
    QFETCH(QPoint, edge);
    QFETCH(QPoint, inside);
    QTemporaryDir dir;
    const int wider = onGuns[0] == "11" ? 11 : onGuns[0].toInt();
    const QString folder = writeProduct(dir.path(), kind, productFill(fill, wider));
    QVERIFY(!folder.isEmpty());
    WindowFixture f;
    f.click("Opt_Bot_3");
    QVERIFY(openWholeScene(f, folder));
    QVERIFY(chooseRecipe(f, "Análisis de la vegetación"));
    const CompositionArea &area = f.window.composition();
    QCOMPARE(area.shown().shownBands(), (BandTriple{onGuns[0], onGuns[1], onGuns[2]}));

    // Every pixel, from the files' own values: no data where any band on the guns has none.
    const std::shared_ptr<const Scene> scene = area.scene();
    std::array<const SceneBand *, 3> bands{};
    for (int gun = 0; gun < 3; ++gun) {
        bands[gun] = bandNumbered(*scene, onGuns[gun]);
        QVERIFY(bands[gun]);
    }
    const QImage composite = area.shown().shownComposite().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(composite.size(), scene->size());
    int without = 0, redAlone = 0, wrong = 0;
    for (int y = 0; y < composite.height(); ++y)
        for (int x = 0; x < composite.width(); ++x) {
            const bool red = !bands[0]->valueAt(x, y);
            const bool missing = red || !bands[1]->valueAt(x, y) || !bands[2]->valueAt(x, y);
            without += missing;
            redAlone += red && bands[1]->valueAt(x, y) && bands[2]->valueAt(x, y);
            wrong += (composite.pixel(x, y) == kNoDataColour) != missing;
        }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels wrong").arg(wrong)));
    QVERIFY(without > 0 && redAlone > 0);
    QCOMPARE(composite.pixel(edge), kNoDataColour);
    QVERIFY(composite.pixel(inside) != kNoDataColour);

    // As the box draws it: the box's own scaling, not black.
    PictureBox *box = shownCompositeBox(f);
    QVERIFY(box);
    const QImage onScreen = box->grab().toImage();
    const auto screenPixel = [&](QPoint pixel) {
        return onScreen.pixel(boxPointOfPixel(box, pixel) * onScreen.devicePixelRatio());
    };
    QCOMPARE(screenPixel(outside), kNoDataColour);
    QVERIFY(screenPixel(inside) != kNoDataColour);

    QVERIFY2(area.shown().shownKey().items.endsWith(" · sin datos: gris"),
             qPrintable(area.shown().shownKey().items));

    // The probe: the guns' values, "sin datos" and nothing read from the colour.
    for (const QPoint &pixel : {outside, edge}) {
        pointAt(box, boxPointOfPixel(box, pixel));
        const QString text = tipText(f.window);
        QVERIFY2(
            text.contains(
                QStringLiteral("Columna %1, fila %2: sin datos.").arg(pixel.x()).arg(pixel.y())),
            qPrintable(text));
        QVERIFY2(!text.contains("se ve") && !text.contains("vegetación") && !text.contains("→"),
                 qPrintable(text));
    }
    // At the edge only the red gun's band says it has none.
    QStringList lines = tipText(f.window).split('\n');
    lines.removeFirst(); // the scene's name
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].startsWith("Rojo: ") && lines[0].endsWith(" = sin datos"),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith("Verde: ") && !lines[1].contains("sin datos"),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith("Azul: ") && !lines[2].contains("sin datos"),
             qPrintable(lines[2]));
    // The edge's chart: every band with data there, the red gun's left out.
    const SignatureChart *chart = area.probe().signatures().chart();
    QVERIFY(chart);
    QStringList charted;
    for (const SignatureChart::Point &point : chart->live())
        charted << point.label;
    QVERIFY2(!charted.contains(onGuns[0]) && charted.contains(onGuns[1]) &&
                 charted.contains(onGuns[2]),
             qPrintable(charted.join(", ")));
    pointAt(box, boxPointOfPixel(box, inside));
    QVERIFY2(tipText(f.window).contains("se ve"), qPrintable(tipText(f.window)));

    // NDVI: the same colour where the red or the near-infrared band has no data.
    QVERIFY(f.window.sceneMenu().chooseIndex(IndexKind::Ndvi));
    const QImage index = area.shown().shownIndexPicture().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!index.isNull());
    const auto indexPixel = [&](QPoint pixel) {
        return index.pixel(pixel.x() * index.width() / scene->size().width(),
                           pixel.y() * index.height() / scene->size().height());
    };
    QCOMPARE(indexPixel(outside), kNoDataColour);
    QVERIFY(indexPixel(inside) != kNoDataColour);
    QVERIFY2(area.shown().shownLegend().items.endsWith(" · gris: sin datos"),
             qPrintable(area.shown().shownLegend().items));
}

QTEST_MAIN(TestSceneNoData)
#include "tst_scenenodata.moc"
