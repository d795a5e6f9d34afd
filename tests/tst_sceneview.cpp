// The teacher's own scene as the window shows it: opening through the command line, a drop and
// the dialog; the opened bands, captions and composites (letterboxed when not square); the
// probe's values against the band files' own pixels; export and copy; the area's menu from
// the mouse and the keyboard; a bad file's message; the dialog kept open until its scene
// shows; and the way back to the embedded scene.
// The band files are written here with the fixture writers, small enough to be read whole.

#include "compositionsupport.h"

#include "SceneFixtures.h"
#include "app/CommandLine.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/OpenSceneDialog.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "controls/CaptionLabel.h"
#include "controls/ColorWords.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"
#include "controls/PointerTip.h"
#include "scene/NoData.h"
#include "scene/Scene.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>
#include <cmath>
#include <cstdio>
#include <unistd.h>

using namespace composing;

namespace
{

const char *const kCaptionLabels[3] = {"LblGC_3", "LblGC_4", "LblGC_5"};

constexpr int kWidth = 60, kHeight = 40; // not square: drawn letterboxed
const QString kProduct = QStringLiteral("LC08_L1TP_195025_20130707_20170503_01_T1");

// The value of an OLI band file at a pixel, by role (0 red, 1 near infrared, 2 short-wave
// infrared); 0, the products' fill, at the top-left pixel.
double oliValue(int x, int y, int role)
{
    if (x == 0 && y == 0)
        return 0;
    return 100 + 997 * role + 7 * x + 31 * y;
}

// Three bands that differ after stretching, so that every composite has colours of its own;
// the fill at the top-left pixel again.
double distinctValue(int x, int y, int role)
{
    if (x == 0 && y == 0)
        return 0;
    const int patterns[3] = {7 * x + 31 * y, 31 * (kWidth - x) + 7 * y, (x * y) % 500};
    return 100 + patterns[role];
}

// The same without the fill: every pixel has data.
double filledValue(int x, int y, int role)
{
    return distinctValue(x == 0 && y == 0 ? 1 : x, y, role);
}

// Three OLI bands 4, 5, 6 of one product in `folder`; their paths by role.
QStringList writeOliScene(const QString &folder, double (*value)(int, int, int) = oliValue)
{
    QStringList paths;
    const int bands[3] = {4, 5, 6};
    fixtures::TiffLayout layout;
    layout.width = kWidth;
    layout.height = kHeight;
    layout.bits = 16;
    layout.format = SAMPLEFORMAT_UINT;
    for (int role = 0; role < 3; ++role)
        paths << QStringLiteral("%1/%2_B%3.TIF").arg(folder, kProduct).arg(bands[role]);
    if (!fixtures::writeBands(paths, layout, value))
        qFatal("could not write the bands in %s", qPrintable(folder));
    return paths;
}

// Waits for the load under way to end; whether a scene was shown.
bool waitForLoad(QSignalSpy &ended)
{
    if (ended.isEmpty() && !ended.wait(20000))
        qFatal("the load did not end");
    return ended.takeFirst().at(0).toBool();
}

QStringList captions(WindowFixture &f)
{
    QStringList shown;
    for (const char *name : kCaptionLabels)
        shown << f.get<CaptionLabel>(name)->caption();
    return shown;
}

QMessageBox *shownMessage()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

void closeMessages()
{
    while (QMessageBox *box = shownMessage()) {
        box->close();
        QTest::qWait(0);
    }
}

// The dialog's rows, each as "file | band of the file | number in the caption".
QStringList dialogRows(const OpenSceneDialog &dialog)
{
    QStringList rows;
    for (int role = 0; role < 3; ++role) {
        const auto field = [role](const char *name) {
            return QString::fromLatin1(name) + QString::number(role);
        };
        rows << QStringLiteral("%1 | %2 | %3")
                    .arg(dialog.findChild<QLineEdit *>(field("path"))->text(),
                         QString::number(dialog.findChild<QSpinBox *>(field("sample"))->value()),
                         dialog.findChild<QLineEdit *>(field("number"))->text());
    }
    return rows;
}

// What a piece of code writes to standard error.
template <typename Fn> QByteArray standardErrorOf(Fn fn)
{
    std::fflush(stderr);
    QTemporaryFile file;
    if (!file.open())
        qFatal("no temporary file");
    const int saved = dup(2);
    dup2(file.handle(), 2);
    fn();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    file.seek(0);
    return file.readAll();
}

} // namespace

class TestSceneView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commandLineAnswersAndPaths();
    void earlyAnswerLeavesTheToolkitItsOptions_data();
    void earlyAnswerLeavesTheToolkitItsOptions();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void opensFromTheCommandLineADropAndTheDialog_data();
    void opensFromTheCommandLineADropAndTheDialog();
    void aSceneFromOutsideSelectsTheCompositionArea_data();
    void aSceneFromOutsideSelectsTheCompositionArea();
    void incompleteNamesOpenTheDialogPreFilled();
    void tenMetreBandsOpenWithoutTheLessonsSwir_data();
    void tenMetreBandsOpenWithoutTheLessonsSwir();
    void compositesAreTheStretchedBands_data();
    void compositesAreTheStretchedBands();
    void aShownCompositeStaysAcrossAnOpenAndAHalfAssignmentStays();
    void anOpenedSceneComesReadyToDraw_data();
    void anOpenedSceneComesReadyToDraw();
    void probeShowsTheFilesValuesThroughTheLetterbox();
    void floatValuesInTheLocaleAndNoData();
    void probeGivesTheReflectanceOfALevel2Product();
    void exportAndCopyTheCompositeOnScreen();
    void aSaveThatFailsIsToldAsASave();
    void menuFromTheMouseAndTheKeyboard();
    void cancelledLoadLeavesTheScene();
    void badFileLeavesTheSceneAndSaysWhy_data();
    void badFileLeavesTheSceneAndSaysWhy();
    void theDialogStaysUntilTheSceneShows_data();
    void theDialogStaysUntilTheSceneShows();
    void cancellingTheDialogCancelsItsLoad();
    void olindaComesBackAsAtStart();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_oli;
    QString m_distinct; // a product folder of distinctValue's bands
    QString m_filled;   // the same, with data at every pixel
};

void TestSceneView::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir().mkpath(m_dir->filePath(kProduct));
    m_oli = writeOliScene(m_dir->filePath(kProduct));
    m_distinct = m_dir->filePath(QStringLiteral("distinct/") + kProduct);
    QDir().mkpath(m_distinct);
    writeOliScene(m_distinct, distinctValue);
    m_filled = m_dir->filePath(QStringLiteral("filled/") + kProduct);
    QDir().mkpath(m_filled);
    writeOliScene(m_filled, filledValue);
}

void TestSceneView::cleanup()
{
    closeMessages();
    QLocale::setDefault(QLocale::c());
}

