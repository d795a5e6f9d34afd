// Any band in the three boxes and the named band recipes: the boxes' model,
// and the area's menu driven as a teacher drives it, on Olinda and on an
// opened scene that lacks bands.
#include "ProductFixtures.h"
#include "SceneFixtures.h"
#include "compositionsupport.h"

#include "app/ColoresRgb.h"
#include "areas/composition/BoxBands.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "areas/composition/SceneTexts.h"
#include "controls/CaptionLabel.h"
#include "controls/OptionButton.h"
#include "scene/BandIndices.h"
#include "scene/BandRecipes.h"
#include "scene/Scene.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <span>

using namespace composing;
using namespace products;

namespace
{

// The caption labels of the three boxes in box order, so the index of each caption in captions()
// is its box index.
const char *const kCaptionLabels[3] = {"LblGC_3", "LblGC_4", "LblGC_5"};

// Reads the three boxes' captions as shown, box 1 first, for comparing against texts such as
// "Banda 3 (roja)".
QStringList captions(WindowFixture &f)
{
    QStringList shown;
    for (const char *name : kCaptionLabels)
        shown << f.get<CaptionLabel>(name)->caption();
    return shown;
}

// Returns the first entry of menu that has a submenu and whose text starts with startsWith, or
// nullptr; plain actions are skipped even when their text matches, so a prefix such as "Recuadro
// 1" finds the box's submenu whatever band its title goes on to name.
QMenu *submenu(QMenu *menu, const QString &startsWith)
{
    for (QAction *action : menu->actions())
        if (action->menu() && action->text().startsWith(startsWith))
            return action->menu();
    return nullptr;
}

// Returns the first action, with or without a submenu, whose text starts with startsWith, or
// nullptr; menu order decides between matches, so a prefix like "Banda 1" would also match "Banda
// 12" if that came first.
QAction *actionStartingWith(QMenu *menu, const QString &startsWith)
{
    for (QAction *action : menu->actions())
        if (action->text().startsWith(startsWith))
            return action;
    return nullptr;
}

// Chooses an entry of the area's menu, as a click on it would.
bool chooseFromMenu(WindowFixture &f, const QString &submenuTitle, const QString &entry)
{
    QMenu *menu = areaMenu(f);
    // An empty submenu title takes the entry straight from the area's menu, as the lesson and copy
    // entries are.
    QMenu *sub = submenuTitle.isEmpty() ? menu : submenu(menu, submenuTitle);
    QAction *action = sub ? actionStartingWith(sub, entry) : nullptr;
    // A missing or disabled entry is never triggered and gives false; tests use that false to
    // check that an entry is disabled or has nothing to do.
    const bool usable = action && action->isEnabled();
    if (usable)
        action->trigger(); // the menu owns its entries: before it closes
    // closeMenus runs whether or not anything was triggered.
    closeMenus();
    return usable;
}

// The first composite picture box in kCompositeNames order that is visible, or nullptr; tests read
// nullptr as "no composite shown".
PictureBox *shownComposite(WindowFixture &f)
{
    for (const QString &name : kCompositeNames)
        if (f.get<PictureBox>(name)->isVisible())
            return f.get<PictureBox>(name);
    return nullptr;
}

// The box (0 to 2) each gun's chosen button is in; -1 where none is chosen.
std::array<int, 3> chosenBoxes(WindowFixture &f)
{
    // All three guns start at -1; if more than one box's button of a gun reports a value, the
    // highest box index checked wins.
    std::array<int, 3> boxes{-1, -1, -1};
    for (int gun = 0; gun < 3; ++gun)
        for (int box = 0; box < 3; ++box)
            if (f.get<OptionButton>(gunButton(gun, box))->value())
                boxes[gun] = box;
    return boxes;
}

// Pearson correlation, from running sums over every pixel, between one channel of a (0 red, 1
// green, anything else blue) and the grey level of grey; grey is read at a's coordinates, so it
// must be at least a's size. A flat channel or flat grey gives a zero variance and a result that
// is not a number, which fails any comparison.
double correlation(const QImage &a, int channel, const QImage &grey)
{
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    // The pixel count that turns each sum into a mean.
    const int n = a.width() * a.height();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const double u = channel == 0 ? qRed(p) : channel == 1 ? qGreen(p) : qBlue(p);
            const double v = qGray(grey.pixel(x, y));
            sa += u;
            sb += v;
            saa += u * u;
            sbb += v * v;
            sab += u * v;
        }
    // Covariance as the mean of u·v less the product of the means.
    const double cov = sab / n - sa / n * sb / n;
    // Divided by both standard deviations, each the square root of the mean of squares less the
    // squared mean; the result lies in -1 to 1, and is 1 when the channel is a linear brightening
    // of the grey.
    return cov / std::sqrt((saa / n - sa / n * sa / n) * (sbb / n - sb / n * sb / n));
}

// The guns of the composite `code` (its digits 3 to 5 the boxes on red, green, blue) and
// "Composición RGB", clicked; the area stays as it is (its selector is not clicked again,
// which would start it afresh).
void assign(WindowFixture &f, int code)
{
    // Each gun gets a box index from 0 to 2, the digits 3 to 5 standing for boxes 1 to 3: 534
    // clicks box 3's button on red, box 1's on green and box 2's on blue.
    const std::array<int, 3> onGun = bandsOnGuns(code);
    for (int gun = 0; gun < 3; ++gun)
        f.click(gunButton(gun, onGun[gun]));
    // Clicked only after all three guns have their box, so the composite is built from the full
    // choice.
    f.click("BotCompSim");
}

// Loads a band's embedded grey picture from the resources by its number; a number with no picture
// gives a null image.
QImage embeddedBand(const QString &number)
{
    return QImage(QStringLiteral(":/scene/band%1.jpg").arg(number));
}

// An opened Landsat 8 scene of the lesson's three bands, 4, 5 and 6, in `dir`; its product.
QString writeOliLessonBands(const QTemporaryDir &dir)
{
    const QString product = QStringLiteral("LC08_L1TP_195025_20130707_20170503_01_T1");
    QStringList paths;
    fixtures::TiffLayout layout;
    // A small 40 by 30 grid of 16-bit unsigned samples.
    layout.width = 40;
    layout.height = 30;
    layout.bits = 16;
    layout.format = SAMPLEFORMAT_UINT;
    // One file per band, named after the product with the suffix _B4, _B5 or _B6, in the temporary
    // folder.
    for (int band : {4, 5, 6})
        paths << dir.filePath(QStringLiteral("%1_B%2.TIF").arg(product).arg(band));
    // Values climb with x and y and by 997 per role; only role 2 adds (x*y)%97, so its picture is
    // not a shifted copy of the others'. Over the 40 by 30 grid, role 2 stays at or below
    // 100+1994+273+899+96 = 3362, well inside 16 bits.
    const bool written = fixtures::writeBands(paths, layout, [](int x, int y, int role) {
        return 100 + 997 * role + 7 * x + 31 * y + (role == 2 ? (x * y) % 97 : 0);
    });
    // An empty name means the write failed; callers check it with isEmpty.
    return written ? product : QString();
}

} // namespace

