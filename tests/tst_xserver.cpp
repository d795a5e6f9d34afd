// What only a real X server shows: the title it holds for the window, input
// through the server from xdotool (the pixels of a control that take a
// click, the wheel, the keyboard focus, the pixel probe under the pointer),
// and what a screen reader gets over the accessibility bus (the events of a
// change, the extents of a control, the probe's tooltip), and the picture in large: a window
// of its own opened by a real double click or from the keyboard alone, its pixels on the
// server's screen against the composite's, the real wheel, and the frame a screen reader finds.
// The test starts an Xvfb and a session bus of its own and skips where there
// is none, or where a client it needs is missing.
#include "compositionsupport.h"

#include "SceneFixtures.h"
#include "xserversupport.h"

#include "areas/composition/CompositionArea.h"
#include "areas/composition/LargeView.h"
#include "areas/composition/PixelProbe.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "areas/composition/SignatureProbe.h"
#include "controls/CaptionLabel.h"
#include "controls/ChangeScrollBar.h"
#include "controls/ColorTextBox.h"
#include "controls/LegibleGrey.h"
#include "controls/OptionButton.h"
#include "controls/PassingNotice.h"
#include "controls/PictureBox.h"
#include "controls/PointerTip.h"
#include "controls/ZoomView.h"
#include "scene/BandRecipes.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

const QString kCaption =
    QStringLiteral("Vistral - Introducción a las composiciones en color en Teledetección");

// How the test waits for a client: blocked, or with this process's events
// delivered meanwhile, as when a student moves the pointer.
enum class Waiting { Blocked, Delivering };

// Runs xdotool (or another X client) and returns what it printed.
QString runClient(const QString &program, const QStringList &arguments, bool *ok = nullptr,
                  Waiting waiting = Waiting::Blocked)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), g_display);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool finished =
        waiting == Waiting::Blocked
            ? process.waitForFinished(20000)
            : QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool xdotool(const QStringList &arguments, Waiting waiting = Waiting::Blocked)
{
    bool ok = false;
    runClient(QStringLiteral("xdotool"), arguments, &ok, waiting);
    return ok;
}

// Whether the server shows a window: mapped and viewable. `overrideRedirect`, if given, says
// whether the program placed it itself (a menu, a tooltip), with no window manager's frame.
bool onTheServer(WId window, bool *overrideRedirect = nullptr)
{
    bool ok = false;
    const QString info =
        runClient(QStringLiteral("xwininfo"), {"-id", QString::number(window)}, &ok);
    if (overrideRedirect)
        *overrideRedirect = info.contains(QLatin1String("Override Redirect State: yes"));
    return ok && info.contains(QLatin1String("Map State: IsViewable"));
}

// A rectangle of the screen as the server shows it, in device pixels.
QImage onScreen(QWidget *widget)
{
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return widget->screen()
        ->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height())
        .toImage();
}

// The window shown on the X server, with the keyboard (no window manager runs there).
struct XWindowFixture : WindowFixture {
    XWindowFixture()
    {
        window.move(0, 0);
        xdotool({"windowfocus", "--sync", QString::number(window.winId())});
        QTRY_VERIFY(window.isActiveWindow());
    }

    // A real click through the server at `at`, in `control`'s coordinates.
    void clickAt(QWidget *control, QPoint at, int button = 1)
    {
        const QPoint inWindow = control->mapTo(&window, at);
        xdotool({"mousemove", "--window", QString::number(window.winId()),
                 QString::number(inWindow.x()), QString::number(inWindow.y()), "click",
                 QString::number(button)});
    }

    void keys(const QStringList &names) { xdotool(QStringList{"key", "--delay", "30"} + names); }
};

// The accessibility events sent, as "<control> <event>" for the events that
// carry what a box shows.
QStringList g_events;

void recordEvent(QAccessibleEvent *event)
{
    static const QMap<QAccessible::Event, QString> kShown{
        {QAccessible::NameChanged, "name"},  {QAccessible::DescriptionChanged, "description"},
        {QAccessible::TextInserted, "text"}, {QAccessible::TextRemoved, "text"},
        {QAccessible::TextUpdated, "text"},  {QAccessible::ValueChanged, "value"},
    };
    if (!kShown.contains(event->type()) || !event->object())
        return;
    g_events << event->object()->objectName() + QLatin1Char(' ') + kShown.value(event->type());
}

} // namespace

class TestXServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void titleAsTheServerHoldsIt();
    void optionButtonsTakeClicksOnTheirWholeRectangle();
    void barsStepUnderWheelAndMiddleButton();
    void keyboardNeverEndsTheProgramBySurprise();
    void screenReaderSeesWholeOptionButtons();
    void oneEventForOneChange_data();
    void oneEventForOneChange();
    void probeFollowsTheRealPointer();
    void pointingWithRealKeys();
    void screenReaderReadsTheProbe();
    void compositionMenuThroughTheServer_data();
    void compositionMenuThroughTheServer();
    void recipeAndBandFromTheKeyboard();
    void screenReaderHearsTheKey();
    void tipStaysOffBehindTheSaveDialog_data();
    void tipStaysOffBehindTheSaveDialog();
    void blueBoxTextIsLight();
    void focusedBarShowsAFrame();
    void doubleClickOpensAWindowOfItsOwn_data();
    void doubleClickOpensAWindowOfItsOwn();
    void viewsFollowOrHoldThroughANewComposite_data();
    void viewsFollowOrHoldThroughANewComposite();
    void wheelZoomsAroundThePointer_data();
    void wheelZoomsAroundThePointer();
    void fullScreenThroughTheServer();
    void largeViewByKeyboardAlone_data();
    void largeViewByKeyboardAlone();
    void screenReaderFindsTheLargeView();
    void sceneOpenedDespiteItsMetadataLeavesOneWindow();
};

void TestXServer::init()
{
    if (g_display.isEmpty())
        QSKIP("no Xvfb here: the X server checks are skipped");
    for (const char *client : {"xdotool", "xprop", "xwininfo"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(client)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("no %1 here: the X server checks are skipped")
                                 .arg(QString::fromLatin1(client))));
    }
}

// The program itself, as the desktop starts it: the title bar reads the
// caption, and nothing more.
void TestXServer::titleAsTheServerHoldsIt()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), g_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VISTRAL_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    bool found = false;
    const QString window = runClient(
        "xdotool",
        {"search", "--sync", "--onlyvisible", "--pid", QString::number(program.processId())},
        &found);
    QVERIFY2(found && !window.isEmpty(), "the program showed no window");
    const QString firstWindow = window.split(QLatin1Char('\n')).first();
    for (const char *property : {"_NET_WM_NAME", "WM_NAME"}) {
        const QString held =
            runClient("xprop", {"-notype", "-id", firstWindow, QString::fromLatin1(property)});
        QCOMPARE(held, QStringLiteral("%1 = \"%2\"").arg(QString::fromLatin1(property), kCaption));
    }
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
}

// Real clicks on the last pixel column and the bottom row of each option
// button's rectangle, where Qt's own radio button does not react.
void TestXServer::optionButtonsTakeClicksOnTheirWholeRectangle()
{
    XWindowFixture f;
    // Where the window stacks something over a button's rectangle, that wins:
    // the band frames' buttons share a row with the next one, and the mixer
    // and composition frames cover the bottom row of the selector's right
    // half. Those buttons are clicked on their right edge.
    struct Target {
        const char *option;
        bool right, bottom;
    };
    const Target targets[] = {
        {"Opt_Bot_2", false, true},  {"Opt_Bot_1", true, false},  {"Opt_Bot_0", true, true},
        {"Opt_Bot_3", true, false},  {"OptBaAzu_0", false, true}, {"OptBaRoj_1", true, false},
        {"OptBaVer_2", true, false},
    };
    for (const Target &target : targets) {
        auto *option = f.get<OptionButton>(QString::fromLatin1(target.option));
        const QRect r = option->rect();
        f.clickAt(option, QPoint(target.right ? r.right() : r.center().x(),
                                 target.bottom ? r.bottom() : r.center().y()));
        QTRY_VERIFY2(option->value(), target.option);
    }
    // The three choices made a whole assignment.
    QTRY_VERIFY(f.get("BotCompSim")->isEnabled());
}

