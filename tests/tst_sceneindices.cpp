// Index pictures in the composition area: NDVI, NDWI and NBR chosen from the area's menu on
// the embedded scene and on opened scenes, shown as a composite is and ended by "Nueva", the
// value under the pointer, an index whose bands the scene lacks, reflectance against the file's
// values, and the picture saved and copied with its legend.
#include "SceneFixtures.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/IndexLegend.h"
#include "areas/composition/LargeView.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "compositionsupport.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"
#include "controls/ZoomView.h"
#include "scene/Scene.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace composing;

Q_DECLARE_METATYPE(IndexKind)

namespace
{

// The entries of the area's "Índices" submenu: text and whether enabled.
QList<std::pair<QString, bool>> indexEntries(WindowFixture &f)
{
    QList<std::pair<QString, bool>> entries;
    QMenu *menu = areaMenu(f);
    for (QAction *action : menu->actions())
        if (action->menu() && action->text() == QStringLiteral("Índices"))
            for (QAction *entry : action->menu()->actions())
                entries.append({entry->text(), entry->isEnabled()});
    closeMenus();
    return entries;
}

// Chooses an index from the area's menu, as a click on its entry would.
bool chooseFromMenu(WindowFixture &f, const QString &name)
{
    QMenu *menu = areaMenu(f);
    bool chosen = false;
    for (QAction *action : menu->actions())
        if (action->menu() && action->text() == QStringLiteral("Índices"))
            for (QAction *entry : action->menu()->actions())
                if (entry->text().startsWith(name) && entry->isEnabled()) {
                    entry->trigger();
                    chosen = true;
                }
    closeMenus();
    return chosen;
}

// The state a composite on screen leaves: "Composición RGB" disabled, "Nueva" enabled, and an
// index's guns all closed.
bool gunsOpen(WindowFixture &f, bool open)
{
    for (int gun = 0; gun < 3; ++gun)
        for (int band = 0; band < 3; ++band)
            if (f.get<OptionButton>(gunButton(gun, band))->isEnabled() != open)
                return false;
    return true;
}

// The embedded scene's value in band `number` at a pixel, from its lossless file.
int olindaValue(const QString &number, int x, int y)
{
    static QMap<QString, QImage> bands;
    if (!bands.contains(number))
        bands[number] = QImage(QStringLiteral(":/scene/values/band%1.png").arg(number))
                            .convertToFormat(QImage::Format_Grayscale8);
    return bands[number].constScanLine(y)[x];
}

constexpr QSize kGrid(40, 20);

// Opens an OLI product of `bands` written here: the left half 0 (no data) in every band, the
// right half 20000 in band 5 and 10000 in the others. Level-2 names (SR_B*) make the values
// surface reflectance; Level-1 names without an MTL leave them the file's.
bool openOli(WindowFixture &f, const QTemporaryDir &dir, bool level2, const QList<int> &bands)
{
    const QString product = level2 ? QStringLiteral("LC08_L2SP_195025_20230601_20230607_02_T1")
                                   : QStringLiteral("LC08_L1TP_195025_20230601_20230607_02_T1");
    const QString folder = dir.filePath(QString::number(bands.size()) + product);
    QDir().mkpath(folder);
    QStringList paths;
    for (int band : bands)
        paths << QStringLiteral("%1/%2_%3B%4.TIF")
                     .arg(folder, product, level2 ? QStringLiteral("SR_") : QString())
                     .arg(band);
    fixtures::TiffLayout layout;
    layout.width = kGrid.width();
    layout.height = kGrid.height();
    layout.format = SAMPLEFORMAT_UINT;
    if (!fixtures::writeBands(paths, layout, [&bands](int x, int, int band) {
            return x < kGrid.width() / 2 ? 0 : bands[band] == 5 ? 20000 : 10000;
        }))
        return false;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    QSignalSpy othersEnded(&f.window.sceneLoader(), &SceneLoader::otherBandsEnded);
    f.window.openPaths({folder});
    if (!ended.wait(20000) || !ended.first().at(0).toBool())
        return false;
    return !f.window.sceneLoader().isReadingOtherBands() || othersEnded.wait(20000);
}

} // namespace

