// Band composition: every assignment, in every order of choice, through
// real clicks on the gun buttons; the composite each one shows.
#include "compositionsupport.h"

#include "areas/composition/CompositionArea.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"

#include <QSet>
#include <algorithm>

using namespace composing;

namespace
{

QStringList visibleComposites(WindowFixture &f)
{
    QStringList visible;
    for (const QString &name : kCompositeNames) {
        if (f.get(name)->isVisible())
            visible << name;
    }
    return visible;
}

// The gun buttons a student can still use once `chosen` (gun, band) pairs
// are made: the chosen ones and every pairing of a free gun with a free band.
QSet<QString> expectedEnabled(const QList<QPair<int, int>> &chosen)
{
    QSet<QString> enabled;
    for (int gun = 0; gun < 3; ++gun) {
        for (int band = 0; band < 3; ++band) {
            bool gunUsed = false, bandUsed = false, isChosen = false;
            for (const auto &[g, b] : chosen) {
                gunUsed |= g == gun;
                bandUsed |= b == band;
                isChosen |= g == gun && b == band;
            }
            if (isChosen || (!gunUsed && !bandUsed))
                enabled << gunButton(gun, band);
        }
    }
    return enabled;
}

void checkAssignmentState(WindowFixture &f, const QList<QPair<int, int>> &chosen)
{
    QSet<QString> enabled, selected, expectedSelected;
    for (int gun = 0; gun < 3; ++gun) {
        for (int band = 0; band < 3; ++band) {
            auto *button = f.get<OptionButton>(gunButton(gun, band));
            if (button->isEnabled())
                enabled << button->objectName();
            if (button->value())
                selected << button->objectName();
        }
    }
    for (const auto &[g, b] : chosen)
        expectedSelected << gunButton(g, b);
    QCOMPARE(selected, expectedSelected);
    QCOMPARE(enabled, expectedEnabled(chosen));
    QCOMPARE(f.get("BotCompSim")->isEnabled(), chosen.size() == 3);
    QVERIFY(!f.get("BotNewSim")->isEnabled());
    for (const char *band : {"Image3", "Image4", "Image5"})
        QVERIFY(f.get(band)->isVisible());
}

} // namespace

using Triple = std::array<int, 3>;
Q_DECLARE_METATYPE(Triple)

class TestComposition : public QObject
{
    Q_OBJECT

private slots:
    void everyAssignmentInEveryOrder_data();
    void everyAssignmentInEveryOrder();
    void newComposition();
    void secondAssignmentShowsOnlyItsOwn();
    void disabledPairingCannotBeChosen();
    void choosingSelectedButtonAgain();
    void leavingMidWay_data();
    void leavingMidWay();
    void compositesShowTheirBands();
    void picturesDecodedAfterTheFirstFrame();
};

void TestComposition::everyAssignmentInEveryOrder_data()
{
    QTest::addColumn<Triple>("bandOfGun"); // red, green, blue
    QTest::addColumn<Triple>("order");     // guns in the order chosen
    QTest::addColumn<int>("code");
    Triple bands{0, 1, 2};
    do {
        Triple order{0, 1, 2};
        do {
            const int code = 100 * (3 + bands[0]) + 10 * (3 + bands[1]) + (3 + bands[2]);
            QTest::addRow("%d, guns in order %d%d%d", code, order[0], order[1], order[2])
                << bands << order << code;
        } while (std::next_permutation(order.begin(), order.end()));
    } while (std::next_permutation(bands.begin(), bands.end()));
}