// QTest runs each private slot in declaration order; a slot ending in _data supplies the rows for
// the slot of the same name without it.
class TestSceneBands : public QObject
{
    Q_OBJECT

private slots:
    void boxesSwapAndKeepThreeBands_data();
    void boxesSwapAndKeepThreeBands();
    void ascendingOrderAndMissingBands_data();
    void ascendingOrderAndMissingBands();
    void lessonBoxesFillWhatAProductLacks_data();
    void lessonBoxesFillWhatAProductLacks();
    void standInWaitsForTheBandBeingRead();

    void everyRecipeOnOlinda_data();
    void everyRecipeOnOlinda();
    void newKeepsTheRecipesBands();
    void changingABoxEndsTheCompositeAndSwaps();
    void lessonBandsInAnyOrderShowThePreparedPictures();
    void theLessonComesBackOnEntryAndFromTheMenu();
    void vegetationSentenceFollowsTheNearInfrared();
    void recipesMissingABandAreDisabled();
    void keyOverTheCompositeAndOnItsCopies();
    void recipesOnEveryBandOfAProduct_data();
    void recipesOnEveryBandOfAProduct();
    void narrowNearInfraredStandsInOnAProductWithoutB08_data();
    void narrowNearInfraredStandsInOnAProductWithoutB08();
    void savedPictureNamesItsBandsAndRecipe_data();
    void savedPictureNamesItsBandsAndRecipe();
    void fileNamePartsAreSafe_data();
    void fileNamePartsAreSafe();
};

// Each row puts one band into one box of the ETM+ lesson boxes 3, 4, 5 and gives the boxes
// afterwards and whether put changed anything.
void TestSceneBands::boxesSwapAndKeepThreeBands_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("changed");
    // Band 7, in no box, simply replaces box 1's 3, which then sits in no box.
    QTest::newRow("a band no box holds") << 0 << "7" << QStringList{"7", "4", "5"} << true;
    // Box 1 takes 5 from box 3, and box 3 takes box 1's old 3, so the three boxes still hold three
    // distinct bands.
    QTest::newRow("another box's band: the two swap")
        << 0 << "5" << QStringList{"5", "4", "3"} << true;
    // Putting a box's own band changes nothing and put gives false.
    QTest::newRow("the band the box holds") << 1 << "4" << QStringList{"3", "4", "5"} << false;
    // 6 is not offered, so find gives nothing and put is never called.
    QTest::newRow("a band the scene lacks") << 2 << "6" << QStringList{"3", "4", "5"} << false;
}

void TestSceneBands::boxesSwapAndKeepThreeBands()
{
    QFETCH(int, box);
    QFETCH(QString, band);
    QFETCH(QStringList, after);
    QFETCH(bool, changed);
    BoxBands boxes;
    boxes.setOffered(Sensor::EtmPlus, {{"1", BandRole::None},
                                       {"2", BandRole::None},
                                       {"3", BandRole::Red},
                                       {"4", BandRole::NearInfrared},
                                       {"5", BandRole::ShortWaveInfrared},
                                       {"7", BandRole::None}});
    // Right after setOffered the boxes hold the lesson's bands, so isLesson holds before any put.
    QVERIFY(boxes.isLesson());
    const std::optional<int> index = boxes.find(band);
    // put is tried only with an index that find gave into the offered list; the && skips it for a
    // band the scene lacks, and the row's changed value then expects false.
    QCOMPARE(index.has_value() && boxes.put(box, *index), changed);
    const std::array<QString, 3> numbers = boxes.numbers();
    QCOMPARE((QStringList{numbers[0], numbers[1], numbers[2]}), after);
    // Any change leaves the lesson: the swap row's boxes still hold 3, 4 and 5, so
    // holdsLessonBands below is true for it, yet isLesson is false.
    QCOMPARE(boxes.isLesson(), !changed);
    QVERIFY(boxes.holdsLessonBands() ==
            (after.contains("3") && after.contains("4") && after.contains("5")));
    // reset brings back the lesson bands in the lesson's own order, whatever put did.
    boxes.reset();
    QCOMPARE(boxes.numbers(), (std::array<QString, 3>{"3", "4", "5"}));
}

void TestSceneBands::ascendingOrderAndMissingBands_data()
{
    QTest::addColumn<int>("sensor");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("triple"); // red, green, blue
    QTest::addColumn<QStringList>("boxes");  // empty: refused
    QTest::addColumn<QStringList>("missing");
    // The MSI bands in the sensor table's order, with 8A between 8 and 9.
    const QStringList s2{"1", "2", "3", "4", "5", "6", "7", "8", "8A", "9", "11", "12"};
    // putAscending fills the boxes in table order, not the triple's order: 12, 11, 2 go in as 2,
    // 11, 12.
    QTest::newRow("MSI: 12, 11, 2 in the table's order")
        << int(Sensor::Sentinel2) << s2 << QStringList{"12", "11", "2"}
        << QStringList{"2", "11", "12"} << QStringList{};
    // 8A sorts by its place in the table, after 8 and before 9, so 12-8A-4 fills the boxes as 4,
    // 8A, 12.
    QTest::newRow("MSI: 8A after 8, not after 2 as text")
        << int(Sensor::Sentinel2) << s2 << QStringList{"12", "8A", "4"}
        << QStringList{"4", "8A", "12"} << QStringList{};
    // A lower-case "8a" is matched, and the box shows the offered spelling "8A".
    QTest::newRow("letters in either case")
        << int(Sensor::Sentinel2) << s2 << QStringList{"12", "8a", "4"}
        << QStringList{"4", "8A", "12"} << QStringList{};
    // An empty boxes column means putAscending refuses and every box keeps its band; missing lists
    // the absent bands in the triple's order, 3 before 2.
    QTest::newRow("OLI with only the lesson's three bands")
        << int(Sensor::Oli) << QStringList{"4", "5", "6"} << QStringList{"4", "3", "2"}
        << QStringList{} << QStringList{"3", "2"};
    // A Sentinel-2 product's 20 m folder has no B08: B8A stands in, never the reverse.
    const QStringList s2at20m{"2", "3", "4", "5", "6", "7", "8A", "11", "12"};
    // With no 8 offered, the triple's 8 is found as 8A and placed where 8A falls in the table: 8,
    // 4, 3 fills the boxes as 3, 4, 8A.
    QTest::newRow("MSI without 8: 8A for it")
        << int(Sensor::Sentinel2) << s2at20m << QStringList{"8", "4", "3"}
        << QStringList{"3", "4", "8A"} << QStringList{};
    // 8 never stands in for 8A, so the triple is refused and both 12 and 8A are missing.
    QTest::newRow("MSI without 8A: no 8 for it")
        << int(Sensor::Sentinel2) << QStringList{"2", "3", "4", "8"} << QStringList{"12", "8A", "4"}
        << QStringList{} << QStringList{"12", "8A"};
    QTest::newRow("OLI: no stand-in for its near infrared")
        << int(Sensor::Oli) << QStringList{"2", "3", "4"} << QStringList{"5", "4", "3"}
        << QStringList{} << QStringList{"5"};
}

