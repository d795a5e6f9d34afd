// A file of several bands, as GIS programs export a scene, through the dialog "Abrir
// escena" as a teacher uses it: the orders proposed for its count, the scene an order opens
// (every band numbered by it, the recipes putting the right band of the file on each gun),
// a count that is no sensor's, the teacher's own rows kept, a refusal that leaves the
// dialog as it was, and the look at a file kept off the window's thread.
#include "SceneFixtures.h"
#include "compositionsupport.h"

#include "areas/composition/BoxBands.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/OpenSceneDialog.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "controls/CaptionLabel.h"
#include "scene/BandRecipes.h"
#include "scene/Scene.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace composing;

Q_DECLARE_METATYPE(BandTriple)

namespace
{

constexpr int kWidth = 60, kHeight = 40;

// Each band of the file its own pattern and level, none of them the products' fill, so that
// every band stretches to a picture of its own.
double stackValue(int x, int y, int sample)
{
    return 200 + 1000 * sample + (x * (3 + 2 * sample) + y * (5 + sample)) % 151;
}

const QString kNone = QStringLiteral("Ninguno: una banda del archivo en cada fila");

bool waitForLoad(QSignalSpy &ended)
{
    if (ended.isEmpty() && !ended.wait(20000))
        qFatal("the load did not end");
    return ended.takeFirst().at(0).toBool();
}

QStringList captions(WindowFixture &f)
{
    QStringList shown;
    for (const char *name : {"LblGC_3", "LblGC_4", "LblGC_5"})
        shown << f.get<CaptionLabel>(name)->caption();
    return shown;
}

template <typename T = QWidget> T *part(OpenSceneDialog &dialog, const QString &name)
{
    T *widget = dialog.findChild<T *>(name);
    if (!widget)
        qFatal("no dialog part named %s", qPrintable(name));
    return widget;
}

// The rows, each as "file | band of the file | number in the caption".
QStringList dialogRows(OpenSceneDialog &dialog)
{
    QStringList rows;
    for (int role = 0; role < 3; ++role)
        rows << QStringLiteral("%1 | %2 | %3")
                    .arg(part<QLineEdit>(dialog, QStringLiteral("path%1").arg(role))->text())
                    .arg(part<QSpinBox>(dialog, QStringLiteral("sample%1").arg(role))->value())
                    .arg(part<QLineEdit>(dialog, QStringLiteral("number%1").arg(role))->text());
    return rows;
}

QStringList rowsOf(const QString &path, const QStringList &samplesAndNumbers)
{
    QStringList rows;
    for (const QString &row : samplesAndNumbers)
        rows << path + QStringLiteral(" | ") + row;
    return rows;
}

QStringList orderTexts(OpenSceneDialog &dialog)
{
    auto *orders = part<QComboBox>(dialog, "orders");
    QStringList texts;
    for (int i = 0; i < orders->count(); ++i)
        texts << orders->itemText(i);
    return texts;
}

// What the list says of each band of the file.
QStringList listedBands(OpenSceneDialog &dialog)
{
    auto *list = part<QTreeWidget>(dialog, "stackBands");
    QStringList listed;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        listed << list->topLevelItem(i)->text(0) + QStringLiteral(": ") +
                      list->topLevelItem(i)->text(1);
    return listed;
}

// Types a file into a row and leaves it with Tab, as the teacher would.
void typePath(OpenSceneDialog &dialog, int role, const QString &path)
{
    dialog.activateWindow();
    // The widgets learn of it after the window does.
    if (!QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }))
        qFatal("the dialog did not become active");
    auto *field = part<QLineEdit>(dialog, QStringLiteral("path%1").arg(role));
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, path);
    QTest::keyClick(field, Qt::Key_Tab);
}

// Picks an entry of the orders' box with the arrow keys.
void chooseOrder(OpenSceneDialog &dialog, const QString &text)
{
    auto *orders = part<QComboBox>(dialog, "orders");
    const int wanted = orders->findText(text);
    if (wanted < 0)
        qFatal("no order %s", qPrintable(text));
    orders->setFocus();
    while (orders->currentIndex() != wanted)
        QTest::keyClick(orders, wanted > orders->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
}

QMessageBox *shownMessage()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    return nullptr;
}

