// The loading of a teacher's scene in the window when things go wrong: a scene too large for
// the memory the computer has free, an allocation that fails on a loading thread, and a load
// replaced by a newer one while its reader is still at work. In each, the scene on screen
// stays until a load succeeds. A scene that opens all the same (a band or a metadata file it
// could not use) is told in a passing notice over the area, never in a box.

#include "compositionsupport.h"

#include "SceneFixtures.h"
#include "app/ColoresRgb.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/LargeView.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "controls/PassingNotice.h"
#include "scene/MemoryBudget.h"
#include "scene/Scene.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <new>
#include <thread>

using namespace composing;

namespace
{

const QString kProduct = QStringLiteral("LC08_L1TP_195025_20130707_20170503_01_T1");

// Three OLI bands 4, 5, 6 of one product in `folder`, each role its own values.
QStringList writeOliScene(const QString &folder, int offset, QSize size = QSize(60, 40))
{
    QDir().mkpath(folder);
    QStringList paths;
    fixtures::TiffLayout layout;
    layout.format = SAMPLEFORMAT_UINT;
    layout.width = size.width();
    layout.height = size.height();
    for (int band : {4, 5, 6})
        paths << QStringLiteral("%1/%2_B%3.TIF").arg(folder, kProduct).arg(band);
    if (!fixtures::writeBands(paths, layout, [offset](int x, int y, int role) {
            return 100 + offset + 997 * role + 7 * x + 31 * y;
        }))
        qFatal("could not write the bands in %s", qPrintable(folder));
    return paths;
}

bool waitForLoad(QSignalSpy &ended)
{
    if (ended.isEmpty() && !ended.wait(20000))
        qFatal("the load did not end");
    return ended.takeFirst().at(0).toBool();
}

QMessageBox *shownMessage()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// The text of the notice shown over the composition area; empty where none shows.
QString shownNotice(WindowFixture &f)
{
    const auto *notice = f.get("Frm_Simul")->findChild<PassingNotice *>();
    return notice && notice->isVisible() ? notice->text() : QString();
}

std::optional<qint64> fewKilobytes()
{
    return 4096;
}

qint64 availableBytes = 0;

// The large view a double click on a picture of the area opens.
LargeView *openLargeView(QWidget *picture)
{
    const auto views = [] {
        QList<LargeView *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *view = qobject_cast<LargeView *>(w))
                found << view;
        return found;
    };
    const QList<LargeView *> before = views();
    QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
    // Let go, else the pointer would drag on the main window.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, picture->rect().center());
    QList<LargeView *> opened = views();
    opened.removeIf([&](LargeView *view) { return before.contains(view); });
    return opened.size() == 1 ? opened.first() : nullptr;
}

void failSecondBand(int band)
{
    if (band == 1)
        throw std::bad_alloc();
}

// Readers of the files of one folder held at gates the test opens, one per role. The red
// band's reader, once let through, reports half its band read, then holds until its load
// tells the reads to stop. All then read as the real reader does.
struct Gates {
    QString folder;
    bool reportThenAwaitStop = false;
    QSemaphore arrived;  // a reader reached its gate
    QSemaphore open[3];  // by role
    QSemaphore reported; // the red band's half is reported
    QSemaphore stopSeen; // ... and its load has told it to stop
};
Gates *gatesOf[2] = {nullptr, nullptr};

class GatedReader : public BandReader
{
public:
    GatedReader(std::unique_ptr<BandReader> real, Gates &gates, int role)
        : m_real(std::move(real)), m_gates(gates), m_role(role)
    {
        m_header = m_real->header();
    }

    bool read(int sample, BandValues &out, const std::atomic<bool> &cancel,
              const std::function<void(double)> &progress) override
    {
        m_gates.arrived.release();
        m_gates.open[m_role].acquire();
        if (m_gates.reportThenAwaitStop && m_role == 0) {
            progress(0.5);
            m_gates.reported.release();
            while (!cancel.load())
                std::this_thread::yield();
            m_gates.stopSeen.release();
        }
        const bool ok = m_real->read(sample, out, cancel, progress);
        error = m_real->error;
        readSize = m_real->readSize;
        return ok;
    }

private:
    std::unique_ptr<BandReader> m_real;
    Gates &m_gates;
    int m_role;
};

std::unique_ptr<BandReader> openGated(const QString &path, QString *error, Opening opening)
{
    std::unique_ptr<BandReader> real = openBandReader(path, error, opening);
    for (Gates *gates : gatesOf) {
        if (real && gates && path.startsWith(gates->folder)) {
            const int role = path.endsWith("_B4.TIF") ? 0 : path.endsWith("_B5.TIF") ? 1 : 2;
            return std::make_unique<GatedReader>(std::move(real), *gates, role);
        }
    }
    return real;
}

