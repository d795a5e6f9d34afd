// The pixel probe of the composition area: the tooltip's values at the scene point under the
// pointer, the crosses on the other shown pictures, the vegetation sentence of each composite,
// and that a move reads only pictures already decoded. Run at scales 1, 1.5 and 2; the tables
// give the scene pixel expected at each.

#include "compositionsupport.h"

#include "areas/composition/CompositeCode.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/ProbeText.h"
#include "areas/composition/SceneMenu.h"
#include "controls/ColorWords.h"
#include "controls/PictureBox.h"
#include "controls/PointerTip.h"
#include "scene/OlindaScene.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>
#include <cmath>

using namespace composing;

namespace
{

const QStringList kBandCaptions{"Banda 3 (roja)", "Banda 4 (IRC)", "Banda 5 (SWIR)"};

// The embedded scene's own values of a band, as the file holds them.
QImage fileValues(const QString &number)
{
    return QImage(QStringLiteral(":/scene/values/band%1.png").arg(number));
}

// A band's value in the file at a scene pixel.
int fileValue(const QString &number, QPoint scenePixel)
{
    return fileValues(number).pixelColor(scenePixel).red();
}

bool tipShown(WindowFixture &f)
{
    const auto *tip = f.window.findChild<PointerTip *>();
    return tip && tip->isVisible();
}

// The scales the tables hold a scene pixel for, in their order.
constexpr qreal kScales[3] = {1.0, 1.5, 2.0};
using ScenePixels = QList<QPoint>;

// The scene pixel a table expects at this run's scale.
std::optional<QPoint> expectedAtThisScale(const QWidget *widget, const ScenePixels &atScales)
{
    for (int i = 0; i < 3; ++i)
        if (qFuzzyCompare(widget->devicePixelRatioF(), kScales[i]))
            return atScales[i];
    return std::nullopt;
}

int band4GunOf(int code)
{
    const std::array<int, 3> onGun = bandsOnGuns(code);
    for (int gun = 0; gun < 3; ++gun)
        if (onGun[gun] == 1) // band 4
            return gun;
    return -1;
}

// The probe's last line over a pixel of that colour.
QString vegetationFor(int code, QColor pixel)
{
    static const char *const gun[3] = {"rojo", "verde", "azul"};
    return QStringLiteral("La vegetación, brillante en la banda 4, enciende el cañón %1; este "
                          "píxel se ve %2.")
        .arg(QLatin1String(gun[band4GunOf(code)]),
             shownColorName(rgbValue(pixel.red(), pixel.green(), pixel.blue())));
}

// The pixel of the picture as drawn on screen under the box point.
QColor drawnColour(QWidget *box, QPoint boxPoint)
{
    const QImage drawn = box->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    return drawn.pixelColor(int(boxPoint.x() * ratio), int(boxPoint.y() * ratio));
}

// Differences between two grabs of the same box: their bounding box in device pixels.
QRect differingRegion(const QImage &a, const QImage &b)
{
    QRect region;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                region |= QRect(x, y, 1, 1);
    return region;
}

// Puts a band in a box from the area's menu, as the teacher does.
void putBandFromTheMenu(WindowFixture &f, int box, const QString &band)
{
    QWidget *frame = f.get("Frm_Simul");
    QMenu *menu = f.window.sceneMenu().popUpMenu(frame->mapToGlobal(QPoint(200, 20)));
    for (QAction *entry : menu->actions())
        if (entry->menu() && entry->text().startsWith(QStringLiteral("Recuadro %1:").arg(box + 1)))
            for (QAction *choice : entry->menu()->actions())
                if (choice->text().startsWith(QStringLiteral("Banda %1:").arg(band)))
                    choice->trigger(); // the menu owns its entries: before it closes
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

struct PointRow {
    const char *name;
    QPoint boxPoint;
    ScenePixels scenes; // at scales 1, 1.5 and 2
};

void addPointColumns()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("boxPoint");
    QTest::addColumn<ScenePixels>("scenes");
}

void addPointRows(const QString &picture, const QList<PointRow> &points)
{
    for (const PointRow &point : points)
        QTest::addRow("%s %s", qPrintable(picture), point.name)
            << picture << point.boxPoint << point.scenes;
}

} // namespace

