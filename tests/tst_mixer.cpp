// The mixer, driven as a student drives it: arrow and track clicks, thumb
// drags and the keyboard on the real scroll bars.
#include "testsupport.h"

#include "app/FocusRules.h"
#include "controls/ChangeScrollBar.h"
#include "controls/ColorTextBox.h"

#include <QApplication>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <map>
#include <vector>

namespace
{

QPoint centreOf(const QScrollBar *bar, QStyle::SubControl part)
{
    return scrollBarPart(bar, part).center();
}

struct Mixer {
    WindowFixture f;
    // The bars are looked up once, in index order, and index 0, 1 and 2 are red, green and blue as
    // the mixes data shows.
    std::array<ChangeScrollBar *, 3> bars{f.get<ChangeScrollBar>("HSColor_0"),
                                          f.get<ChangeScrollBar>("HSColor_1"),
                                          f.get<ChangeScrollBar>("HSColor_2")};
    // Clicking Opt_Bot_1 enters the mixer, so each Mixer starts active with the numbers "0" and
    // black, as the tests below check first.
    Mixer() { f.click("Opt_Bot_1"); }

    QStringList numbers()
    {
        return {f.get<ColorTextBox>("Txt_Mez_0")->text(), f.get<ColorTextBox>("Txt_Mez_1")->text(),
                f.get<ColorTextBox>("Txt_Mez_2")->text()};
    }
    // colour reads the colour box's back colour as one integer; the mixes data spells out its
    // layout.
    int colour() { return f.get<ColorTextBox>("Txt_Mez_Col")->backColorValue(); }
};

enum class Action {
    ArrowRight,
    ArrowLeft,
    TrackRight,
    TrackLeft,
    MiddleTrackRight,
    MiddleTrackLeft,
    MiddleArrowRight,
    WheelUp,
    WheelDown,
    WheelThreeDown,
    WheelHalfDown,
    WheelTwoHalvesDown,
    WheelLeft,
    KeyRight,
    KeyLeft,
    KeyPageUp,
    KeyPageDown,
    KeyHome,
    KeyEnd
};

// Turns the wheel over the bar: `deltas` in eighths of a degree (a notch
// is 120; positive is up, or left for a horizontal wheel).
void wheel(QScrollBar *bar, const std::vector<QPoint> &deltas)
{
    // The wheel is turned over the bar's centre, and the same point is given in global coordinates
    // so that the event's positions agree.
    const QPoint at = bar->rect().center();
    for (const QPoint &delta : deltas) {
        // Each delta goes in as the angle delta, with no pixel delta, no buttons, no modifiers, no
        // scroll phase and no inversion, so the bar sees it as a plain notched wheel.
        QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &event);
    }
}

// Every enumerator of Action appears in exactly one of the three tables below: seven are clicks,
// six are wheel turns and six are keys.
void act(QScrollBar *bar, Action action)
{
    // Mouse clicks on a part of the bar, the wheel, or keys to the focused bar.
    struct Click {
        Qt::MouseButton button;
        QStyle::SubControl part;
    };
    // A middle click uses the same parts as a left click, so the steps tests can check that the
    // middle button steps the way the left button does.
    static const std::map<Action, Click> clicks{
        {Action::ArrowRight, {Qt::LeftButton, QStyle::SC_ScrollBarAddLine}},
        {Action::ArrowLeft, {Qt::LeftButton, QStyle::SC_ScrollBarSubLine}},
        {Action::TrackRight, {Qt::LeftButton, QStyle::SC_ScrollBarAddPage}},
        {Action::TrackLeft, {Qt::LeftButton, QStyle::SC_ScrollBarSubPage}},
        {Action::MiddleTrackRight, {Qt::MiddleButton, QStyle::SC_ScrollBarAddPage}},
        {Action::MiddleTrackLeft, {Qt::MiddleButton, QStyle::SC_ScrollBarSubPage}},
        {Action::MiddleArrowRight, {Qt::MiddleButton, QStyle::SC_ScrollBarAddLine}},
    };
    // A single entry with -360 is one event of three notches. The two-halves entry sends two -60
    // events in turn, so it tests that the halves accumulate.
    static const std::map<Action, std::vector<QPoint>> turns{
        {Action::WheelUp, {{0, 120}}},
        {Action::WheelDown, {{0, -120}}},
        {Action::WheelThreeDown, {{0, -360}}},
        {Action::WheelHalfDown, {{0, -60}}},
        {Action::WheelTwoHalvesDown, {{0, -60}, {0, -60}}},
        {Action::WheelLeft, {{120, 0}}},
    };
    static const std::map<Action, Qt::Key> keys{
        {Action::KeyRight, Qt::Key_Right},   {Action::KeyLeft, Qt::Key_Left},
        {Action::KeyPageUp, Qt::Key_PageUp}, {Action::KeyPageDown, Qt::Key_PageDown},
        {Action::KeyHome, Qt::Key_Home},     {Action::KeyEnd, Qt::Key_End},
    };
    // The tables are searched as clicks, then turns, then keys. Any action not found in the first
    // two must be a key, and keys.at would throw std::out_of_range for an action in none of them.
    if (const auto click = clicks.find(action); click != clicks.end()) {
        QTest::mouseClick(bar, click->second.button, {}, centreOf(bar, click->second.part));
        return;
    }
    if (const auto turn = turns.find(action); turn != turns.end()) {
        wheel(bar, turn->second);
        return;
    }
    // The bar is focused first, as it would be when a student tabs to it, before the key is sent.
    bar->setFocus();
    QTest::keyClick(bar, keys.at(action));
}

} // namespace