// A Landsat 5 product of bands 1 to 7 in `folder` (6 is thermal), each band its own values.
const QString kTmProduct = QStringLiteral("LT05_L1TP_214065_19900726_20200915_02_T1");

QString writeTmScene(const QString &folder)
{
    QDir().mkpath(folder);
    QStringList paths;
    fixtures::TiffLayout layout;
    layout.format = SAMPLEFORMAT_UINT;
    for (int band = 1; band <= 7; ++band)
        paths << QStringLiteral("%1/%2_B%3.TIF").arg(folder, kTmProduct).arg(band);
    if (!fixtures::writeBands(paths, layout, [](int x, int y, int band) {
            return 200 + 401 * band + 5 * x + 17 * y + (x * y * (band + 1)) % 53;
        }))
        qFatal("could not write the bands in %s", qPrintable(folder));
    return folder;
}

struct OtherBandGates;
OtherBandGates *otherGates = nullptr;

// Readers of the bands other than the lesson's (1, 2 and 7 of the Landsat 5 scene), each held
// at its gate until the test lets it through, while the gates live; all open when they go.
struct OtherBandGates {
    OtherBandGates() { otherGates = this; }
    ~OtherBandGates()
    {
        openAll();
        otherGates = nullptr;
    }
    OtherBandGates(const OtherBandGates &) = delete;
    OtherBandGates &operator=(const OtherBandGates &) = delete;

    static constexpr const char *kBands[3] = {"1", "2", "7"};
    QSemaphore arrived;
    QSemaphore open[3]; // by kBands
    QSemaphore &gate(const QString &band)
    {
        return open[std::find(std::begin(kBands), std::end(kBands), band) - std::begin(kBands)];
    }
    void openAll()
    {
        for (QSemaphore &gate : open)
            gate.release(4);
    }
};

class HeldReader : public BandReader
{
public:
    HeldReader(std::unique_ptr<BandReader> real, QSemaphore &gate)
        : m_real(std::move(real)), m_gate(gate)
    {
        m_header = m_real->header();
    }

    bool read(int sample, BandValues &out, const std::atomic<bool> &cancel,
              const std::function<void(double)> &progress) override
    {
        otherGates->arrived.release();
        while (!m_gate.tryAcquire(1, 5))
            if (cancel.load())
                return false;
        const bool ok = m_real->read(sample, out, cancel, progress);
        error = m_real->error;
        readSize = m_real->readSize;
        return ok;
    }

private:
    std::unique_ptr<BandReader> m_real;
    QSemaphore &m_gate;
};

std::unique_ptr<BandReader> openHeldOthers(const QString &path, QString *error, Opening opening)
{
    std::unique_ptr<BandReader> real = openBandReader(path, error, opening);
    if (real && otherGates)
        for (const char *band : OtherBandGates::kBands)
            if (path.endsWith(QStringLiteral("_B%1.TIF").arg(band)))
                return std::make_unique<HeldReader>(std::move(real), otherGates->gate(band));
    return real;
}

// The bands the boxes offer, in the sensor's order.
QStringList offeredBands(WindowFixture &f)
{
    return f.window.composition().boxes().numbersInBandOrder();
}

// The recipes entry of the area's menu whose text starts so: its whole text and whether it is
// usable.
std::pair<QString, bool> recipeEntry(WindowFixture &f, const QString &startsWith)
{
    QWidget *frame = f.get("Frm_Simul");
    QMenu *menu = f.window.sceneMenu().popUpMenu(frame->mapToGlobal(QPoint(200, 20)));
    std::pair<QString, bool> entry;
    for (QAction *action : menu->actions())
        if (action->menu() && action->text() == QStringLiteral("Combinaciones de bandas"))
            for (QAction *recipe : action->menu()->actions())
                if (recipe->text().startsWith(startsWith))
                    entry = {recipe->text(), recipe->isEnabled()};
    menu->close();
    QTest::qWait(0);
    return entry;
}

// The entry of the area's menu under `submenuTitle` whose text starts so: its whole text.
QString menuEntry(WindowFixture &f, const QString &submenuTitle, const QString &startsWith)
{
    QWidget *frame = f.get("Frm_Simul");
    QMenu *menu = f.window.sceneMenu().popUpMenu(frame->mapToGlobal(QPoint(200, 20)));
    QString text;
    for (QAction *action : menu->actions())
        if (action->menu() && action->text() == submenuTitle)
            for (QAction *entry : action->menu()->actions())
                if (entry->text().startsWith(startsWith))
                    text = entry->text();
    menu->close();
    QTest::qWait(0);
    return text;
}

} // namespace