class TestProbe : public QObject
{
    Q_OBJECT

private slots:
    void vegetationSentenceOfEachComposite_data();
    void vegetationSentenceOfEachComposite();
    void shownColourNames_data();
    void shownColourNames();
    void compositeTooltipAndMarks_data();
    void compositeTooltipAndMarks();
    void bandTooltipAndMarks_data();
    void bandTooltipAndMarks();
    void fileValuesOfTheBandInEachBox_data();
    void fileValuesOfTheBandInEachBox();
    void valuesDecodedAtFirstUse();
    void marksAreDrawnAndGoAway();
    void moveReadsOnlyDecodedPicture();
    void tipTakesTheDesktopsColoursAtEachShow();
    void tipGoesForMenusAndDialogs_data();
    void tipGoesForMenusAndDialogs();
};

void TestProbe::vegetationSentenceOfEachComposite_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("gun");
    QTest::newRow("345") << 345 << "verde"
                         << "verde";
    QTest::newRow("354") << 354 << "azul"
                         << "azul";
    QTest::newRow("435") << 435 << "roja"
                         << "rojo";
    QTest::newRow("453") << 453 << "roja"
                         << "rojo";
    QTest::newRow("534") << 534 << "azul"
                         << "azul";
    QTest::newRow("543") << 543 << "verde"
                         << "verde";
}

// The rule and the composite's accessible description agree; the tooltip ends with the gun
// the vegetation lights and the colour the pixel under the pointer looks.
void TestProbe::vegetationSentenceOfEachComposite()
{
    QFETCH(int, code);
    QFETCH(QString, colour);
    QFETCH(QString, gun);
    const QString sentence =
        QStringLiteral("La vegetación, brillante en la banda 4, aparece %1.").arg(colour);
    QCOMPARE(vegetationSentence(assignmentOfCode(code)), sentence);

    WindowFixture f;
    PictureBox *composite = showComposite(f, code);
    const QString description =
        QAccessible::queryAccessibleInterface(composite)->text(QAccessible::Description);
    // A composite that a recipe names goes on with its key.
    QVERIFY2(description.endsWith(QStringLiteral(". ") + sentence) ||
                 description.contains(QStringLiteral(". ") + sentence + QLatin1Char(' ')),
             qPrintable(description));
    QVERIFY(description.startsWith(QStringLiteral("Banda ")));

    pointAt(composite, composite->rect().center());
    QVERIFY(tipShown(f));
    const QString last = tipText(f.window).section(QLatin1Char('\n'), -1);
    const QString start =
        QStringLiteral("La vegetación, brillante en la banda 4, enciende el cañón %1; este "
                       "píxel se ve ")
            .arg(gun);
    QVERIFY2(last.startsWith(start) && last.endsWith(QLatin1Char('.')) &&
                 last.size() > start.size() + 1,
             qPrintable(last));
}