void TestComposition::everyAssignmentInEveryOrder()
{
    QFETCH(Triple, bandOfGun);
    QFETCH(Triple, order);
    QFETCH(int, code);
    WindowFixture f;
    f.click("Opt_Bot_3");
    QList<QPair<int, int>> chosen;
    checkAssignmentState(f, chosen);
    for (int gun : order) {
        f.click(gunButton(gun, bandOfGun[gun]));
        chosen << qMakePair(gun, bandOfGun[gun]);
        checkAssignmentState(f, chosen);
        QCOMPARE(visibleComposites(f), QStringList{});
    }
    f.click("BotCompSim");
    QCOMPARE(f.window.composition().comp(), qint16(code));
    QCOMPARE(visibleComposites(f), QStringList{QStringLiteral("Img%1").arg(code)});
    QVERIFY(!f.get("BotCompSim")->isEnabled());
    QVERIFY(f.get("BotNewSim")->isEnabled());
    // The assignment on show stays as it was.
    QSet<QString> selected, enabled;
    for (int gun = 0; gun < 3; ++gun) {
        selected << gunButton(gun, bandOfGun[gun]);
        for (int band = 0; band < 3; ++band) {
            if (f.get(gunButton(gun, band))->isEnabled())
                enabled << gunButton(gun, band);
        }
    }
    QCOMPARE(enabled, selected);
}

void TestComposition::newComposition()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    f.click("OptBaRoj_2");
    f.click("OptBaVer_1");
    f.click("OptBaAzu_0");
    f.click("BotCompSim");
    f.click("BotNewSim");
    QCOMPARE(visibleComposites(f), QStringList{});
    checkAssignmentState(f, {});
    QCOMPARE(f.window.composition().comp(), qint16(543)); // keeps the last code
}

void TestComposition::secondAssignmentShowsOnlyItsOwn()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    for (const char *name : {"OptBaRoj_0", "OptBaVer_1", "OptBaAzu_2", "BotCompSim", "BotNewSim",
                             "OptBaAzu_0", "OptBaRoj_1", "OptBaVer_2", "BotCompSim"})
        f.click(name);
    QCOMPARE(visibleComposites(f), QStringList{"Img453"});
}

void TestComposition::disabledPairingCannotBeChosen()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    f.click("OptBaAzu_2"); // blue for band 5 first
    f.click("OptBaRoj_1"); // then red for band 4
    checkAssignmentState(f, {{2, 2}, {0, 1}});
    QCOMPARE(expectedEnabled({{2, 2}, {0, 1}}),
             (QSet<QString>{"OptBaAzu_2", "OptBaRoj_1", "OptBaVer_0"}));
    for (const char *locked : {"OptBaRoj_2", "OptBaVer_2", "OptBaAzu_1", "OptBaRoj_0"}) {
        f.click(locked);
        checkAssignmentState(f, {{2, 2}, {0, 1}});
    }
    f.click("BotNewSim"); // disabled until a composite is shown
    checkAssignmentState(f, {{2, 2}, {0, 1}});
}

// Clicking the selected button of a band again changes nothing of the
// assignment; after a composite is shown it offers "Composición RGB" again.
void TestComposition::choosingSelectedButtonAgain()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    f.click("OptBaVer_0");
    f.click("OptBaVer_0");
    checkAssignmentState(f, {{1, 0}});
    f.click("OptBaRoj_1");
    f.click("OptBaAzu_2");
    f.click("BotCompSim");
    f.click("OptBaRoj_1");
    QVERIFY(f.get("BotCompSim")->isEnabled());
    f.click("BotCompSim");
    QCOMPARE(visibleComposites(f), QStringList{"Img435"});
}

void TestComposition::leavingMidWay_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("one band") << QStringList{"OptBaRoj_0"};
    QTest::newRow("two bands") << QStringList{"OptBaRoj_0", "OptBaAzu_1"};
    QTest::newRow("complete") << QStringList{"OptBaRoj_0", "OptBaAzu_1", "OptBaVer_2"};
    QTest::newRow("shown") << QStringList{"OptBaRoj_0", "OptBaAzu_1", "OptBaVer_2", "BotCompSim"};
}

void TestComposition::leavingMidWay()
{
    QFETCH(QStringList, clicks);
    WindowFixture f;
    f.click("Opt_Bot_3");
    for (const QString &name : clicks)
        f.click(name);
    f.click("Opt_Bot_1");
    for (int gun = 0; gun < 3; ++gun) {
        for (int band = 0; band < 3; ++band) {
            auto *button = f.get<OptionButton>(gunButton(gun, band));
            QVERIFY(!button->isEnabled());
            QCOMPARE(button->value(), clicks.contains(button->objectName()));
        }
    }
    QVERIFY(!f.get("BotCompSim")->isEnabled());
    QVERIFY(!f.get("BotNewSim")->isEnabled());
    QCOMPARE(visibleComposites(f), QStringList{});
    for (const char *band : {"Image3", "Image4", "Image5"})
        QVERIFY(!f.get(band)->isVisible());
    f.click("Opt_Bot_3");
    checkAssignmentState(f, {});
    QCOMPARE(visibleComposites(f), QStringList{});
}

