// The mixer, driven as a student drives it: arrow and track clicks, thumb
// drags and the keyboard on the real scroll bars.
#include "testsupport.h"

#include "controls/ChangeScrollBar.h"
#include "controls/ColourTextBox.h"

#include <QStyleOptionSlider>
#include <map>

namespace
{

QPoint centreOf(QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

struct Mixer {
    WindowFixture f;
    std::array<ChangeScrollBar *, 3> bars{f.get<ChangeScrollBar>("HSColor_0"),
                                          f.get<ChangeScrollBar>("HSColor_1"),
                                          f.get<ChangeScrollBar>("HSColor_2")};
    Mixer() { f.click("Opt_Bot_1"); }

    QStringList numbers()
    {
        return {f.get<ColourTextBox>("Txt_Mez_0")->text(),
                f.get<ColourTextBox>("Txt_Mez_1")->text(),
                f.get<ColourTextBox>("Txt_Mez_2")->text()};
    }
    int colour() { return f.get<ColourTextBox>("Txt_Mez_Col")->backColorValue(); }
};

enum class Action {
    ArrowRight,
    ArrowLeft,
    TrackRight,
    TrackLeft,
    KeyRight,
    KeyLeft,
    KeyPageUp,
    KeyPageDown,
    KeyHome,
    KeyEnd
};

void act(QScrollBar *bar, Action action)
{
    // Mouse clicks on a part of the bar, or keys to the focused bar.
    static const std::map<Action, QStyle::SubControl> clicks{
        {Action::ArrowRight, QStyle::SC_ScrollBarAddLine},
        {Action::ArrowLeft, QStyle::SC_ScrollBarSubLine},
        {Action::TrackRight, QStyle::SC_ScrollBarAddPage},
        {Action::TrackLeft, QStyle::SC_ScrollBarSubPage},
    };
    static const std::map<Action, Qt::Key> keys{
        {Action::KeyRight, Qt::Key_Right},   {Action::KeyLeft, Qt::Key_Left},
        {Action::KeyPageUp, Qt::Key_PageUp}, {Action::KeyPageDown, Qt::Key_PageDown},
        {Action::KeyHome, Qt::Key_Home},     {Action::KeyEnd, Qt::Key_End},
    };
    if (const auto click = clicks.find(action); click != clicks.end()) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, centreOf(bar, click->second));
        return;
    }
    bar->setFocus();
    QTest::keyClick(bar, keys.at(action));
}

} // namespace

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
    QTest::newRow("track right") << 100 << Action::TrackRight << 116;
    QTest::newRow("track left") << 100 << Action::TrackLeft << 84;
    QTest::newRow("track right from 250 stops at 255") << 250 << Action::TrackRight << 255;
    QTest::newRow("track left from 10 stops at 0") << 10 << Action::TrackLeft << 0;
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
    const QPoint thumb = centreOf(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar, thumb + QPoint(60, 0));
    QTest::mouseMove(bar, thumb + QPoint(120, 0));
    QVERIFY(bar->sliderPosition() > 0);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(m.numbers(), (QStringList{"0", "0", "0"}));
    QCOMPARE(m.colour(), kBlack);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(120, 0));
    const int moved = bar->value();
    QVERIFY(moved > 0);
    QCOMPARE(m.numbers(), (QStringList{"0", QString::number(moved), "0"}));
    QCOMPARE(m.colour(), rgbValue(0, moved, 0));
}

void TestMixer::changeWhileInactiveDoesNothing()
{
    Mixer m;
    m.f.click("Opt_Bot_3");
    m.bars[0]->setValue(99); // Change is raised, but the mixer is not active
    QCOMPARE(m.numbers(), (QStringList{"", "", ""}));
    QCOMPARE(m.colour(), kWhite);
    act(m.bars[0], Action::ArrowRight); // disabled: ignored
    QCOMPARE(m.bars[0]->value(), 99);
}

void TestMixer::leavingAndComingBack()
{
    Mixer m;
    m.bars[0]->setValue(10);
    m.bars[1]->setValue(20);
    m.bars[2]->setValue(30);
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
    QVERIFY(m.f.window.isTabStop(m.bars[0]));
    m.f.click("Opt_Bot_0");
    QVERIFY(!m.f.window.isTabStop(m.bars[0]));
}

// The colour box is never enabled, and still paints itself in the mix.
void TestMixer::disabledColourBoxShowsItsColour()
{
    Mixer m;
    m.bars[0]->setValue(250);
    m.bars[2]->setValue(40);
    QWidget *box = m.f.get("Txt_Mez_Col");
    QVERIFY(!box->isEnabled());
    const QImage shot = box->grab().toImage();
    QCOMPARE(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), QColor(250, 0, 40));
    m.f.click("Opt_Bot_0");
    const QImage cleared = box->grab().toImage();
    QCOMPARE(QColor(cleared.pixel(cleared.width() / 2, cleared.height() / 2)), QColor(Qt::white));
}

QTEST_MAIN(TestMixer)
#include "tst_mixer.moc"