void TestProbe::shownColourNames_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("name");
    const struct {
        const char *tag;
        QColor colour;
        const char *name;
    } rows[] = {
        // Greys, the darkest black and the lightest white whatever their tint.
        {"black", {0, 0, 0}, "negro"},
        {"very dark red", {40, 0, 0}, "negro"},
        {"darkest black", {47, 47, 47}, "negro"},
        {"lightest dark grey", {48, 48, 48}, "gris oscuro"},
        {"grey", {128, 128, 128}, "gris"},
        {"bluish grey", {100, 110, 120}, "gris"},
        {"grey at the chroma bound", {140, 115, 115}, "gris"},
        {"tint past the chroma bound", {141, 115, 115}, "rojo oscuro"},
        {"light grey", {229, 229, 229}, "gris claro"},
        {"darkest white", {230, 230, 230}, "blanco"},
        {"tinted white", {255, 240, 230}, "blanco"},
        {"white", {255, 255, 255}, "blanco"},
        // The primaries and their complements.
        {"red", {255, 0, 0}, "rojo"},
        {"green", {0, 255, 0}, "verde"},
        {"blue", {0, 0, 255}, "azul"},
        {"yellow", {255, 255, 0}, "amarillo"},
        {"cyan", {0, 255, 255}, "cian"},
        {"magenta", {255, 0, 255}, "magenta"},
        // Orange and brown by lightness, at the bound.
        {"orange", {230, 120, 20}, "naranja"},
        {"brown", {140, 70, 20}, "marrón"},
        {"darkest orange", {160, 80, 0}, "naranja"},
        {"lightest brown", {159, 80, 0}, "marrón"},
        {"light orange", {255, 200, 150}, "naranja claro"},
        // Orange mostly grey: the town in colour infrared, sand, bare soil.
        {"light brown", {180, 144, 119}, "marrón claro"},
        {"beige", {220, 200, 170}, "beige"},
        {"muted orange at the bound", {200, 150, 120}, "naranja"},
        {"dark muted orange stays brown", {150, 120, 100}, "marrón"},
        // Hues on both sides of 0.
        {"red towards magenta", {255, 0, 40}, "rojo"},
        {"rose", {255, 0, 128}, "rosa"},
        {"pink", {255, 170, 170}, "rosa"},
        {"dark rose", {120, 0, 60}, "granate"},
        {"dark red", {140, 0, 0}, "rojo oscuro"},
        {"violet", {128, 0, 255}, "violeta"},
        {"dark violet", {60, 0, 120}, "morado"},
        {"lilac", {200, 160, 255}, "lila"},
        {"dark green", {0, 100, 0}, "verde oscuro"},
        {"light green", {144, 238, 144}, "verde claro"},
        {"the titles' light green", {222, 246, 216}, "verde claro"},
        {"olive", {128, 128, 0}, "verde oliva"},
        {"navy", {0, 0, 128}, "azul oscuro"},
        {"sky", {135, 206, 235}, "azul claro"},
        {"dark cyan", {0, 128, 128}, "cian oscuro"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.tag) << row.colour << QString::fromUtf8(row.name);
}

// The colour a triple looks, from the table of hue names; with no box on the near infrared
// the probe says only that.
void TestProbe::shownColourNames()
{
    QFETCH(QColor, colour);
    QFETCH(QString, name);
    QCOMPARE(shownColorName(rgbValue(colour.red(), colour.green(), colour.blue())), name);
    QCOMPARE(pixelSentence(assignmentOfCode(453), std::nullopt, colour.rgb()),
             QStringLiteral("Este píxel se ve %1.").arg(name));
}

void TestProbe::compositeTooltipAndMarks_data()
{
    // The 249 x 249 box over the 261 x 263 scene. At 1.5 the last box pixel spans device
    // pixels 372 and 373 and the pointer sits on the first of them.
    const QList<PointRow> points{
        {"top left", {0, 0}, {{0, 0}, {0, 0}, {0, 0}}},
        {"bottom right", {248, 248}, {{260, 262}, {259, 261}, {260, 262}}},
        {"centre", {124, 124}, {{130, 131}, {130, 131}, {130, 131}}},
        {"forest", {48, 46}, {{50, 49}, {50, 48}, {50, 48}}},
        {"sea", {229, 188}, {{240, 199}, {239, 198}, {240, 198}}},
        {"town", {95, 170}, {{100, 180}, {99, 179}, {99, 179}}},
    };
    addPointColumns();
    for (const QString &name : kCompositeNames)
        addPointRows(name, points);
}