class TestSceneIndices : public QObject
{
    Q_OBJECT

private slots:
    void onOlinda_data();
    void onOlinda();
    void shownAsACompositeIsShown();
    void missingBandNamed();
    void reflectanceOrFileValues_data();
    void reflectanceOrFileValues();
    void savedAndCopied();
    void inTheLargeView();
    void legendBarToScale_data();
    void legendBarToScale();
};

void TestSceneIndices::onOlinda_data()
{
    QTest::addColumn<IndexKind>("kind");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("NDVI") << IndexKind::Ndvi << "NDVI (vegetación)"
                          << "4"
                          << "3";
    QTest::newRow("NDWI") << IndexKind::Ndwi << "NDWI (agua)"
                          << "2"
                          << "4";
    QTest::newRow("NBR") << IndexKind::Nbr << "NBR (zonas quemadas)"
                         << "4"
                         << "7";
}

// Olinda's values are the file's, not reflectance: every pixel of the index is drawn on the
// sequential ramp over the scene's own range of (a − b) / (a + b) from its values (not its
// stretched pictures), the 2nd to the 98th percentile, and the legend names no class; the box
// shows it made at its own size.
void TestSceneIndices::onOlinda()
{
    QFETCH(IndexKind, kind);
    QFETCH(QString, entry);
    QFETCH(QString, a);
    QFETCH(QString, b);
    WindowFixture f;
    f.click("Opt_Bot_3");
    QCOMPARE(indexEntries(f), (QList<std::pair<QString, bool>>{{"NDVI (vegetación)", true},
                                                               {"NDWI (agua)", true},
                                                               {"NBR (zonas quemadas)", true}}));
    QVERIFY(chooseFromMenu(f, entry));
    const CompositionArea &area = f.window.composition();
    QCOMPARE(area.shown().shownIndex(), kind);
    const QImage index = area.shown().shownIndexPicture();
    QCOMPARE(index.size(), QSize(261, 263));
    auto valueAt = [&](int x, int y) {
        const int va = olindaValue(a, x, y), vb = olindaValue(b, x, y);
        return va + vb == 0 ? std::nullopt : std::optional(double(va - vb) / (va + vb));
    };
    std::vector<double> sorted;
    for (int y = 0; y < index.height(); ++y)
        for (int x = 0; x < index.width(); ++x)
            if (const auto value = valueAt(x, y))
                sorted.push_back(*value);
    std::sort(sorted.begin(), sorted.end());
    const std::size_t last = sorted.size() - 1;
    const double low = sorted[last * 2 / 100], high = sorted[(last * 98 + 99) / 100];
    QVERIFY(high - low > 0.1);

    const IndexLegend legend = area.shown().shownLegend();
    QVERIFY(legend.range);
    QVERIFY2(std::abs(legend.range->low - low) < 0.0002 &&
                 std::abs(legend.range->high - high) < 0.0002,
             qPrintable(QStringLiteral("%1 to %2, not %3 to %4")
                            .arg(legend.range->low)
                            .arg(legend.range->high)
                            .arg(low)
                            .arg(high)));
    const std::array<QRgb, 5> ramp = sceneRamp();
    // Next to an end the ramp's colour differs from the end's by less than a level.
    const double step = (high - low) / 100;
    QSet<QRgb> colours;
    for (int y = 0; y < index.height(); ++y)
        for (int x = 0; x < index.width(); ++x) {
            const std::optional<double> value = valueAt(x, y);
            const QRgb colour = index.pixel(x, y);
            colours.insert(colour);
            const bool right =
                !value           ? colour == kNoDataColour
                : *value <= low  ? colour == ramp.front()
                : *value >= high ? colour == ramp.back()
                : *value < low + step || *value > high - step
                    ? colour != kNoDataColour
                    : colour != ramp.front() && colour != ramp.back() && colour != kNoDataColour;
            if (!right)
                QFAIL(qPrintable(QStringLiteral("%1, %2: %3 and %4 gave %5 (%6 on %7 to %8)")
                                     .arg(x)
                                     .arg(y)
                                     .arg(olindaValue(a, x, y))
                                     .arg(olindaValue(b, x, y))
                                     .arg(colour, 0, 16)
                                     .arg(value.value_or(qQNaN()))
                                     .arg(low)
                                     .arg(high)));
        }
    // The lowest and highest valid pixels take the ramp's ends, and many colours lie between.
    QVERIFY(colours.contains(ramp.front()) && colours.contains(ramp.back()));
    QVERIFY2(colours.size() > 40, qPrintable(QString::number(colours.size())));

    // No class of the index's reflectance legend: the values only compare, which it says,
    // giving the range the colours span.
    const IndexLegend classes = indexLegend({kind, std::nullopt}, Sensor::EtmPlus, {});
    QStringList names = classes.items.split(QStringLiteral(" · "));
    QCOMPARE(names.takeLast(), QStringLiteral("gris: sin datos"));
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QVERIFY2(!legend.description().contains(name.section(QStringLiteral(": "), 1)),
                 qPrintable(legend.description()));
    QVERIFY2(legend.items.contains(QLocale().toString(high, 'f', 2)), qPrintable(legend.items));
    QVERIFY(
        legend.note.contains(QStringLiteral("solo sirven para comparar píxeles de esta escena")));
    PictureBox *box = area.shown().indexBox();
    QVERIFY(box->isVisible());
    // Made at the box's size, over the embedded scene's whole grid as its pictures are.
    QCOMPARE(box->picture().size(), box->size() * box->devicePixelRatioF());
    QVERIFY2(box->accessibleDescription().startsWith(
                 QStringLiteral("Leyenda de %1 = ").arg(spectralIndex(kind).name)),
             qPrintable(box->accessibleDescription()));
    QVERIFY(f.window.sceneMenu().saveAction()->isEnabled());

    // The value under the pointer, in the program's decimals.
    pointAt(box, QPoint(box->width() / 2, box->height() / 4));
    QTRY_VERIFY(!tipText(f.window).isEmpty());
    QVERIFY2(tipText(f.window).contains(
                 QRegularExpression(QStringLiteral("^%1: (−|-)?[01],\\d\\d$|^%1: sin datos$")
                                        .arg(spectralIndex(kind).name))),
             qPrintable(tipText(f.window)));
    pointElsewhere(f.window);

    f.click("BotNewSim");
    QVERIFY(!box->isVisible());
    QCOMPARE(area.shown().shownIndex(), std::nullopt);
    QVERIFY(gunsOpen(f, true));
    QVERIFY(!f.get("BotCompSim")->isEnabled());
    QVERIFY(!f.get("BotNewSim")->isEnabled());
    QVERIFY(!f.window.sceneMenu().saveAction()->isEnabled());
    QVERIFY(!f.window.sceneMenu().copyAction()->isEnabled());
}