// B8A stands in for B08 only where the scene neither has B08 nor is reading
// it; once B08 comes, it is offered and found as itself.
void TestSceneBands::standInWaitsForTheBandBeingRead()
{
    BoxBands model;
    // Offered out of table order; the indices find returns are positions in this list: 4 at 0, 8A
    // at 1, 11 at 2, 3 at 3.
    model.setOffered(Sensor::Sentinel2, {{"4", BandRole::Red},
                                         {"8A", BandRole::None},
                                         {"11", BandRole::ShortWaveInfrared},
                                         {"3", BandRole::None}});
    // No 8 is offered or coming, so find("8") falls back to 8A's index 1.
    QCOMPARE(model.find("8"), std::optional<int>(1));
    QVERIFY(model.putAscending({"8", "4", "3"}));
    QCOMPARE(model.boxHolding("8"), std::optional<int>(2));
    // Once 8 is marked as coming, the fallback stops: find gives nothing and missing reports 8.
    model.setComing({"8"});
    QCOMPARE(model.find("8"), std::nullopt);
    QCOMPARE(model.missing({"8", "4", "3"}), QStringList{"8"});
    // addOffered appends 8 after the four bands, so it is found as itself at index 4, while 8A
    // keeps index 1.
    model.addOffered({"8", BandRole::NearInfrared});
    QCOMPARE(model.offered().size(), std::size_t(5));
    QCOMPARE(model.find("8"), std::optional<int>(4));
    QCOMPARE(model.find("8A"), std::optional<int>(1));
}

void TestSceneBands::ascendingOrderAndMissingBands()
{
    QFETCH(int, sensor);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, triple);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, missing);
    std::vector<OfferedBand> bands;
    for (const QString &number : offered) {
        const SensorBand *known = findSensorBand(Sensor(sensor), number);
        bands.push_back({number, known && !known->standIn ? known->role : BandRole::None});
    }
    BoxBands model;
    model.setOffered(Sensor(sensor), bands);
    // The boxes as setOffered left them, for checking that a refused triple changes nothing.
    const std::array<QString, 3> before = model.numbers();
    const BandTriple wanted{triple[0], triple[1], triple[2]};
    QCOMPARE(model.missing(wanted), missing);
    QCOMPARE(model.putAscending(wanted), !boxes.isEmpty());
    const std::array<QString, 3> after = model.numbers();
    const QStringList unchanged{before[0], before[1], before[2]};
    // A refused triple must leave every box as it was; an accepted one must match the expected
    // ascending order.
    QCOMPARE((QStringList{after[0], after[1], after[2]}), boxes.isEmpty() ? unchanged : boxes);
}

void TestSceneBands::lessonBoxesFillWhatAProductLacks_data()
{
    QTest::addColumn<int>("sensor");
    QTest::addColumn<QStringList>("offered"); // in the order the load gives them
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("entry"); // the menu's lesson entry, as the boxes' model numbers it
    // The lesson needs 4, 8 and 11, and 11 is lacking; red and the near infrared are already in
    // boxes, so green (3) fills the third box, while the entry still names 11.
    QTest::newRow("MSI 10 m bands: green in place of SWIR 1")
        << int(Sensor::Sentinel2) << QStringList{"2", "3", "4", "8"} << QStringList{"4", "8", "3"}
        << QStringList{"11"} << "4, 8, 11";
    // 8A fills the near-infrared box in place of 8, so nothing is missing and the entry names 8A.
    QTest::newRow("MSI with 8A for 8 and every band")
        << int(Sensor::Sentinel2) << QStringList{"12", "2", "11", "8A", "3", "4", "5"}
        << QStringList{"4", "8A", "11"} << QStringList{} << "4, 8A, 11";
    // The product lacks 4 and 6: box 1 takes green (3), box 2 keeps 5, and box 3 takes blue (2),
    // the next band not already in a box.
    QTest::newRow("OLI without red or SWIR 1: green, then blue")
        << int(Sensor::Oli) << QStringList{"7", "2", "5", "3", "1"} << QStringList{"3", "5", "2"}
        << QStringList{"4", "6"} << "4, 5, 6";
    // The product lacks all three lesson bands; red, near infrared and SWIR 1 are all absent, so
    // green (2), blue (1) and SWIR 2 (7) fill the boxes in that order.
    QTest::newRow("TM without the lesson: green, blue, SWIR 2")
        << int(Sensor::Tm) << QStringList{"7", "1", "2"} << QStringList{"2", "1", "7"}
        << QStringList{"3", "4", "5"} << "3, 4, 5";
    // The bands come in load order 1, 5, 4, 3, 7, but the boxes follow the lesson's roles: 3, 4,
    // 5.
    QTest::newRow("ETM+ with the lesson's three")
        << int(Sensor::EtmPlus) << QStringList{"1", "5", "4", "3", "7"}
        << QStringList{"3", "4", "5"} << QStringList{} << "3, 4, 5";
}

// The boxes start (and come back on each entry) with the lesson's bands where
// the product has them, the next of red, NIR, SWIR 1, green, blue, SWIR 2 in
// a box whose band it lacks; the lesson's own numbers stay what the menu says.
void TestSceneBands::lessonBoxesFillWhatAProductLacks()
{
    QFETCH(int, sensor);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, missing);
    QFETCH(QString, entry);
    std::vector<OfferedBand> bands;
    // findSensorBand's result is dereferenced unchecked, so every offered number in these rows
    // must be in the sensor's table.
    for (const QString &number : offered)
        bands.push_back({number, findSensorBand(Sensor(sensor), number)->role});
    BoxBands model;
    model.setOffered(Sensor(sensor), bands);
    const auto list = [](const std::array<QString, 3> &a) { return QStringList{a[0], a[1], a[2]}; };
    QCOMPARE(list(model.numbers()), boxes);
    // lessonNumbers is what the boxes hold at the lesson, substitutes included; lessonRoleNumbers
    // keeps the lesson's own numbers even where the product lacks them, as the menu entry shows
    // them.
    QCOMPARE(list(model.lessonNumbers()), boxes);
    QCOMPARE(model.missingLesson(), missing);
    QCOMPARE(list(model.lessonRoleNumbers()).join(QStringLiteral(", ")), entry);
    // Putting the last offered band in box 1 changes the boxes unless box 1 already holds it, in
    // which case the first offered band is tried.
    QVERIFY(model.put(0, int(offered.size()) - 1) || model.put(0, 0));
    QVERIFY(!model.isLesson());
    // reset refills the same boxes, substitutes included.
    model.reset();
    QCOMPARE(list(model.numbers()), boxes);
}

void TestSceneBands::everyRecipeOnOlinda_data()
{
    QTest::addColumn<QString>("id");
    // One row per ETM+ recipe, named by its id.
    for (const BandRecipe *recipe : bandRecipesFor(Sensor::EtmPlus))
        QTest::newRow(recipe->id) << QString::fromLatin1(recipe->id);
}