void TestProbe::compositeTooltipAndMarks()
{
    QFETCH(QString, picture);
    QFETCH(QPoint, boxPoint);
    QFETCH(ScenePixels, scenes);
    const int code = picture.mid(3).toInt();
    WindowFixture f;
    PictureBox *composite = showComposite(f, code);
    const auto scene = expectedAtThisScale(composite, scenes);
    if (!scene)
        QSKIP("the table holds scene pixels for scales 1, 1.5 and 2 only");

    pointAt(composite, boxPoint);
    QVERIFY(tipShown(f));
    // Each gun's band with its value in the file and the level that gun draws, which is not
    // the file's value: the three levels are the triple, the colour drawn.
    const QColor pixel = composite->picture().pixelColor(*scene);
    const int value[3] = {pixel.red(), pixel.green(), pixel.blue()};
    const char *const gunNames[3] = {"Rojo", "Verde", "Azul"};
    const std::array<int, 3> onGun = bandsOnGuns(code);
    QStringList lines;
    for (int gun = 0; gun < 3; ++gun)
        lines << QStringLiteral("%1: %2 = %3 → %4")
                     .arg(QLatin1String(gunNames[gun]), kBandCaptions[onGun[gun]])
                     .arg(fileValue(QString::number(3 + onGun[gun]), *scene))
                     .arg(value[gun]);
    lines << QStringLiteral("RGB = %1, %2, %3").arg(value[0]).arg(value[1]).arg(value[2]);
    lines << vegetationFor(code, pixel);
    QCOMPARE(tipText(f.window), lines.join(QLatin1Char('\n')));
    // Beside the pointer, not under it, and large enough for its text.
    const auto *tip = f.window.findChild<PointerTip *>();
    const QPoint pointer = composite->mapToGlobal(boxPoint);
    QVERIFY(!tip->geometry().contains(pointer));
    QVERIFY(tip->geometry().adjusted(-20, -20, 20, 20).contains(pointer));
    const QSize needed = tip->sizeFor(tip->text());
    QVERIFY(tip->width() >= needed.width() && tip->height() >= needed.height());

    // The triple is the colour drawn there, up to the smoothing of the stretched picture.
    const QColor drawn = drawnColour(composite, boxPoint);
    const int smoothing = 48;
    QVERIFY2(std::abs(drawn.red() - value[0]) <= smoothing &&
                 std::abs(drawn.green() - value[1]) <= smoothing &&
                 std::abs(drawn.blue() - value[2]) <= smoothing,
             qPrintable(QStringLiteral("drawn %1, tooltip %2, %3, %4")
                            .arg(drawn.name())
                            .arg(value[0])
                            .arg(value[1])
                            .arg(value[2])));

    // The three bands mark the same scene pixel; the composite and the hidden ones do not.
    for (const char *band : kBandPictures)
        QCOMPARE(f.get<PictureBox>(band)->mark(), scene);
    for (const QString &name : kCompositeNames)
        QCOMPARE(f.get<PictureBox>(name)->mark(), std::optional<QPoint>());

    pointElsewhere(f.window);
    for (const char *band : kBandPictures)
        QCOMPARE(f.get<PictureBox>(band)->mark(), std::optional<QPoint>());
    QVERIFY(!tipShown(f));
}

void TestProbe::bandTooltipAndMarks_data()
{
    // The 81 x 81 box over the same scene: a box pixel spans about three scene pixels, and
    // the one under the pointer is the one at the centre of its device pixel.
    const QList<PointRow> points{
        {"top left", {0, 0}, {{1, 1}, {1, 1}, {0, 0}}},
        {"bottom right", {80, 80}, {{259, 261}, {257, 259}, {258, 260}}},
        {"centre", {40, 40}, {{130, 131}, {129, 130}, {129, 130}}},
        {"forest", {16, 15}, {{53, 50}, {52, 48}, {52, 49}}},
        {"sea", {75, 62}, {{243, 202}, {240, 201}, {242, 202}}},
    };
    addPointColumns();
    for (const char *name : kBandPictures)
        addPointRows(QString::fromLatin1(name), points);
}

void TestProbe::bandTooltipAndMarks()
{
    QFETCH(QString, picture);
    QFETCH(QPoint, boxPoint);
    QFETCH(ScenePixels, scenes);
    WindowFixture f;
    showComposite(f, 453);
    auto *band = f.get<PictureBox>(picture);
    QVERIFY(!band->isEnabled()); // the band pictures stay disabled and still answer
    const auto scene = expectedAtThisScale(band, scenes);
    if (!scene)
        QSKIP("the table holds scene pixels for scales 1, 1.5 and 2 only");

    pointAt(band, boxPoint);
    QVERIFY(tipShown(f));
    const int bandIndex = picture.right(1).toInt() - 3;
    QCOMPARE(tipText(f.window), QStringLiteral("%1: %2")
                                    .arg(kBandCaptions[bandIndex])
                                    .arg(fileValue(picture.right(1), *scene)));
    // The scene pixel is the one drawn under the pointer.
    const QColor pixel = band->picture().pixelColor(*scene);
    const QColor drawn = drawnColour(band, boxPoint);
    QVERIFY2(std::abs(drawn.red() - pixel.red()) <= 48,
             qPrintable(QStringLiteral("drawn %1, picture %2").arg(drawn.red()).arg(pixel.red())));

    // The other two bands and the shown composite mark it; hidden composites stay unmarked.
    for (const char *other : kBandPictures)
        QCOMPARE(f.get<PictureBox>(other)->mark(),
                 other == picture ? std::optional<QPoint>() : scene);
    for (const QString &name : kCompositeNames)
        QCOMPARE(f.get<PictureBox>(name)->mark(),
                 name == QLatin1String("Img453") ? scene : std::optional<QPoint>());

    pointElsewhere(f.window);
    for (const QString &name : kCompositeNames)
        QCOMPARE(f.get<PictureBox>(name)->mark(), std::optional<QPoint>());
    for (const char *other : kBandPictures)
        QCOMPARE(f.get<PictureBox>(other)->mark(), std::optional<QPoint>());
    QVERIFY(!tipShown(f));
}

