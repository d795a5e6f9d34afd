// The window on a dark desktop: every box whose fill the program sets draws
// as on the light desktop, in every state, and a desktop that switches
// between light and dark while the window is open ends as one that started
// that way.
#include "testsupport.h"

#include "controls/LegibleGrey.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <iterator>
#include <map>
#include <utility>

namespace
{

// A dark desktop's colours, role by role (QPalette::ColorRole order), as a
// common dark scheme of Qt's desktop settings tools gives them: dark window
// and base, light text.
const char *const kDarkActive[] = {
    "#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
    "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
    "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff",
};

// Only the roles the table holds: later Qt versions add roles (Accent), which
// then keep the toolkit's default, derived from Highlight.
QPalette darkPalette()
{
    QPalette pal;
    for (int role = 0; role < int(std::size(kDarkActive)); ++role) {
        if (role == QPalette::NoRole)
            continue;
        pal.setColor(QPalette::ColorRole(role), QColor(QLatin1String(kDarkActive[role])));
    }
    for (auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        pal.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return pal;
}

// The boxes whose fill the program sets; the four area titles come first,
// in area-index order, and have a fill only once their area was entered.
const QStringList kTitles{"LblBas", "LblMez", "LblJueg", "LblSim"};
const QStringList kBoxes{"Lblcaja",   "LblComplem", "Lblcom1",   "Lblcom2",        "Txt_Mez_Col",
                         "Txt_Mez_0", "Txt_Mez_1",  "Txt_Mez_2", "Lbl_Color_Jueg", "Lbl_Mens_Jueg"};

// The states in which the program sets fills, as steps from the start.
const std::pair<const char *, QStringList> kStates[] = {
    {"start", {}},
    {"red", {"Boton_Rojo"}},
    {"green", {"Boton_Verde"}},
    {"blue and yellow", {"Boton_Azul", "Bot_complem"}},
    {"red and cyan", {"Boton_Rojo", "Bot_complem"}},
    {"green and magenta", {"Boton_Verde", "Bot_complem"}},
    {"cleared", {"Boton_Verde", "Bot_complem", "Boton_Borrar"}},
    {"mixer black", {"Opt_Bot_1"}},
    {"mixer 200 100 50", {"Opt_Bot_1", "HSColor_0=200", "HSColor_1=100", "HSColor_2=50"}},
    {"mixer white", {"Opt_Bot_1", "HSColor_0=255", "HSColor_1=255", "HSColor_2=255"}},
    {"mixer yellow", {"Opt_Bot_1", "HSColor_0=255", "HSColor_1=255"}},
    {"mixer left", {"Opt_Bot_1", "HSColor_2=90", "Opt_Bot_0"}},
    {"game colour", {"Opt_Bot_2", "draw=250,0,0", "Bot_Ap_Col"}},
    {"game right, red", {"Opt_Bot_2", "draw=250,0,0", "Bot_Ap_Col", "BotColJuegRoj"}},
    {"game wrong, red", {"Opt_Bot_2", "draw=250,0,0", "Bot_Ap_Col", "BotColJuegVer"}},
    {"game right, green", {"Opt_Bot_2", "draw=10,240,30", "Bot_Ap_Col", "BotColJuegVer"}},
    {"game right, blue", {"Opt_Bot_2", "draw=10,20,230", "Bot_Ap_Col", "BotColJuegAzu"}},
    {"game right, none", {"Opt_Bot_2", "draw=100,100,100", "Bot_Ap_Col", "BotColJuegNin"}},
    {"game wrong, none", {"Opt_Bot_2", "draw=255,255,0", "Bot_Ap_Col", "BotColJuegNin"}},
    {"game again", {"Opt_Bot_2", "draw=12,34,56", "Bot_Ap_Col", "BotColJuegAzu", "Bot_Vol_Jugar"}},
    {"composition", {"Opt_Bot_3"}},
    {"every title left", {"Opt_Bot_1", "Opt_Bot_2", "Opt_Bot_3", "Opt_Bot_0"}},
    {"every title, game active", {"Opt_Bot_3", "Opt_Bot_1", "Opt_Bot_0", "Opt_Bot_2"}},
};

// Runs a state's steps on a window: a button's name clicks it, NAME=VALUE
// sets a scroll bar, draw=R,G,B queues the game's next colour.
void runSteps(WindowFixture &f, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList parts = step.split(QLatin1Char('='));
        if (parts.size() == 1) {
            f.click(step);
        } else if (parts[0] == QLatin1String("draw")) {
            const QStringList rgb = parts[1].split(QLatin1Char(','));
            f.queueColour(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt());
        } else {
            f.get<QScrollBar>(parts[0])->setValue(parts[1].toInt());
        }
    }
}

// The titles that have a fill after the steps: the basic colours one from
// the start, and the title of every area entered.
QStringList filledBoxes(const QStringList &steps)
{
    QStringList boxes{kTitles[0]};
    for (int area = 1; area < 4; ++area) {
        if (steps.contains(QStringLiteral("Opt_Bot_%1").arg(area)))
            boxes << kTitles[area];
    }
    return boxes + kBoxes;
}

QImage render(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Empty when the two renders agree pixel for pixel, else where they first differ.
QString difference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(actual.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
        }
    }
    return QString();
}