// An index takes the composite's place and its Shown state: the composite goes, "Comp" stays,
// "Composición RGB" is disabled and "Nueva" enabled, and no gun can be given until "Nueva".
// Another area ends it; coming back starts from the empty assignment.
void TestSceneIndices::shownAsACompositeIsShown()
{
    WindowFixture f;
    PictureBox *composite = showComposite(f, 543);
    QVERIFY(chooseFromMenu(f, "NDVI"));
    QVERIFY(!composite->isVisible());
    QCOMPARE(f.window.composition().comp(), qint16(543));
    QVERIFY(!f.get("BotCompSim")->isEnabled());
    QVERIFY(f.get("BotNewSim")->isEnabled());
    QVERIFY(gunsOpen(f, false));
    f.click(gunButton(0, 0));
    QVERIFY(!f.get<OptionButton>(gunButton(0, 0))->value());
    PictureBox *index = f.window.composition().shown().indexBox();
    QVERIFY(index->isVisible());

    // One index replaces another.
    QVERIFY(chooseFromMenu(f, "NBR"));
    QCOMPARE(f.window.composition().shown().shownIndex(), IndexKind::Nbr);
    QVERIFY(f.get("BotNewSim")->isEnabled());

    f.click("Opt_Bot_1");
    QVERIFY(!index->isVisible());
    f.click("Opt_Bot_3");
    QVERIFY(!index->isVisible());
    QVERIFY(gunsOpen(f, true));
    QVERIFY(!f.get("BotNewSim")->isEnabled());
    // A composite after an index shows alone.
    PictureBox *again = showComposite(f, 345);
    QVERIFY(again->isVisible());
    QVERIFY(!index->isVisible());
    // Not while another area is selected.
    f.click("Opt_Bot_0");
    QVERIFY(!f.window.sceneMenu().chooseIndex(IndexKind::Ndvi));
    QVERIFY(!index->isVisible());
}