// Each recipe from the menu: its bands in the boxes in ascending order, its guns chosen as
// clicks choose them, and a composite whose red, green and blue follow its bands on those guns.
void TestSceneBands::everyRecipeOnOlinda()
{
    QFETCH(QString, id);
    const BandRecipe *recipe = bandRecipeWithId(id);
    QVERIFY(recipe);
    // The recipe's bands on red, green and blue for ETM+.
    const BandTriple bands = recipe->bands(Sensor::EtmPlus);
    WindowFixture f;
    // Opt_Bot_3 brings up the area whose menu each window test drives; leaving by Opt_Bot_1 and
    // clicking Opt_Bot_3 again starts it afresh.
    f.click("Opt_Bot_3");
    QVERIFY(chooseFromMenu(f, "Combinaciones de bandas", recipeLabel(*recipe, Sensor::EtmPlus)));

    // The expected boxes are the recipe's bands sorted as integers; ETM+ numbers have no letters,
    // and a number like "8A" would give 0 from toInt.
    QStringList ascending{bands.red, bands.green, bands.blue};
    std::sort(ascending.begin(), ascending.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    const QStringList shownNumbers{f.window.composition().boxes().number(0),
                                   f.window.composition().boxes().number(1),
                                   f.window.composition().boxes().number(2)};
    QCOMPARE(shownNumbers, ascending);
    const std::array<QString, 3> onGuns{bands.red, bands.green, bands.blue};
    // Each gun's chosen button must be in the box holding that gun's band: for 4-3-2 the boxes
    // hold 2, 3, 4, and red's button is in box 3.
    const std::array<int, 3> boxes = chosenBoxes(f);
    for (int gun = 0; gun < 3; ++gun)
        QCOMPARE(shownNumbers.at(boxes[gun]), onGuns[gun]);
    // A recipe builds the composite at once, so "BotCompSim" is disabled and "BotNewSim" enabled.
    QVERIFY(!f.get("BotCompSim")->isEnabled());
    QVERIFY(f.get("BotNewSim")->isEnabled());

    PictureBox *composite = shownComposite(f);
    QVERIFY(composite);
    // The visible picture box is named from the boxes on red, green and blue as 3 plus the box
    // index: 4-3-2 in boxes 2, 3, 4 gives box indices 2, 1, 0 and the name "Img543".
    QCOMPARE(composite->objectName(),
             QStringLiteral("Img%1%2%3").arg(3 + boxes[0]).arg(3 + boxes[1]).arg(3 + boxes[2]));
    const QImage picture = composite->picture().convertToFormat(QImage::Format_RGB32);
    for (int gun = 0; gun < 3; ++gun) {
        // Each channel must follow its own band closely (above 0.9) and better than any other band
        // of the recipe; a band on two guns is not compared with itself.
        const double own = correlation(picture, gun, embeddedBand(onGuns[gun]));
        QVERIFY2(own > 0.9, qPrintable(QStringLiteral("gun %1: %2").arg(gun).arg(own)));
        for (int other = 0; other < 3; ++other)
            if (onGuns[other] != onGuns[gun])
                QVERIFY2(own > correlation(picture, gun, embeddedBand(onGuns[other])),
                         qPrintable(QStringLiteral("gun %1 follows band %2 better than its own %3")
                                        .arg(gun)
                                        .arg(onGuns[other], onGuns[gun])));
    }
    // The shown triple is exactly the recipe's, in gun order.
    QCOMPARE(f.window.composition().shown().shownBands(), bands);
}

void TestSceneBands::newKeepsTheRecipesBands()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    // The first recipe in allBandRecipes; the captions and the 543 composite below take it to be
    // 3-2-1 on ETM+.
    const BandRecipe &natural = allBandRecipes().front();
    QVERIFY(chooseFromMenu(f, "Combinaciones de bandas", recipeLabel(natural, Sensor::EtmPlus)));
    // "BotNewSim" ends the composite and clears every gun's choice but keeps the recipe's bands in
    // the boxes, in ascending order.
    f.click("BotNewSim");
    QVERIFY(!shownComposite(f));
    QCOMPARE(chosenBoxes(f), (std::array<int, 3>{-1, -1, -1}));
    QCOMPARE(captions(f), (QStringList{"Banda 1 (azul)", "Banda 2 (verde)", "Banda 3 (roja)"}));
    // Another order of the same bands, by hand: band 1 on red.
    assign(f, 345);
    // 345 puts box 1's band 1 on red, box 2's 2 on green and box 3's 3 on blue.
    QCOMPARE(f.window.composition().shown().shownBands(), (BandTriple{"1", "2", "3"}));
    QVERIFY(shownComposite(f));
    QCOMPARE(shownComposite(f)->objectName(), QStringLiteral("Img345"));
    // A composite built by hand from a recipe's bands on its guns is the recipe's.
    f.click("BotNewSim");
    // 543 puts 3, 2, 1 on red, green and blue, the recipe's own triple, so bandRecipeMatching
    // finds it although the menu was not used.
    assign(f, 543);
    QCOMPARE(bandRecipeMatching(Sensor::EtmPlus, f.window.composition().shown().shownBands()),
             &natural);
}

void TestSceneBands::changingABoxEndsTheCompositeAndSwaps()
{
    WindowFixture f;
    // The lesson boxes hold 3, 4, 5, so 543 shows 5-4-3.
    chooseComposite(f, 543);
    QVERIFY(shownComposite(f));
    // Changing a box ends the shown composite, clears every gun and disables "BotNewSim".
    QVERIFY(chooseFromMenu(f, "Recuadro 1", "Banda 7"));
    QVERIFY(!shownComposite(f));
    QVERIFY(!f.get("BotNewSim")->isEnabled());
    QCOMPARE(chosenBoxes(f), (std::array<int, 3>{-1, -1, -1}));
    // Band 7 was in no box, so box 1's 3 is simply replaced.
    QCOMPARE(captions(f), (QStringList{"Banda 7 (SWIR 2)", "Banda 4 (IRC)", "Banda 5 (SWIR)"}));
    // Image3 is box 1's picture: it loads band 7's embedded picture and takes the caption as its
    // accessible name.
    QCOMPARE(f.get<PictureBox>("Image3")->source(), QStringLiteral(":/scene/band7.jpg"));
    QCOMPARE(f.get("Image3")->accessibleName(), QStringLiteral("Banda 7 (SWIR 2)"));
    // Box 1's green-gun button describes the band now in that box.
    QCOMPARE(f.get("OptBaVer_0")->accessibleDescription(),
             QStringLiteral("Banda 7 (SWIR 2) al cañón verde"));
    // Box 1 takes band 5 from box 3, which takes box 1's band 7.
    QVERIFY(chooseFromMenu(f, "Recuadro 1", "Banda 5"));
    QCOMPARE(captions(f), (QStringList{"Banda 5 (SWIR)", "Banda 4 (IRC)", "Banda 7 (SWIR 2)"}));
    // Box 3's blue-gun button now describes band 7, the band it took in the swap.
    QCOMPARE(f.get("OptBaAzu_2")->accessibleDescription(),
             QStringLiteral("Banda 7 (SWIR 2) al cañón azul"));
    // The menu marks the band each box holds.
    QMenu *menu = areaMenu(f);
    // A submenu's title carries its box's band, so this prefix finds box 3's submenu only while it
    // holds band 7.
    QMenu *third = submenu(menu, "Recuadro 3: Banda 7 (SWIR 2)");
    QVERIFY(third);
    QVERIFY(actionStartingWith(third, "Banda 7")->isChecked());
    QVERIFY(!actionStartingWith(third, "Banda 5")->isChecked());
    closeMenus();
    // A composite of these bands: band 7 on red (box 3), 5 on green (box 1), 4 on blue.
    assign(f, 534);
    QCOMPARE(f.window.composition().shown().shownBands(), (BandTriple{"7", "5", "4"}));
    const QImage picture = shownComposite(f)->picture().convertToFormat(QImage::Format_RGB32);
    const QImage seven = embeddedBand("7"), five = embeddedBand("5");
    QCOMPARE(picture.size(), seven.size());
    // At one sampled pixel, red equals band 7's grey level and green band 5's exactly; the
    // embedded pictures must be at least 101 by 121.
    QCOMPARE(qRed(picture.pixel(100, 120)), qGray(seven.pixel(100, 120)));
    QCOMPARE(qGreen(picture.pixel(100, 120)), qGray(five.pixel(100, 120)));
}

