// The program's terms as a screen reader hears them, in each language: the
// names and descriptions the accessibility bus carries from the window, a
// recipe's key and an index's legend over a picture, the large view and the
// area's menus, read back from outside by a Python reader. The test starts
// an Xvfb and a session bus of its own and skips where there is none.
#include "ProductFixtures.h"
#include "compositionsupport.h"
#include "xserversupport.h"

#include "app/Language.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/LargeView.h"
#include "areas/composition/LargeViews.h"
#include "areas/composition/PixelProbe.h"
#include "areas/composition/SceneMenu.h"
#include "areas/composition/SignatureProbe.h"
#include "controls/PictureBox.h"
#include "scene/BandIndices.h"
#include "scene/BandRecipes.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace composing;

namespace
{

// Every name and description of this process's accessible objects, a line each.
const char *const kEveryText = R"(
import sys, pyatspi
def walk(node, depth=0):
    if node is None or depth > 40:
        return
    for text in (node.name, node.description):
        if text:
            print(text)
    for child in node:
        walk(child, depth + 1)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == int(sys.argv[1]):
        walk(app)
)";

// Prints the name of each object of the process (its pid is the first argument) that takes
// the focus, and of every entry of its menu the first time, a line each, from "ready" for as many
// milliseconds as the second argument says: what a screen reader announces as a menu is walked.
const char *const kFocusListener = R"(
import sys, pyatspi
from gi.repository import GLib
pid = int(sys.argv[1])
menus = set()
def heard(event):
    try:
        if event.source.get_process_id() != pid or event.detail1 != 1:
            return
        print(event.source.name or "", flush=True)
        # The menu's other entries, greyed ones too, which the keyboard passes over.
        menu = event.source.parent
        if menu is not None and hash(menu) not in menus:
            menus.add(hash(menu))
            for entry in menu:
                print(entry.name or "", flush=True)
    except Exception:
        pass
pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
GLib.timeout_add(300, lambda: print("ready", flush=True) and False)
GLib.timeout_add(int(sys.argv[2]), lambda: pyatspi.Registry.stop())
pyatspi.Registry.start()
)";

// The entries a screen reader announces while the keyboard walks `menu` down to its end and,
// where `submenu` is given, into the submenu whose title starts so and down through it.
ReaderRun walkMenu(QMenu *menu, const QString &submenu)
{
    ReaderRun run;
    QProcess listener;
    listener.start(
        QStringLiteral("/usr/bin/python3"),
        {"-c", kFocusListener, QString::number(QCoreApplication::applicationPid()), "6000"});
    if (!listener.waitForStarted()) {
        run.skipped = QStringLiteral("no python3 here");
        return run;
    }
    (void)QTest::qWaitFor(
        [&] { return listener.state() == QProcess::NotRunning || listener.canReadLine(); }, 10000);
    const QByteArray ready = listener.readLine();
    if (ready.trimmed() != "ready") {
        run.errors = QString::fromUtf8(ready + listener.readAllStandardError());
        run.skipped = run.errors.contains(QLatin1String("No module named"))
                          ? QStringLiteral("no pyatspi here")
                          : QString();
        return run;
    }
    const auto walk = [](QMenu *shown) {
        for (qsizetype i = 0; i < shown->actions().size(); ++i) {
            QTest::keyClick(shown, Qt::Key_Down);
            QTest::qWait(60);
        }
    };
    walk(menu);
    if (!submenu.isEmpty()) {
        for (QAction *action : menu->actions()) {
            if (action->menu() && action->text().startsWith(submenu)) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Right);
                QTest::qWait(200);
                walk(action->menu());
            }
        }
    }
    run.finished = QTest::qWaitFor([&] { return listener.state() == QProcess::NotRunning; }, 20000);
    run.output = QString::fromUtf8(listener.readAllStandardOutput());
    run.errors += QString::fromUtf8(listener.readAllStandardError());
    return run;
}

// The lines of `output` that hold the first word of `text`, to show on a failure.
QString linesLike(const QString &output, const QString &text)
{
    const QString word = text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    QStringList like;
    for (const QString &line : output.split(QLatin1Char('\n')))
        if (line.contains(word))
            like << line;
    return like.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

class TestLanguageReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void heardInEachLanguage_data();
    void heardInEachLanguage();
};

void TestLanguageReader::init()
{
    if (g_display.isEmpty())
        QSKIP("no Xvfb here: what a screen reader hears is not checked");
}

void TestLanguageReader::cleanup()
{
    closeMenus();
    setLocaleEnvironment({});
    installProgramLanguage(*qApp);
}