// An index whose bands the scene lacks is disabled, saying which, and cannot be shown.
void TestSceneIndices::missingBandNamed()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    QTemporaryDir dir;
    QVERIFY(openOli(f, dir, true, {3, 4, 5, 6}));
    QCOMPARE(indexEntries(f),
             (QList<std::pair<QString, bool>>{{"NDVI (vegetación)", true},
                                              {"NDWI (agua)", true},
                                              {"NBR (zonas quemadas): falta la banda 7", false}}));
    QVERIFY(!f.window.sceneMenu().chooseIndex(IndexKind::Nbr));
    QVERIFY(!f.window.composition().shown().indexBox());
    QVERIFY(gunsOpen(f, true));
    QVERIFY(!f.get("BotNewSim")->isEnabled());

    // Shown, then a scene without its bands: it ends as "Nueva" ends it.
    QVERIFY(chooseFromMenu(f, "NDWI"));
    QVERIFY(openOli(f, dir, true, {4, 5, 6}));
    QCOMPARE(f.window.composition().shown().shownIndex(), std::nullopt);
    QVERIFY(!f.window.composition().shown().indexBox()->isVisible());
    QVERIFY(gunsOpen(f, true));
    QCOMPARE(indexEntries(f).at(1),
             (std::pair<QString, bool>{"NDWI (agua): falta la banda 3", false}));
}

void TestSceneIndices::reflectanceOrFileValues_data()
{
    QTest::addColumn<bool>("reflectance");
    QTest::addColumn<QString>("value");
    // Level-2: 20000 and 10000 are 0.35 and 0.075, NDVI 0.647; as numbers, 1/3.
    QTest::newRow("Level-2 reflectance") << true << "0,65";
    QTest::newRow("file values") << false << "0,33";
}

// With reflectance known for both bands the index is of reflectance; else of the file's values,
// and the legend says those only compare. Where both bands are 0 the index has no data.
void TestSceneIndices::reflectanceOrFileValues()
{
    QFETCH(bool, reflectance);
    QFETCH(QString, value);
    WindowFixture f;
    f.click("Opt_Bot_3");
    QTemporaryDir dir;
    QVERIFY(openOli(f, dir, reflectance, {4, 5, 6}));
    QVERIFY(chooseFromMenu(f, "NDVI"));
    const CompositionArea &area = f.window.composition();
    // Of reflectance, the note says what else takes the classes' values instead.
    const QString note = area.shown().shownLegend().note;
    QVERIFY2(note.contains(QStringLiteral("solo sirven para comparar")) == !reflectance &&
                 note.contains(QStringLiteral("La nieve, el hielo y las nubes")) == reflectance,
             qPrintable(note));
    const QImage index = area.shown().shownIndexPicture();
    QCOMPARE(index.size(), kGrid);
    QCOMPARE(index.pixel(0, 0), kNoDataColour);
    // Reflectance keeps the classes; the file's values, one value on this scene, take the
    // middle of the ramp over it.
    QCOMPARE(index.pixel(kGrid.width() - 1, 0),
             reflectance ? indexColour(IndexKind::Ndvi, 0.647) : sceneRamp()[2]);
    QCOMPARE(area.shown().shownLegend().range.has_value(), !reflectance);

    // The box keeps the scene's proportions; the pointer reads the grid's pixels.
    PictureBox *box = area.shown().indexBox();
    QVERIFY(box->keepsProportions());
    pointAt(box, QPoint(box->width() * 3 / 4, box->height() / 2));
    QTRY_COMPARE(tipText(f.window), area.scene()->name + QStringLiteral("\nNDVI: ") + value);
    pointAt(box, QPoint(box->width() / 4, box->height() / 2));
    QTRY_COMPARE(tipText(f.window), area.scene()->name + QStringLiteral("\nNDVI: sin datos"));
    // The other pictures mark the same scene pixel.
    QCOMPARE(f.get<PictureBox>("Image3")->mark()->x(), kGrid.width() / 4);
    pointElsewhere(f.window);
}