class TestSceneLoader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void memoryShortLeavesTheSceneAndSaysSo_data();
    void memoryShortLeavesTheSceneAndSaysSo();
    void largeViewsThatWillShowTheSceneAreWeighed_data();
    void largeViewsThatWillShowTheSceneAreWeighed();
    void replacedLoadIsCancelledAndItsProgressDropped();
    void otherBandsComeAfterTheLesson();
    void cancelKeepsTheOtherBandsRead();
    void entriesTellEachBandOneWay_data();
    void entriesTellEachBandOneWay();
    void otherBandThatFailsIsDroppedAndTold_data();
    void otherBandThatFailsIsDroppedAndTold();
    void untrustedMetadataIsToldOnce_data();
    void untrustedMetadataIsToldOnce();
    void openingDespiteAProblemTakesNothing_data();
    void openingDespiteAProblemTakesNothing();
    void etmThermalAtTwoGainsIsNotOffered();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_first, m_second; // two product folders, of different values
};

void TestSceneLoader::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_first = m_dir->filePath("first/" + kProduct);
    m_second = m_dir->filePath("second/" + kProduct);
    writeOliScene(m_first, 0);
    writeOliScene(m_second, 50);
}

void TestSceneLoader::cleanup()
{
    setAvailableMemorySource(nullptr);
    setBandAllocationHook(nullptr);
    while (QMessageBox *box = shownMessage()) {
        box->close();
        QTest::qWait(0);
    }
}

void TestSceneLoader::memoryShortLeavesTheSceneAndSaysSo_data()
{
    QTest::addColumn<bool>("refusedBeforeReading");
    QTest::newRow("too large for the memory available") << true;
    QTest::newRow("allocation fails at the second band") << false;
}

// Linux grants memory it does not have, so the load is weighed first; an allocation that
// fails all the same is told in the same way rather than ending the program.
void TestSceneLoader::memoryShortLeavesTheSceneAndSaysSo()
{
    QFETCH(bool, refusedBeforeReading);
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    f.window.openPaths({m_first});
    QVERIFY(waitForLoad(ended));
    const std::shared_ptr<const Scene> before = f.window.composition().scene();
    const QImage shown = f.get<PictureBox>(kBandPictures[0])->picture();

    if (refusedBeforeReading)
        setAvailableMemorySource(fewKilobytes);
    else
        setBandAllocationHook(failSecondBand);
    f.window.openPaths({m_second});
    QVERIFY(!waitForLoad(ended));
    QMessageBox *box = shownMessage();
    QVERIFY(box);
    QVERIFY2(box->text().startsWith(QStringLiteral("La escena %1 es demasiado grande para la "
                                                   "memoria de este ordenador: ")
                                        .arg(kProduct)),
             qPrintable(box->text()));
    QCOMPARE(box->text().contains("hay 0 MB libres"), refusedBeforeReading);
    QCOMPARE(f.window.composition().scene(), before);
    QCOMPARE(f.get<PictureBox>(kBandPictures[0])->picture(), shown);
    QVERIFY(!f.window.sceneLoader().isLoading());

    // With the memory back, the same scene opens.
    setAvailableMemorySource(nullptr);
    setBandAllocationHook(nullptr);
    f.window.openPaths({m_second});
    QVERIFY(waitForLoad(ended));
    QVERIFY(f.window.composition().scene()->bands[0].path.startsWith(m_second));
}

void TestSceneLoader::largeViewsThatWillShowTheSceneAreWeighed_data()
{
    // The views opened in turn: "b" a band's, "c" the composite's, "h" a band's held there.
    QTest::addColumn<QString>("views");
    QTest::addColumn<int>("following");
    QTest::newRow("none") << "" << 0;
    QTest::newRow("one held on the scene on screen") << "h" << 0;
    QTest::newRow("a band's") << "b" << 1;
    QTest::newRow("the composite's") << "c" << 1;
    QTest::newRow("two that follow and one held") << "bch" << 2;
}