// Bands 3, 4 and 5 in any boxes show the prepared pictures, pixel for pixel.
void TestSceneBands::lessonBandsInAnyOrderShowThePreparedPictures()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    QVERIFY(chooseFromMenu(f, "Recuadro 1", "Banda 5")); // boxes 5, 4, 3
    assign(f, 345); // box 1 (band 5) on red ... box 3 (band 3) on blue
    PictureBox *composite = shownComposite(f);
    QVERIFY(composite);
    QCOMPARE(composite->objectName(), QStringLiteral("Img345"));
    // The bands on the guns are 5-4-3, so the prepared composite543 picture is loaded, although
    // the boxes hold 5, 4, 3 and the box code is 345.
    QCOMPARE(composite->source(), QStringLiteral(":/scene/composite543.jpg"));
    QCOMPARE(composite->picture().convertToFormat(QImage::Format_RGB32),
             QImage(":/scene/composite543.jpg").convertToFormat(QImage::Format_RGB32));
    // The description names the band on each gun, adds the vegetation sentence for band 4 on
    // green, and ends with the recipe's colour key.
    QCOMPARE(composite->accessibleDescription(),
             QStringLiteral("Banda 5 en rojo, banda 4 en verde, banda 3 en azul. La vegetación, "
                            "brillante en la banda 4, aparece verde. Clave de colores de Análisis "
                            "de la vegetación (5-4-3): vegetación: verde · zonas urbanas: rosa · "
                            "agua: azul oscuro · arena: blanco."));
}

void TestSceneBands::theLessonComesBackOnEntryAndFromTheMenu()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    const QStringList lesson{"Banda 3 (roja)", "Banda 4 (IRC)", "Banda 5 (SWIR)"};
    // Taken on first entry, to check that coming back restores the same description.
    const QString gunText = f.get("OptBaRoj_0")->accessibleDescription();
    QVERIFY(chooseFromMenu(f, "Recuadro 2", "Banda 1"));
    QVERIFY(captions(f) != lesson);
    // Leaving the area and entering again brings back the lesson's bands, their pictures and the
    // guns' texts, after box 2 was changed.
    f.click("Opt_Bot_1");
    f.click("Opt_Bot_3");
    QCOMPARE(captions(f), lesson);
    QCOMPARE(f.get<PictureBox>("Image4")->source(), QStringLiteral(":/scene/band4.jpg"));
    QCOMPARE(f.get("OptBaRoj_0")->accessibleDescription(), gunText);

    // From a recipe's composite, the lesson entry restores the lesson bands and takes the
    // composite away.
    QVERIFY(chooseFromMenu(f, "Combinaciones de bandas", "Infrarrojo color"));
    QVERIFY(chooseFromMenu(f, "", "La lección: bandas 3, 4, 5"));
    QCOMPARE(captions(f), lesson);
    QVERIFY(!shownComposite(f));
    // At the lesson's bands with nothing shown, the entry has nothing to do.
    QVERIFY(!chooseFromMenu(f, "", "La lección"));
}

void TestSceneBands::vegetationSentenceFollowsTheNearInfrared()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    QVERIFY(chooseFromMenu(f, "Recuadro 1", "Banda 4")); // boxes 4, 3, 5
    assign(f, 345);                                      // band 4 (box 1) on red
    // Band 4 on red makes the sentence say the vegetation appears red; it follows whichever gun
    // holds band 4.
    QVERIFY(shownComposite(f)->accessibleDescription().endsWith(
        QStringLiteral("La vegetación, brillante en la banda 4, aparece roja.")));
    f.click("BotNewSim");
    // Natural colour puts band 4 on no gun, so the description has no vegetation sentence and ends
    // with the key.
    QVERIFY(chooseFromMenu(f, "Combinaciones de bandas", "Color natural"));
    QCOMPARE(shownComposite(f)->accessibleDescription(),
             QStringLiteral("Banda 3 en rojo, banda 2 en verde, banda 1 en azul. Clave de colores "
                            "de Color natural (3-2-1): vegetación: negro · agua: cian · arena: "
                            "blanco."));
}

// An opened scene of the lesson's three bands only: the recipes that need another band are
// shown disabled and say which band is missing; the lesson's own recipe works.
void TestSceneBands::recipesMissingABandAreDisabled()
{
    QTemporaryDir dir;
    // The same files writeOliLessonBands writes, built here under QVERIFY so a failed write stops
    // the test.
    const QString product = QStringLiteral("LC08_L1TP_195025_20130707_20170503_01_T1");
    QStringList paths;
    fixtures::TiffLayout layout;
    layout.width = 40;
    layout.height = 30;
    layout.bits = 16;
    layout.format = SAMPLEFORMAT_UINT;
    for (int band : {4, 5, 6})
        paths << dir.filePath(QStringLiteral("%1_B%2.TIF").arg(product).arg(band));
    QVERIFY(fixtures::writeBands(paths, layout, [](int x, int y, int role) {
        return 100 + 997 * role + 7 * x + 31 * y + (role == 2 ? (x * y) % 97 : 0);
    }));
    WindowFixture f;
    f.click("Opt_Bot_3");
    // The spy is connected before openPaths so a loadEnded emitted during the call is still
    // caught; its first argument tells whether the load succeeded.
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    f.window.openPaths({dir.path()});
    // Waits up to 20 seconds for the load to end.
    QVERIFY(ended.wait(20000));
    QVERIFY(ended.first().at(0).toBool());

    QMenu *menu = areaMenu(f);
    QMenu *recipes = submenu(menu, "Combinaciones de bandas");
    QVERIFY(recipes);
    QAction *natural = actionStartingWith(recipes, "Color natural (4-3-2)");
    QVERIFY(natural);
    QVERIFY(!natural->isEnabled());
    // A disabled entry lists its missing bands after a colon: "faltan las bandas" for two, "falta
    // la banda" for one.
    QCOMPARE(natural->text(), QStringLiteral("Color natural (4-3-2): faltan las bandas 3, 2"));
    QAction *urban = actionStartingWith(recipes, "Falso color urbano (7-6-4)");
    QVERIFY(!urban->isEnabled());
    QCOMPARE(urban->text(), QStringLiteral("Falso color urbano (7-6-4): falta la banda 7"));
    // The opened scene has the three bands of 6-5-4, so its entry stays enabled.
    QAction *lesson = actionStartingWith(recipes, "Análisis de la vegetación (6-5-4)");
    QVERIFY(lesson->isEnabled());
    // Each box offers the scene's three bands only.
    QCOMPARE(submenu(menu, "Recuadro 1: Banda 4 (roja)")->actions().size(), 3);
    // The lesson entry names the opened sensor's lesson bands, not the embedded scene's 3, 4, 5.
    QVERIFY(actionStartingWith(menu, "La lección: bandas 4, 5, 6"));
    closeMenus();
    // The disabled entry is not triggered, so nothing is shown.
    QVERIFY(!chooseFromMenu(f, "Combinaciones de bandas", "Color natural"));
    QVERIFY(!shownComposite(f));
    QVERIFY(chooseFromMenu(f, "Combinaciones de bandas", "Análisis de la vegetación"));
    QCOMPARE(f.window.composition().shown().shownBands(), (BandTriple{"6", "5", "4"}));
    // The boxes hold 4, 5, 6, so 6 on red is box 3, 5 on green box 2 and 4 on blue box 1, giving
    // "Img543".
    QCOMPARE(shownComposite(f)->objectName(), QStringLiteral("Img543"));
}

