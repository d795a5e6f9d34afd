// What only a real X server shows: the title it holds for the window, input
// through the server from xdotool (the pixels of a control that take a
// click, the wheel, the keyboard focus), and the accessibility events a
// screen reader is sent. The test starts an Xvfb of its own and skips where
// there is none, or where xdotool or xprop is missing.
#include "testsupport.h"

#include "controls/CaptionLabel.h"
#include "controls/ChangeScrollBar.h"
#include "controls/ColourTextBox.h"
#include "controls/OptionButton.h"

#include <QAccessible>
#include <QApplication>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleOptionSlider>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

const QString kCaption =
    QStringLiteral("Vistral - Introducción a las composiciones en color en Teledetección");

// A helper program of the test's own (an X server, a session bus), started
// before the application connects to it and stopped after. Where the
// program prints its address on a descriptor, "{fd}" in the arguments
// stands for that descriptor and address() holds its first line.
class Helper
{
public:
    explicit Helper(std::vector<std::string> arguments)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        for (std::string &argument : arguments) {
            if (const auto at = argument.find("{fd}"); at != std::string::npos)
                argument.replace(at, 4, std::to_string(fds[1]));
        }
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            std::vector<char *> argv;
            for (std::string &argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        std::string line;
        char buffer[64];
        ssize_t got = 0;
        while (line.find('\n') == std::string::npos &&
               (got = read(fds[0], buffer, sizeof buffer)) > 0)
            line.append(buffer, std::size_t(got));
        close(fds[0]);
        if (const auto end = line.find('\n'); end != std::string::npos)
            m_address = line.substr(0, end);
    }
    ~Helper()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    Helper(const Helper &) = delete;
    Helper &operator=(const Helper &) = delete;

    std::string address() const { return m_address; }
    bool running() const { return m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0; }

private:
    pid_t m_pid = -1;
    std::string m_address; // empty: it did not start
};

QString g_display;

// Runs xdotool (or another X client) and returns what it printed.
QString runClient(const QString &program, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), g_display);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(20000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool xdotool(const QStringList &arguments)
{
    bool ok = false;
    runClient(QStringLiteral("xdotool"), arguments, &ok);
    return ok;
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
    void oneEventForOneChange_data();
    void oneEventForOneChange();
};

void TestXServer::init()
{
    if (g_display.isEmpty())
        QSKIP("no Xvfb here: the X server checks are skipped");
    for (const char *client : {"xdotool", "xprop"}) {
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
    QCOMPARE(f.get<ColourTextBox>("Txt_Mez_1")->text(), QStringLiteral("100"));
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

int main(int argc, char *argv[])
{
    // The helpers outlive the application, which connects to them.
    static Helper server({"Xvfb", "-displayfd", "{fd}", "-noreset", "-nolisten", "tcp", "-screen",
                          "0", "1280x1024x24"});
    if (!server.address().empty()) {
        g_display = QStringLiteral(":") + QString::fromStdString(server.address());
        qputenv("DISPLAY", g_display.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // A session bus with the accessibility bus on it, and assistive tools
    // said to be on, as on a desktop where a screen reader runs.
    static Helper sessionBus({"sh", "-c",
                              "exec dbus-daemon --session --nofork --nosyslog "
                              "--print-address={fd} 2>/dev/null"});
    if (!g_display.isEmpty() && !sessionBus.address().empty()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(sessionBus.address()));
        // The bus starts the accessibility bus on this first call, and ends
        // it when the session bus ends.
        const Helper enable({"sh", "-c",
                             "dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                             "org.freedesktop.DBus.Properties.Set string:org.a11y.Status "
                             "string:IsEnabled variant:boolean:true >/dev/null 2>&1; echo >&{fd}"});
    }
    QApplication app(argc, argv);
    TestXServer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_xserver.moc"