void TestXServer::barsStepUnderWheelAndMiddleButton()
{
    XWindowFixture f;
    f.click("Opt_Bot_1");
    auto *bar = f.get<ChangeScrollBar>("HSColor_1");
    bar->setValue(100);
    const QPoint middle = bar->rect().center();
    f.clickAt(bar, middle, 5); // one notch down
    QTRY_COMPARE(bar->value(), 101);
    f.clickAt(bar, middle, 4); // one notch up
    QTRY_COMPARE(bar->value(), 100);
    f.clickAt(bar, scrollBarPart(bar, QStyle::SC_ScrollBarAddPage).center(), 2);
    QTRY_COMPARE(bar->value(), 116);
    f.clickAt(bar, scrollBarPart(bar, QStyle::SC_ScrollBarSubPage).center(), 2);
    QTRY_COMPARE(bar->value(), 100);
    QCOMPARE(f.get<ColorTextBox>("Txt_Mez_1")->text(), QStringLiteral("100"));
}

// A whole composition by keyboard; "Composición RGB" disables itself, and the
// next Return presses "Nueva", not "Salir".
void TestXServer::keyboardNeverEndsTheProgramBySurprise()
{
    XWindowFixture f;
    QTRY_COMPARE(QApplication::focusWidget(), f.get("Boton_Azul"));
    f.keys({"shift+Tab", "Right", "Right", "Right", "Tab", "space", "Tab", "space", "Tab", "space",
            "Tab", "space"});
    QTRY_COMPARE(QApplication::focusWidget(), f.get("BotNewSim"));
    QVERIFY(f.get("Img543")->isVisible());
    f.keys({"Return"});
    QTRY_COMPARE(QApplication::focusWidget(), f.get("OptBaAzu_0"));
    QVERIFY(!f.get("Img543")->isVisible());
    QVERIFY(f.window.isVisible());
    // In the basic colours: the last primary pressed hands on to "Complementario".
    f.keys({"shift+Tab", "Left", "Left", "Left", "Tab", "space", "space", "space"});
    QTRY_COMPARE(QApplication::focusWidget(), f.get("Bot_complem"));
    f.keys({"KP_Enter"});
    QTRY_COMPARE(f.get<CaptionLabel>("LblComplem")->caption(),
                 QStringLiteral("\r\nCian: RGB = 0, 255, 255"));
    QVERIFY(f.window.isVisible());
}

// A screen reader, asking over the accessibility bus, finds each option
// button where its whole rectangle is.
void TestXServer::screenReaderSeesWholeOptionButtons()
{
    XWindowFixture f;
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        QSKIP("no accessibility bus here: the extents check is skipped");
    // Prints "name x y width height" for every radio button of this process.
    const QString script = QStringLiteral(R"(
import sys, pyatspi
def walk(node, depth=0):
    if node is None or depth > 12:
        return
    if node.getRole() == pyatspi.ROLE_RADIO_BUTTON:
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(node.name, e.x, e.y, e.width, e.height, sep="|")
    for child in node:
        walk(child, depth + 1)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == int(sys.argv[1]):
        walk(app)
)");
    const ReaderRun reader = askOverAccessibilityBus(script);
    if (!reader.skipped.isEmpty())
        QSKIP(qPrintable(reader.skipped + QStringLiteral(": the extents check is skipped")));
    QVERIFY2(reader.finished, "the reader did not finish");
    const QString &errors = reader.errors;
    QMap<QString, QRect> extents;
    for (const QString &line : reader.output.split('\n')) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() == 5)
            extents.insert(f[0], QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()));
    }
    for (const char *name : {"Opt_Bot_0", "Opt_Bot_1", "Opt_Bot_2", "Opt_Bot_3"}) {
        auto *option = f.get<OptionButton>(QString::fromLatin1(name));
        QVERIFY2(extents.contains(option->text()), qPrintable(errors));
        QCOMPARE(extents.value(option->text()),
                 QRect(option->mapToGlobal(QPoint(0, 0)), option->size()));
    }
}

// What a screen reader hears of one change: one event for each thing that
// changed, none for what stayed the same.
void TestXServer::oneEventForOneChange_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("a primary") << QStringList{} << "Boton_Rojo"
                               << QStringList{"Lblcaja name", "Lblcaja description"};
    QTest::newRow("its complementary") << QStringList{"Boton_Rojo"} << "Bot_complem"
                                       << QStringList{"LblComplem description", "LblComplem name",
                                                      "Lblcom1 description", "Lblcom2 description"};
    QTest::newRow("one bar moves")
        << QStringList{"Opt_Bot_1"} << "HSColor_0=5"
        << QStringList{"HSColor_0 value", "Txt_Mez_Col description", "Txt_Mez_0 text"};
    QTest::newRow("a bar set where it stands")
        << QStringList{"Opt_Bot_1", "HSColor_0=5"} << "HSColor_0=5" << QStringList{};
}

void TestXServer::oneEventForOneChange()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, action);
    QFETCH(QStringList, events);
    XWindowFixture f;
    auto perform = [&f](const QString &step) {
        if (step.contains(QLatin1Char('='))) {
            const QStringList parts = step.split(QLatin1Char('='));
            f.get<QScrollBar>(parts[0])->setValue(parts[1].toInt());
        } else {
            f.click(step);
        }
    };
    for (const QString &step : setup)
        perform(step);
    // Qt turns its accessibility on when the bus says assistive tools run.
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        QSKIP("no accessibility bus here: the event check is skipped");
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordEvent);
    g_events.clear();
    perform(action);
    QAccessible::installUpdateHandler(previous);
    QStringList sorted = g_events;
    sorted.sort();
    events.sort();
    QCOMPARE(sorted, events);
}

// The pixel probe through the server, as a student would use it: resting the
// pointer on the sea, the forest and the town of a composite shows a triple
// that is the colour the server shows there, and the band pictures, though
// disabled, mark the spot; on a band picture the tip gives its value; off the
// pictures, tip and marks are gone.
void TestXServer::probeFollowsTheRealPointer()
{
    XWindowFixture f;
    for (const char *step : {"Opt_Bot_3", "OptBaAzu_0", "OptBaVer_1", "OptBaRoj_2", "BotCompSim"})
        f.click(QString::fromLatin1(step));
    auto *composite = f.get<PictureBox>("Img543");
    const std::array<PictureBox *, 3> bands{
        f.get<PictureBox>("Image3"), f.get<PictureBox>("Image4"), f.get<PictureBox>("Image5")};
    QTRY_VERIFY(composite->isDecoded() && bands[0]->isDecoded());
    auto *tip = f.window.findChild<PointerTip *>();
    QVERIFY(tip);
    const QString window = QString::number(f.window.winId());
    auto pointTo = [&](QWidget *widget, QPoint at) {
        const QPoint inWindow = widget->mapTo(&f.window, at);
        xdotool({"mousemove", "--window", window, QString::number(inWindow.x()),
                 QString::number(inWindow.y())});
    };
    auto pointOff = [&] {
        pointTo(f.get("LblSim"), QPoint(2, 2));
        QTRY_VERIFY(!tip->isVisible());
        for (const PictureBox *band : bands)
            QCOMPARE(band->mark(), std::optional<QPoint>());
    };

    const std::pair<const char *, QPoint> spots[] = {
        {"sea", {229, 188}}, {"forest", {48, 46}}, {"town", {95, 170}}};
    for (const auto &[name, at] : spots) {
        pointOff();
        if (QTest::currentTestFailed())
            return;
        pointTo(composite, at);
        QTRY_VERIFY2(tip->isVisible(), name);
        const std::optional<QPoint> scene = bands[0]->mark();
        QVERIFY2(scene, name);
        for (const PictureBox *band : bands)
            QCOMPARE(band->mark(), scene);
        const QColor pixel = composite->picture().pixelColor(*scene);
        const QString triple = QStringLiteral("RGB = %1, %2, %3")
                                   .arg(pixel.red())
                                   .arg(pixel.green())
                                   .arg(pixel.blue());
        QVERIFY2(tip->text().contains(QLatin1Char('\n') + triple + QLatin1Char('\n')),
                 qPrintable(tip->text()));
        // The colour the server shows under the pointer (the cursor is not in
        // the picture the server hands out), up to the smoothing of the stretch.
        // The picture may still be on its way to the server in a slow build.
        const QPoint global = composite->mapToGlobal(at);
        QVERIFY(!tip->geometry().contains(global));
        QColor shown;
        auto shownMatches = [&] {
            shown = composite->screen()
                        ->grabWindow(0, global.x(), global.y(), 1, 1)
                        .toImage()
                        .pixelColor(0, 0);
            return std::abs(shown.red() - pixel.red()) <= 48 &&
                   std::abs(shown.green() - pixel.green()) <= 48 &&
                   std::abs(shown.blue() - pixel.blue()) <= 48;
        };
        QTRY_VERIFY2(
            shownMatches(),
            qPrintable(QStringLiteral("%1: shown %2, tip %3").arg(name, shown.name(), triple)));
    }

    pointOff();
    pointTo(bands[1], QPoint(40, 40));
    QTRY_VERIFY(tip->isVisible());
    QVERIFY2(tip->text().startsWith(QStringLiteral("Banda 4 (IRC): ")), qPrintable(tip->text()));
    QVERIFY(composite->mark().has_value());
    pointOff();
    QCOMPARE(composite->mark(), std::optional<QPoint>());
}