// The memory free when a load starts has what the open large views hold of the scene on
// screen taken already; what the views that follow the area will make of the new scene is
// not, and is weighed with the load: with them, a load that fits on its own is refused, and
// the message's figures count them. A view held on the earlier scene makes nothing of it.
void TestSceneLoader::largeViewsThatWillShowTheSceneAreWeighed()
{
    QFETCH(QString, views);
    QFETCH(int, following);
    // Large enough for a view's copy of a picture to weigh whole megabytes.
    const QString folder = m_dir->filePath("large/" + kProduct);
    const QStringList paths = writeOliScene(folder, 0, QSize(1024, 1024));
    std::vector<RasterHeader> headers;
    for (const QString &path : paths) {
        QString error;
        const auto reader = openBandReader(path, &error, Opening::Whole);
        QVERIFY2(reader, qPrintable(error));
        headers.push_back(reader->header());
    }
    const QSize grid = headers.front().size;
    const qint64 mb = qint64(1) << 20;
    // A megabyte beyond the load on its own, less than what one view makes of it.
    availableBytes = loadFootprint(grid, headers) + mb;
    QVERIFY(loadFootprint(grid, headers, 1) > availableBytes);
    setAvailableMemorySource([]() -> std::optional<qint64> { return availableBytes; });

    WindowFixture f;
    PictureBox *composite = showComposite(f, 543);
    int band = 0;
    for (const QChar kind : views) {
        LargeView *view = openLargeView(kind == 'c' ? static_cast<QWidget *>(composite)
                                                    : f.get<PictureBox>(kBandPictures[band++]));
        QVERIFY(view);
        if (kind == 'h')
            view->holdAction()->trigger();
    }
    const std::shared_ptr<const Scene> before = f.window.composition().scene();
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    f.window.openPaths({folder});
    const bool shown = waitForLoad(ended);
    QCOMPARE(shown, following == 0);
    if (shown) {
        QVERIFY(f.window.composition().scene()->bands[0].path.startsWith(folder));
        return;
    }
    QCOMPARE(f.window.composition().scene(), before);
    QMessageBox *box = shownMessage();
    QVERIFY(box);
    const qint64 needed = loadFootprint(grid, headers, following);
    QCOMPARE(box->text(),
             QStringLiteral("La escena %1 es demasiado grande para la memoria de este ordenador: "
                            "necesita unos %2 MB y hay %3 MB libres. Cierre otros programas o "
                            "abra una escena más pequeña.")
                 .arg(kProduct)
                 .arg((needed + mb - 1) / mb)
                 .arg(availableBytes / mb));
}

// A load replaced while its reader is still at work is told to stop, and kept until its
// thread has ended; whatever progress it reported reaches the window no more, while that of
// the load replacing it does. Its reports are waiting unprocessed when it is replaced: the
// window handles no event from the first report to the replacement.
void TestSceneLoader::replacedLoadIsCancelledAndItsProgressDropped()
{
    Gates first, second;
    first.folder = m_first;
    first.reportThenAwaitStop = true;
    second.folder = m_second;
    gatesOf[0] = &first;
    gatesOf[1] = &second;
    const auto clearGates = qScopeGuard([] { gatesOf[0] = gatesOf[1] = nullptr; });
    WindowFixture f;
    // Whatever happens, no reader is left at a gate when the window goes.
    const auto openAll = qScopeGuard([&] {
        for (Gates *gates : {&first, &second}) {
            for (QSemaphore &gate : gates->open)
                gate.release(2);
        }
    });
    SceneLoader &loader = f.window.sceneLoader();
    loader.setBandOpener(openGated);
    QSignalSpy ended(&loader, &SceneLoader::loadEnded);
    f.window.openPaths({m_first});
    QVERIFY(first.arrived.tryAcquire(3, 20000));
    first.open[0].release();
    QVERIFY(first.reported.tryAcquire(1, 20000));

    f.window.openPaths({m_second});
    auto *bar = loader.progressDialog()->findChild<QProgressBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->value(), 0);
    QSignalSpy shownProgress(bar, &QProgressBar::valueChanged);
    QVERIFY(first.stopSeen.tryAcquire(1, 20000)); // told to stop
    QVERIFY(second.arrived.tryAcquire(3, 20000));
    QCOMPARE(loader.runningLoads(), 2);
    QVERIFY(loader.isLoading());

    // The first load ends; its progress, all handled by now, must not have been shown.
    first.open[1].release();
    first.open[2].release();
    QTRY_COMPARE(loader.runningLoads(), 1);
    QCOMPARE(shownProgress.size(), 0);
    QVERIFY(ended.isEmpty());
    QVERIFY(f.window.composition().showsOlinda());

    // The second's own progress does reach the window, and it is its scene that is shown.
    for (QSemaphore &gate : second.open)
        gate.release();
    QVERIFY(waitForLoad(ended));
    QVERIFY(ended.isEmpty());
    QTRY_COMPARE(loader.runningLoads(), 0); // shown as soon as read; its thread ends after
    QVERIFY(!shownProgress.isEmpty());
    QCOMPARE(bar->value(), 100);
    QVERIFY(f.window.composition().scene()->bands[0].path.startsWith(m_second));
}