// What is on screen for a row, named by what a teacher did:
//   "recipe ID"          the built-in scene's composite of recipe ID, its key drawn
//   "index ID"           the built-in scene's index picture ID, its legend drawn
//   "point BOX"          the pointer over the middle of picture BOX, its probe shown
//   "band N"             band N of the scene put in the first box
//   "pin"                a pixel of the built-in scene pinned
//   "large view"         a large view of the composite, opened from the menu
//   "menu"               the area's menu, popped up and walked with the keyboard
//   "menu SUBMENU"       the same, and then its submenu whose title starts so
//   "product KIND"       a downloaded product of KIND (ProductFixtures) opened
//   "reflectance"        a Sentinel-2 Level-2A product, its reflectance given
// joined with " + " in the order they are done; a menu comes last.
void TestLanguageReader::heardInEachLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("heard");   // texts the reader hears, each within a line
    QTest::addColumn<QStringList>("unheard"); // texts it must not hear anywhere

    // Spanish, the window definition's own language.
    QTest::newRow("es, colour infrared key")
        << "es_ES.UTF-8"
        << "recipe colorInfrared"
        << QStringList{"Clave de colores de Infrarrojo color (4-3-2): vegetación: rojo · agua: "
                       "azul · arena: blanco."}
        << QStringList{"ciudad"};
    QTest::newRow("es, large view")
        << "es_ES.UTF-8"
        << "recipe vegetationAnalysis + large view" << QStringList{", en vista ampliada."}
        << QStringList{", ampliada."};
    QTest::newRow("es, pinned signatures")
        << "es_ES.UTF-8"
        << "recipe vegetationAnalysis + pin + menu"
        << QStringList{"Copiar las firmas fijadas", "Quitar las firmas fijadas"} << QStringList{};
    QTest::newRow("es, NDWI classes")
        << "es_ES.UTF-8"
        << "reflectance + index ndwi"
        << QStringList{"menos de 0: vegetación y suelo · 0 a 0,2: zonas construidas · 0,2 a "
                       "0,5: mezcla o transición · más de 0,5: agua"}
        << QStringList{"−1: vegetación"};

    // English.
    QTest::newRow("en, colour infrared key")
        << "en_US.UTF-8"
        << "recipe colorInfrared"
        << QStringList{"Colour key for Colour infrared (4-3-2): vegetation: red · water: blue · "
                       "sand: white."}
        << QStringList{"towns", "Colour key of"};
    QTest::newRow("en, legend and large view")
        << "en_US.UTF-8"
        << "index ndvi + large view" << QStringList{"Legend for NDVI", ", enlarged."}
        << QStringList{"Legend of"};
    QTest::newRow("en, menu") << "en_US.UTF-8"
                              << "menu" << QStringList{"Large view"} << QStringList{"View large"};
    QTest::newRow("en, missing band")
        << "en_US.UTF-8"
        << "product Sentinel-2, 10 m + menu Band combinations"
        << QStringList{"Vegetation analysis (11-8-4) — missing band: 11"}
        << QStringList{"is missing"};

    // Catalan and Valencian: a name in parentheses, never after a "de" that would elide; land
    // covers as the Catalan land-cover map names them. Catalan's red edge does not read as green.
    for (const char *lang : {"ca_ES.UTF-8", "ca_ES.UTF-8@valencia"}) {
        const QString language = QString::fromLatin1(lang).endsWith(QLatin1String("@valencia"))
                                     ? "ca@valencia, "
                                     : "ca, ";
        QTest::newRow(qPrintable(language + "key"))
            << lang << "recipe vegetationAnalysis"
            << QStringList{"Clau de colors (Anàlisi de la vegetació (5-4-3)): ",
                           "zones urbanitzades: rosa"}
            << QStringList{"Clau de colors de", "ciutat"};
        QTest::newRow(qPrintable(language + "NDVI legend"))
            << lang << "reflectance + index ndvi"
            << QStringList{"Llegenda (NDVI = ", "matollars i prats"}
            << QStringList{"Llegenda de", "matoll i pastura"};
        QTest::newRow(qPrintable(language + "NDWI legend"))
            << lang << "reflectance + index ndwi" << QStringList{"0 a 0,2: zones urbanitzades"}
            << QStringList{"edificades"};
    }
    QTest::newRow("ca, red edge") << "ca_ES.UTF-8"
                                  << "product Sentinel-2 + band 5" << QStringList{"(v. verm.)"}
                                  << QStringList{"vora v."};
    QTest::newRow("ca@valencia, colour infrared")
        << "ca_ES.UTF-8@valencia"
        << "menu Combinacions" << QStringList{"Fals color infraroig (4-3-2)"}
        << QStringList{"Infraroig color"};

    // Brazilian Portuguese.
    QTest::newRow("pt_BR, reflectance")
        << "pt_BR.UTF-8"
        << "reflectance + point Image3" << QStringList{"(reflectância "}
        << QStringList{"refletância"};
    QTest::newRow("pt_BR, red edge")
        << "pt_BR.UTF-8"
        << "product Sentinel-2 + band 5" << QStringList{"(b. verm.)"} << QStringList{"borda v."};
    QTest::newRow("pt_BR, colour infrared key")
        << "pt_BR.UTF-8"
        << "recipe colorInfrared"
        << QStringList{"Legenda de cores de Falsa cor (4-3-2): vegetação: vermelho · água: "
                       "azul · areia: branco."}
        << QStringList{"cidade"};
    QTest::newRow("pt_BR, large view")
        << "pt_BR.UTF-8"
        << "recipe vegetationAnalysis + large view"
        << QStringList{"A roda do mouse ou + e − aproximam e afastam", ", em vista ampliada."}
        << QStringList{};
    QTest::newRow("pt_BR, menu") << "pt_BR.UTF-8"
                                 << "menu Combinações"
                                 << QStringList{"Vista ampliada", "Falsa cor (4-3-2)"}
                                 << QStringList{"Ver ampliada", "Infravermelho colorido"};
}