namespace
{

// The tooltip's accessibility events, as "show", "hide" and "name".
QStringList g_tipEvents;

void recordTipEvent(QAccessibleEvent *event)
{
    static const QMap<QAccessible::Event, QString> kTold{
        {QAccessible::ObjectShow, "show"},
        {QAccessible::ObjectHide, "hide"},
        {QAccessible::NameChanged, "name"},
    };
    if (qobject_cast<PointerTip *>(event->object()) && kTold.contains(event->type()))
        g_tipEvents << kTold.value(event->type());
}

// Prints, as one JSON list a line, role name, whether it is showing and name of
// every tool tip of this process.
const QString kTipReader = QStringLiteral(R"(
import json, sys, pyatspi
def walk(node, depth=0):
    if node is None or depth > 12:
        return
    if node.getRole() == pyatspi.ROLE_TOOL_TIP:
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
        print(json.dumps([node.getRoleName(), showing, node.name]))
    for child in node:
        walk(child, depth + 1)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == int(sys.argv[1]):
        walk(app)
)");

} // namespace

// A screen reader reads the probe's values: resting the pointer on sea,
// forest and town of a composite and on a band picture, the accessibility
// bus holds a showing tool tip named by the tooltip's whole text, and none
// once the pointer is off the pictures. While the pointer sweeps, the name
// keeps the text the tooltip showed with; once it rests, one name change
// brings the text under it.
void TestXServer::screenReaderReadsTheProbe()
{
    XWindowFixture f;
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        QSKIP("no accessibility bus here: the tooltip check is skipped");
    for (const char *step : {"Opt_Bot_3", "OptBaAzu_0", "OptBaVer_1", "OptBaRoj_2", "BotCompSim"})
        f.click(QString::fromLatin1(step));
    auto *composite = f.get<PictureBox>("Img543");
    QTRY_VERIFY(composite->isDecoded() && f.get<PictureBox>("Image4")->isDecoded());
    auto *tip = f.window.findChild<PointerTip *>();
    QVERIFY(tip);
    const QString window = QString::number(f.window.winId());
    auto moveArguments = [&](QWidget *widget, QPoint at) {
        const QPoint inWindow = widget->mapTo(&f.window, at);
        return QStringList{"mousemove", "--window", window, QString::number(inWindow.x()),
                           QString::number(inWindow.y())};
    };
    // The tool tips the bus holds, as (showing, name).
    auto toolTipsOnTheBus = [&](QList<std::pair<bool, QString>> *tips) {
        const ReaderRun reader = askOverAccessibilityBus(kTipReader);
        if (!reader.skipped.isEmpty())
            QSKIP(qPrintable(reader.skipped + QStringLiteral(": the tooltip check is skipped")));
        QVERIFY2(reader.finished, "the reader did not finish");
        for (const QString &line : reader.output.split('\n', Qt::SkipEmptyParts)) {
            const QJsonArray tip = QJsonDocument::fromJson(line.toUtf8()).array();
            QVERIFY2(tip.size() == 3, qPrintable(line + reader.errors));
            QCOMPARE(tip[0].toString(), QStringLiteral("tool tip"));
            tips->append({tip[1].toBool(), tip[2].toString()});
        }
    };
    auto pointOff = [&] {
        xdotool(moveArguments(f.get("LblSim"), QPoint(2, 2)));
        QTRY_VERIFY(!tip->isVisible());
    };

    struct Spot {
        const char *name;
        QWidget *picture;
        QPoint at;
    };
    const Spot spots[] = {{"sea", composite, {229, 188}},
                          {"forest", composite, {48, 46}},
                          {"town", composite, {95, 170}},
                          {"band 4", f.get("Image4"), {40, 40}}};
    QMap<QString, QString> textAt, spokenAt;
    for (const Spot &spot : spots) {
        pointOff();
        xdotool(moveArguments(spot.picture, spot.at));
        QTRY_VERIFY2(tip->isVisible(), spot.name);
        QList<std::pair<bool, QString>> tips;
        toolTipsOnTheBus(&tips);
        if (QTest::currentTestFailed())
            return;
        // The tip's text, then the signature's values band by band.
        const QList<std::pair<bool, QString>> expected{{true, tip->spokenText()}};
        QCOMPARE(tips, expected);
        QVERIFY(tip->spokenText().startsWith(tip->text() + QStringLiteral("\nFirma espectral")));
        textAt.insert(QString::fromLatin1(spot.name), tip->text());
        spokenAt.insert(QString::fromLatin1(spot.name), tip->spokenText());
    }
    QVERIFY(textAt.value("band 4").startsWith(QStringLiteral("Banda 4 (IRC): ")));
    pointOff();
    QList<std::pair<bool, QString>> offTheProbe;
    toolTipsOnTheBus(&offTheProbe);
    for (const auto &[showing, name] : offTheProbe)
        QVERIFY2(!showing, qPrintable(name));

    // A sweep from the sea over the town to the forest, in one quick run of
    // moves, each up or left of the last so that it never lands on the
    // tooltip, resting on the forest.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordTipEvent);
    g_tipEvents.clear();
    xdotool(moveArguments(composite, spots[0].at));
    QTRY_VERIFY(tip->isVisible());
    QCOMPARE(tip->spokenText(), spokenAt.value("sea"));
    QStringList sweep;
    for (const QPoint at : {QPoint(200, 120), spots[2].at, QPoint(60, 60), spots[1].at})
        sweep << QStringList{"sleep", "0.03"} << moveArguments(composite, at);
    QVERIFY(xdotool(sweep, Waiting::Delivering));
    QTRY_COMPARE(tip->text(), textAt.value("forest"));
    QCOMPARE(tip->spokenText(), spokenAt.value("sea"));
    QCOMPARE(g_tipEvents, QStringList{"show"});
    QTRY_COMPARE(tip->spokenText(), spokenAt.value("forest"));
    QTest::qWait(200); // and nothing after it
    QCOMPARE(g_tipEvents, (QStringList{"show", "name"}));
    QAccessible::installUpdateHandler(previous);
    QList<std::pair<bool, QString>> atRest;
    toolTipsOnTheBus(&atRest);
    QCOMPARE(atRest, (QList<std::pair<bool, QString>>{{true, spokenAt.value("forest")}}));
}