void TestSceneView::commandLineAnswersAndPaths()
{
    std::optional<CommandLine::Answer> error;
    QCOMPARE(CommandLine::parse({"vistral", "a.tif", "carpeta"}, &error).paths,
             (QStringList{"a.tif", "carpeta"}));
    QVERIFY(!error);
    CommandLine::parse({"vistral", "--colores"}, &error);
    QVERIFY(error);
    QCOMPARE(error->exitCode, 2);
    QVERIFY(error->toStandardError);
    QVERIFY(error->text.contains("opción desconocida: colores"));
}

// What is answered before the toolkit starts, while its options are still
// among the arguments: --help and --version, and an option that neither the
// program nor the toolkit knows. A toolkit option's value is never taken for
// an option of the program's, whatever it looks like.
void TestSceneView::earlyAnswerLeavesTheToolkitItsOptions_data()
{
    QTest::addColumn<QString>("arguments"); // separated by spaces
    QTest::addColumn<QString>("answer");    // "help", "version", "" or the unknown option's name
    const auto row = [](const char *name, const char *arguments, const char *answer) {
        QTest::newRow(name) << QString::fromUtf8(arguments) << QString::fromUtf8(answer);
    };
    row("--help after -platform's value", "-platform offscreen --help", "help");
    row("-v", "-v", "version");
    row("a path", "escena", "");
    row("--bogus", "--bogus", "bogus");
    row("-x, with a value", "-x=1 escena", "x");
    row("-style, its value, a file", "-style Fusion a.tif", "");
    row("-style whose value looks like an option", "-style --bogus a.tif", "");
    row("--style=, then an unknown option", "--style=Fusion --bogus", "bogus");
    row("-reverse takes no value", "-reverse --bogus", "bogus");
    row("-widgetcount and -stylesheet=, then an unknown option",
        "-widgetcount -stylesheet=aula.qss -colores", "colores");
    row("the documented options",
        "-platform offscreen:fontengine=freetype -platformpluginpath /opt/plugins "
        "-platformtheme gtk3 -plugin evdevtouch -qwindowgeometry 640x480+0+0 "
        "-qwindowicon icono.png -qwindowtitle Clase -reverse -session abc_123 -display :1 "
        "-geometry 640x480 -style Fusion -stylesheet aula.qss -widgetcount "
        "-qmljsdebugger=port:1234 -qmljsdebugger port:1235 -dialogs=none -fontengine=freetype "
        "a.tif",
        "");
    row("X11 options, two dashes",
        "--display :1 --name aula --title Clase --icon i.png --visual 0x21 --ncols 16 --cmap "
        "--nograb --dograb --sync --im xim a.tif",
        "");
    row("a value-taking option last", "a.tif -plugin", "");
    row("--platform=, then an unknown option", "--platform=xcb -qwindowtitle -x --colores",
        "colores");
    row("after --, a path", "-- --bogus", "");
}

void TestSceneView::earlyAnswerLeavesTheToolkitItsOptions()
{
    QFETCH(QString, arguments);
    QFETCH(QString, answer);
    const auto early = CommandLine::earlyAnswer(QStringList{"vistral"} +
                                                arguments.split(u' ', Qt::SkipEmptyParts));
    if (answer.isEmpty()) {
        QVERIFY2(!early, early ? qPrintable(early->text) : "");
    } else if (answer == "help") {
        QVERIFY(early);
        QVERIFY(early->text.startsWith("Uso: vistral [ARCHIVO|CARPETA]…\n"));
        QCOMPARE(early->exitCode, 0);
        QVERIFY(!early->toStandardError);
    } else if (answer == "version") {
        QVERIFY(early);
        QCOMPARE(early->text, QStringLiteral("vistral %1\n").arg(VISTRAL_VERSION));
        QCOMPARE(early->exitCode, 0);
        QVERIFY(!early->toStandardError);
    } else {
        QVERIFY(early);
        QCOMPARE(early->text,
                 QStringLiteral("vistral: opción desconocida: %1\nPruebe «vistral --help».\n")
                     .arg(answer));
        QCOMPARE(early->exitCode, 2);
        QVERIFY(early->toStandardError);
    }
}

// The program itself, where there is no display: it answers and ends, with
// the status and on the stream a command-line program uses.
void TestSceneView::answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << CommandLine::helpText() << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << CommandLine::versionText() << "";
    const QString refusal =
        QStringLiteral("vistral: opción desconocida: bogus\nPruebe «vistral --help».\n");
    QTest::newRow("--bogus") << QStringList{"--bogus"} << 2 << "" << refusal;
    QTest::newRow("-style, its value, --bogus")
        << QStringList{"-style", "Fusion", "--bogus"} << 2 << "" << refusal;
}

void TestSceneView::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VISTRAL_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status, qPrintable(errors));
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), out);
    QCOMPARE(errors, err);
}

namespace
{
// Drops files on the window as a file manager does; false if it refuses them.
bool dropFiles(QWidget &window, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at = window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return true;
}
} // namespace

void TestSceneView::opensFromTheCommandLineADropAndTheDialog_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("command line, the folder") << "command line";
    QTest::newRow("drop of the three files") << "drop";
    QTest::newRow("dialog, Carpeta") << "dialog";
}

void TestSceneView::opensFromTheCommandLineADropAndTheDialog()
{
    QFETCH(QString, way);
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    if (way == "command line") {
        std::optional<CommandLine::Answer> error;
        const CommandLine line = CommandLine::parse({"vistral", m_dir->filePath(kProduct)}, &error);
        QVERIFY(!error);
        f.window.openPaths(line.paths);
    } else if (way == "drop") {
        QVERIFY(dropFiles(f.window, m_oli));
    } else {
        QTest::keyClick(&f.window, Qt::Key_O, Qt::ControlModifier);
        auto *dialog = f.window.findChild<OpenSceneDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Abrir escena"));
        QVERIFY(!dialog->findChild<QPushButton *>("accept")->isEnabled());
        dialog->fillFromFolder(m_dir->filePath(kProduct));
        for (int role = 0; role < 3; ++role) {
            QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("path%1").arg(role))->text(),
                     m_oli[role]);
            QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("number%1").arg(role))->text(),
                     QString::number(4 + role));
        }
        QTest::mouseClick(dialog->findChild<QPushButton *>("accept"), Qt::LeftButton);
    }
    QVERIFY(waitForLoad(ended));
    QVERIFY(!shownMessage());

    QCOMPARE(captions(f), (QStringList{"Banda 4 (roja)", "Banda 5 (IRC)", "Banda 6 (SWIR)"}));
    const Scene &scene = *f.window.composition().scene();
    QCOMPARE(scene.name, kProduct);
    for (int role = 0; role < 3; ++role) {
        auto *band = f.get<PictureBox>(kBandPictures[role]);
        QCOMPARE(band->picture(), scene.bands[role].image);
        QCOMPARE(band->picture().size(), QSize(kWidth, kHeight));
        QVERIFY(band->keepsProportions());
        QVERIFY(band->accessibleDescription().contains(kProduct));
    }
    QVERIFY(f.get<PictureBox>("Img543")->accessibleDescription().contains(kProduct));
    QVERIFY(f.get<PictureBox>("Img543")->accessibleDescription().contains(
        "La vegetación, brillante en la banda 5, aparece verde."));
}