// The key: off at start, on after a recipe from the menu, drawn over the bottom quarter at
// most, heard by a screen reader whether drawn or not, on the saved and copied picture as
// on screen, and off again from the menu, leaving the composite as it was.
void TestSceneBands::keyOverTheCompositeAndOnItsCopies()
{
    WindowFixture f;
    SceneMenu &menu = f.window.sceneMenu();
    f.click("Opt_Bot_3");
    QVERIFY(!f.window.composition().keyShown());
    QVERIFY(chooseFromMenu(f, "Combinaciones de bandas", "Infrarrojo color"));
    QVERIFY(f.window.composition().keyShown());
    PictureBox *composite = shownComposite(f);
    const QString key = QStringLiteral("Clave de colores de Infrarrojo color (4-3-2): vegetación: "
                                       "rojo · agua: azul · arena: blanco.");
    QVERIFY2(composite->accessibleDescription().endsWith(key),
             qPrintable(composite->accessibleDescription()));

    // grab captures the widget as drawn, key included, while picture() below is the composite
    // alone.
    const QImage withKey = composite->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // keyAction toggles the key; triggering it again turns the key back on.
    menu.keyAction()->trigger(); // off
    QVERIFY(!f.window.composition().keyShown());
    // The spoken key stays in the description when the key is not drawn.
    QVERIFY(composite->accessibleDescription().endsWith(key));
    const QImage without = composite->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(withKey.size(), without.size());
    // The first row of the bottom quarter: for a height of 400 it is 400 - 400/4 = 300, and every
    // row above it must be the same with the key on and off.
    const int quarter = withKey.height() - withKey.height() / 4;
    int firstChangedRow = -1;
    // Scans rows from the top and stops at the first row with any differing pixel; if none differs
    // it stays -1 and the check below fails, so turning the key off must change at least one
    // pixel.
    for (int y = 0; y < withKey.height() && firstChangedRow < 0; ++y)
        for (int x = 0; x < withKey.width(); ++x)
            if (withKey.pixel(x, y) != without.pixel(x, y)) {
                firstChangedRow = y;
                break;
            }
    QVERIFY2(firstChangedRow >= quarter, qPrintable(QString::number(firstChangedRow)));
    // Off, saved and copied pictures are the composite's own pixels.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("c.png"));
    const QImage own = composite->picture().convertToFormat(QImage::Format_RGB32);
    // With the key off, the saved PNG is the composite's own pixels.
    QVERIFY(menu.saveComposite(png));
    QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), own);

    menu.keyAction()->trigger(); // on again
    QVERIFY(menu.saveComposite(png));
    const QImage saved = QImage(png).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), own.size());
    // With the key on, the top three quarters match the composite and the whole does not, so the
    // key is drawn into the saved picture's bottom quarter.
    QCOMPARE(saved.copy(0, 0, own.width(), own.height() * 3 / 4),
             own.copy(0, 0, own.width(), own.height() * 3 / 4));
    QVERIFY(saved != own);
    // The copy on the clipboard is the saved picture, key included.
    menu.copyComposite();
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), saved);

    // A composite no recipe names has no key, drawn or heard.
    f.click("BotNewSim");
    assign(f, 354); // bands 2, 4, 3 on red, green, blue
    QVERIFY(!shownComposite(f)->accessibleDescription().contains("Clave"));
    // No recipe names 2-4-3, so there is no key to draw and none to hear.
    QVERIFY(f.window.composition().shown().shownKey().isEmpty());
}

void TestSceneBands::savedPictureNamesItsBandsAndRecipe_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("recipe");   // chosen from the menu; else the guns by hand
    QTest::addColumn<QString>("inBox1");   // a band put in box 1 first, if any
    QTest::addColumn<int>("code");         // the guns by hand: the boxes on red, green, blue
    QTest::addColumn<QString>("fileName"); // %1: the opened scene's product
    QTest::addColumn<QStringList>("onGuns");
    QTest::addColumn<QString>("named"); // the recipe naming the composite, if any
    // 543 by hand gives 5-4-3, a recipe's triple, so the name and the Recipe field carry it
    // without the menu.
    QTest::newRow("Olinda, the lesson's 543 by hand")
        << false << ""
        << "" << 543 << "olinda-composicion-543-analisis-de-la-vegetacion.png"
        << QStringList{"5", "4", "3"} << "Análisis de la vegetación";
    // 345 gives 3-4-5, which no recipe names: no recipe part in the name and no Recipe field.
    QTest::newRow("Olinda, the lesson's 345 by hand: no recipe")
        << false << ""
        << "" << 345 << "olinda-composicion-345.png" << QStringList{"3", "4", "5"} << "";
    QTest::newRow("Olinda, colour infrared from the menu")
        << false << "Infrarrojo color"
        << "" << 0 << "olinda-composicion-432-infrarrojo-color.png" << QStringList{"4", "3", "2"}
        << "Infrarrojo color";
    // Band 7 replaces box 1's 3, so 345 gives 7-4-5.
    QTest::newRow("Olinda, band 7 by hand: no recipe")
        << false << ""
        << "7" << 345 << "olinda-composicion-745.png" << QStringList{"7", "4", "5"} << "";
    // The opened scene's boxes hold 4, 5, 6, so 543 gives 6-5-4, OLI's lesson recipe.
    QTest::newRow("opened, the lesson's 654 by hand")
        << true << ""
        << "" << 543 << "%1-composicion-654-analisis-de-la-vegetacion.png"
        << QStringList{"6", "5", "4"} << "Análisis de la vegetación";
    // A recipe from the menu sets the guns, so the code of 0 is never used.
    QTest::newRow("opened, land and water from the menu")
        << true << "Tierra y agua"
        << "" << 0 << "%1-composicion-564-tierra-y-agua.png" << QStringList{"5", "6", "4"}
        << "Tierra y agua";
    QTest::newRow("opened, 456 by hand: no recipe")
        << true << ""
        << "" << 345 << "%1-composicion-456.png" << QStringList{"4", "5", "6"} << "";
}