// The composition area's menu as the server shows it: from the Menu key and
// Shift+F10 while one of the area's controls has the focus, and from the
// right button on a band picture, a menu window is mapped above the window
// with the area's items; Escape takes it off the server.
void TestXServer::compositionMenuThroughTheServer_data()
{
    QTest::addColumn<QString>("way"); // xdotool's key, or "right button"
    QTest::newRow("Menu key") << "Menu";
    QTest::newRow("Shift+F10") << "shift+F10";
    QTest::newRow("right button on a band picture") << "right button";
}

void TestXServer::compositionMenuThroughTheServer()
{
    QFETCH(QString, way);
    XWindowFixture f;
    f.clickAt(f.get("Opt_Bot_3"), f.get("Opt_Bot_3")->rect().center());
    QTRY_VERIFY(f.get("OptBaRoj_0")->isEnabled());
    f.get("OptBaRoj_0")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), f.get("OptBaRoj_0"));
    QVERIFY(!QApplication::activePopupWidget());

    if (way == QLatin1String("right button")) {
        QWidget *band = f.get("Image4");
        f.clickAt(band, band->rect().center(), 3);
    } else {
        f.keys({way});
    }
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    const WId window = menu->winId();
    bool overrideRedirect = false;
    QTRY_VERIFY(onTheServer(window, &overrideRedirect));
    QVERIFY(overrideRedirect);
    QStringList items;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            items << action->text();
    QCOMPARE(items,
             (QStringList{"Ver en grande", "Señalar con el teclado", "Recuadro 1: Banda 3 (roja)",
                          "Recuadro 2: Banda 4 (IRC)", "Recuadro 3: Banda 5 (SWIR)",
                          "Combinaciones de bandas", "La lección: bandas 3, 4, 5", "Índices",
                          "Mostrar la clave de colores", "Brillo y contraste…",
                          "Mostrar las curvas de referencia", "Curvas de referencia",
                          "Quitar las firmas fijadas", "Copiar las firmas fijadas", "Abrir escena…",
                          "Guardar la composición como imagen…", "Copiar la composición",
                          "Volver a la escena de Olinda"}));

    f.keys({"Escape"});
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_VERIFY(!onTheServer(window, &overrideRedirect));
    QVERIFY(f.window.isVisible());
}

// The new entries reached with the keyboard alone, as the server delivers the keys: a recipe
// from its submenu, then a band into a box from that box's submenu, then an index. After
// each the keyboard is on a control the student can still use in the area.
void TestXServer::recipeAndBandFromTheKeyboard()
{
    XWindowFixture f;
    f.clickAt(f.get("Opt_Bot_3"), f.get("Opt_Bot_3")->rect().center());
    QTRY_VERIFY(f.get("OptBaRoj_0")->isEnabled());
    f.get("OptBaRoj_0")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), f.get("OptBaRoj_0"));
    // Down to the entry, one entry a key, each key seen before the next.
    const auto reach = [&](const QString &entry) {
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        for (int step = 0; step < 30; ++step) {
            QAction *active = menu->activeAction();
            if (active && active->text().startsWith(entry))
                return;
            f.keys({"Down"});
            QTRY_VERIFY(menu->activeAction() != active);
        }
        QFAIL(qPrintable("no entry " + entry));
    };
    const auto choose = [&](const QString &menuKey, const QString &entry, const QString &subEntry) {
        f.keys({menuKey});
        reach(entry);
        f.keys({"Right"});
        QTRY_VERIFY(QApplication::activePopupWidget() &&
                    QApplication::activePopupWidget()->parentWidget() != &f.window);
        reach(subEntry);
        f.keys({"Return"});
        QTRY_VERIFY(!QApplication::activePopupWidget());
    };

    QWidget *area = f.get("Frm_Simul");
    const auto usableInArea = [&] {
        const QWidget *focus = QApplication::focusWidget();
        return focus && focus->isEnabled() && area->isAncestorOf(focus);
    };
    const auto focusName = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                           : QStringLiteral("nothing");
    };

    choose("Menu", "Combinaciones de bandas", "Infrarrojo color (4-3-2)");
    QTRY_COMPARE(f.window.composition().shown().shownBands(), (BandTriple{"4", "3", "2"}));
    QVERIFY(f.window.composition().keyShown());
    QTRY_VERIFY2(usableInArea(), qPrintable(focusName()));

    choose("shift+F10", "Recuadro 1: Banda 2 (verde)", "Banda 7");
    QTRY_COMPARE(f.window.composition().boxes().number(0), QStringLiteral("7"));
    QVERIFY(
        f.window.composition().shown().shownComposite().isNull()); // a new band ends the composite
    QTRY_VERIFY2(usableInArea(), qPrintable(focusName()));

    choose("shift+F10", "Índices", "NDVI");
    QTRY_COMPARE(f.window.composition().shown().shownIndex(), std::optional(IndexKind::Ndvi));
    QTRY_VERIFY2(usableInArea(), qPrintable(focusName()));
}

void TestXServer::tipStaysOffBehindTheSaveDialog_data()
{
    QTest::addColumn<bool>("fromMenu"); // else Ctrl+S
    QTest::newRow("from the menu") << true;
    QTest::newRow("Ctrl+S") << false;
}

// The save dialog, opened from the area's menu or the keyboard while the probe's tip is up: the
// server shows no tip under the menu, nor while the dialog is up, nor after it closes with the
// pointer away from the pictures.
void TestXServer::tipStaysOffBehindTheSaveDialog()
{
    QFETCH(bool, fromMenu);
    XWindowFixture f;
    for (const char *step : {"Opt_Bot_3", "OptBaAzu_0", "OptBaVer_1", "OptBaRoj_2", "BotCompSim"})
        f.click(QString::fromLatin1(step));
    auto *composite = f.get<PictureBox>("Img543");
    QTRY_VERIFY(composite->isDecoded());
    auto *tip = f.window.findChild<PointerTip *>();
    QVERIFY(tip);
    const QPoint at = composite->mapTo(&f.window, QPoint(48, 46));
    const QString window = QString::number(f.window.winId());
    xdotool({"mousemove", "1200", "1000"}); // from off the window, wherever the last test left it
    xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y())});
    QTRY_VERIFY(tip->isVisible());
    // The server's window as the platform holds it now: the widget's own id can be one the
    // platform replaced when it set the tooltip's window type.
    const auto tipOnTheServer = [tip] {
        return tip->windowHandle() && onTheServer(tip->windowHandle()->winId());
    };
    QTRY_VERIFY(tipOnTheServer());

    // The dialog runs its own loop: looked at from a timer inside it, then closed with Escape
    // after the pointer has moved far from the pictures.
    bool sawDialog = false, tipShownOverDialog = true;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || sawDialog || !dialog->isVisible())
            return;
        sawDialog = true;
        QTest::qWait(200);
        tipShownOverDialog = tip->isVisible() || tipOnTheServer();
        xdotool({"mousemove", "1200", "1000"});
        xdotool({"windowfocus", "--sync", QString::number(dialog->winId())});
        xdotool({"key", "Escape"});
    });
    poll.start(20);
    if (fromMenu) {
        xdotool({"click", "3"});
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QTRY_VERIFY(onTheServer(menu->winId()));
        QTest::qWait(200);
        QVERIFY2(!tip->isVisible() && !tipOnTheServer(), "the tip showed under the menu");
        const QPoint item =
            menu->mapToGlobal(menu->actionGeometry(f.window.sceneMenu().saveAction()).center());
        xdotool({"mousemove", QString::number(item.x()), QString::number(item.y())});
        QTest::qWait(100);
        xdotool({"click", "1"}, Waiting::Delivering);
    } else {
        f.keys({"ctrl+s"});
    }
    QTRY_VERIFY(sawDialog);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    poll.stop();
    QVERIFY2(!tipShownOverDialog, "the tip showed over the save dialog");
    QTest::qWait(300);
    QVERIFY(!tip->isVisible());
    QVERIFY(!tipOnTheServer());
    QCOMPARE(composite->mark(), std::optional<QPoint>());
}