const BandRecipe &recipeById(const char *id)
{
    if (const BandRecipe *recipe = bandRecipeWithId(QLatin1String(id)))
        return *recipe;
    qFatal("no recipe %s", id);
}

} // namespace

class TestSceneStack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void proposesTheOrdersForItsCount_data();
    void proposesTheOrdersForItsCount();
    void anOrderOpensEveryBandNumberedByIt_data();
    void anOrderOpensEveryBandNumberedByIt();
    void aCountOfNoSensorLeavesTheRowsToTheTeacher();
    void theTeachersRowsWinOverAnOrder();
    void aRefusedStackLeavesTheDialogAsItWas();
    void theLookAtAFileStaysOffTheWindowsThread();

private:
    QString writeStack(const QString &name, int bands, bool separate = false);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSceneStack::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestSceneStack::writeStack(const QString &name, int bands, bool separate)
{
    const QString path = m_dir->filePath(name);
    if (!fixtures::writeStackedTiff(path, bands, kWidth, kHeight, stackValue, separate))
        qFatal("could not write %s", qPrintable(path));
    return path;
}

void TestSceneStack::proposesTheOrdersForItsCount_data()
{
    QTest::addColumn<QString>("way"); // "typed" in the first row, or "given" from outside
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bands");
    QTest::addColumn<QStringList>("orders");
    QTest::addColumn<QStringList>("rows");   // band of the file | number, by role
    QTest::addColumn<QStringList>("listed"); // under the first order
    QTest::newRow("6, typed") << "typed"
                              << "export6.tif" << 6
                              << QStringList{"Supuesto: TM/ETM+ 1–5 y 7", "Supuesto: OLI 2–7",
                                             kNone}
                              << QStringList{"3 | 3", "4 | 4", "5 | 5"}
                              << QStringList{"1: Banda 1: Azul",
                                             "2: Banda 2: Verde",
                                             "3: Banda 3: Rojo",
                                             "4: Banda 4: Infrarrojo cercano (IRC)",
                                             "5: Banda 5: Infrarrojo de onda corta 1 (SWIR 1)",
                                             "6: Banda 7: Infrarrojo de onda corta 2 (SWIR 2)"};
    QTest::newRow("7, given from outside")
        << "given"
        << "export7.tif" << 7
        << QStringList{"Supuesto: OLI 1–7", "Supuesto: TM/ETM+ 1–7, con la banda térmica", kNone}
        << QStringList{"4 | 4", "5 | 5", "6 | 6"}
        << QStringList{"1: Banda 1: Costero y aerosoles",
                       "2: Banda 2: Azul",
                       "3: Banda 3: Verde",
                       "4: Banda 4: Rojo",
                       "5: Banda 5: Infrarrojo cercano (IRC)",
                       "6: Banda 6: Infrarrojo de onda corta 1 (SWIR 1)",
                       "7: Banda 7: Infrarrojo de onda corta 2 (SWIR 2)"};
    QTest::newRow("7 named Landsat 5, in planes: TM first, its thermal band not opened")
        << "typed"
        << "LT05_L1TP_219076_20110807_20161007_01_T1_stack.tif" << 7
        << QStringList{"Supuesto: TM/ETM+ 1–7, con la banda térmica", "Supuesto: OLI 1–7", kNone}
        << QStringList{"3 | 3", "4 | 4", "5 | 5"}
        << QStringList{"1: Banda 1: Azul",
                       "2: Banda 2: Verde",
                       "3: Banda 3: Rojo",
                       "4: Banda 4: Infrarrojo cercano (IRC)",
                       "5: Banda 5: Infrarrojo de onda corta 1 (SWIR 1)",
                       "6: Banda 6: Infrarrojo térmico (no se usa en las composiciones)",
                       "7: Banda 7: Infrarrojo de onda corta 2 (SWIR 2)"};
}