void TestProbe::fileValuesOfTheBandInEachBox_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("box");
    QTest::newRow("band 1 in box 1") << "1" << 0;
    QTest::newRow("band 2 in box 2") << "2" << 1;
    QTest::newRow("band 3 in its box") << "3" << 0;
    QTest::newRow("band 4 in its box") << "4" << 1;
    QTest::newRow("band 5 in box 1") << "5" << 0;
    QTest::newRow("band 7 in box 3") << "7" << 2;
}

// Whichever band a box holds, the probe gives that band's value in the file at the scene
// pixel under the pointer: over its picture, and on the line of the gun that carries it.
void TestProbe::fileValuesOfTheBandInEachBox()
{
    QFETCH(QString, band);
    QFETCH(int, box);
    WindowFixture f;
    f.click("Opt_Bot_3");
    const CompositionArea &area = f.window.composition();
    if (area.boxes().number(box) != band)
        putBandFromTheMenu(f, box, band);
    QCOMPARE(area.boxes().number(box), band);
    // The box on red, the other two on green and blue.
    const int green = box == 0 ? 1 : 0, blue = box == 2 ? 1 : 2;
    const int onGuns[3] = {box, green, blue};
    for (int gun = 0; gun < 3; ++gun)
        f.click(gunButton(gun, onGuns[gun]));
    f.click("BotCompSim");
    auto *picture = f.get<PictureBox>(kBandPictures[box]);
    auto *composite =
        f.get<PictureBox>(QStringLiteral("Img%1%2%3").arg(3 + box).arg(3 + green).arg(3 + blue));
    QVERIFY(composite->isVisible());
    QTRY_VERIFY(picture->isDecoded() && composite->isDecoded());
    const QString caption = area.boxCaptions()[std::size_t(box)];

    bool pictureDiffers = false; // the band picture's pixel is not the file's value
    for (const QPoint at : {QPoint(0, 0), QPoint(40, 40), QPoint(16, 15), QPoint(75, 62)}) {
        pointAt(picture, at);
        const std::optional<QPoint> scene = composite->mark();
        QVERIFY(scene);
        const int value = fileValue(band, *scene);
        QCOMPARE(tipText(f.window), QStringLiteral("%1: %2").arg(caption).arg(value));
        pictureDiffers |= picture->picture().pixelColor(*scene).red() != value;
    }
    QVERIFY(pictureDiffers);
    for (const QPoint at : {QPoint(124, 124), QPoint(48, 46), QPoint(229, 188)}) {
        pointAt(composite, at);
        const std::optional<QPoint> scene = picture->mark();
        QVERIFY(scene);
        const QString red = tipText(f.window).section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(red, QStringLiteral("Rojo: %1 = %2 → %3")
                          .arg(caption)
                          .arg(fileValue(band, *scene))
                          .arg(composite->picture().pixelColor(*scene).red()));
    }
}