// A scene given from outside the window goes to the composition area, from
// whichever area the student was in: its bands show as soon as they are read.
void TestSceneView::aSceneFromOutsideSelectsTheCompositionArea_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("from"); // the area selected before
    QTest::newRow("command line, at start") << "command line"
                                            << "";
    QTest::newRow("command line, from the game") << "command line"
                                                 << "Opt_Bot_2";
    QTest::newRow("drop, from the mixer") << "drop"
                                          << "Opt_Bot_1";
}

void TestSceneView::aSceneFromOutsideSelectsTheCompositionArea()
{
    QFETCH(QString, way);
    QFETCH(QString, from);
    WindowFixture f;
    if (!from.isEmpty())
        f.click(from);
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    if (way == "command line")
        f.window.openPaths({m_dir->filePath(kProduct)});
    else
        QVERIFY(dropFiles(f.window, m_oli));
    // Selected at once, before the bands are read.
    QVERIFY(f.get<OptionButton>("Opt_Bot_3")->isChecked());
    for (const char *band : kBandPictures)
        QVERIFY2(f.get(band)->isVisible(), band);
    QVERIFY(waitForLoad(ended));
    QCOMPARE(f.get<PictureBox>(kBandPictures[0])->picture(),
             f.window.composition().scene()->bands[0].image);
}

void TestSceneView::incompleteNamesOpenTheDialogPreFilled()
{
    WindowFixture f;
    f.window.openPaths({m_oli[0], m_oli[2]});
    auto *dialog = f.window.findChild<OpenSceneDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->findChild<QLineEdit *>("path0")->text(), m_oli[0]);
    QCOMPARE(dialog->findChild<QLineEdit *>("path1")->text(), QString());
    QCOMPARE(dialog->findChild<QLineEdit *>("path2")->text(), m_oli[2]);
    QVERIFY(!dialog->findChild<QPushButton *>("accept")->isEnabled());
    QVERIFY(f.window.composition().showsOlinda());
}

namespace
{
// The entry of the area's menu, or of one of its submenus, that starts so.
QAction *menuEntry(QMenu *menu, const QString &startsWith)
{
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(startsWith))
            return action;
        if (action->menu())
            if (QAction *inside = menuEntry(action->menu(), startsWith))
                return inside;
    }
    return nullptr;
}
} // namespace

void TestSceneView::tenMetreBandsOpenWithoutTheLessonsSwir_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("command line, the folder") << "command line";
    QTest::newRow("drop of the four files") << "drop";
    QTest::newRow("dialog, Carpeta") << "dialog";
}

// A Copernicus Browser download of the four 10 m bands: no SWIR for the
// lesson, yet natural colour, colour infrared and NDVI need nothing else.
void TestSceneView::tenMetreBandsOpenWithoutTheLessonsSwir()
{
    QFETCH(QString, way);
    const QString folder = m_dir->filePath("s2-10m");
    QDir().mkpath(folder);
    QStringList files;
    for (const char *band : {"B02", "B03", "B04", "B08"})
        files << QStringLiteral("%1/2023-06-01-00_00_2023-06-01-23_59_Sentinel-2_L2A_%2_(Raw).tiff")
                     .arg(folder, QLatin1String(band));
    fixtures::TiffLayout layout;
    layout.width = kWidth;
    layout.height = kHeight;
    layout.bits = 16;
    layout.format = SAMPLEFORMAT_UINT;
    QVERIFY(fixtures::writeBands(files, layout, oliValue));

    WindowFixture f;
    f.click("Opt_Bot_3"); // the dialog's load leaves the area as it is
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    QSignalSpy othersEnded(&f.window.sceneLoader(), &SceneLoader::otherBandsEnded);
    if (way == "command line") {
        f.window.openPaths({folder});
    } else if (way == "drop") {
        QVERIFY(dropFiles(f.window, files));
    } else {
        QTest::keyClick(&f.window, Qt::Key_O, Qt::ControlModifier);
        auto *dialog = f.window.findChild<OpenSceneDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        dialog->fillFromFolder(folder);
        // The lesson's rows, SWIR left empty, then the product's other bands.
        const QStringList rows{files[2], files[3], QString(), files[0], files[1]};
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("path%1").arg(row))->text(),
                     rows[row]);
        QVERIFY(!dialog->findChild<QLineEdit *>("path5"));
        QVERIFY(dialog->findChild<QPushButton *>("accept")->isEnabled());
        QTest::mouseClick(dialog->findChild<QPushButton *>("accept"), Qt::LeftButton);
    }
    QVERIFY(waitForLoad(ended));
    QVERIFY(othersEnded.size() == 1 || othersEnded.wait(20000));
    QVERIFY(!shownMessage());

    // Green takes the empty box; each entry into the area comes back to it.
    const QStringList boxes{"Banda 4 (roja)", "Banda 8 (IRC)", "Banda 3 (verde)"};
    QCOMPARE(captions(f), boxes);
    QCOMPARE(f.window.composition().boxes().numbersInBandOrder(),
             (QStringList{"2", "3", "4", "8"}));
    for (const char *picture : kBandPictures) {
        const QString description = f.get<PictureBox>(picture)->accessibleDescription();
        QVERIFY2(description.contains("Para la lección falta la banda 11."),
                 qPrintable(description));
        QVERIFY(!f.get<PictureBox>(picture)->picture().isNull());
    }
    QVERIFY(!f.get<PictureBox>("Img345")->accessibleDescription().isEmpty());

    QMenu *menu = areaMenu(f);
    QAction *lesson = menuEntry(menu, "La lección:");
    QVERIFY(lesson);
    QCOMPARE(lesson->text(), QStringLiteral("La lección: bandas 4, 8, 11: falta la banda 11"));
    QVERIFY(!lesson->isEnabled());
    for (const char *usable : {"Color natural (4-3-2)", "Infrarrojo color (8-4-3)", "NDVI"}) {
        QAction *entry = menuEntry(menu, QLatin1String(usable));
        QVERIFY2(entry && entry->isEnabled(), usable);
    }
    QAction *natural = menuEntry(menu, "Color natural (4-3-2)");
    natural->trigger();
    closeMenus();
    QVERIFY(!f.window.composition().shown().shownComposite().isNull());
    menu = areaMenu(f);
    menuEntry(menu, "NDVI")->trigger();
    closeMenus();
    QVERIFY(f.window.composition().shown().shownIndex());

    f.click("Opt_Bot_1");
    f.click("Opt_Bot_3");
    QCOMPARE(captions(f), boxes);
}