// The file in one row: its count, the orders proposed ("Supuesto: …") with the likeliest
// chosen, the three rows filled from it, and each band of the file listed as the order has it.
void TestSceneStack::proposesTheOrdersForItsCount()
{
    QFETCH(QString, way);
    QFETCH(QString, name);
    QFETCH(int, bands);
    QFETCH(QStringList, rows);
    const QString stack = writeStack(name, bands, name.startsWith("LT05"));
    WindowFixture f;
    OpenSceneDialog *dialog = nullptr;
    if (way == "typed") {
        QTest::keyClick(&f.window, Qt::Key_O, Qt::ControlModifier);
        dialog = f.window.findChild<OpenSceneDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(!part(*dialog, "stackCount")->isVisible());
        typePath(*dialog, 0, stack);
    } else {
        f.window.openPaths({stack});
        dialog = f.window.findChild<OpenSceneDialog *>();
        QVERIFY(dialog && dialog->isVisible());
    }
    QTRY_VERIFY(!dialog->isInspecting());
    // The file's name whole, or shortened in its middle where long; whole in the tip.
    auto *count = part<QLabel>(*dialog, "stackCount");
    const QString prefix = QStringLiteral("%1 bandas en el archivo «").arg(bands);
    QVERIFY2(count->text().startsWith(prefix) && count->text().endsWith(u'»'),
             qPrintable(count->text()));
    const QStringList shown = count->text().mid(prefix.size()).chopped(1).split(u'…');
    QVERIFY2(shown.size() == 1 ? shown[0] == name
                               : name.startsWith(shown[0]) && name.endsWith(shown[1]),
             qPrintable(count->text()));
    QCOMPARE(count->toolTip(), stack);
    QVERIFY(part(*dialog, "orders")->isVisible());
    QVERIFY(!part(*dialog, "noOrder")->isVisible());
    QTEST(orderTexts(*dialog), "orders");
    QCOMPARE(part<QComboBox>(*dialog, "orders")->currentIndex(), 0);
    QCOMPARE(dialogRows(*dialog), rowsOf(stack, rows));
    QTEST(listedBands(*dialog), "listed");
    // The order numbers the rows and picks their bands; the rows' fields say so by waiting.
    for (int role = 0; role < 3; ++role) {
        QVERIFY(!part(*dialog, QStringLiteral("sample%1").arg(role))->isEnabled());
        QVERIFY(!part(*dialog, QStringLiteral("number%1").arg(role))->isEnabled());
    }
    QVERIFY(part<QPushButton>(*dialog, "accept")->isEnabled());
}

void TestSceneStack::anOrderOpensEveryBandNumberedByIt_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QStringList>("numbers");  // the scene's bands, in the file's order
    QTest::addColumn<QStringList>("captions"); // the boxes: the lesson's bands
    QTest::addColumn<QByteArray>("recipe");
    QTest::addColumn<BandTriple>("guns");      // the recipe's bands on red, green, blue
    QTest::addColumn<QList<int>>("fileBands"); // the bands of the file they are, from 1
    const QStringList tm{"1", "2", "3", "4", "5", "7"};
    const QStringList tmCaptions{"Banda 3 (roja)", "Banda 4 (IRC)", "Banda 5 (SWIR)"};
    const QStringList oliCaptions{"Banda 4 (roja)", "Banda 5 (IRC)", "Banda 6 (SWIR)"};
    QTest::newRow("6 as TM/ETM+, natural colour")
        << 6 << "Supuesto: TM/ETM+ 1–5 y 7" << tm << tmCaptions << QByteArray("natural")
        << BandTriple{"3", "2", "1"} << QList<int>{3, 2, 1};
    QTest::newRow("6 as TM/ETM+, urban: band 7 is the file's 6th")
        << 6 << "Supuesto: TM/ETM+ 1–5 y 7" << tm << tmCaptions << QByteArray("urban")
        << BandTriple{"7", "5", "3"} << QList<int>{6, 5, 3};
    QTest::newRow("6 as OLI 2–7, natural colour")
        << 6 << "Supuesto: OLI 2–7" << QStringList{"2", "3", "4", "5", "6", "7"} << oliCaptions
        << QByteArray("natural") << BandTriple{"4", "3", "2"} << QList<int>{3, 2, 1};
    QTest::newRow("7 as OLI 1–7, natural colour")
        << 7 << "Supuesto: OLI 1–7" << QStringList{"1", "2", "3", "4", "5", "6", "7"} << oliCaptions
        << QByteArray("natural") << BandTriple{"4", "3", "2"} << QList<int>{4, 3, 2};
    QTest::newRow("7 as OLI 1–7, colour infrared")
        << 7 << "Supuesto: OLI 1–7" << QStringList{"1", "2", "3", "4", "5", "6", "7"} << oliCaptions
        << QByteArray("colorInfrared") << BandTriple{"5", "4", "3"} << QList<int>{5, 4, 3};
    QTest::newRow("7 as TM with its thermal band, natural colour")
        << 7 << "Supuesto: TM/ETM+ 1–7, con la banda térmica" << tm << tmCaptions
        << QByteArray("natural") << BandTriple{"3", "2", "1"} << QList<int>{3, 2, 1};
    QTest::newRow("7 as TM with its thermal band, urban: band 7 is the file's 7th")
        << 7 << "Supuesto: TM/ETM+ 1–7, con la banda térmica" << tm << tmCaptions
        << QByteArray("urban") << BandTriple{"7", "5", "3"} << QList<int>{7, 5, 3};
}