// On the server's screen, the text in the blue box is light and reads at 4.5 : 1.
void TestXServer::blueBoxTextIsLight()
{
    XWindowFixture f;
    f.clickAt(f.get("Boton_Azul"), f.get("Boton_Azul")->rect().center());
    auto *box = f.get<CaptionLabel>("Lblcaja");
    QTRY_COMPARE(box->backColor(), QColor(0, 0, 255));
    const QColor blue(0, 0, 255);
    // The stroke pixel that stands out most from the fill, once the server shows the fill.
    QColor strongest;
    auto read = [&] {
        const QImage shown = onScreen(box);
        double best = 1.0;
        bool filled = false;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                filled |= pixel == blue;
                if (pixel != blue && contrastRatio(pixel, blue) > best) {
                    best = contrastRatio(pixel, blue);
                    strongest = pixel;
                }
            }
        return filled && best >= 4.5;
    };
    QTRY_VERIFY2(read(), qPrintable(strongest.name()));
    QVERIFY2(strongest.lightness() > 200, qPrintable(strongest.name()));
}

// A mixer bar given the focus with Tab through the server shows a frame along its edge on the
// server's screen, and loses it with the focus.
void TestXServer::focusedBarShowsAFrame()
{
    XWindowFixture f;
    f.clickAt(f.get("Opt_Bot_1"), f.get("Opt_Bot_1")->rect().center());
    QWidget *bar = f.get("HSColor_0");
    QTRY_VERIFY(bar->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), f.get("Opt_Bot_1"));
    QTest::qWait(100);
    const QImage plain = onScreen(bar);
    // Tab until the first bar has the focus, as a student would.
    for (int i = 0; i < 8 && QApplication::focusWidget() != bar; ++i) {
        f.keys({"Tab"});
        QTest::qWait(50);
    }
    QTRY_COMPARE(QApplication::focusWidget(), bar);
    QImage framed;
    QTRY_VERIFY((framed = onScreen(bar)) != plain);
    // Along each of its four edges.
    const auto edgeChanged = [&](QRect edge) {
        for (int y = edge.top(); y <= edge.bottom(); ++y)
            for (int x = edge.left(); x <= edge.right(); ++x)
                if (framed.pixel(x, y) != plain.pixel(x, y))
                    return true;
        return false;
    };
    const int w = framed.width(), h = framed.height();
    QVERIFY(edgeChanged({0, 0, 2, h}));
    QVERIFY(edgeChanged({w - 2, 0, 2, h}));
    QVERIFY(edgeChanged({0, 0, w, 2}));
    QVERIFY(edgeChanged({0, h - 2, w, 2}));
    f.keys({"shift+Tab"});
    QTRY_VERIFY(QApplication::focusWidget() != bar);
    QTRY_COMPARE(onScreen(bar), plain);
}

namespace
{

// How alike two pictures look: the correlation of their red, green and blue values once both
// are brought down to a small common size, averaged over the three (1: the same picture).
double likeness(const QImage &a, const QImage &b)
{
    const QSize small(24, 24);
    const QImage x = a.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    const QImage y = b.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    for (int shift : {16, 8, 0}) {
        double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
        const int n = small.width() * small.height();
        for (int row = 0; row < small.height(); ++row)
            for (int column = 0; column < small.width(); ++column) {
                const double u = (x.pixel(column, row) >> shift) & 0xff;
                const double v = (y.pixel(column, row) >> shift) & 0xff;
                sx += u, sy += v, sxx += u * u, syy += v * v, sxy += u * v;
            }
        const double spread = (sxx - sx * sx / n) * (syy - sy * sy / n);
        sum += spread > 0 ? (sxy - sx * sy / n) / std::sqrt(spread) : 0.0;
    }
    return sum / 3;
}

// A window's rectangle on the server's screen, as xwininfo reads it.
QRect serverGeometry(WId window)
{
    const QString info = runClient(QStringLiteral("xwininfo"), {"-id", QString::number(window)});
    auto field = [&](const char *name) {
        const QRegularExpression number(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return number.match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}

// A window's title as the server holds it.
QString serverTitle(WId window)
{
    return runClient(QStringLiteral("xprop"),
                     {"-notype", "-id", QString::number(window), "_NET_WM_NAME"});
}

// The part of a fitted view's screen that the picture covers (the rest is background), below
// the strip over the top that names it; `named` takes the share of the picture's height the
// strip hides, to be left out of what it is compared with too.
QImage pictureInView(const LargeView *view, double *named)
{
    ZoomView *zoom = view->zoomView();
    const QSizeF size =
        QSizeF(zoom->image().size()) * (zoom->devicePixelsPerPixel() / zoom->devicePixelRatioF());
    QRectF picture(QPointF(), size);
    picture.moveCenter(QRectF(zoom->rect()).center());
    const QRect shown = picture.toRect().adjusted(1, 1, -1, -1);
    const int hidden =
        std::clamp(view->captionRect().bottom() + 1 - shown.top(), 0, shown.height() - 1);
    *named = double(hidden) / shown.height();
    return onScreen(zoom).copy(shown.adjusted(0, hidden, 0, 0));
}

// A picture without the top `share` of its height.
QImage belowTop(const QImage &image, double share)
{
    const int rows = int(std::lround(image.height() * share));
    return image.copy(0, rows, image.width(), image.height() - rows);
}

QList<LargeView *> largeViews()
{
    QList<LargeView *> views;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *view = qobject_cast<LargeView *>(widget); view && view->isVisible())
            views << view;
    return views;
}

// The main window with the composition area worked through the server, and large views.
struct LargeViewFixture : XWindowFixture {
    ~LargeViewFixture()
    {
        for (LargeView *view : largeViews())
            delete view;
    }

    void clickOn(const QString &name) { clickAt(get(name), get(name)->rect().center()); }

    // Clicks "Nueva" if a composite is shown, the guns of `code` and "Composición RGB"; the
    // composite's box once drawn, else null.
    PictureBox *makeComposite(int code)
    {
        if (!get("OptBaRoj_0")->isEnabled()) {
            clickOn("Opt_Bot_3");
            if (!QTest::qWaitFor([&] { return get("OptBaRoj_0")->isEnabled(); }))
                return nullptr;
        }
        if (get("BotNewSim")->isEnabled()) {
            clickOn("BotNewSim");
            if (!QTest::qWaitFor([&] { return !get("BotNewSim")->isEnabled(); }))
                return nullptr;
        }
        const std::array<int, 3> onGun = composing::bandsOnGuns(code);
        for (int gun = 0; gun < 3; ++gun)
            clickOn(composing::gunButton(gun, onGun[gun]));
        clickOn("BotCompSim");
        auto *composite = get<PictureBox>(QStringLiteral("Img%1").arg(code));
        const bool shown =
            QTest::qWaitFor([&] { return composite->isVisible() && composite->isDecoded(); });
        return shown ? composite : nullptr;
    }

    // The pointer away from the pictures, so that the probe's tip is off them.
    void pointOff()
    {
        const QPoint at = get("LblSim")->mapTo(&window, QPoint(2, 2));
        xdotool({"mousemove", "--window", QString::number(window.winId()), QString::number(at.x()),
                 QString::number(at.y())});
        auto *tip = window.findChild<PointerTip *>();
        if (!QTest::qWaitFor([tip] { return !tip || !tip->isVisible(); }))
            qWarning("the tip stayed up");
        QTest::qWait(100);
    }

    // A real double click on the middle of `picture`; the view it opened, if one.
    LargeView *doubleClick(QWidget *picture)
    {
        const QList<LargeView *> before = largeViews();
        const QPoint at = picture->mapTo(&window, picture->rect().center());
        xdotool({"mousemove", "--window", QString::number(window.winId()), QString::number(at.x()),
                 QString::number(at.y()), "click", "--repeat", "2", "--delay", "60", "1"});
        LargeView *opened = nullptr;
        (void)QTest::qWaitFor([&] {
            for (LargeView *view : largeViews())
                if (!before.contains(view) && onTheServer(view->winId()))
                    opened = view;
            return opened != nullptr;
        });
        return opened;
    }

    // Moves and sizes a view from outside, as a window manager would for the student.
    bool place(LargeView *view, QRect where)
    {
        const QString id = QString::number(view->winId());
        xdotool(
            {"windowsize", id, QString::number(where.width()), QString::number(where.height())});
        xdotool({"windowmove", id, QString::number(where.x()), QString::number(where.y())});
        return QTest::qWaitFor([&] { return view->geometry() == where; });
    }

    // Right of the main window, room for two views one above the other.
    QRect besideTheWindow(int row) const
    {
        const int left = window.frameGeometry().right() + 8;
        const QRect screen = window.screen()->geometry();
        return QRect(left, row * screen.height() / 2, screen.width() - left,
                     screen.height() / 2 - 8);
    }

    void giveKeyboard(QWidget *to)
    {
        xdotool({"windowfocus", "--sync", QString::number(to->winId())});
        QTRY_VERIFY(to->isActiveWindow());
    }
};

// The screen under a point, which the pointer's cursor is not part of.
QColor screenPixel(QPoint global)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, global.x(), global.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

bool near(QColor a, QColor b, int within)
{
    return std::abs(a.red() - b.red()) <= within && std::abs(a.green() - b.green()) <= within &&
           std::abs(a.blue() - b.blue()) <= within;
}

} // namespace

void TestXServer::doubleClickOpensAWindowOfItsOwn_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("title");
    QTest::newRow("composite") << "Img543"
                               << "Olinda — Composición 543";
    QTest::newRow("band 4") << "Image4"
                            << "Olinda — Banda 4 (IRC)";
}