void TestSceneView::compositesAreTheStretchedBands_data()
{
    QTest::addColumn<int>("code");
    for (int code : {345, 354, 435, 453, 534, 543})
        QTest::addRow("%d", code) << code;
}

// Each composite, opened with none on screen; then, after "Nueva", the one
// with red and blue swapped, which is made in the memory the first one leaves.
void TestSceneView::compositesAreTheStretchedBands()
{
    QFETCH(int, code);
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    f.window.openPaths({m_distinct});
    QVERIFY(waitForLoad(ended));
    const Scene &scene = *f.window.composition().scene();
    const std::array<QImage, 3> bands = scene.images();
    const int swapped = code % 10 * 100 + code / 10 % 10 * 10 + code / 100;
    for (const int shownCode : {code, swapped}) {
        if (shownCode == swapped)
            f.click("BotNewSim");
        chooseComposite(f, shownCode);
        QCOMPARE(f.window.composition().comp(), shownCode);
        auto *composite = f.get<PictureBox>(QStringLiteral("Img%1").arg(shownCode));
        QVERIFY(composite->isVisible());
        const QImage shown = composite->picture();
        QCOMPARE(shown.size(), scene.size());
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += shown.pixel(x, y) != (x == 0 && y == 0
                                                       ? kNoDataColour // the fill
                                                       : compositePixel(bands, shownCode, x, y));
        QCOMPARE(differing, 0);
    }
    // The stretch spreads each band over 1 to 255, the fill at 0, black.
    QCOMPARE(qGray(scene.bands[0].image.pixel(0, 0)), 0);
    QCOMPARE(qGray(scene.bands[0].image.pixel(kWidth - 1, kHeight - 1)), 255);
}

void TestSceneView::aShownCompositeStaysAcrossAnOpenAndAHalfAssignmentStays()
{
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    chooseComposite(f, 453);
    auto *img453 = f.get<PictureBox>("Img453");
    QCOMPARE(img453->picture().size(), QSize(261, 263));
    f.window.openPaths({m_dir->filePath(kProduct)});
    QVERIFY(waitForLoad(ended));
    QVERIFY(img453->isVisible());
    QCOMPARE(img453->picture().size(), QSize(kWidth, kHeight));
    QVERIFY(f.get("BotNewSim")->isEnabled());

    // A half-made assignment: the chosen buttons stay chosen and locked.
    f.click("BotNewSim");
    f.click("OptBaAzu_1");
    f.window.sceneMenu().returnToOlinda();
    f.window.openPaths({m_dir->filePath(kProduct)});
    QVERIFY(waitForLoad(ended));
    QVERIFY(f.get<QAbstractButton>("OptBaAzu_1")->isChecked());
    QVERIFY(!f.get("OptBaRoj_1")->isEnabled());
    QVERIFY(f.get("OptBaRoj_0")->isEnabled());
    QVERIFY(!f.get("BotCompSim")->isEnabled());
    for (const QString &name : kCompositeNames)
        QVERIFY(!f.get(name)->isVisible());
}

void TestSceneView::anOpenedSceneComesReadyToDraw_data()
{
    QTest::addColumn<bool>("madeForTheseBoxes");
    QTest::addColumn<bool>("fill");
    QTest::newRow("made for the boxes as they are") << true << false;
    QTest::newRow("made for another pixel density") << false << false;
    QTest::newRow("with the fill, made for the boxes as they are") << true << true;
    QTest::newRow("with the fill, made for another pixel density") << false << true;
}

// The loading thread scales the bands for their boxes and makes the composite on screen, so
// that showing the scene costs the window's thread no scaling; a composite shown later is
// merged from the bands scaled for its box. Either way the boxes draw exactly what they draw
// when they scale the pictures themselves, and pictures made for other boxes are not used.
// Bands scaled apart would blur the fill into their neighbours' levels: with the fill, a
// composite box scales the composite itself as soon as it is shown.
void TestSceneView::anOpenedSceneComesReadyToDraw()
{
    QFETCH(bool, madeForTheseBoxes);
    QFETCH(bool, fill);
    const QString &folder = fill ? m_distinct : m_filled;
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    chooseComposite(f, 543);
    auto &area = const_cast<CompositionArea &>(f.window.composition());
    f.window.openPaths({folder});
    QVERIFY(waitForLoad(ended)); // nothing painted since
    const std::shared_ptr<const Scene> scene = area.scene();
    QVERIFY(scene);
    if (!madeForTheseBoxes) {
        DrawingTargets other = area.drawingTargets();
        other.ratio += 0.5;
        area.showScene(nullptr);
        area.showScene(scene, drawScene(*scene, other));
    }
    auto *composite = f.get<PictureBox>("Img543");
    QCOMPARE(composite->isPrepared(), madeForTheseBoxes || fill);
    for (const char *name : kBandPictures)
        QCOMPARE(f.get<PictureBox>(name)->isPrepared(), madeForTheseBoxes);

    // A composite shown after the load, then every box against one that scales for itself.
    f.click("BotNewSim");
    chooseComposite(f, 354);
    QCOMPARE(f.get<PictureBox>("Img354")->isPrepared(), madeForTheseBoxes || fill);
    for (const QString &name : QStringList{"Img354", "Image3", "Image4", "Image5"}) {
        auto *box = f.get<PictureBox>(name);
        PictureBox selfScaling;
        selfScaling.resize(box->size());
        selfScaling.setPicture(box->picture(), true);
        QCOMPARE(box->grab().toImage(), selfScaling.grab().toImage());
    }
}