// Saved from the menu, the composite is offered under a name that gives its scene, its bands
// on the guns and the recipe that names it, and the PNG's text fields say the same; the copy
// is the same picture.
void TestSceneBands::savedPictureNamesItsBandsAndRecipe()
{
    QFETCH(bool, opened);
    QFETCH(QString, recipe);
    QFETCH(QString, inBox1);
    QFETCH(int, code);
    QFETCH(QString, fileName);
    QFETCH(QStringList, onGuns);
    QFETCH(QString, named);
    QTemporaryDir dir;
    WindowFixture f;
    f.click("Opt_Bot_3");
    QString scene = QStringLiteral("Olinda");
    if (opened) {
        scene = writeOliLessonBands(dir);
        QVERIFY(!scene.isEmpty());
        QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
        f.window.openPaths({dir.path()});
        QVERIFY(ended.wait(20000));
        QVERIFY(ended.first().at(0).toBool());
        // Only an opened scene's name goes into the %1 of the expected file name.
        fileName = fileName.arg(scene);
    }
    if (!inBox1.isEmpty())
        QVERIFY(chooseFromMenu(f, "Recuadro 1", QStringLiteral("Banda %1:").arg(inBox1)));
    if (recipe.isEmpty())
        assign(f, code);
    else
        QVERIFY(chooseFromMenu(f, "Combinaciones de bandas", recipe));
    PictureBox *composite = shownComposite(f);
    QVERIFY(composite);

    const QString path = dir.filePath(QStringLiteral("guardada.png"));
    // The name the save returns must match the expected file name; the file itself is written to
    // path.
    QCOMPARE(saveFromTheMenu(f, path), fileName);
    QImageReader reader(path);
    QCOMPARE(reader.text("Scene"), scene);
    QCOMPARE((QStringList{reader.text("Red"), reader.text("Green"), reader.text("Blue")}), onGuns);
    // Without a naming recipe, the Recipe key is absent, not just empty.
    QCOMPARE(reader.textKeys().contains("Recipe"), !named.isEmpty());
    QCOMPARE(reader.text("Recipe"), named);
    // The title joins the gun bands with no separator, e.g. "Olinda — Composición 543".
    QCOMPARE(reader.text("Title"),
             QStringLiteral("%1 — Composición %2").arg(scene, onGuns.join("")));
    QCOMPARE(reader.text("Source"), opened ? QStringLiteral("Landsat OLI") : "Landsat ETM+");
    QCOMPARE(reader.text("Description"), composite->accessibleDescription());
    QCOMPARE(reader.text("Software"), QStringLiteral("Vistral"));
    // The picture as the window draws it, its key too where drawn; the copy is the same.
    const QImage saved = reader.read().convertToFormat(QImage::Format_RGB32);
    // The saved image is the window's drawn picture from the exporter, with the key where it is
    // drawn.
    QCOMPARE(saved,
             f.window.composition().exporter().asDrawn().convertToFormat(QImage::Format_RGB32));
    QVERIFY(chooseFromMenu(f, "", "Copiar la composición"));
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), saved);
}

void TestSceneBands::fileNamePartsAreSafe_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("part");
    // Letters, digits and underscores of a product name pass unchanged.
    QTest::newRow("a Landsat product") << "LC08_L1TP_195025_20130707_20170503_01_T1"
                                       << "LC08_L1TP_195025_20130707_20170503_01_T1";
    // A dot inside a name, as before SAFE, is kept.
    QTest::newRow("a Sentinel-2 product folder")
        << "S2A_MSIL2A_20230801T103631_N0509_R008_T32TMT_20230801T144510.SAFE"
        << "S2A_MSIL2A_20230801T103631_N0509_R008_T32TMT_20230801T144510.SAFE";
    QTest::newRow("two-character band numbers") << "12-11-8A"
                                                << "12-11-8A";
    // Accented letters become their base letters, and each space becomes one dash.
    QTest::newRow("accents") << "anàlisi de la vegetació"
                             << "analisi-de-la-vegetacio";
    QTest::newRow("a cedilla and a tilde") << "infravermelho: composição"
                                           << "infravermelho-composicao";
    // An apostrophe or middle dot inside a word is dropped without a dash.
    QTest::newRow("apostrophe and middle dot within words") << "col·lecció d'aigües"
                                                            << "colleccio-daigues";
    // Slashes become dashes, and leading dots and separators are dropped, so no parent-folder step
    // is left.
    QTest::newRow("path separators and dots") << "../../etc/passwd"
                                              << "etc-passwd";
    // The colon, the backslashes and the space each become a single dash.
    QTest::newRow("a Windows path") << "C:\\aula 3\\escena"
                                    << "C-aula-3-escena";
    // A leading dot is dropped.
    QTest::newRow("a hidden folder") << ".escena"
                                     << "escena";
    // Runs of spaces and dashes collapse to one dash, and the ends are trimmed.
    QTest::newRow("runs of spaces and dashes") << "  a -- b  "
                                               << "a-b";
    // With no letter or digit left, the part is empty.
    QTest::newRow("no letter left") << "★ / ★"
                                    << "";
    // A part longer than 80 characters is cut to 80.
    QTest::newRow("too long") << QString(100, u'a') << QString(80, u'a');
    // 82 characters; the word that does not fit whole is dropped, leaving the 79 a's with no
    // trailing dash.
    QTest::newRow("too long, cut at a gap") << QString(79, u'a') + " bb" << QString(79, u'a');
}

void TestSceneBands::fileNamePartsAreSafe()
{
    QFETCH(QString, text);
    QFETCH(QString, part);
    QCOMPARE(fileNamePart(text), part);
}

// QTEST_MAIN supplies main with a QApplication; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp, and the member definitions after it still compile as usual.
QTEST_MAIN(TestSceneBands)
#include "tst_scenebands.moc"

void TestSceneBands::recipesOnEveryBandOfAProduct_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("offered"); // the bands the boxes offer, in order
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QStringList>("onGuns"); // the bands on red, green and blue
    // The bands each product's boxes offer, in sensor-table order.
    const QStringList oli{"1", "2", "3", "4", "5", "6", "7"};
    const QStringList tm{"1", "2", "3", "4", "5", "7"};
    const QStringList msi{"1", "2", "3", "4", "5", "6", "7", "8", "8A", "9", "11", "12"};
    QTest::newRow("Landsat 8, natural colour")
        << "Landsat 8" << oli << "Color natural (4-3-2)" << QStringList{"4", "3", "2"};
    QTest::newRow("Landsat 8, colour infrared")
        << "Landsat 8" << oli << "Infrarrojo color (5-4-3)" << QStringList{"5", "4", "3"};
    QTest::newRow("Landsat 5, natural colour")
        << "Landsat 5" << tm << "Color natural (3-2-1)" << QStringList{"3", "2", "1"};
    QTest::newRow("Landsat 5, colour infrared")
        << "Landsat 5" << tm << "Infrarrojo color (4-3-2)" << QStringList{"4", "3", "2"};
    QTest::newRow("Sentinel-2, natural colour")
        << "Sentinel-2" << msi << "Color natural (4-3-2)" << QStringList{"4", "3", "2"};
    QTest::newRow("Sentinel-2, colour infrared")
        << "Sentinel-2" << msi << "Infrarrojo color (8-4-3)" << QStringList{"8", "4", "3"};
    QTest::newRow("Sentinel-2, short-wave infrared, 20 m bands")
        << "Sentinel-2" << msi << "Infrarrojo de onda corta (12-8A-4)"
        << QStringList{"12", "8A", "4"};
}