// The lesson is on screen while the other bands are still being read; the recipes that wait
// for them say so, and become usable once they arrive. The boxes keep what they hold.
void TestSceneLoader::otherBandsComeAfterTheLesson()
{
    OtherBandGates gates;
    const QString folder = writeTmScene(m_dir->filePath("tm"));
    WindowFixture f;
    f.click("Opt_Bot_3");
    SceneLoader &loader = f.window.sceneLoader();
    loader.setBandOpener(openHeldOthers);
    QSignalSpy ended(&loader, &SceneLoader::loadEnded);
    QSignalSpy othersEnded(&loader, &SceneLoader::otherBandsEnded);
    f.window.openPaths({folder});
    QVERIFY(waitForLoad(ended));
    QVERIFY(gates.arrived.tryAcquire(1, 20000)); // a held band's read has begun
    QVERIFY(loader.isReadingOtherBands());
    QCOMPARE(offeredBands(f), (QStringList{"3", "4", "5"}));
    QCOMPARE(recipeEntry(f, "Color natural"),
             std::pair(QStringLiteral("Color natural (3-2-1): se están leyendo las bandas 2, 1"),
                       false));
    QVERIFY(recipeEntry(f, "Análisis de la vegetación (5-4-3)").second);

    gates.openAll();
    QVERIFY(othersEnded.wait(20000));
    QVERIFY(!loader.isReadingOtherBands());
    QCOMPARE(offeredBands(f), (QStringList{"1", "2", "3", "4", "5", "7"}));
    QCOMPARE(f.window.composition().boxes().numbers(), (std::array<QString, 3>{"3", "4", "5"}));
    QCOMPARE(recipeEntry(f, "Color natural"),
             std::pair(QStringLiteral("Color natural (3-2-1)"), true));
    QVERIFY(!shownMessage());
}

// A cancel while the other bands are read stops their reading and keeps the bands already
// read; the recipes that wanted the rest say what they lack.
void TestSceneLoader::cancelKeepsTheOtherBandsRead()
{
    OtherBandGates gates;
    const QString folder = writeTmScene(m_dir->filePath("tm"));
    WindowFixture f;
    f.click("Opt_Bot_3");
    SceneLoader &loader = f.window.sceneLoader();
    loader.setBandOpener(openHeldOthers);
    QSignalSpy ended(&loader, &SceneLoader::loadEnded);
    QSignalSpy othersEnded(&loader, &SceneLoader::otherBandsEnded);
    f.window.openPaths({folder});
    QVERIFY(waitForLoad(ended));
    gates.gate("7").release();
    QTRY_COMPARE_WITH_TIMEOUT(offeredBands(f), (QStringList{"3", "4", "5", "7"}), 20000);

    loader.cancel();
    QCOMPARE(othersEnded.size(), 1);
    QVERIFY(!loader.isReadingOtherBands());
    gates.openAll(); // the stopped reads end without a word
    QTRY_COMPARE_WITH_TIMEOUT(loader.runningLoads(), 0, 20000);
    QCOMPARE(offeredBands(f), (QStringList{"3", "4", "5", "7"}));
    QCOMPARE(recipeEntry(f, "Color natural"),
             std::pair(QStringLiteral("Color natural (3-2-1): faltan las bandas 2, 1"), false));
    QVERIFY(recipeEntry(f, "Falso color urbano (7-5-3)").second);
    QVERIFY(!shownMessage());
    QCOMPARE(othersEnded.size(), 1);
}

void TestSceneLoader::entriesTellEachBandOneWay_data()
{
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    const QString recipes = QStringLiteral("Combinaciones de bandas");
    const QString indices = QStringLiteral("Índices");
    QTest::newRow("one lacking, one read")
        << recipes << "Color natural"
        << "Color natural (3-2-1): falta la banda 2; se está leyendo "
           "la banda 1";
    QTest::newRow("one read, one lacking")
        << recipes << "Natural con eliminación atmosférica"
        << "Natural con eliminación atmosférica (7-4-2): falta la banda 2; se está leyendo la "
           "banda 7";
    QTest::newRow("lacking only") << recipes << "Infrarrojo color"
                                  << "Infrarrojo color (4-3-2): falta la banda 2";
    QTest::newRow("read only") << recipes << "Agricultura"
                               << "Agricultura (5-4-1): se está leyendo la banda 1";
    QTest::newRow("index lacking") << indices << "NDWI"
                                   << "NDWI (agua): falta la banda 2";
    QTest::newRow("index read") << indices << "NBR"
                                << "NBR (zonas quemadas): se está leyendo la banda 7";
    QTest::newRow("index with its bands") << indices << "NDVI"
                                          << "NDVI (vegetación)";
}