// A real double click on a picture maps a window of its own on the server, larger than the
// picture's box, titled by the scene and the picture, whose picture is the one the box shows.
void TestXServer::doubleClickOpensAWindowOfItsOwn()
{
    QFETCH(QString, picture);
    QFETCH(QString, title);
    LargeViewFixture f;
    QVERIFY(f.makeComposite(543));
    auto *box = f.get<PictureBox>(picture);
    QTRY_VERIFY(box->isDecoded());
    f.pointOff();
    const QImage onTheBox = onScreen(box);

    LargeView *view = f.doubleClick(box);
    QVERIFY2(view, "no window opened");
    QVERIFY(view->winId() != f.window.winId());
    const QRect geometry = serverGeometry(view->winId());
    QVERIFY2(geometry.width() > 2 * box->width() && geometry.height() > 2 * box->height(),
             qPrintable(QStringLiteral("%1 x %2").arg(geometry.width()).arg(geometry.height())));
    QCOMPARE(serverTitle(view->winId()), QStringLiteral("_NET_WM_NAME = \"%1\"").arg(title));
    QImage shown;
    double named = 0;
    QTRY_VERIFY(view->zoomView()->drewSmoothly());
    QTRY_VERIFY((shown = pictureInView(view, &named)).width() > 2 * box->width());
    const double alike = likeness(shown, belowTop(onTheBox, named));
    QVERIFY2(alike > 0.97, qPrintable(QString::number(alike)));
}

void TestXServer::viewsFollowOrHoldThroughANewComposite_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("held with F") << true;
    QTest::newRow("following") << false;
}

// A view of composite 543, held with F or not; the student then makes 453 with clicks in the
// main window and opens it in a second view beside the first. On the server's screen a held
// view still shows 543, one that follows shows 453, and the second view 453: each looks more
// like the composite it should show, as the main window showed it, than like the other one.
void TestXServer::viewsFollowOrHoldThroughANewComposite()
{
    QFETCH(bool, held);
    LargeViewFixture f;
    PictureBox *box543 = f.makeComposite(543);
    QVERIFY(box543);
    f.pointOff();
    const QImage shown543 = onScreen(box543);
    LargeView *first = f.doubleClick(box543);
    QVERIFY(first);
    QVERIFY(f.place(first, f.besideTheWindow(0)));
    if (held) {
        f.giveKeyboard(first);
        f.keys({"f"});
        QTRY_VERIFY(first->isHeld());
    }

    f.giveKeyboard(&f.window);
    PictureBox *box453 = f.makeComposite(453);
    QVERIFY(box453);
    f.pointOff();
    const QImage shown453 = onScreen(box453);
    LargeView *second = f.doubleClick(box453);
    QVERIFY(second);
    QVERIFY(f.place(second, f.besideTheWindow(1)));

    const struct {
        const char *name;
        LargeView *view;
        int code;
    } expected[] = {{"first view", first, held ? 543 : 453}, {"second view", second, 453}};
    for (const auto &[name, view, code] : expected) {
        QTRY_COMPARE(serverTitle(view->winId()),
                     QStringLiteral("_NET_WM_NAME = \"Olinda — Composición %1\"").arg(code));
        QTRY_VERIFY(view->zoomView()->drewSmoothly());
        QTest::qWait(100);
        double named = 0;
        const QImage shown = pictureInView(view, &named);
        const double to543 = likeness(shown, belowTop(shown543, named)),
                     to453 = likeness(shown, belowTop(shown453, named));
        const QString figures =
            QStringLiteral("%1: like 543 %2, like 453 %3").arg(name).arg(to543).arg(to453);
        const double own = code == 543 ? to543 : to453, other = code == 543 ? to453 : to543;
        QVERIFY2(own > 0.97 && own > other + 0.05, qPrintable(figures));
    }
}

void TestXServer::wheelZoomsAroundThePointer_data()
{
    QTest::addColumn<QPointF>("at"); // the pointer, as a part of the view's width and height
    QTest::newRow("up and left of the centre") << QPointF(0.3, 0.25);
    QTest::newRow("down and right of the centre") << QPointF(0.75, 0.7);
}

// Three notches of the real wheel over a view off its centre: the view zooms in, and the
// picture pixel under the pointer stays under it, on the server's screen as in the view, as far
// as the picture's edges allow: the fitted picture is narrower than the view, and once wider it
// fills the view's width rather than leave background beside it, so across it may slide.
void TestXServer::wheelZoomsAroundThePointer()
{
    QFETCH(QPointF, at);
    LargeViewFixture f;
    PictureBox *composite = f.makeComposite(543);
    QVERIFY(composite);
    LargeView *view = f.doubleClick(composite);
    QVERIFY(view);
    ZoomView *zoom = view->zoomView();
    const QPoint pointer(int(zoom->width() * at.x()), int(zoom->height() * at.y()));
    const QPoint inView = zoom->mapTo(view, pointer);
    xdotool({"mousemove", "--window", QString::number(view->winId()), QString::number(inView.x()),
             QString::number(inView.y())});
    QTRY_COMPARE(QCursor::pos(), zoom->mapToGlobal(pointer));
    const double fitted = zoom->devicePixelsPerPixel();
    const std::optional<QPoint> before = zoom->pixelAt(pointer);
    QVERIFY(before);
    const QColor colour = zoom->image().pixelColor(*before);
    QTRY_VERIFY(zoom->drewSmoothly());
    QVERIFY(near(screenPixel(zoom->mapToGlobal(pointer)), colour, 48));
    const QImage fittedOnScreen = onScreen(zoom);

    xdotool({"click", "--repeat", "3", "--delay", "40", "4"}, Waiting::Delivering);
    QTRY_VERIFY2(zoom->devicePixelsPerPixel() > fitted * 1.9,
                 qPrintable(QString::number(zoom->devicePixelsPerPixel() / fitted)));
    const std::optional<QPoint> after = zoom->pixelAt(pointer);
    QVERIFY(after);
    QVERIFY2(std::abs(after->y() - before->y()) <= 2,
             qPrintable(QStringLiteral("%1,%2 became %3,%4")
                            .arg(before->x())
                            .arg(before->y())
                            .arg(after->x())
                            .arg(after->y())));
    for (const QPoint edge : {QPoint(0, pointer.y()), QPoint(zoom->width() - 1, pointer.y())})
        QVERIFY2(zoom->pixelAt(edge), "background beside the zoomed picture");
    const QColor expected = zoom->image().pixelColor(*after);
    QTRY_VERIFY(zoom->drewSmoothly());
    QTRY_VERIFY(onScreen(zoom) != fittedOnScreen);
    const QColor shown = screenPixel(zoom->mapToGlobal(pointer));
    QVERIFY2(near(shown, expected, 48),
             qPrintable(shown.name() + QLatin1Char(' ') + expected.name()));
}