// Q_DECLARE_METATYPE lets Action serve as a QTest data column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Action)

class TestMixer : public QObject
{
    Q_OBJECT

private slots:
    void mixes_data();
    void mixes();
    void steps_data();
    void steps();
    void dragRefreshesOnRelease();
    void changeWhileInactiveDoesNothing();
    void leavingAndComingBack();
    void barsAreTabStopsOnlyWhileActive();
    void disabledColourBoxShowsItsColour();
    void textBoxFills_data();
    void textBoxFills();
};

void TestMixer::mixes_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("colour");
    QTest::newRow("black") << 0 << 0 << 0 << 0;
    QTest::newRow("white") << 255 << 255 << 255 << 16777215;
    QTest::newRow("red") << 255 << 0 << 0 << 255;
    QTest::newRow("green at 128") << 0 << 128 << 0 << 32768;
    QTest::newRow("blue at 128") << 0 << 0 << 128 << 8388608;
    // The colour packs the channels as red + 256 × green + 65536 × blue. For example, 200, 100, 50
    // gives 200 + 25600 + 3276800 = 3302600; green 128 alone gives 32768; blue 128 alone gives
    // 8388608.
    QTest::newRow("mixed") << 200 << 100 << 50 << 200 + 256 * 100 + 65536 * 50;
}

void TestMixer::mixes()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, colour);
    Mixer m;
    QCOMPARE(m.colour(), kBlack);
    QCOMPARE(m.numbers(), (QStringList{"0", "0", "0"}));
    // The End key takes a bar to 255; the rest by value, as a drag would.
    const std::array<int, 3> values{red, green, blue};
    // A value of 255 is reached with the End key, so the top of the range is reached through real
    // input. Other values are set directly, and the mixer must still follow.
    for (int i = 0; i < 3; ++i) {
        if (values[i] == 255)
            act(m.bars[i], Action::KeyEnd);
        else
            m.bars[i]->setValue(values[i]);
    }
    QCOMPARE(m.colour(), colour);
    QCOMPARE(m.numbers(),
             (QStringList{QString::number(red), QString::number(green), QString::number(blue)}));
}