// Opened alone, a Sentinel-2 product's 20 m or 60 m folder has B8A but no B08: the recipes and
// indices that take B08 take B8A, say so and show it, as on a product with both they do not.
void TestSceneBands::narrowNearInfraredStandsInOnAProductWithoutB08_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("offered");
    // The 20 m folder lacks 1, 8 and 9.
    QTest::newRow("its 20 m folder")
        << "Sentinel-2, 20 m" << QStringList{"2", "3", "4", "5", "6", "7", "8A", "11", "12"};
    // The 60 m folder lacks only 8.
    QTest::newRow("its 60 m folder")
        << "Sentinel-2, 60 m"
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8A", "9", "11", "12"};
}

void TestSceneBands::narrowNearInfraredStandsInOnAProductWithoutB08()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, offered);
    QTemporaryDir dir;
    // writeProduct gives the product's folder, or an empty string when writing failed.
    const QString folder = writeProduct(dir.path(), kind);
    QVERIFY(!folder.isEmpty());
    WindowFixture f;
    f.click("Opt_Bot_3");
    QVERIFY(openWholeScene(f, folder));
    // The boxes offer every band of the folder, in table order.
    QCOMPARE(f.window.composition().boxes().numbersInBandOrder(), offered);

    QMenu *recipes = submenu(areaMenu(f), "Combinaciones de bandas");
    QVERIFY(recipes);
    QStringList entries;
    // Every recipe entry must be enabled, each having its bands or 8A in place of 8.
    for (QAction *action : recipes->actions()) {
        entries << action->text();
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    }
    closeMenus();
    // Entry texts show 8A where the recipe takes 8.
    QVERIFY2(entries.contains("Infrarrojo color (8A-4-3)"), qPrintable(entries.join(", ")));
    QVERIFY(entries.contains("Análisis de la vegetación (11-8A-4)"));
    QVERIFY(entries.contains("Infrarrojo de onda corta (12-8A-4)"));
    QVERIFY(entries.contains("Color natural (4-3-2)"));

    QVERIFY(chooseFromMenu(f, "Combinaciones de bandas", "Infrarrojo color"));
    QCOMPARE(f.window.composition().shown().shownBands(), (BandTriple{"8A", "4", "3"}));
    // The key, the saved picture's fields and its name say which band stood in.
    QCOMPARE(f.window.composition().shown().shownKey().title,
             QStringLiteral("Infrarrojo color (8A-4-3)"));
    QVERIFY(f.window.composition().shown().shownRecipe());
    // An opened scene's key, not the one of Olinda's own pictures.
    QCOMPARE(f.window.composition().shown().shownKey().items,
             bandRecipeWithId("colorInfrared")->key());
    // The file name ends with the bands on the guns, 8A included, and the recipe's name part.
    QVERIFY2(f.window.composition().exporter().fileName().endsWith("-8A-4-3-infrarrojo-color.png"),
             qPrintable(f.window.composition().exporter().fileName()));

    // NDVI of B8A and B04: the picture the two bands give.
    QVERIFY(f.window.sceneMenu().chooseIndex(IndexKind::Ndvi));
    const std::shared_ptr<const Scene> scene = f.window.composition().scene();
    // Looks up a scene band by number and gives its values and reflectance; an unknown number
    // gives a default IndexBand.
    const auto band = [&scene](const QString &number) {
        const auto at = std::find_if(scene->bands.begin(), scene->bands.end(),
                                     [&](const SceneBand &b) { return b.number == number; });
        return at == scene->bands.end() ? IndexBand{} : IndexBand{at->values, at->reflectance};
    };
    // NDVI from 8A as the near infrared and 4 as red, built here to compare with what the window
    // shows.
    const IndexInput input{IndexKind::Ndvi, band("8A"), band("4")};
    QVERIFY(!input.size().isEmpty());
    QVERIFY2(f.window.composition().shown().shownLegend().title.contains(u"B8A"),
             qPrintable(f.window.composition().shown().shownLegend().title));
    const QImage shown = f.window.composition().shown().shownIndexPicture();
    QVERIFY(!shown.isNull());
    // The shown index picture must equal the one built from the same two bands at the shown size,
    // pixel for pixel.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             indexPicture(input, shown.size()).convertToFormat(QImage::Format_RGB32));
}

// A product's folder gives every band a composite can use, whatever else it holds; a recipe
// chosen from the menu then shows, on each gun, exactly the picture of its band.
void TestSceneBands::recipesOnEveryBandOfAProduct()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, offered);
    QFETCH(QString, recipe);
    QFETCH(QStringList, onGuns);
    QTemporaryDir dir;
    // writeProduct gives an empty folder name when the write failed.
    const QString folder = writeProduct(dir.path(), kind);
    QVERIFY(!folder.isEmpty());
    WindowFixture f;
    f.click("Opt_Bot_3");
    QVERIFY(openWholeScene(f, folder));

    QCOMPARE(f.window.composition().boxes().numbersInBandOrder(), offered);
    for (int box = 0; box < 3; ++box) { // each box's submenu offers them all
        QMenu *menu = areaMenu(f);
        QMenu *bands = submenu(menu, QStringLiteral("Recuadro %1:").arg(box + 1));
        QVERIFY(bands);
        // Each box's submenu has one entry per offered band.
        QCOMPARE(bands->actions().size(), offered.size());
        closeMenus();
    }

    QVERIFY(chooseFromMenu(f, "Combinaciones de bandas", recipe));
    // The composite at the scene's full size, whatever the recipe's bands' sizes.
    const QImage composite =
        f.window.composition().shown().shownComposite().convertToFormat(QImage::Format_RGB32);
    const std::shared_ptr<const Scene> scene = f.window.composition().scene();
    QCOMPARE(composite.size(), scene->size());
    for (int gun = 0; gun < 3; ++gun) {
        const auto band = std::find_if(scene->bands.begin(), scene->bands.end(),
                                       [&](const SceneBand &b) { return b.number == onGuns[gun]; });
        QVERIFY(band != scene->bands.end());
        // The loop reads each pixel of this image as one byte, so the band image must be one byte
        // per pixel and no larger than the composite.
        const QImage &grey = band->image;
        int differing = 0;
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x) {
                const QRgb p = composite.pixel(x, y);
                const int channel = gun == 0 ? qRed(p) : gun == 1 ? qGreen(p) : qBlue(p);
                // Counts every pixel whose channel differs from the band's grey byte; the bool
                // adds 0 or 1.
                differing += channel != grey.constScanLine(y)[x];
            }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("gun %1 (band %2): %3 pixels differ")
                                                .arg(gun)
                                                .arg(onGuns[gun])
                                                .arg(differing)));
        // And the band is the file's: its values follow the fixture's pattern, a coarser
        // band's pixel covering the grid's pixels of its ground.
        const int index = band->number == "8A" ? 13 : band->number.toInt();
        // How many scene pixels one band pixel spans: a band read at half the scene's width gives
        // step 2, so pixel (5, 7) is compared with the pattern at (4, 6).
        const int step = scene->size().width() / band->readSize.width();
        // A pixel valueAt cannot give becomes -1, which no pattern value matches.
        QCOMPARE(band->valueAt(5, 7).value_or(-1),
                 productValue(5 / step * step, 7 / step * step, index));
    }
}