// F11 through the server puts the view in full screen, Escape takes it out and a second Escape
// closes it. With no window manager on this server, Qt asks no one for the full-screen state:
// the window gets no _NET_WM_STATE property, no client message reaches the root window (xev
// sees none) and its geometry stays as it was. So what is checked is the state Qt holds for
// the window and the action's check mark, after real key presses through the server, and the
// window leaving the server; not checked is the screen a window manager would give it.
void TestXServer::fullScreenThroughTheServer()
{
    LargeViewFixture f;
    PictureBox *composite = f.makeComposite(543);
    QVERIFY(composite);
    LargeView *view = f.doubleClick(composite);
    QVERIFY(view);
    f.giveKeyboard(view);
    f.keys({"F11"});
    QTRY_VERIFY(view->windowState() & Qt::WindowFullScreen);
    QVERIFY(view->fullScreenAction()->isChecked());
    f.keys({"Escape"});
    QTRY_VERIFY(!(view->windowState() & Qt::WindowFullScreen));
    QVERIFY(!view->fullScreenAction()->isChecked());
    QVERIFY(onTheServer(view->winId()));
    const WId window = view->winId();
    f.keys({"Escape"});
    QTRY_VERIFY(!onTheServer(window));
    QVERIFY(largeViews().isEmpty());
    QVERIFY(f.window.isVisible());
}

void TestXServer::largeViewByKeyboardAlone_data()
{
    QTest::addColumn<QString>("menuKey");
    QTest::addColumn<QString>("closeKey");
    QTest::newRow("Menu key, closed with Ctrl+W") << "Menu"
                                                  << "ctrl+w";
    QTest::newRow("Shift+F10, closed with Escape") << "shift+F10"
                                                   << "Escape";
}

// With the keyboard alone, through the server: a composite made with Tab and the space bar,
// the area's menu from the focused control, its first entry "Ver en grande" at once; the view that
// opens has the keyboard, + zooms it in, the arrows pan it, 0 fits it again, and a key closes it,
// leaving the keyboard with the main window.
void TestXServer::largeViewByKeyboardAlone()
{
    QFETCH(QString, menuKey);
    QFETCH(QString, closeKey);
    XWindowFixture f;
    QTRY_COMPARE(QApplication::focusWidget(), f.get("Boton_Azul"));
    f.keys({"shift+Tab", "Right", "Right", "Right", "Tab", "space", "Tab", "space", "Tab", "space",
            "Tab", "space"});
    QTRY_COMPARE(QApplication::focusWidget(), f.get("BotNewSim"));
    QTRY_VERIFY(f.get<PictureBox>("Img543")->isDecoded());

    f.keys({menuKey});
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QTRY_VERIFY(onTheServer(menu->winId()));
    // It opens on its first entry, as a menu from the keyboard does: Return runs it.
    QTRY_COMPARE(menu->activeAction(), f.window.sceneMenu().largeViewAction());
    f.keys({"Return"});
    LargeView *view = nullptr;
    QTRY_VERIFY(!largeViews().isEmpty() && (view = largeViews().first()));
    QTRY_VERIFY(onTheServer(view->winId()));
    QCOMPARE(view->windowTitle(), QStringLiteral("Olinda — Composición 543"));
    QTRY_VERIFY(view->isActiveWindow());
    ZoomView *zoom = view->zoomView();
    QTRY_COMPARE(QApplication::focusWidget(), zoom);

    const double fitted = zoom->devicePixelsPerPixel();
    QTRY_VERIFY(zoom->drewSmoothly());
    const QImage fittedOnScreen = onScreen(zoom);
    f.keys({"plus", "plus", "plus"});
    QTRY_VERIFY(zoom->devicePixelsPerPixel() > fitted * 1.9);
    const QPointF zoomedCentre = zoom->centre();
    QTRY_VERIFY(onScreen(zoom) != fittedOnScreen);
    f.keys({"Right", "Down"});
    QTRY_VERIFY(zoom->centre().x() > zoomedCentre.x() && zoom->centre().y() > zoomedCentre.y());
    f.keys({"0"});
    QTRY_VERIFY(zoom->isFitted());
    QCOMPARE(zoom->devicePixelsPerPixel(), fitted);

    const WId window = view->winId();
    QPointer<LargeView> closing = view;
    f.keys({closeKey});
    QTRY_VERIFY(closing.isNull());
    QTRY_VERIFY(!onTheServer(window));
    QVERIFY(f.window.isVisible());
}

// A screen reader finds the view over the accessibility bus: a frame named by the scene and
// the picture, whose description names them too; the program's window is a frame as well.
void TestXServer::screenReaderFindsTheLargeView()
{
    LargeViewFixture f;
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        QSKIP("no accessibility bus here: the frame check is skipped");
    PictureBox *composite = f.makeComposite(453);
    QVERIFY(composite);
    LargeView *view = f.doubleClick(composite);
    QVERIFY(view);
    // Prints role, name and description of every frame of this process as a JSON list a line.
    const QString script = QStringLiteral(R"(
import json, sys, pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == int(sys.argv[1]):
        for frame in app:
            if frame is not None:
                print(json.dumps([frame.getRoleName(), frame.name, frame.description]))
)");
    const ReaderRun reader = askOverAccessibilityBus(script);
    if (!reader.skipped.isEmpty())
        QSKIP(qPrintable(reader.skipped + QStringLiteral(": the frame check is skipped")));
    QVERIFY2(reader.finished, "the reader did not finish");
    const QString title = QStringLiteral("Olinda — Composición 453");
    QStringList found;
    bool named = false;
    bool mainFrame = false;
    for (const QString &line : reader.output.split('\n', Qt::SkipEmptyParts)) {
        const QJsonArray frame = QJsonDocument::fromJson(line.toUtf8()).array();
        found << line;
        if (frame.size() == 3 && frame[0].toString() == QLatin1String("frame") &&
            frame[1].toString() == title) {
            named = true;
            QVERIFY2(frame[2].toString().contains(title), qPrintable(line));
        }
        mainFrame |= frame.size() == 3 && frame[0].toString() == QLatin1String("frame") &&
                     frame[1].toString() == f.window.windowTitle();
    }
    QVERIFY2(named, qPrintable(found.join('\n') + reader.errors));
    QVERIFY2(mainFrame, qPrintable(found.join('\n') + reader.errors));
}