// Empty when every box renders as expected, else the first that does not.
QString firstDifference(const std::map<QString, QImage> &actual,
                        const std::map<QString, QImage> &expected)
{
    for (const auto &[box, image] : expected) {
        const QString why = difference(actual.at(box), image);
        if (!why.isEmpty())
            return box + QStringLiteral(": ") + why;
    }
    return QString();
}

// Renders of the named boxes, by name.
std::map<QString, QImage> renders(WindowFixture &f, const QStringList &boxes)
{
    QApplication::processEvents();
    std::map<QString, QImage> images;
    for (const QString &box : boxes)
        images[box] = render(f.get(box));
    return images;
}

// How the desktop's colours reach a running program: Qt's own theme sets
// the application's palette; some desktop settings tools also set the new
// palette on every widget, over whatever the widget had set.
enum class Switch { Application, EachWidget };

void switchDesktop(const QPalette &palette, Switch how)
{
    QApplication::setPalette(palette);
    if (how == Switch::EachWidget) {
        for (QWidget *widget : QApplication::allWidgets()) {
            QEvent themeChange(QEvent::ThemeChange);
            QApplication::sendEvent(widget, &themeChange);
            widget->setPalette(palette);
        }
    }
    QApplication::processEvents();
}

} // namespace

class TestDark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void boxesAsOnLight_data();
    void boxesAsOnLight();
    void desktopSwitchesWhileOpen_data();
    void desktopSwitchesWhileOpen();
    void restFollowsDesktop();
    void scrollBarsShowTheirFocus_data();
    void scrollBarsShowTheirFocus();

private:
    QPalette m_light;
    QPalette m_dark;
};

void TestDark::initTestCase()
{
    m_light = QApplication::palette();
    m_dark = darkPalette();
    // The test is only worth something if the two desktops differ where text goes.
    QVERIFY(m_light.color(QPalette::WindowText) != m_dark.color(QPalette::WindowText));
    QVERIFY(m_light.color(QPalette::Text) != m_dark.color(QPalette::Text));
}

void TestDark::cleanup()
{
    QApplication::setPalette(m_light);
}

void TestDark::boxesAsOnLight_data()
{
    QTest::addColumn<QStringList>("steps");
    for (const auto &[name, steps] : kStates)
        QTest::newRow(name) << steps;
}

// Each box renders on the dark desktop exactly as on the light one.
void TestDark::boxesAsOnLight()
{
    QFETCH(QStringList, steps);
    const QStringList boxes = filledBoxes(steps);

    std::map<QString, QImage> light;
    {
        WindowFixture f;
        runSteps(f, steps);
        light = renders(f, boxes);
    }
    QApplication::setPalette(m_dark);
    WindowFixture f;
    QCOMPARE(f.window.palette().color(QPalette::Window), m_dark.color(QPalette::Window));
    runSteps(f, steps);
    const QString why = firstDifference(renders(f, boxes), light);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void TestDark::desktopSwitchesWhileOpen_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Switch>("how");
    for (const auto &[name, steps] : kStates) {
        QTest::addRow("%s, application", name) << steps << Switch::Application;
        QTest::addRow("%s, each widget", name) << steps << Switch::EachWidget;
    }
}