// Saved and copied: the working grid's index with its legend over the bottom, named for the
// index; without the key, the index's own pixels.
void TestSceneIndices::savedAndCopied()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    QVERIFY(chooseFromMenu(f, "NDVI"));
    const CompositionArea &area = f.window.composition();
    const QImage own = area.shown().shownIndexPicture();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("guardada.png"));
    QCOMPARE(saveFromTheMenu(f, path), QStringLiteral("olinda-ndvi.png"));
    QImageReader reader(path);
    QCOMPARE(reader.text("Index"), QStringLiteral("NDVI = (B4 − B3) / (B4 + B3)"));
    QCOMPARE(reader.text("Title"), QStringLiteral("Olinda — NDVI"));
    QVERIFY(reader.text("Description").startsWith(QStringLiteral("Leyenda de NDVI")));
    const QImage saved = reader.read().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), own.size());
    const int top = own.height() / 2;
    QCOMPARE(saved.copy(0, 0, own.width(), top), own.copy(0, 0, own.width(), top));
    QVERIFY(saved != own); // the legend
    f.window.sceneMenu().copyComposite();
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), saved);

    f.window.sceneMenu().keyAction()->trigger(); // the key off: the index alone
    QVERIFY(f.window.sceneMenu().saveComposite(path));
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), own);
}

// A double click on the index opens it in large, over the working grid, titled with its name;
// the view follows it away with "Nueva" and to the next index.
void TestSceneIndices::inTheLargeView()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    QVERIFY(chooseFromMenu(f, "NDWI"));
    PictureBox *box = f.window.composition().shown().indexBox();
    QTest::mouseDClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::mouseRelease(box, Qt::LeftButton, {}, box->rect().center());
    LargeView *view = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<LargeView *>(widget); v && v->isVisible())
            view = v;
    QVERIFY(view);
    auto shown = [view] { return view->findChild<ZoomView *>()->image(); };
    QCOMPARE(shown(), f.window.composition().shown().shownIndexPicture());
    QCOMPARE(shown().size(), QSize(261, 263));
    QCOMPARE(view->windowTitle(), QStringLiteral("Olinda — NDWI"));
    f.click("BotNewSim");
    QVERIFY(shown().isNull());
    QVERIFY(chooseFromMenu(f, "NBR"));
    QCOMPARE(shown(), f.window.composition().shown().shownIndexPicture());
    view->close();
}

void TestSceneIndices::legendBarToScale_data()
{
    QTest::addColumn<IndexKind>("kind");
    QTest::addColumn<int>("width"); // the picture's, as its box shows it
    for (const SpectralIndex &index : spectralIndices())
        for (int width : {241, 520})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 wide").arg(index.name).arg(width)))
                << index.kind << width;
}

