// The loading of a teacher's scene in the window when things go wrong: a scene too large for
// the memory the computer has free, an allocation that fails on a loading thread, and a load
// replaced by a newer one while its reader is still at work. In each, the scene on screen
// stays until a load succeeds.

#include "compositionsupport.h"

#include "SceneFixtures.h"
#include "app/ColoresRgb.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/SceneLoader.h"
#include "scene/MemoryBudget.h"
#include "scene/Scene.h"

#include <QApplication>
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
QStringList writeOliScene(const QString &folder, int offset)
{
    QDir().mkpath(folder);
    QStringList paths;
    fixtures::TiffLayout layout;
    layout.format = SAMPLEFORMAT_UINT;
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

std::optional<qint64> fewKilobytes()
{
    return 4096;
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

} // namespace

class TestSceneLoader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void memoryShortLeavesTheSceneAndSaysSo_data();
    void memoryShortLeavesTheSceneAndSaysSo();
    void replacedLoadIsCancelledAndItsProgressDropped();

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
    QVERIFY(!f.window.composition().scene());

    // The second's own progress does reach the window, and it is its scene that is shown.
    for (QSemaphore &gate : second.open)
        gate.release();
    QVERIFY(waitForLoad(ended));
    QVERIFY(ended.isEmpty());
    QCOMPARE(loader.runningLoads(), 0);
    QVERIFY(!shownProgress.isEmpty());
    QCOMPARE(bar->value(), 100);
    QVERIFY(f.window.composition().scene()->bands[0].path.startsWith(m_second));
}

QTEST_MAIN(TestSceneLoader)
#include "tst_sceneloader.moc"