void TestLanguageReader::heardInEachLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, steps);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, unheard);
    setLocaleEnvironment({"LANG=" + lang});
    installProgramLanguage(*qApp);

    WindowFixture f;
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        QSKIP("no accessibility bus here: what a screen reader hears is not checked");
    f.click("Opt_Bot_3");
    QTRY_VERIFY(f.get("OptBaRoj_0")->isEnabled());
    QTemporaryDir dir;
    QMenu *menu = nullptr;
    QString submenu;
    for (const QString &step : steps.split(QStringLiteral(" + "))) {
        const QString what = step.section(QLatin1Char(' '), 0, 0);
        const QString which = step.section(QLatin1Char(' '), 1);
        if (what == "recipe") {
            const BandRecipe *recipe = bandRecipeWithId(which);
            QVERIFY2(recipe, qPrintable(step));
            QVERIFY(f.window.sceneMenu().chooseRecipe(*recipe));
            f.window.sceneMenu().keyAction()->setChecked(true);
        } else if (what == "index") {
            const auto &indices = spectralIndices();
            const auto kind =
                std::find_if(indices.begin(), indices.end(), [&](const SpectralIndex &index) {
                    return QLatin1String(index.id) == which;
                });
            QVERIFY2(kind != indices.end(), qPrintable(step));
            QVERIFY(f.window.sceneMenu().chooseIndex(kind->kind));
            f.window.sceneMenu().keyAction()->setChecked(true);
        } else if (what == "point") {
            auto *picture = f.get<PictureBox>(which);
            QTRY_VERIFY(picture->isDecoded());
            // The server's own pointer, moved onto it: the probe follows real motion.
            QCursor::setPos(picture->mapToGlobal(picture->rect().center()));
            QTRY_VERIFY(!tipText(f.window).isEmpty());
        } else if (what == "band") {
            // As a teacher does it: the first box's submenu, the band's entry.
            QMenu *shown = areaMenu(f);
            QMenu *box = nullptr;
            for (QAction *action : shown->actions())
                if (!box && action->menu())
                    box = action->menu();
            QVERIFY(box);
            const QRegularExpression number(QStringLiteral("\\b%1\\b").arg(which));
            QAction *entry = nullptr;
            for (QAction *action : box->actions())
                if (!entry && action->text().contains(number))
                    entry = action;
            QVERIFY2(entry, qPrintable(step));
            entry->trigger();
            closeMenus();
        } else if (what == "pin") {
            QVERIFY(f.window.composition().probe().signatures().pin(QPoint(229, 187)));
        } else if (what == "large") {
            f.window.sceneMenu().largeViewAction()->trigger();
            auto *view = f.window.findChild<LargeView *>();
            QVERIFY(view);
            QVERIFY(QTest::qWaitForWindowExposed(view));
        } else if (what == "menu") {
            menu = areaMenu(f);
            QVERIFY(menu);
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            submenu = which;
        } else if (what == "product" || what == "reflectance") {
            const bool reflectance = what == "reflectance";
            const QString folder = products::writeProduct(
                dir.path(), reflectance ? QStringLiteral("Sentinel-2") : which);
            QVERIFY2(!folder.isEmpty(), qPrintable(step));
            if (reflectance)
                QVERIFY(fixtures::writeBytes(
                    folder + "/MTD_MSIL2A.xml",
                    fixtures::mtd("L2A", "10000", fixtures::sentinel2Offsets(false))));
            QVERIFY(products::openWholeScene(f, folder));
        } else {
            QFAIL(qPrintable("no such step: " + step));
        }
    }

    // Menus are not in the window's tree: a reader hears their entries as the keyboard walks them.
    const ReaderRun reader =
        menu ? walkMenu(menu, submenu) : askOverAccessibilityBus(QString::fromLatin1(kEveryText));
    if (!reader.skipped.isEmpty())
        QSKIP(
            qPrintable(reader.skipped + QStringLiteral(": what the reader hears is not checked")));
    QVERIFY2(reader.finished, "the reader did not finish");
    for (const QString &text : heard)
        QVERIFY2(reader.output.contains(text),
                 qPrintable(QStringLiteral("not heard: %1\n--- heard, where it begins alike:\n%2%3")
                                .arg(text, linesLike(reader.output, text), reader.errors)));
    for (const QString &text : unheard)
        QVERIFY2(!reader.output.contains(text),
                 qPrintable(QStringLiteral("heard: %1\n--- in:\n%2").arg(text, reader.output)));
    for (LargeView *view : f.window.findChildren<LargeView *>())
        view->close();
}

int main(int argc, char *argv[])
{
    startServerAndBuses();
    QApplication app(argc, argv);
    TestLanguageReader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languagereader.moc"