// Asked before its idle turn, a band's values are decoded there and then, that band only.
void TestProbe::valuesDecodedAtFirstUse()
{
    const std::shared_ptr<const Scene> scene = olindaScene();
    const auto band = [&](const char *number) -> const BandValues & {
        for (const SceneBand &b : scene->bands)
            if (b.number == QLatin1String(number))
                return b.values;
        qFatal("no band %s", number);
    };
    QCOMPARE(scene->bands.size(), std::size_t(6));
    QVERIFY(!band("7").isMade());
    const QImage file = fileValues("7");
    QCOMPARE(file.size(), QSize(261, 263));
    for (const QPoint at : {QPoint(0, 0), QPoint(130, 131), QPoint(260, 262)})
        QCOMPARE(band("7").valueAt(at.x(), at.y()),
                 std::optional<double>(file.pixelColor(at).red()));
    QVERIFY(band("7").isMade());
    QVERIFY(!band("1").isMade());
    QCOMPARE(band("7").valueAt(261, 0), std::nullopt);
    // The thermal band is no band of the scene's composites.
    QVERIFY(std::none_of(scene->bands.begin(), scene->bands.end(),
                         [](const SceneBand &b) { return b.number == QLatin1String("6"); }));
}

// A desktop that turns dark or light while the program runs: the next tip
// shows in the tooltip colours of that moment, not those of the first show.
void TestProbe::tipTakesTheDesktopsColoursAtEachShow()
{
    const QPalette before = QToolTip::palette();
    WindowFixture f;
    PictureBox *composite = showComposite(f, 543);
    pointAt(composite, {124, 124});
    QTRY_VERIFY(tipShown(f));
    const auto *tip = f.window.findChild<PointerTip *>();
    QCOMPARE(tip->palette().color(QPalette::ToolTipBase), before.color(QPalette::ToolTipBase));

    QPalette dark = before;
    dark.setColor(QPalette::ToolTipBase, QColor(40, 40, 48));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    QToolTip::setPalette(dark);
    pointAt(composite, {48, 46}); // leaves the pictures first, so the tip shows anew
    QTRY_VERIFY(tipShown(f));
    QToolTip::setPalette(before);
    QCOMPARE(tip->palette().color(QPalette::ToolTipBase), QColor(40, 40, 48));
    QCOMPARE(tip->palette().color(QPalette::ToolTipText), QColor(230, 230, 230));
}

// How the pointer is taken from the pictures: the area's menu with the right button, the
// save dialog from that menu, or the save dialog from the keyboard.
enum class Taken { ContextMenu, SaveFromMenu, SaveFromKeyboard };

void TestProbe::tipGoesForMenusAndDialogs_data()
{
    QTest::addColumn<Taken>("taken");
    QTest::newRow("context menu") << Taken::ContextMenu;
    QTest::newRow("save dialog from the menu") << Taken::SaveFromMenu;
    QTest::newRow("save dialog from Ctrl+S") << Taken::SaveFromKeyboard;
}

// A menu or a dialog over the window takes the tip and the marks down while it is up; they
// stay down after it closes until the pointer moves over a picture again.
void TestProbe::tipGoesForMenusAndDialogs()
{
    QFETCH(Taken, taken);
    WindowFixture f;
    PictureBox *composite = showComposite(f, 543);
    auto *band = f.get<PictureBox>("Image4");
    const QPoint at(124, 124);
    pointAt(composite, at);
    QTRY_VERIFY(tipShown(f));
    QVERIFY(band->mark().has_value());

    // What shows while the menu or the dialog is up, looked at before it closes.
    bool tipWhileUp = true, markWhileUp = true, sawIt = false;
    const auto lookAndClose = [&](QWidget *over) {
        sawIt = true;
        tipWhileUp = tipShown(f);
        markWhileUp = band->mark().has_value();
        over->close();
    };
    // The save dialog runs its own loop: looked at from inside it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            lookAndClose(dialog);
    });
    poll.start(10);
    if (taken == Taken::SaveFromKeyboard) {
        QTest::keyClick(&f.window, Qt::Key_S, Qt::ControlModifier);
    } else {
        // The right button as the windowing system reports it: the menu opens on the press.
        QWindow *handle = f.window.windowHandle();
        const QPoint inWindow = composite->mapTo(&f.window, at);
        QTest::mousePress(handle, Qt::RightButton, {}, inWindow);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QTest::mouseRelease(handle, Qt::RightButton, {}, inWindow);
        if (taken == Taken::ContextMenu) {
            lookAndClose(menu);
        } else {
            QAction *save = f.window.sceneMenu().saveAction();
            QTest::mouseMove(menu, menu->actionGeometry(save).center());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(save).center());
        }
    }
    QTRY_VERIFY(sawIt);
    poll.stop();
    QVERIFY(!tipWhileUp);
    QVERIFY(!markWhileUp);
    QTest::qWait(50);
    QVERIFY(!tipShown(f));
    QVERIFY(!band->mark().has_value());

    pointTo(composite, at + QPoint(3, 3));
    QTRY_VERIFY(tipShown(f));
    QVERIFY(band->mark().has_value());
}