// The order chosen with the keyboard, then "Aceptar": the scene holds every band the order
// numbers, with the file's own values, the lesson's bands in the boxes; a recipe from the
// menu then puts on each gun the stretched picture of the file's band the order names.
void TestSceneStack::anOrderOpensEveryBandNumberedByIt()
{
    QFETCH(int, bands);
    QFETCH(QString, order);
    QFETCH(QByteArray, recipe);
    QFETCH(BandTriple, guns);
    QFETCH(QList<int>, fileBands);
    const QString stack = writeStack(QStringLiteral("export.tif"), bands);
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    QSignalSpy othersEnded(&f.window.sceneLoader(), &SceneLoader::otherBandsEnded);
    f.window.openPaths({stack});
    auto *dialog = f.window.findChild<OpenSceneDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(!dialog->isInspecting());
    chooseOrder(*dialog, order);
    QTest::mouseClick(part<QPushButton>(*dialog, "accept"), Qt::LeftButton);
    QVERIFY(waitForLoad(ended));
    // The lesson's bands first, the others as they are read.
    QVERIFY(othersEnded.size() == 1 || othersEnded.wait(20000));
    QVERIFY(!shownMessage());

    const Scene &scene = *f.window.composition().scene();
    QCOMPARE(scene.name, QStringLiteral("export.tif"));
    const QStringList numbers = f.window.composition().boxes().numbersInBandOrder();
    for (const SceneBand &band : scene.bands) {
        QCOMPARE(band.path, stack);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                QCOMPARE(band.valueAt(x, y), std::optional<double>(stackValue(x, y, band.sample)));
    }
    QTEST(numbers, "numbers");
    QTEST(captions(f), "captions");

    f.click("Opt_Bot_3");
    QVERIFY(f.window.sceneMenu().chooseRecipe(recipeById(recipe.constData())));
    QCOMPARE(f.window.composition().shown().shownBands(), guns);
    const QImage composite = f.window.composition().shown().shownComposite();
    QCOMPARE(composite.size(), QSize(kWidth, kHeight));
    const std::array<QString, 3> onGuns{guns.red, guns.green, guns.blue};
    for (int gun = 0; gun < 3; ++gun) {
        const auto band = std::find_if(scene.bands.begin(), scene.bands.end(),
                                       [&](const SceneBand &b) { return b.number == onGuns[gun]; });
        QVERIFY(band != scene.bands.end());
        QCOMPARE(band->sample + 1, fileBands[gun]);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const QRgb pixel = composite.pixel(x, y);
                const int channel = gun == 0   ? qRed(pixel)
                                    : gun == 1 ? qGreen(pixel)
                                               : qBlue(pixel);
                QCOMPARE(channel, qGray(band->image.pixel(x, y)));
            }
    }
}