void TestSceneView::probeShowsTheFilesValuesThroughTheLetterbox()
{
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    f.window.openPaths({m_dir->filePath(kProduct)});
    QVERIFY(waitForLoad(ended));
    chooseComposite(f, 543);
    auto *composite = f.get<PictureBox>("Img543");
    QTest::qWait(0);
    QVERIFY(QTest::qWaitFor([&] { return composite->isDecoded(); }));

    // 60 x 40 in a square box: as wide as the box, centred from top to bottom.
    const QSize box = composite->size();
    const int drawnHeight = int(std::lround(double(box.width()) * kHeight / kWidth));
    const int top = (box.height() - drawnHeight) / 2;
    QVERIFY(top > 10);

    // Above the drawn scene: the frame's background, no probe.
    pointAt(composite, QPoint(box.width() / 2, top / 2));
    QVERIFY(tipText(f.window).isEmpty());
    const QImage onScreen = composite->grab().toImage();
    const qreal ratio = composite->devicePixelRatioF();
    QCOMPARE(onScreen.pixel(QPoint(box.width() / 2, top / 2) * ratio),
             composite->palette().color(QPalette::Window).rgb());

    for (const QPoint scenePixel : {QPoint(0, 0), QPoint(17, 5), QPoint(59, 39), QPoint(30, 20)}) {
        // The centre of that scene pixel in the box.
        const QPoint at(int((scenePixel.x() + 0.5) * box.width() / kWidth),
                        top + int((scenePixel.y() + 0.5) * drawnHeight / kHeight));
        pointAt(composite, at);
        const QStringList lines = tipText(f.window).split('\n');
        QCOMPARE(lines[0], kProduct);
        auto value = [&](int role) {
            const double v = oliValue(scenePixel.x(), scenePixel.y(), role);
            return v == 0 ? QStringLiteral("sin datos") : QString::number(int(v));
        };
        if (scenePixel == QPoint(0, 0)) {
            // The fill: the bands' values, no level and nothing read from the colour.
            QCOMPARE(lines, (QStringList{kProduct, "Rojo: Banda 6 (SWIR) = sin datos",
                                         "Verde: Banda 5 (IRC) = sin datos",
                                         "Azul: Banda 4 (roja) = sin datos",
                                         "Columna 0, fila 0: sin datos."}));
            QCOMPARE(composite->picture().pixel(scenePixel), kNoDataColour);
        } else {
            QCOMPARE(lines.size(), 6);
            // Each line's level is its band's stretched picture there, and the three levels are
            // the triple drawn: the lines add up.
            const QRgb drawn = composite->picture().pixel(scenePixel);
            const std::shared_ptr<const Scene> scene = f.window.composition().scene();
            auto level = [&](int role) {
                return scene->band(BandRole(role))->image.pixelColor(scenePixel).red();
            };
            QCOMPARE(level(2), qRed(drawn));
            QCOMPARE(level(1), qGreen(drawn));
            QCOMPARE(level(0), qBlue(drawn));
            QCOMPARE(lines[1],
                     QStringLiteral("Rojo: Banda 6 (SWIR) = %1 → %2").arg(value(2)).arg(level(2)));
            QCOMPARE(lines[2],
                     QStringLiteral("Verde: Banda 5 (IRC) = %1 → %2").arg(value(1)).arg(level(1)));
            QCOMPARE(lines[3],
                     QStringLiteral("Azul: Banda 4 (roja) = %1 → %2").arg(value(0)).arg(level(0)));
            QCOMPARE(lines[4], QStringLiteral("RGB = %1, %2, %3")
                                   .arg(qRed(drawn))
                                   .arg(qGreen(drawn))
                                   .arg(qBlue(drawn)));
            QCOMPARE(lines[5],
                     QStringLiteral("La vegetación, brillante en la banda 5, enciende el "
                                    "cañón verde; este píxel se ve %1.")
                         .arg(shownColorName(rgbValue(qRed(drawn), qGreen(drawn), qBlue(drawn)))));
        }
        // The band pictures mark the same point.
        QCOMPARE(f.get<PictureBox>("Image4")->mark(), std::optional(scenePixel));

        // On the small band box a scene pixel is about one screen pixel, so at some scales the
        // pointer cannot sit on its centre: the value must be that of the pixel the probe
        // marks on the composite, which must be the aimed one or its neighbour.
        auto *band = f.get<PictureBox>("Image4");
        const QRect drawnBand =
            QRect(QPoint(0, 0), QSize(kWidth, kHeight).scaled(band->size(), Qt::KeepAspectRatio));
        const int bandTop = (band->height() - drawnBand.height()) / 2;
        pointAt(band, QPoint(int((scenePixel.x() + 0.5) * band->width() / kWidth),
                             bandTop + int((scenePixel.y() + 0.5) * drawnBand.height() / kHeight)));
        const auto marked = composite->mark();
        QVERIFY(marked);
        QVERIFY(std::abs(marked->x() - scenePixel.x()) <= 1);
        QVERIFY(std::abs(marked->y() - scenePixel.y()) <= 1);
        const double v = oliValue(marked->x(), marked->y(), 1);
        QCOMPARE(tipText(f.window),
                 kProduct + "\nBanda 5 (IRC): " +
                     (v == 0 ? QStringLiteral("sin datos") : QString::number(int(v))));
    }
}

void TestSceneView::floatValuesInTheLocaleAndNoData()
{
    // Reflectances as 32-bit floats, NaN for no-data, with names that say nothing: the
    // dialog takes them in order and the teacher gives the numbers.
    QStringList paths;
    fixtures::TiffLayout layout;
    layout.width = layout.height = 30;
    layout.bits = 32;
    layout.format = SAMPLEFORMAT_IEEEFP;
    auto reflectance = [](int x, int y, int role) {
        return x == 3 && y == 3 ? std::nan("") : 0.0123456 * (1 + role) + 0.001 * x + 0.01 * y;
    };
    for (int role = 0; role < 3; ++role)
        paths << m_dir->filePath(QStringLiteral("reflectancia-%1.tif").arg(role));
    QVERIFY(fixtures::writeBands(paths, layout, reflectance));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    f.window.openPaths(paths);
    auto *dialog = f.window.findChild<OpenSceneDialog *>();
    QVERIFY(dialog);
    const QString numbers[3] = {"2", "3", "4"};
    for (int role = 0; role < 3; ++role) {
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("path%1").arg(role))->text(),
                 paths[role]);
        dialog->findChild<QLineEdit *>(QStringLiteral("number%1").arg(role))
            ->setText(numbers[role]);
    }
    QTest::mouseClick(dialog->findChild<QPushButton *>("accept"), Qt::LeftButton);
    QVERIFY(waitForLoad(ended));
    QCOMPARE(captions(f), (QStringList{"Banda 2 (roja)", "Banda 3 (IRC)", "Banda 4 (SWIR)"}));

    f.click("Opt_Bot_3");
    auto *band = f.get<PictureBox>("Image3");
    QVERIFY(QTest::qWaitFor([&] { return band->isDecoded(); }));
    for (const QPoint scenePixel : {QPoint(3, 3), QPoint(10, 20)}) {
        pointAt(band, QPoint(int((scenePixel.x() + 0.5) * band->width() / 30),
                             int((scenePixel.y() + 0.5) * band->height() / 30)));
        const double v = reflectance(scenePixel.x(), scenePixel.y(), 0);
        const QString expected =
            std::isnan(v) ? QStringLiteral("sin datos") : QLocale().toString(v, 'g', 4);
        QCOMPARE(tipText(f.window), "reflectancia-0.tif\nBanda 2 (roja): " + expected);
    }
    QCOMPARE(QLocale().toString(reflectance(10, 20, 0), 'g', 4), QStringLiteral("0,2223"));
}