// Light to dark to light while the window is open: each step renders the
// whole window as a window started on that desktop.
void TestDark::desktopSwitchesWhileOpen()
{
    QFETCH(QStringList, steps);
    QFETCH(Switch, how);

    // The whole window as it renders when started on `desktop`.
    const auto startedOn = [&steps](const QPalette &desktop) {
        QApplication::setPalette(desktop);
        WindowFixture f;
        runSteps(f, steps);
        QApplication::processEvents();
        return render(&f.window);
    };
    const QImage startedDark = startedOn(m_dark);
    const QImage startedLight = startedOn(m_light);
    QVERIFY(startedLight != startedDark);

    WindowFixture f;
    runSteps(f, steps);
    switchDesktop(m_dark, how);
    QString why = difference(render(&f.window), startedDark);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("switched to dark: ") + why));
    switchDesktop(m_light, how);
    why = difference(render(&f.window), startedLight);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("back to light: ") + why));
}

// What has no fill of the program's follows the dark desktop: the frames'
// background, the plain labels' text, the titles not yet marked, and the
// greyed band names, which stay legible on it.
void TestDark::restFollowsDesktop()
{
    QApplication::setPalette(m_dark);
    WindowFixture f;
    const QColor window = m_dark.color(QPalette::Window);
    const QColor text = m_dark.color(QPalette::WindowText);
    for (const char *frame : {"Frm_Bas", "Frm_Mez", "Frm_Jueg", "Frm_Simul"})
        QCOMPARE(f.get(frame)->palette().color(QPalette::Window), window);
    for (const char *label : {"LblPrim_txt", "Lbl_Comp_Jueg", "LblMez", "LblJueg", "LblSim"})
        QCOMPARE(f.get(label)->palette().color(QPalette::WindowText), text);
    const QImage frame = render(f.get("Frm_Jueg"));
    QCOMPARE(QColor(frame.pixel(frame.width() / 2, frame.height() - 8)), window);
    for (const char *band : {"LblGC_3", "LblGC_4", "LblGC_5"}) {
        const QColor grey = f.get(band)->palette().color(QPalette::Disabled, QPalette::WindowText);
        QVERIFY2(contrastRatio(grey, window) >= 7.0, band);
    }
}

void TestDark::scrollBarsShowTheirFocus_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("bar");
    for (const bool dark : {false, true})
        for (int bar = 0; bar < 3; ++bar)
            QTest::addRow("%s, HSColor_%d", dark ? "dark" : "light", bar) << dark << bar;
}

// A mixer bar reached from the keyboard shows the style's focus frame along its edge, on either
// desktop;
// the other bars do not change, and the bar is drawn as before once the focus leaves it.
void TestDark::scrollBarsShowTheirFocus()
{
    QFETCH(bool, dark);
    QFETCH(int, bar);
    QApplication::setPalette(dark ? m_dark : m_light);
    WindowFixture f;
    f.click("Opt_Bot_1");
    QWidget *selector = f.get("Opt_Bot_1");
    selector->setFocus(Qt::TabFocusReason);
    const auto barNames = [](int i) { return QStringLiteral("HSColor_%1").arg(i); };
    std::map<QString, QImage> before = renders(f, {barNames(0), barNames(1), barNames(2)});

    // Tab from the selector, as a student does: the style shows focus frames once the keyboard
    // has moved the focus.
    QWidget *focused = f.get(barNames(bar));
    for (int i = 0; i < 8 && !focused->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(focused->hasFocus());
    const QImage framed = renders(f, {barNames(bar)}).at(barNames(bar));
    const QImage &plain = before.at(barNames(bar));
    QCOMPARE(framed.size(), plain.size());
    // The frame runs along the bar's edge (some styles also tint what it encloses).
    const int near = int(2 * framed.devicePixelRatio());
    int changed = 0;
    bool left = false, right = false, top = false, bottom = false;
    for (int y = 0; y < framed.height(); ++y)
        for (int x = 0; x < framed.width(); ++x) {
            if (framed.pixel(x, y) == plain.pixel(x, y))
                continue;
            ++changed;
            left |= x < near;
            right |= x >= framed.width() - near;
            top |= y < near;
            bottom |= y >= framed.height() - near;
        }
    QVERIFY2(changed > 0, "no focus frame drawn");
    QVERIFY(left && right && top && bottom);
    for (int other = 0; other < 3; ++other)
        if (other != bar)
            QCOMPARE(renders(f, {barNames(other)}).at(barNames(other)), before.at(barNames(other)));

    selector->setFocus(Qt::TabFocusReason);
    const QString why = difference(renders(f, {barNames(bar)}).at(barNames(bar)), plain);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

QTEST_MAIN(TestDark)
#include "tst_dark.moc"