// A product without band 2 whose bands 1 and 7 are still being read: every entry tells
// band 2 as missing and bands 1 and 7 as being read, whatever else it lacks.
void TestSceneLoader::entriesTellEachBandOneWay()
{
    QFETCH(QString, submenu);
    QFETCH(QString, entry);
    QFETCH(QString, text);
    OtherBandGates gates;
    const QString folder = writeTmScene(m_dir->filePath("tm"));
    QVERIFY(QFile::remove(QStringLiteral("%1/%2_B2.TIF").arg(folder, kTmProduct)));
    WindowFixture f;
    f.click("Opt_Bot_3");
    SceneLoader &loader = f.window.sceneLoader();
    loader.setBandOpener(openHeldOthers);
    QSignalSpy ended(&loader, &SceneLoader::loadEnded);
    f.window.openPaths({folder});
    QVERIFY(waitForLoad(ended));
    QVERIFY(gates.arrived.tryAcquire(1, 20000)); // a held band's read has begun
    QVERIFY(loader.isReadingOtherBands());
    QCOMPARE(menuEntry(f, submenu, entry), text);
    QVERIFY(!shownMessage());
}

void TestSceneLoader::otherBandThatFailsIsDroppedAndTold_data()
{
    QTest::addColumn<QString>("broken"); // how band 2 fails
    QTest::newRow("cut short") << "truncated";
    QTest::newRow("not an image") << "garbage";
    QTest::newRow("no memory left for it") << "allocation";
    QTest::newRow("no memory free for the others") << "memory";
}

// Band 2 cannot be read: the lesson shows as usual, the others arrive, and once they have
// all come one message names band 2's file (or, for memory, the scene); its recipes say it
// is missing. A lesson band that fails still fails the whole load (tested elsewhere).
void TestSceneLoader::otherBandThatFailsIsDroppedAndTold()
{
    QFETCH(QString, broken);
    const QString folder = writeTmScene(m_dir->filePath("tm"));
    const QString band2 = QStringLiteral("%1/%2_B2.TIF").arg(folder, kTmProduct);
    if (broken == "truncated")
        QVERIFY(fixtures::truncateFile(band2, 0.6));
    if (broken == "garbage")
        QVERIFY(fixtures::writeBytes(band2, QByteArray(4000, 'x')));
    if (broken == "allocation") // the lesson's three, then 2 (green comes before blue 1)
        setBandAllocationHook([](int band) {
            if (band == 3)
                throw std::bad_alloc();
        });
    if (broken == "memory") { // room for the lesson only
        static qint64 lessonOnly = 0;
        std::vector<RasterHeader> headers;
        for (int band : {3, 4, 5}) {
            QString error;
            headers.push_back(
                openBandReader(QStringLiteral("%1/%2_B%3.TIF").arg(folder, kTmProduct).arg(band),
                               &error, Opening::Whole)
                    ->header());
        }
        lessonOnly = loadFootprint(headers.front().size, headers);
        setAvailableMemorySource([]() -> std::optional<qint64> { return lessonOnly; });
    }
    WindowFixture f;
    f.click("Opt_Bot_3");
    SceneLoader &loader = f.window.sceneLoader();
    QSignalSpy ended(&loader, &SceneLoader::loadEnded);
    QSignalSpy othersEnded(&loader, &SceneLoader::otherBandsEnded);
    f.window.openPaths({folder});
    QVERIFY(waitForLoad(ended));
    QVERIFY(othersEnded.size() == 1 || othersEnded.wait(20000));

    // The scene opened: a notice, not a box.
    QVERIFY(!shownMessage());
    const QString told = shownNotice(f);
    const bool memory = broken == "memory" || broken == "allocation";
    if (memory)
        QVERIFY2(told.startsWith(
                     QStringLiteral("Las demás bandas de la escena %1 no caben en la memoria de "
                                    "este ordenador: se ofrecen solo las ya le")
                         .arg(kTmProduct)),
                 qPrintable(told));
    else
        QVERIFY2(told.startsWith(QStringLiteral("«%1_B2.TIF»: ").arg(kTmProduct)),
                 qPrintable(told));
    QCOMPARE(told.count('\n'), 0); // one message, told once
    const QStringList offered = offeredBands(f);
    const QString natural = recipeEntry(f, "Color natural").first;
    if (broken == "allocation") {
        // Out of memory, the reads of the others under way stop too: which of 1 and 7 had
        // ended by then is the machine's timing.
        QVERIFY2(offered.contains("3") && offered.contains("4") && offered.contains("5") &&
                     !offered.contains("2"),
                 qPrintable(offered.join(' ')));
        QVERIFY2(natural.startsWith("Color natural (3-2-1): falta"), qPrintable(natural));
    } else if (broken == "memory") {
        QCOMPARE(offered, (QStringList{"3", "4", "5"}));
        QCOMPARE(natural, QStringLiteral("Color natural (3-2-1): faltan las bandas 2, 1"));
    } else {
        QCOMPARE(offered, (QStringList{"1", "3", "4", "5", "7"}));
        QCOMPARE(natural, QStringLiteral("Color natural (3-2-1): falta la banda 2"));
    }
    QVERIFY(recipeEntry(f, "Análisis de la vegetación (5-4-3)").second);
}