// A Landsat Level-2 product: beside each band's file value the probe gives its surface
// reflectance, value × 0.0000275 − 0.2, to three decimals in the window's language, and the
// products' fill 0 is "sin datos". Each gun's level is the one drawn, reflectance 0.4 to full
// level, and the colour named is the drawn one. The tip is wide enough for the longer lines.
void TestSceneView::probeGivesTheReflectanceOfALevel2Product()
{
    const QString product = QStringLiteral("LC08_L2SP_195025_20230601_20230607_02_T1");
    const QPoint vegetated(17, 5);
    // Dark in the red band, bright in the near infrared, between them in the short-wave.
    const double atVegetated[3] = {8000, 18639, 12000};
    auto value = [&](int x, int y, int role) {
        if (x == 0 && y == 0)
            return 0.0;
        return QPoint(x, y) == vegetated ? atVegetated[role]
                                         : 9000.0 + 900 * role + 37 * x + 53 * y;
    };
    const QString folder = m_dir->filePath(product);
    QDir().mkpath(folder);
    QStringList paths;
    for (int band : {4, 5, 6})
        paths << QStringLiteral("%1/%2_SR_B%3.TIF").arg(folder, product).arg(band);
    fixtures::TiffLayout layout;
    layout.width = kWidth;
    layout.height = kHeight;
    layout.bits = 16;
    layout.format = SAMPLEFORMAT_UINT;
    QVERIFY(fixtures::writeBands(paths, layout, value));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    f.window.openPaths({folder});
    QVERIFY(waitForLoad(ended));
    chooseComposite(f, 543);
    auto *composite = f.get<PictureBox>("Img543");
    QVERIFY(QTest::qWaitFor([&] { return composite->isDecoded(); }));
    const QSize box = composite->size();
    const int drawnHeight = int(std::lround(double(box.width()) * kHeight / kWidth));
    const int top = (box.height() - drawnHeight) / 2;

    const char *const lineStarts[3] = {
        "Azul: Banda 4 (roja) = ", "Verde: Banda 5 (IRC) = ", "Rojo: Banda 6 (SWIR) = "};
    // The levels by role, worked by hand: reflectance / 0.4 × 255, to the nearest.
    const QList<std::pair<QPoint, std::array<int, 3>>> drawnLevels{
        {vegetated, {13, 199, 83}},       // 0.020, 0.313, 0.130
        {QPoint(40, 30), {84, 100, 116}}, // 12070, 12970, 13870: 0.132, 0.157, 0.181
    };
    // The fill: no level, no colour read, "sin datos".
    pointAt(composite,
            QPoint(int(0.5 * box.width() / kWidth), top + int(0.5 * drawnHeight / kHeight)));
    QCOMPARE(tipText(f.window).split('\n'),
             (QStringList{product, "Rojo: Banda 6 (SWIR) = sin datos",
                          "Verde: Banda 5 (IRC) = sin datos", "Azul: Banda 4 (roja) = sin datos",
                          "Columna 0, fila 0: sin datos."}));
    QCOMPARE(composite->picture().pixel(0, 0), kNoDataColour);
    for (const auto &[scenePixel, handLevels] : drawnLevels) {
        pointAt(composite, QPoint(int((scenePixel.x() + 0.5) * box.width() / kWidth),
                                  top + int((scenePixel.y() + 0.5) * drawnHeight / kHeight)));
        const QStringList lines = tipText(f.window).split('\n');
        QCOMPARE(lines.size(), 6);
        const QRgb drawn = composite->picture().pixel(scenePixel);
        const int levels[3] = {qBlue(drawn), qGreen(drawn), qRed(drawn)};
        for (int role = 0; role < 3; ++role)
            QCOMPARE(levels[role], handLevels[std::size_t(role)]);
        QVERIFY2(lines[5].endsWith(
                     QStringLiteral("se ve %1.")
                         .arg(shownColorName(rgbValue(qRed(drawn), qGreen(drawn), qBlue(drawn))))),
                 qPrintable(lines[5]));
        for (int role = 0; role < 3; ++role) {
            const double v = value(scenePixel.x(), scenePixel.y(), role);
            const QString shown = v == 0
                                      ? QStringLiteral("sin datos")
                                      : QStringLiteral("%1 (reflectancia %2)")
                                            .arg(int(v))
                                            .arg(QLocale().toString(v * 0.0000275 - 0.2, 'f', 3));
            QCOMPARE(lines[3 - role], QString::fromUtf8(lineStarts[role]) + shown +
                                          QStringLiteral(" → %1").arg(levels[role]));
        }
        const auto *tip = f.window.findChild<PointerTip *>();
        const QSize needed = tip->sizeFor(tip->text());
        QVERIFY(tip->width() >= needed.width() && tip->height() >= needed.height());
    }
    // The near infrared of the vegetated pixel, worked by hand: 18639 × 0.0000275 − 0.2.
    pointAt(composite, QPoint(int((vegetated.x() + 0.5) * box.width() / kWidth),
                              top + int((vegetated.y() + 0.5) * drawnHeight / kHeight)));
    QCOMPARE(tipText(f.window).section('\n', 2, 2),
             QStringLiteral("Verde: Banda 5 (IRC) = 18639 (reflectancia 0,313) → %1")
                 .arg(qGreen(composite->picture().pixel(vegetated))));
}

void TestSceneView::exportAndCopyTheCompositeOnScreen()
{
    WindowFixture f;
    SceneMenu &opening = f.window.sceneMenu();
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    const QString png = m_dir->filePath("composicion.png");
    QVERIFY(!opening.saveAction()->isEnabled());
    QVERIFY(!opening.copyAction()->isEnabled());
    QVERIFY(!opening.saveComposite(png));

    // The embedded scene's composite at its own size, then an opened scene's.
    for (const bool opened : {false, true}) {
        if (opened) {
            f.window.openPaths({m_distinct});
            QVERIFY(waitForLoad(ended));
        }
        chooseComposite(f, 534);
        auto *composite = f.get<PictureBox>("Img534");
        QVERIFY(opening.saveAction()->isEnabled());
        QVERIFY(opening.copyAction()->isEnabled());
        // Pointing at it puts marks on the other pictures, never on the export.
        auto *band = f.get<PictureBox>("Image3");
        QVERIFY(QTest::qWaitFor([&] { return band->isDecoded(); }));
        pointAt(band, band->rect().center());
        QVERIFY(composite->mark());
        QVERIFY(opening.saveComposite(png));
        const QImage saved(png);
        // (a copy of its own, which nothing the window does can reach)
        const QImage expected = composite->picture().convertToFormat(QImage::Format_RGB32).copy();
        QCOMPARE(saved.size(), opened ? QSize(kWidth, kHeight) : QSize(261, 263));
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), expected);
        QTest::keyClick(&f.window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 expected);
        f.click("BotNewSim");
        QVERIFY(!opening.saveAction()->isEnabled());
        QVERIFY(!opening.copyAction()->isEnabled());
        // The copy stays what was copied when the next composite is made.
        chooseComposite(f, 345);
        QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 expected);
        f.click("BotNewSim");
    }
}