void TestMixer::steps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("expected");
    QTest::newRow("arrow right") << 100 << Action::ArrowRight << 101;
    QTest::newRow("arrow left") << 100 << Action::ArrowLeft << 99;
    QTest::newRow("arrow right at 255") << 255 << Action::ArrowRight << 255;
    QTest::newRow("arrow left at 0") << 0 << Action::ArrowLeft << 0;
    // A page step is 16 here: 100 goes to 116 or 84. The small step is 1, and steps clamp at 0 and
    // 255.
    QTest::newRow("track right") << 100 << Action::TrackRight << 116;
    QTest::newRow("track left") << 100 << Action::TrackLeft << 84;
    QTest::newRow("track right from 250 stops at 255") << 250 << Action::TrackRight << 255;
    QTest::newRow("track left from 10 stops at 0") << 10 << Action::TrackLeft << 0;
    // A middle click is a click: it steps, it does not jump to the pointer.
    QTest::newRow("middle click in track right") << 100 << Action::MiddleTrackRight << 116;
    QTest::newRow("middle click in track left") << 100 << Action::MiddleTrackLeft << 84;
    QTest::newRow("middle click on arrow right") << 100 << Action::MiddleArrowRight << 101;
    // One wheel notch, one small step; parts of a notch add up.
    QTest::newRow("wheel up a notch") << 100 << Action::WheelUp << 99;
    QTest::newRow("wheel down a notch") << 100 << Action::WheelDown << 101;
    QTest::newRow("wheel down three notches at once") << 100 << Action::WheelThreeDown << 103;
    QTest::newRow("wheel down half a notch") << 100 << Action::WheelHalfDown << 100;
    QTest::newRow("wheel down two halves") << 100 << Action::WheelTwoHalvesDown << 101;
    // A horizontal notch with a positive delta also lowers the value, like wheel up.
    QTest::newRow("wheel left a notch") << 100 << Action::WheelLeft << 99;
    QTest::newRow("wheel up at 0") << 0 << Action::WheelUp << 0;
    QTest::newRow("key right") << 7 << Action::KeyRight << 8;
    QTest::newRow("key left") << 7 << Action::KeyLeft << 6;
    QTest::newRow("key right at 255") << 255 << Action::KeyRight << 255;
    QTest::newRow("key left at 0") << 0 << Action::KeyLeft << 0;
    QTest::newRow("page down") << 30 << Action::KeyPageDown << 46;
    QTest::newRow("page up from 10") << 10 << Action::KeyPageUp << 0;
    QTest::newRow("home") << 200 << Action::KeyHome << 0;
    QTest::newRow("end") << 3 << Action::KeyEnd << 255;
}

void TestMixer::steps()
{
    QFETCH(int, start);
    QFETCH(Action, action);
    QFETCH(int, expected);
    // Each bar gets its own fresh Mixer so the other two channels stay at 0. The expected colour
    // then has only channel i set.
    for (int i = 0; i < 3; ++i) {
        Mixer m;
        m.bars[i]->setValue(start);
        act(m.bars[i], action);
        QCOMPARE(m.bars[i]->value(), expected);
        QCOMPARE(m.numbers().at(i), QString::number(expected));
        std::array<int, 3> rgb{0, 0, 0};
        rgb[i] = expected;
        QCOMPARE(m.colour(), rgbValue(rgb[0], rgb[1], rgb[2]));
    }
}

void TestMixer::dragRefreshesOnRelease()
{
    Mixer m;
    QScrollBar *bar = m.bars[1];
    // The drag starts on the thumb's centre and moves 60 then 120 pixels right.
    const QPoint thumb = centreOf(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar, thumb + QPoint(60, 0));
    QTest::mouseMove(bar, thumb + QPoint(120, 0));
    // Mid-drag the slider position has moved but the value is still 0, so the numbers and the
    // colour must not change until the button is released.
    QVERIFY(bar->sliderPosition() > 0);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(m.numbers(), (QStringList{"0", "0", "0"}));
    QCOMPARE(m.colour(), kBlack);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(120, 0));
    // The released value depends on the bar's geometry and style, so it is read back rather than
    // computed, and only required to be above 0.
    const int moved = bar->value();
    QVERIFY(moved > 0);
    QCOMPARE(m.numbers(), (QStringList{"0", QString::number(moved), "0"}));
    QCOMPARE(m.colour(), rgbValue(0, moved, 0));
}

void TestMixer::changeWhileInactiveDoesNothing()
{
    Mixer m;
    // Clicking Opt_Bot_3 leaves the mixer. The numbers then read empty and the colour box turns
    // white.
    m.f.click("Opt_Bot_3");
    m.bars[0]->setValue(99); // Change is raised, but the mixer is not active
    QCOMPARE(m.numbers(), (QStringList{"", "", ""}));
    QCOMPARE(m.colour(), kWhite);
    // Once the mixer is left, the bar ignores the arrow click, so the value set just before, 99,
    // stays.
    act(m.bars[0], Action::ArrowRight); // disabled: ignored
    QCOMPARE(m.bars[0]->value(), 99);
}