void TestSceneLoader::untrustedMetadataIsToldOnce_data()
{
    QTest::addColumn<QByteArray>("mtl");
    QTest::addColumn<bool>("brokenBand"); // band 2 cannot be read either
    QTest::addColumn<QString>("why");
    const QByteArray cut = "GROUP = LANDSAT_METADATA_FILE\n  GROUP = PRODUCT_CONTENTS\n";
    const QString cutWhy = QStringLiteral("no se pudo leer: se corta antes de su final, «END»");
    QTest::newRow("a cut MTL") << cut << false << cutWhy;
    QTest::newRow("a cut MTL and a broken band") << cut << true << cutWhy;
    QTest::newRow("an MTL beyond the cap")
        << QByteArray(kMetadataCap + 1, 'x') << false
        << QStringLiteral("no se pudo leer: pasa de 4 MB, más que los metadatos de un producto");
}

// The MTL beside a Level-1 product's bands cannot be trusted: the scene shows with the
// files' values, and once all the bands have come one message names the MTL, once for all
// the bands it speaks for, beside any band that could not be read, in the area's notice.
void TestSceneLoader::untrustedMetadataIsToldOnce()
{
    QFETCH(QByteArray, mtl);
    QFETCH(bool, brokenBand);
    QFETCH(QString, why);
    const QString folder = writeTmScene(m_dir->filePath("tm"));
    QVERIFY(fixtures::writeBytes(QStringLiteral("%1/%2_MTL.txt").arg(folder, kTmProduct), mtl));
    if (brokenBand)
        QVERIFY(fixtures::writeBytes(QStringLiteral("%1/%2_B2.TIF").arg(folder, kTmProduct),
                                     QByteArray(4000, 'x')));
    WindowFixture f;
    f.click("Opt_Bot_3");
    SceneLoader &loader = f.window.sceneLoader();
    QSignalSpy ended(&loader, &SceneLoader::loadEnded);
    QSignalSpy othersEnded(&loader, &SceneLoader::otherBandsEnded);
    f.window.openPaths({folder});
    QVERIFY(waitForLoad(ended));
    QVERIFY(othersEnded.size() == 1 || othersEnded.wait(20000));

    QVERIFY(!shownMessage());
    const QStringList lines = shownNotice(f).split('\n');
    QCOMPARE(lines.size(), brokenBand ? 2 : 1);
    QCOMPARE(lines[0], QStringLiteral("«%1_MTL.txt»: %2; los valores quedan los del archivo.")
                           .arg(kTmProduct, why));
    if (brokenBand)
        QVERIFY2(lines[1].startsWith(QStringLiteral("«%1_B2.TIF»: ").arg(kTmProduct)),
                 qPrintable(lines[1]));
    const std::shared_ptr<const Scene> scene = f.window.composition().scene();
    QVERIFY(scene);
    QCOMPARE(scene->bands.size(), std::size_t(brokenBand ? 5 : 6)); // 1 to 5 and 7
    for (const SceneBand &band : scene->bands)
        QVERIFY2(!band.reflectance.isKnown(), qPrintable(band.number));
}

void TestSceneLoader::openingDespiteAProblemTakesNothing_data()
{
    QTest::addColumn<QString>("then"); // what the student does once the notice shows
    QTest::newRow("a click elsewhere in the window") << "click";
    QTest::newRow("a key") << "key";
    QTest::newRow("nothing: it goes by itself") << "nothing";
}