// A composite that cannot be written is told under the save's own title, not the opening's.
void TestSceneView::aSaveThatFailsIsToldAsASave()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    chooseComposite(f, 534);
    const QString png = m_dir->filePath("no existe/composicion.png");
    f.window.sceneMenu().saveCompositeTo(png);
    QMessageBox *box = shownMessage();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Guardar la composición como imagen"));
    QVERIFY2(box->text().startsWith(QStringLiteral("No se pudo guardar la composición en %1: ")
                                        .arg(QDir::toNativeSeparators(png))),
             qPrintable(box->text()));
    QVERIFY(!QFile::exists(png));
    closeMessages();
}

void TestSceneView::menuFromTheMouseAndTheKeyboard()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    auto menuTexts = [] {
        QStringList texts;
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    texts << action->text() + " " + action->shortcut().toString();
            menu->close();
            QTest::qWait(0);
        }
        return texts;
    };
    const QStringList expected{"Ver en grande ",
                               "Señalar con el teclado P",
                               "Recuadro 1: Banda 3 (roja) ",
                               "Recuadro 2: Banda 4 (IRC) ",
                               "Recuadro 3: Banda 5 (SWIR) ",
                               "Combinaciones de bandas ",
                               "La lección: bandas 3, 4, 5 ",
                               "Índices ",
                               "Mostrar la clave de colores ",
                               "Brillo y contraste… ",
                               "Mostrar las curvas de referencia ",
                               "Curvas de referencia ",
                               "Quitar las firmas fijadas ",
                               "Copiar las firmas fijadas ",
                               "Abrir escena… Ctrl+O",
                               "Guardar la composición como imagen… Ctrl+S",
                               "Copiar la composición Ctrl+C",
                               "Volver a la escena de Olinda "};

    // A right click on a band picture (disabled, so the frame answers) and on the frame.
    for (const char *name : {"Frm_Simul", "Image4"}) {
        QWidget *widget = f.get(name);
        const QPoint at = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        QVERIFY2(menuTexts() == expected, name);
    }
    // Shift+F10 and the Menu key on one of the area's controls.
    f.get("OptBaRoj_0")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.get("OptBaRoj_0"), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(menuTexts(), expected);
    QTest::keyClick(f.get("OptBaRoj_0"), Qt::Key_Menu);
    QCOMPARE(menuTexts(), expected);
    // Not on another area's control.
    f.get("Opt_Bot_3")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.get("Opt_Bot_3"), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(menuTexts(), QStringList());
}

void TestSceneView::cancelledLoadLeavesTheScene()
{
    WindowFixture f;
    SceneLoader &opening = f.window.sceneLoader();
    QSignalSpy ended(&opening, &SceneLoader::loadEnded);
    f.window.openPaths({m_dir->filePath(kProduct)});
    QVERIFY(opening.isLoading());
    QProgressDialog *progress = opening.progressDialog();
    QVERIFY(progress);
    auto *cancel = progress->findChild<QPushButton *>();
    QCOMPARE(cancel->text(), QStringLiteral("Cancelar"));
    // Cancelled at once: whether or not the reading had ended, nothing changes.
    cancel->click();
    QVERIFY(!waitForLoad(ended));
    QVERIFY(!opening.isLoading());
    QVERIFY(f.window.composition().showsOlinda());
    QCOMPARE(captions(f), (QStringList{"Banda 3 (roja)", "Banda 4 (IRC)", "Banda 5 (SWIR)"}));
    QCOMPARE(f.get<PictureBox>("Image3")->source(), QStringLiteral(":/scene/band3.jpg"));
    QVERIFY(!shownMessage());
    QVERIFY(!progress->isVisible());
}

void TestSceneView::badFileLeavesTheSceneAndSaysWhy_data()
{
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("says");
    QTest::newRow("not an image") << "text"
                                  << "_B5.TIF";
    QTest::newRow("truncated") << "truncated"
                               << "_B5.TIF";
    QTest::newRow("vanished") << "vanished"
                              << "_B5.TIF";
    QTest::newRow("no recognisable band in a folder") << "empty folder"
                                                      << "vacía";
}

void TestSceneView::badFileLeavesTheSceneAndSaysWhy()
{
    QFETCH(QString, bad);
    QFETCH(QString, says);
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    f.window.openPaths({m_dir->filePath(kProduct)});
    QVERIFY(waitForLoad(ended));
    const auto before = f.window.composition().scene();
    const QStringList captionsBefore = captions(f);

    // A second product, one of whose bands is broken.
    const QString product2 = QStringLiteral("LC08_L1TP_195025_20140710_20170503_01_T1");
    QDir().mkpath(m_dir->filePath(product2));
    QString opened = m_dir->filePath(product2);
    if (bad == "empty folder") {
        QDir().mkpath(m_dir->filePath("vacía"));
        opened = m_dir->filePath("vacía");
    } else {
        QDir().mkpath(m_dir->filePath("tmp"));
        const QStringList written = writeOliScene(m_dir->filePath("tmp"));
        for (int role = 0; role < 3; ++role)
            QVERIFY(
                QFile::rename(written[role],
                              QStringLiteral("%1/%2_B%3.TIF").arg(opened, product2).arg(4 + role)));
        const QString broken = QStringLiteral("%1/%2_B5.TIF").arg(opened, product2);
        if (bad == "text")
            QVERIFY(fixtures::writeBytes(broken, "apuntes de clase, no una imagen\n"));
        else if (bad == "truncated")
            QVERIFY(fixtures::truncateFile(broken, 0.3));
    }
    const QByteArray stderrText = standardErrorOf([&] {
        if (bad == "vanished") {
            // Named on the command line, gone before it is read.
            const QStringList files{QStringLiteral("%1/%2_B4.TIF").arg(opened, product2),
                                    QStringLiteral("%1/%2_B5.TIF").arg(opened, product2),
                                    QStringLiteral("%1/%2_B6.TIF").arg(opened, product2)};
            QFile::remove(files[1]);
            f.window.openPaths(files);
        } else {
            f.window.openPaths({opened});
        }
        if (bad != "empty folder")
            QVERIFY(!waitForLoad(ended));
    });
    QMessageBox *box = shownMessage();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Abrir escena"));
    QVERIFY2(box->text().contains(says), qPrintable(box->text()));
    QCOMPARE(QString::fromLocal8Bit(stderrText), box->text() + "\n");
    QCOMPARE(f.window.composition().scene(), before);
    QCOMPARE(captions(f), captionsBefore);
}