// A count that is no sensor's: the count and why nothing is proposed; the rows stay the
// teacher's, each picking a band of the file and its number, and the scene holds those three.
void TestSceneStack::aCountOfNoSensorLeavesTheRowsToTheTeacher()
{
    const QString stack = writeStack(QStringLiteral("four.tif"), 4);
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    f.window.openPaths({stack});
    auto *dialog = f.window.findChild<OpenSceneDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(!dialog->isInspecting());
    QCOMPARE(part<QLabel>(*dialog, "stackCount")->text(),
             QStringLiteral("4 bandas en el archivo «four.tif»"));
    QVERIFY(part(*dialog, "noOrder")->isVisible());
    QVERIFY(!part(*dialog, "orders")->isVisible());
    QVERIFY(!part(*dialog, "stackBands")->isVisible());
    auto *sample0 = part<QSpinBox>(*dialog, "sample0");
    QVERIFY(sample0->isEnabled());
    QCOMPARE(sample0->maximum(), 4);
    QVERIFY(!part<QPushButton>(*dialog, "accept")->isEnabled());

    SceneRequest rows;
    rows.bands = {{stack, 2, "3", BandRole::Red},
                  {stack, 3, "4", BandRole::NearInfrared},
                  {stack, 0, "5", BandRole::ShortWaveInfrared}};
    dialog->fill(rows);
    QTRY_VERIFY(!dialog->isInspecting());
    QCOMPARE(dialogRows(*dialog), rowsOf(stack, {"3 | 3", "4 | 4", "1 | 5"}));
    QTest::mouseClick(part<QPushButton>(*dialog, "accept"), Qt::LeftButton);
    QVERIFY(waitForLoad(ended));
    const Scene &scene = *f.window.composition().scene();
    QCOMPARE(scene.bands.size(), std::size_t(3));
    QCOMPARE(scene.band(BandRole::Red)->sample, 2);
    QCOMPARE(scene.band(BandRole::NearInfrared)->sample, 3);
    QCOMPARE(scene.band(BandRole::ShortWaveInfrared)->sample, 0);
    QCOMPARE(captions(f), (QStringList{"Banda 3 (roja)", "Banda 4 (IRC)", "Banda 5 (SWIR)"}));
}

// A stacked file beside files the teacher gave waits for an order instead of replacing them;
// an order chosen fills the rows; another file typed into a row ends the order, leaving the
// rows as they are for the teacher to set, and only the rows' bands open.
void TestSceneStack::theTeachersRowsWinOverAnOrder()
{
    const QString stack = writeStack(QStringLiteral("export6.tif"), 6);
    const QString single = m_dir->filePath(QStringLiteral("single.tif"));
    QVERIFY(fixtures::writeStackedTiff(single, 1, kWidth, kHeight, stackValue));
    WindowFixture f;
    OpenSceneDialog *dialog = f.window.sceneMenu().openDialog();
    SceneRequest given;
    given.bands = {{single, 0, "3", BandRole::Red}, {stack, 4, "5", BandRole::ShortWaveInfrared}};
    dialog->fill(given);
    QTRY_VERIFY(!dialog->isInspecting());
    QCOMPARE(part<QComboBox>(*dialog, "orders")->currentText(), kNone);
    QVERIFY(!part(*dialog, "stackBands")->isVisible());
    const QStringList teachers{single + " | 1 | 3", " | 1 | ", stack + " | 5 | 5"};
    QCOMPARE(dialogRows(*dialog), teachers);
    QVERIFY(part(*dialog, "sample2")->isEnabled());

    chooseOrder(*dialog, "Supuesto: OLI 2–7");
    QCOMPARE(dialogRows(*dialog), rowsOf(stack, {"3 | 4", "4 | 5", "5 | 6"}));
    QCOMPARE(dialog->request().bands.size(), std::size_t(6));
    QCOMPARE(dialog->request().sensor, Sensor::Oli);

    typePath(*dialog, 1, single);
    QTRY_VERIFY(!dialog->isInspecting());
    QCOMPARE(part<QComboBox>(*dialog, "orders")->currentText(), kNone);
    QVERIFY(!part(*dialog, "stackBands")->isVisible());
    QCOMPARE(dialogRows(*dialog),
             (QStringList{stack + " | 3 | 4", single + " | 1 | 5", stack + " | 5 | 6"}));
    QVERIFY(part(*dialog, "sample0")->isEnabled());
    QVERIFY(part(*dialog, "number0")->isEnabled());
    const SceneRequest request = dialog->request();
    QCOMPARE(request.bands.size(), std::size_t(3));
    QCOMPARE(request.bands[1].path, single);
    QCOMPARE(request.sensor, Sensor::Unknown);
}