void TestMixer::leavingAndComingBack()
{
    Mixer m;
    m.bars[0]->setValue(10);
    m.bars[1]->setValue(20);
    m.bars[2]->setValue(30);
    // Leaving keeps the bars' values, as bar 2 still at 30 shows. Coming back with Opt_Bot_1
    // resets all three to 0.
    m.f.click("Opt_Bot_2");
    QCOMPARE(m.bars[2]->value(), 30);
    QCOMPARE(m.numbers(), (QStringList{"", "", ""}));
    QCOMPARE(m.colour(), kWhite);
    m.f.click("Opt_Bot_1");
    for (auto *bar : m.bars)
        QCOMPARE(bar->value(), 0);
    QCOMPARE(m.numbers(), (QStringList{"0", "0", "0"}));
    QCOMPARE(m.colour(), kBlack);
}

void TestMixer::barsAreTabStopsOnlyWhileActive()
{
    Mixer m;
    // A bar is a tab stop while the mixer is active; clicking Opt_Bot_0 leaves the mixer and the
    // bar stops being one.
    QVERIFY(m.f.window.focusRules().isTabStop(m.bars[0]));
    m.f.click("Opt_Bot_0");
    QVERIFY(!m.f.window.focusRules().isTabStop(m.bars[0]));
}

// The colour box is never enabled, and still paints itself in the mix.
void TestMixer::disabledColourBoxShowsItsColour()
{
    Mixer m;
    // The red bar set to 250 and the blue bar set to 40 must paint the centre pixel as QColor(250,
    // 0, 40), even though the box is disabled.
    m.bars[0]->setValue(250);
    m.bars[2]->setValue(40);
    QWidget *box = m.f.get("Txt_Mez_Col");
    QVERIFY(!box->isEnabled());
    const QImage shot = box->grab().toImage();
    QCOMPARE(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), QColor(250, 0, 40));
    // After leaving, the same centre pixel must be white again.
    m.f.click("Opt_Bot_0");
    const QImage cleared = box->grab().toImage();
    QCOMPARE(QColor(cleared.pixel(cleared.width() / 2, cleared.height() / 2)), QColor(Qt::white));
}

namespace
{
// The colour that most of a box's pixels have: its fill.
QColor fillOf(QWidget *box)
{
    const QImage shot = box->grab().toImage();
    // Every pixel is counted by its QRgb, so any border or text pixels are outvoted by the fill.
    std::map<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    // The comparison is strict, so max_element keeps the first maximum. On a tie, the colour with
    // the smallest QRgb in map order wins.
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                      return a.second < b.second;
                  })->first);
}
} // namespace

// The four text boxes are never enabled; each still fills itself with its
// own colour: white until the mixer sets another, before the first visit
// and after leaving as well.
void TestMixer::textBoxFills_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QColor>("colourBox");
    QTest::addColumn<QColor>("numberBoxes");
    const QColor white(Qt::white);
    // Each row's clicks are replayed in order on a fresh window, and an empty list checks the
    // state before any visit.
    QTest::newRow("at start") << QStringList{} << white << white;
    // Inside the mixer the colour box fills black, while the number boxes stay white even though
    // they show "0".
    QTest::newRow("in the mixer") << QStringList{"Opt_Bot_1"} << QColor(Qt::black) << white;
    QTest::newRow("after leaving") << QStringList{"Opt_Bot_1", "Opt_Bot_2"} << white << white;
}

void TestMixer::textBoxFills()
{
    QFETCH(QStringList, clicks);
    QFETCH(QColor, colourBox);
    QFETCH(QColor, numberBoxes);
    // A bare WindowFixture is used instead of a Mixer, because Mixer would already have clicked
    // Opt_Bot_1.
    WindowFixture f;
    for (const QString &name : clicks)
        f.click(name);
    QCOMPARE(fillOf(f.get("Txt_Mez_Col")), colourBox);
    for (const char *box : {"Txt_Mez_0", "Txt_Mez_1", "Txt_Mez_2"}) {
        QVERIFY(!f.get(box)->isEnabled());
        QCOMPARE(fillOf(f.get(box)), numberBoxes);
    }
}

// QTEST_MAIN supplies main with an application object for the widget tests. The moc include is
// needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestMixer)
#include "tst_mixer.moc"