// The colour bar of an index of reflectance is drawn to scale, measured on the drawn legend:
// along a row through its middle each pixel has the colour the picture gives the value at
// that point of −1…1, and NDVI's classes, found where the colour changes, each take room in
// proportion to their span.
void TestSceneIndices::legendBarToScale()
{
    QFETCH(IndexKind, kind);
    QFETCH(int, width);
    QImage picture(width, width, QImage::Format_RGB32);
    picture.fill(QColor(40, 160, 90));
    const IndexLegend legend = indexLegend({kind, std::nullopt}, Sensor::Oli, {});
    const QImage drawn = withLegend(picture, legend, QApplication::font(), width);

    // The bar's light rim: the two rows with a long run of its grey, and its ends.
    const QRgb rim = qRgb(220, 220, 220);
    QList<int> rimRows;
    for (int y = 0; y < drawn.height(); ++y) {
        int count = 0;
        for (int x = 0; x < width; ++x)
            count += drawn.pixel(x, y) == rim;
        if (count > width / 2)
            rimRows << y;
    }
    QVERIFY2(rimRows.size() == 2, qPrintable(QString::number(rimRows.size())));
    int left = 0, right = width - 1;
    while (drawn.pixel(left, rimRows[0]) != rim)
        ++left;
    while (drawn.pixel(right, rimRows[0]) != rim)
        --right;
    const int y = (rimRows[0] + rimRows[1]) / 2;
    const double barWidth = right - left + 1;
    auto xOf = [&](double value) { return left + (value + 1) / 2 * barWidth; };
    auto valueAt = [&](double x) { return (x - left) / barWidth * 2 - 1; };

    // Within the rim, the picture's colour of each pixel's value: exactly on the classes
    // (but on a pixel a bound crosses), within a rounding on a ramp.
    for (int x = left + 1; x < right; ++x) {
        const QRgb expected = indexColour(kind, valueAt(x + 0.5));
        const QRgb seen = drawn.pixel(x, y);
        bool same = false;
        if (kind == IndexKind::Ndvi) {
            same = seen == expected;
            for (const IndexClass &c : ndviClasses())
                same = same || std::abs(xOf(c.lower) - (x + 0.5)) <= 1;
        } else {
            same = std::abs(qRed(seen) - qRed(expected)) <= 3 &&
                   std::abs(qGreen(seen) - qGreen(expected)) <= 3 &&
                   std::abs(qBlue(seen) - qBlue(expected)) <= 3;
        }
        QVERIFY2(same, qPrintable(QStringLiteral("at %1 (value %2) %3, not %4")
                                      .arg(x)
                                      .arg(valueAt(x + 0.5))
                                      .arg(seen, 0, 16)
                                      .arg(expected, 0, 16)));
    }
    if (kind != IndexKind::Ndvi)
        return;
    // The runs of one colour: one for each class, as wide as its span, where its span starts.
    QList<std::pair<int, int>> runs; // first pixel, width
    for (int x = left + 1; x < right; ++x)
        if (runs.isEmpty() || drawn.pixel(x, y) != drawn.pixel(x - 1, y))
            runs.append({x, 1});
        else
            ++runs.last().second;
    const auto &classes = ndviClasses();
    QCOMPARE(runs.size(), qsizetype(classes.size()));
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const auto [first, runWidth] = runs[qsizetype(i)];
        // The first starts inside the rim and the last ends there.
        const double start = i == 0 ? left : first;
        const double span = (i == 0 ? runWidth + 1 : runWidth) + (i + 1 == classes.size());
        const double expected = (classes[i].upper - classes[i].lower) / 2 * barWidth;
        QVERIFY2(std::abs(start - xOf(classes[i].lower)) <= 1 && std::abs(span - expected) <= 1.5,
                 qPrintable(QStringLiteral("class from %1: %2 pixels from %3, not %4 from %5")
                                .arg(classes[i].lower)
                                .arg(span)
                                .arg(start)
                                .arg(expected)
                                .arg(xOf(classes[i].lower))));
    }
}

QTEST_MAIN(TestSceneIndices)
#include "tst_sceneindices.moc"