// A stacked file the load refuses (a lesson band, OLI 4 as the third of the file, holds
// nothing but the fill): the message over the dialog, which stays with its order and rows as
// they were.
void TestSceneStack::aRefusedStackLeavesTheDialogAsItWas()
{
    const QString stack = m_dir->filePath(QStringLiteral("export6.tif"));
    QVERIFY(fixtures::writeStackedTiff(stack, 6, kWidth, kHeight, [](int x, int y, int sample) {
        return sample == 2 ? 0 : stackValue(x, y, sample);
    }));
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    f.window.openPaths({stack});
    QPointer<OpenSceneDialog> dialog = f.window.findChild<OpenSceneDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(!dialog->isInspecting());
    chooseOrder(*dialog, "Supuesto: OLI 2–7");
    const QStringList rows = dialogRows(*dialog);
    QTest::mouseClick(part<QPushButton>(*dialog, "accept"), Qt::LeftButton);
    QVERIFY(!waitForLoad(ended));
    QVERIFY(dialog && dialog->isVisible());
    QMessageBox *box = shownMessage();
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), dialog.data());
    QVERIFY2(box->text().startsWith(QStringLiteral("«export6.tif»: todos sus píxeles son")),
             qPrintable(box->text()));
    box->close();
    QCOMPARE(part<QComboBox>(*dialog, "orders")->currentText(),
             QStringLiteral("Supuesto: OLI 2–7"));
    QCOMPARE(dialogRows(*dialog), rows);
    QVERIFY(f.window.composition().showsOlinda());
}

// A file that does not answer (here a pipe with no writer yet, as a stalled network share
// would): while the look at it waits, the window's thread runs this test, and the row says
// it is still being looked at; once the file answers, the look ends.
void TestSceneStack::theLookAtAFileStaysOffTheWindowsThread()
{
    const QString pipe = m_dir->filePath(QStringLiteral("slow.tif"));
    const QByteArray pipeName = QFile::encodeName(pipe);
    QCOMPARE(mkfifo(pipeName.constData(), 0600), 0);
    std::atomic<bool> opened{false};
    std::promise<void> answer;
    std::thread writer([&pipeName, &opened, told = answer.get_future()] {
        const int fd = ::open(pipeName.constData(), O_WRONLY); // until the look opens it
        opened = true;
        // A look on the window's thread would hold it here, and this test with it; the wait
        // ends only to let such a fault fail instead of hanging.
        told.wait_for(std::chrono::seconds(30));
        (void)!::write(fd, "no image\n", 9);
        ::close(fd);
    });
    WindowFixture f;
    OpenSceneDialog *dialog = f.window.sceneMenu().openDialog();
    SceneRequest given;
    given.bands = {{pipe, 0, {}, BandRole::Red}};
    dialog->fill(given);
    QTRY_VERIFY_WITH_TIMEOUT(opened.load(), 30000);
    // The look holds the file open and waits on it: not on this thread.
    const bool waiting = dialog->isInspecting();
    answer.set_value();
    writer.join();
    QVERIFY(waiting);
    QTRY_VERIFY(!dialog->isInspecting());
    QCOMPARE(part<QSpinBox>(*dialog, "sample0")->maximum(), 1);
    QVERIFY(!part(*dialog, "stackCount")->isVisible());
}

QTEST_MAIN(TestSceneStack)
#include "tst_scenestack.moc"