// Over the accessibility bus, the composite a recipe shows describes its key, drawn or not.
void TestXServer::screenReaderHearsTheKey()
{
    XWindowFixture f;
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        QSKIP("no accessibility bus here: the key's description is not checked");
    f.clickAt(f.get("Opt_Bot_3"), f.get("Opt_Bot_3")->rect().center());
    QTRY_VERIFY(f.get("OptBaRoj_0")->isEnabled());
    QVERIFY(f.window.sceneMenu().chooseRecipe(*bandRecipesFor(Sensor::EtmPlus).at(1)));
    QTRY_COMPARE(f.window.composition().shown().shownBands(), (BandTriple{"4", "3", "2"}));
    // Prints the description of every object of this process that has one, a line each.
    const QString script = QStringLiteral(R"(
import sys, pyatspi
def walk(node, depth=0):
    if node is None or depth > 30:
        return
    if node.description:
        print(node.description)
    for child in node:
        walk(child, depth + 1)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == int(sys.argv[1]):
        walk(app)
)");
    const QString key = QStringLiteral("Clave de colores de Infrarrojo color (4-3-2): vegetación: "
                                       "rojo · agua: azul · arena: blanco.");
    for (bool drawn : {true, false}) {
        f.window.sceneMenu().keyAction()->setChecked(drawn);
        QCOMPARE(f.window.composition().keyShown(), drawn);
        const ReaderRun reader = askOverAccessibilityBus(script);
        if (!reader.skipped.isEmpty())
            QSKIP(qPrintable(reader.skipped + QStringLiteral(": the key is not checked")));
        QVERIFY2(reader.finished, "the reader did not finish");
        QVERIFY2(reader.output.contains(QStringLiteral("Banda 4 en rojo, banda 3 en verde, banda 2 "
                                                       "en azul.")) &&
                     reader.output.contains(key),
                 qPrintable(reader.output + reader.errors));
    }
}

// Prints every event of an alert the accessibility bus carries from the process (its pid is
// the first argument), as "<event> | <name>", for eight seconds after "ready".
const char *const kAlertListener = R"(
import sys, pyatspi
from gi.repository import GLib
pid = int(sys.argv[1])
def heard(event):
    try:
        source = event.source
        if source.get_process_id() != pid or source.getRole() != pyatspi.ROLE_ALERT:
            return
        print(event.type + " | " + (source.name or ""), flush=True)
    except Exception:
        pass
pyatspi.Registry.registerEventListener(heard, "object", "window")
GLib.timeout_add(8000, lambda: pyatspi.Registry.stop())
GLib.timeout_add(300, lambda: print("ready", flush=True) and False)
pyatspi.Registry.start()
)";

// A Landsat 5 product whose MTL is cut short, as the program opens it from the server: the
// scene shows with the files' values, the X server holds no window of the program but the
// main one (no box, no notice window), the keyboard stays with the main window, and a screen
// reader listening on the accessibility bus hears the notice as an alert with the line.
void TestXServer::sceneOpenedDespiteItsMetadataLeavesOneWindow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString product = QStringLiteral("LT05_L1TP_214065_19900726_20200915_02_T1");
    QStringList paths;
    for (int band = 1; band <= 7; ++band)
        paths << dir.filePath(QStringLiteral("%1_B%2.TIF").arg(product).arg(band));
    fixtures::TiffLayout layout;
    layout.format = SAMPLEFORMAT_UINT;
    QVERIFY(fixtures::writeBands(
        paths, layout, [](int x, int y, int band) { return 200 + 401 * band + 5 * x + 17 * y; }));
    QVERIFY(fixtures::writeBytes(dir.filePath(product + "_MTL.txt"),
                                 "GROUP = LANDSAT_METADATA_FILE\n  GROUP = PRODUCT_CONTENTS\n"));
    const QString line = QStringLiteral("«%1_MTL.txt»: no se pudo leer: se corta antes de su "
                                        "final, «END»; los valores quedan los del archivo.")
                             .arg(product);

    XWindowFixture f;
    xdotool({"mousemove", "1200", "1000"}); // off the pictures: no probe's tip
    f.click("Opt_Bot_3");
    QWidget *focused = QApplication::focusWidget();
    // A screen reader, where there is one, listens from before the opening.
    const bool busOn = QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
    QProcess listener;
    if (busOn) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), g_display);
        listener.setProcessEnvironment(environment);
        listener.start(QStringLiteral("/usr/bin/python3"),
                       {"-c", kAlertListener, QString::number(QCoreApplication::applicationPid())});
        QVERIFY(QTest::qWaitFor(
            [&] { return listener.state() == QProcess::NotRunning || listener.canReadLine(); },
            10000));
    }

    SceneLoader &loader = f.window.sceneLoader();
    QSignalSpy ended(&loader, &SceneLoader::loadEnded);
    QSignalSpy othersEnded(&loader, &SceneLoader::otherBandsEnded);
    f.window.openPaths({dir.path()});
    QVERIFY(ended.wait(20000));
    QVERIFY(ended.first().first().toBool());
    QVERIFY(othersEnded.size() == 1 || othersEnded.wait(20000));
    auto *notice = f.get("Frm_Simul")->findChild<PassingNotice *>();
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->text(), line);
    QTest::qWait(300); // let anything the load opened reach the server

    bool found = false;
    const QString visible = runClient(
        "xdotool",
        {"search", "--onlyvisible", "--pid", QString::number(QCoreApplication::applicationPid())},
        &found);
    QCOMPARE(visible.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList{QString::number(f.window.winId())});
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(w == &f.window || !w->internalWinId() || !onTheServer(w->internalWinId()),
                 qPrintable(w->metaObject()->className()));
    QVERIFY(f.window.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), focused);

    if (!busOn)
        QSKIP("no accessibility bus here: the alert's delivery is not checked");
    QVERIFY(QTest::qWaitFor([&] { return listener.state() == QProcess::NotRunning; }, 20000));
    const QString heard = QString::fromUtf8(listener.readAllStandardOutput());
    const QString errors = QString::fromUtf8(listener.readAllStandardError());
    if (errors.contains(QLatin1String("No module named")))
        QSKIP("no pyatspi here: the alert's delivery is not checked");
    // The toolkit's bridge tells the alert's showing, with its name; that is what a screen
    // reader announces.
    QVERIFY2(heard.contains(QStringLiteral("object:state-changed:showing | ") + line),
             qPrintable(heard + errors));
}

// P, the arrows, Return and Escape typed through the server: the cross moves a pixel and ten,
// the tip stands beside it on the screen, Return pins, and Escape ends with the focus on the
// control that had it; the window is still there.
void TestXServer::pointingWithRealKeys()
{
    XWindowFixture f;
    xdotool({"mousemove", "1200", "1000"}); // off the pictures: no pointer's tip
    for (const char *step : {"Opt_Bot_3", "OptBaAzu_0", "OptBaVer_1", "OptBaRoj_2", "BotCompSim"})
        f.click(QString::fromLatin1(step));
    auto *composite = f.get<PictureBox>("Img543");
    QTRY_VERIFY(composite->isDecoded());
    QWidget *nueva = f.get("BotNewSim");
    nueva->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), nueva);
    PixelProbe &probe = f.window.composition().probe();

    f.keys({"p"});
    QTRY_VERIFY(probe.isPointing());
    QCOMPARE(probe.pointedPicture(), composite);
    const QPoint start = *probe.pointedPixel();
    f.keys({"Right", "shift+Down"});
    const QPoint moved = start + QPoint(1, 10);
    QTRY_COMPARE(probe.pointedPixel(), std::optional(moved));
    QCOMPARE(composite->crossHair(), std::optional(moved));
    auto *tip = f.window.findChild<PointerTip *>();
    QTRY_VERIFY(tip && tip->isVisible());
    // Beside the cross, as beside a pointer there.
    const QPoint cross = composite->mapToGlobal(composite->pointOf(moved).toPoint());
    QVERIFY2((tip->geometry().topLeft() - cross).manhattanLength() < 40,
             qPrintable(QStringLiteral("tip at %1,%2, cross at %3,%4")
                            .arg(tip->x())
                            .arg(tip->y())
                            .arg(cross.x())
                            .arg(cross.y())));

    f.keys({"Return"});
    QTRY_COMPARE(probe.signatures().pins(), std::vector<QPoint>{moved});
    QVERIFY(composite->isVisible()); // Return pinned; it did not press "Nueva"
    f.keys({"Escape"});
    QTRY_VERIFY(!probe.isPointing());
    QVERIFY(!tip->isVisible());
    QCOMPARE(QApplication::focusWidget(), nueva);
    QVERIFY(f.window.isVisible());
}

int main(int argc, char *argv[])
{
    startServerAndBuses();
    QApplication app(argc, argv);
    TestXServer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_xserver.moc"