// Each composite carries in its red, green and blue the bands its name says
// (the pictures' own test checks this pixel by pixel; here, that each box
// shows the picture of its own name).
void TestComposition::compositesShowTheirBands()
{
    WindowFixture f;
    for (const QString &name : kCompositeNames) {
        auto *box = f.get<PictureBox>(name);
        QCOMPARE(box->source(), QStringLiteral(":/scene/composite%1.jpg").arg(name.mid(3)));
        QCOMPARE(box->picture().size(), QSize(261, 263));
    }
    for (int band = 3; band <= 5; ++band) {
        auto *box = f.get<PictureBox>(QStringLiteral("Image%1").arg(band));
        QCOMPARE(box->source(), QStringLiteral(":/scene/band%1.jpg").arg(band));
    }
    // The red channel of Img543 is band 5, its blue band 3.
    const QImage composite = f.get<PictureBox>("Img543")->picture();
    const QImage band5 = f.get<PictureBox>("Image5")->picture();
    const QImage band3 = f.get<PictureBox>("Image3")->picture();
    double red = 0, blue = 0;
    for (int y = 0; y < composite.height(); ++y) {
        for (int x = 0; x < composite.width(); ++x) {
            red += std::abs(qRed(composite.pixel(x, y)) - qRed(band5.pixel(x, y)));
            blue += std::abs(qBlue(composite.pixel(x, y)) - qRed(band3.pixel(x, y)));
        }
    }
    const double pixels = composite.width() * composite.height();
    QVERIFY(red / pixels < 18);
    QVERIFY(blue / pixels < 18);
}

namespace
{

// The embedded scene's bands whose values are decoded.
int decodedValues(const ColoresRgb &window)
{
    const auto &bands = window.composition().scenes().scene().bands;
    return int(std::count_if(bands.begin(), bands.end(),
                             [](const SceneBand &band) { return band.values.isMade(); }));
}

// Counts the decoded pictures and bands' values when the window's first paint begins.
class FirstPaintWatch : public QObject
{
public:
    explicit FirstPaintWatch(ColoresRgb *window) : m_window(window)
    {
        window->installEventFilter(this);
    }
    int decodedAtFirstPaint = -1;
    int valuesAtFirstPaint = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && decodedAtFirstPaint < 0) {
            const auto boxes = m_window->findChildren<PictureBox *>();
            decodedAtFirstPaint = int(std::count_if(boxes.begin(), boxes.end(),
                                                    [](auto *box) { return box->isDecoded(); }));
            valuesAtFirstPaint = decodedValues(*m_window);
        }
        return false;
    }

private:
    ColoresRgb *m_window;
};

} // namespace

// The window's first frame waits for no decoder; soon after it, all nine pictures and the six
// bands' values are decoded although none is shown or probed, so that entering the area,
// showing a composite or pointing at it decodes nothing.
void TestComposition::picturesDecodedAfterTheFirstFrame()
{
    ColoresRgb window;
    const auto boxes = window.findChildren<PictureBox *>();
    QCOMPARE(boxes.size(), 9);
    FirstPaintWatch watch(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(watch.decodedAtFirstPaint >= 0);
    QCOMPARE(watch.decodedAtFirstPaint, 0);
    QCOMPARE(watch.valuesAtFirstPaint, 0);
    QTRY_VERIFY(
        std::all_of(boxes.begin(), boxes.end(), [](auto *box) { return box->isDecoded(); }));
    QTRY_COMPARE(decodedValues(window), 6);
    for (PictureBox *box : boxes) {
        QVERIFY2(!box->isVisible(), qPrintable(box->objectName()));
        QCOMPARE(box->picture().size(), QSize(261, 263));
    }
}

QTEST_MAIN(TestComposition)
#include "tst_composition.moc"