// The cross is drawn where the scene pixel is drawn, in a dark and a light colour, and only
// there; leaving the picture gives back the very same drawing.
void TestProbe::marksAreDrawnAndGoAway()
{
    WindowFixture f;
    PictureBox *composite = showComposite(f, 543);
    auto *band = f.get<PictureBox>("Image5");
    const QImage bandBefore = band->grab().toImage();
    const QImage compositeBefore = composite->grab().toImage();

    const QPoint boxPoint(124, 124);
    pointAt(composite, boxPoint);
    QTRY_VERIFY(band->mark().has_value());
    const QImage bandMarked = band->grab().toImage();
    QCOMPARE(composite->grab().toImage(), compositeBefore);

    const QRect changed = differingRegion(bandBefore, bandMarked);
    QVERIFY(!changed.isEmpty());
    const qreal ratio = bandMarked.devicePixelRatio();
    // The scene pixel's centre in the band box, in device pixels.
    const QPoint scene = *band->mark();
    const QPointF centre((scene.x() + 0.5) * band->width() / 261.0 * ratio,
                         (scene.y() + 0.5) * band->height() / 263.0 * ratio);
    QVERIFY2(std::abs(QRectF(changed).center().x() - centre.x()) <= 1.5 * ratio &&
                 std::abs(QRectF(changed).center().y() - centre.y()) <= 1.5 * ratio,
             qPrintable(QStringLiteral("changed %1,%2 %3x%4; centre %5,%6")
                            .arg(changed.x())
                            .arg(changed.y())
                            .arg(changed.width())
                            .arg(changed.height())
                            .arg(centre.x())
                            .arg(centre.y())));
    QVERIFY(changed.width() <= 20 * ratio && changed.height() <= 20 * ratio);
    bool dark = false, light = false;
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        for (int x = changed.left(); x <= changed.right(); ++x) {
            const QRgb rgb = bandMarked.pixel(x, y);
            dark |= rgb == qRgb(0, 0, 0);
            light |= rgb == qRgb(255, 255, 255);
        }
    QVERIFY(dark && light);

    pointElsewhere(f.window);
    QCOMPARE(band->grab().toImage(), bandBefore);
}

// A pointer move over a box whose picture has not been drawn decodes nothing and reports
// nothing; once the picture is decoded the same move reports the pixel under it.
void TestProbe::moveReadsOnlyDecodedPicture()
{
    PictureBox box;
    box.setSource(QStringLiteral(":/scene/band4.jpg"));
    box.resize(81, 81);
    box.setMouseTracking(true);
    QSignalSpy spy(&box, &PictureBox::pointerAt);
    const QPointF point(40, 40);
    QMouseEvent move(QEvent::MouseMove, point, box.mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &move);
    QVERIFY(!box.isDecoded());
    QCOMPARE(spy.count(), 0);
    QVERIFY(!box.decodedPixel({130, 131}).has_value());

    QVERIFY(!box.picture().isNull());
    QCoreApplication::sendEvent(&box, &move);
    QCOMPARE(spy.count(), 1);
    // The centre pixel of the band box, as in the band table.
    const auto scene = expectedAtThisScale(&box, {{130, 131}, {129, 130}, {129, 130}});
    if (!scene)
        QSKIP("the table holds scene pixels for scales 1, 1.5 and 2 only");
    QCOMPARE(spy.at(0).at(0).toPoint(), *scene);
    QCOMPARE(box.decodedPixel(*scene), box.picture().pixel(*scene));
}

QTEST_MAIN(TestProbe)
#include "tst_probe.moc"