// A product whose MTL is cut short opens with the files' values. The window gets no box and
// no window of any kind over it, the keyboard stays where it was, and the notice over the
// area says why (an alert to screen readers), until the next click or key, or its
// reading time.
void TestSceneLoader::openingDespiteAProblemTakesNothing()
{
    QFETCH(QString, then);
    const QString folder = writeTmScene(m_dir->filePath("tm"));
    QVERIFY(fixtures::writeBytes(QStringLiteral("%1/%2_MTL.txt").arg(folder, kTmProduct),
                                 "GROUP = LANDSAT_METADATA_FILE\n  GROUP = PRODUCT_CONTENTS\n"));
    WindowFixture f;
    f.click("Opt_Bot_3");
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    const QWidgetList windowsBefore = QApplication::topLevelWidgets();
    SceneLoader &loader = f.window.sceneLoader();
    QSignalSpy ended(&loader, &SceneLoader::loadEnded);
    QSignalSpy othersEnded(&loader, &SceneLoader::otherBandsEnded);
    f.window.openPaths({folder});
    QVERIFY(waitForLoad(ended));
    QVERIFY(othersEnded.size() == 1 || othersEnded.wait(20000));

    const QString line = QStringLiteral("«%1_MTL.txt»: no se pudo leer: se corta antes de su "
                                        "final, «END»; los valores quedan los del archivo.")
                             .arg(kTmProduct);
    QCOMPARE(shownNotice(f), line);
    QVERIFY(!shownMessage());
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible() || windowsBefore.contains(w), qPrintable(w->objectName()));
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(QApplication::activeWindow(), &f.window);
    // Within the area, over no control but the pictures.
    QWidget *area = f.get("Frm_Simul");
    auto *notice = area->findChild<PassingNotice *>();
    QVERIFY(area->rect().contains(notice->geometry()));
    for (QWidget *control : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control != notice && control->isVisible() && !qobject_cast<PictureBox *>(control))
            QVERIFY2(!control->geometry().intersects(notice->geometry()),
                     qPrintable(control->objectName()));
    }
    QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
    // Screen readers find an alert that reads the line (the alert event itself is heard
    // only over a real accessibility bus: tst_xserver).
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(spoken->role(), QAccessible::AlertMessage);
    QCOMPARE(spoken->text(QAccessible::Name), line);

    if (then == "click") {
        f.click("LblSim");
        QVERIFY(shownNotice(f).isEmpty());
    } else if (then == "key") {
        QTest::keyClick(focused, Qt::Key_Shift);
        QVERIFY(shownNotice(f).isEmpty());
    } else {
        QTest::qWait(1000);
        QCOMPARE(shownNotice(f), line); // not yet: it has a few seconds to be read
        QTRY_VERIFY_WITH_TIMEOUT(shownNotice(f).isEmpty(),
                                 PassingNotice::readingTimeMs(line) + 2000);
    }
    QCOMPARE(QApplication::focusWidget(), focused);
}

QTEST_MAIN(TestSceneLoader)
// A Landsat 7 Level-1 product carries its thermal band twice, at low and high gain
// (_B6_VCID_1, _B6_VCID_2): the folder opens as any other, with every band a composite can use
// offered and band 6 not, without a word.
void TestSceneLoader::etmThermalAtTwoGainsIsNotOffered()
{
    const QString folder = m_dir->filePath("etm");
    QDir().mkpath(folder);
    const QString product = QStringLiteral("LE07_L1TP_195025_20010730_20200917_02_T1");
    QStringList paths;
    for (const char *band : {"B1", "B2", "B3", "B4", "B5", "B6_VCID_1", "B6_VCID_2", "B7"})
        paths << QStringLiteral("%1/%2_%3.TIF").arg(folder, product, QLatin1String(band));
    fixtures::TiffLayout layout;
    layout.format = SAMPLEFORMAT_UINT;
    QVERIFY(fixtures::writeBands(
        paths, layout, [](int x, int y, int band) { return 300 + 250 * band + 3 * x + 11 * y; }));
    WindowFixture f;
    f.click("Opt_Bot_3");
    SceneLoader &loader = f.window.sceneLoader();
    QSignalSpy ended(&loader, &SceneLoader::loadEnded);
    QSignalSpy othersEnded(&loader, &SceneLoader::otherBandsEnded);
    f.window.openPaths({folder});
    QVERIFY(waitForLoad(ended));
    QVERIFY(othersEnded.size() == 1 || othersEnded.wait(20000));
    QCOMPARE(f.window.composition().scene()->name, product);
    QCOMPARE(offeredBands(f), (QStringList{"1", "2", "3", "4", "5", "7"}));
    QCOMPARE(f.window.composition().boxes().numbers(), (std::array<QString, 3>{"3", "4", "5"}));
    QVERIFY(!shownMessage());
    QCOMPARE(shownNotice(f), QString());
}

#include "tst_sceneloader.moc"