void TestSceneView::theDialogStaysUntilTheSceneShows_data()
{
    QTest::addColumn<QString>("way"); // "refused" or "cancelled"
    QTest::addColumn<QString>("nearInfrared");
    QTest::addColumn<QString>("says");
    QTest::newRow("not an image") << "refused"
                                  << "apuntes.tif"
                                  << "no es una imagen";
    QTest::newRow("a band of another date") << "refused"
                                            << "LC08_L1TP_195025_20140710_20170503_01_T1_B5.TIF"
                                            << "es de otra escena";
    QTest::newRow("cancelled while reading") << "cancelled"
                                             << ""
                                             << "";
}

// A refused or cancelled load from "Abrir escena" leaves the dialog open with
// the rows as the teacher filled them, the message over it; the dialog goes
// once the scene is on screen.
void TestSceneView::theDialogStaysUntilTheSceneShows()
{
    QFETCH(QString, way);
    QFETCH(QString, nearInfrared);
    QFETCH(QString, says);
    // A file of three bands whose name tells nothing: its band and number are the teacher's.
    const QString stack = m_dir->filePath("pila.tif");
    fixtures::TiffLayout layout;
    layout.width = kWidth;
    layout.height = kHeight;
    layout.samples = 3;
    layout.format = SAMPLEFORMAT_UINT;
    QVERIFY(fixtures::writeTiff(
        stack, layout, [](int x, int y, int sample) { return oliValue(x, y, sample) + 1; }));
    QString bad = m_oli[1];
    if (!nearInfrared.isEmpty()) {
        bad = m_dir->filePath(nearInfrared);
        if (nearInfrared.endsWith("_B5.TIF")) {
            QDir().mkpath(m_dir->filePath("otra"));
            QVERIFY(QFile::rename(writeOliScene(m_dir->filePath("otra"))[1], bad));
        } else {
            QVERIFY(fixtures::writeBytes(bad, "apuntes de clase, no una imagen\n"));
        }
    }

    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    QTest::keyClick(&f.window, Qt::Key_O, Qt::ControlModifier);
    QPointer<OpenSceneDialog> dialog = f.window.findChild<OpenSceneDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    SceneRequest filled;
    filled.bands = {{m_oli[0], 0, "4", BandRole::Red},
                    {bad, 0, "5", BandRole::NearInfrared},
                    {stack, 2, "7", BandRole::ShortWaveInfrared}};
    dialog->fill(filled);
    const QStringList before = dialogRows(*dialog);
    QCOMPARE(before[2], stack + " | 3 | 7");

    QTest::mouseClick(dialog->findChild<QPushButton *>("accept"), Qt::LeftButton);
    // Open while the bands are read.
    QVERIFY(f.window.sceneLoader().isLoading());
    QVERIFY(dialog && dialog->isVisible());
    if (way == "cancelled") {
        QProgressDialog *progress = f.window.sceneLoader().progressDialog();
        QVERIFY(progress);
        // Over the dialog, whose modality would keep "Cancelar" out of reach elsewhere.
        QCOMPARE(progress->parentWidget(), dialog.data());
        progress->findChild<QPushButton *>()->click();
    }
    QVERIFY(!waitForLoad(ended));
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialogRows(*dialog), before);
    QVERIFY(f.window.composition().showsOlinda());
    QMessageBox *box = shownMessage();
    if (way == "cancelled") {
        QVERIFY(!box);
    } else {
        QVERIFY(box);
        QVERIFY2(box->text().startsWith(QStringLiteral("«%1»: ").arg(nearInfrared)),
                 qPrintable(box->text()));
        QVERIFY2(box->text().contains(says), qPrintable(box->text()));
        QCOMPARE(box->parentWidget(), dialog.data()); // over the dialog, not behind it
        closeMessages();
    }

    // The row mended, the scene opens with the teacher's band and numbers, and the dialog goes.
    auto *path1 = dialog->findChild<QLineEdit *>("path1");
    path1->selectAll();
    QTest::keyClicks(path1, m_oli[1]);
    QTest::mouseClick(dialog->findChild<QPushButton *>("accept"), Qt::LeftButton);
    QVERIFY(waitForLoad(ended));
    QVERIFY(!dialog || !dialog->isVisible());
    QVERIFY(!shownMessage());
    QCOMPARE(captions(f), (QStringList{"Banda 4 (roja)", "Banda 5 (IRC)", "Banda 7 (SWIR)"}));
    const Scene &scene = *f.window.composition().scene();
    QCOMPARE(scene.bands[1].path, m_oli[1]);
    QCOMPARE(scene.bands[2].path, stack);
    QCOMPARE(scene.bands[2].sample, 2);
}

// "Cancelar" in the dialog while its scene is read: the dialog goes and so does the load.
void TestSceneView::cancellingTheDialogCancelsItsLoad()
{
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    QPointer<OpenSceneDialog> dialog = f.window.sceneMenu().openDialog();
    dialog->fillFromFolder(m_dir->filePath(kProduct));
    QTest::mouseClick(dialog->findChild<QPushButton *>("accept"), Qt::LeftButton);
    QVERIFY(f.window.sceneLoader().isLoading());
    // The dialog's own, not the progress dialog's over it.
    QAbstractButton *cancel = nullptr;
    const auto *buttons =
        dialog->findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
    for (QAbstractButton *button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::RejectRole)
            cancel = button;
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancelar"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!dialog || !dialog->isVisible());
    QVERIFY(!waitForLoad(ended));
    QVERIFY(f.window.composition().showsOlinda());
    QVERIFY(!shownMessage());
}

void TestSceneView::olindaComesBackAsAtStart()
{
    WindowFixture fresh;
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    QVERIFY(!f.window.sceneMenu().olindaAction()->isEnabled());
    f.window.openPaths({m_dir->filePath(kProduct)});
    QVERIFY(waitForLoad(ended));
    chooseComposite(f, 345);
    QVERIFY(f.window.sceneMenu().olindaAction()->isEnabled());
    f.window.sceneMenu().olindaAction()->trigger();
    QVERIFY(f.window.composition().showsOlinda());
    QCOMPARE(captions(f), captions(fresh));
    for (const QString &name : QStringList{"Image3", "Image4", "Image5"} + kCompositeNames) {
        auto *picture = f.get<PictureBox>(name);
        auto *original = fresh.get<PictureBox>(name);
        QCOMPARE(picture->source(), original->source());
        QVERIFY(!picture->keepsProportions());
        QCOMPARE(picture->accessibleName(), original->accessibleName());
        QCOMPARE(picture->accessibleDescription(), original->accessibleDescription());
        QCOMPARE(picture->picture(), original->picture());
    }
    QVERIFY(f.get("Img345")->isVisible());
    pointAt(f.get("Img345"), f.get("Img345")->rect().center());
    QVERIFY(tipText(f.window).startsWith("Rojo: Banda 3 (roja) = "));
}

QTEST_MAIN(TestSceneView)
#include "tst_sceneview.moc"
