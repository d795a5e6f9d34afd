// The game's and the composition's rules as pure functions, and the grey of
// disabled text.
#include "areas/composition/CompositeCode.h"
#include "areas/game/DominantPrimary.h"
#include "controls/LegibleGrey.h"

#include <QTest>

Q_DECLARE_METATYPE(Dominant)

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    void dominant_data();
    void dominant();
    void codes();
    void completeness();
    void recognitionFollowsTableOrder();
    void legibleGrey_data();
    void legibleGrey();
    void noGreyReadsOnAMidTone();
    void curvesStandOut_data();
    void curvesStandOut();
};

void TestRules::dominant_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<Dominant>("expected");
    QTest::newRow("red") << 200 << 100 << 50 << Dominant::Rojo;
    QTest::newRow("red by 1") << 101 << 100 << 0 << Dominant::Rojo;
    QTest::newRow("green by 1 over blue") << 0 << 101 << 100 << Dominant::Verde;
    QTest::newRow("blue 1 over black") << 0 << 0 << 1 << Dominant::Azul;
    QTest::newRow("red-green tie") << 120 << 120 << 30 << Dominant::Ninguno;
    QTest::newRow("green-blue tie") << 30 << 120 << 120 << Dominant::Ninguno;
    QTest::newRow("red-blue tie") << 120 << 30 << 120 << Dominant::Ninguno;
    QTest::newRow("grey") << 7 << 7 << 7 << Dominant::Ninguno;
    QTest::newRow("black") << 0 << 0 << 0 << Dominant::Ninguno;
    QTest::newRow("white") << 255 << 255 << 255 << Dominant::Ninguno;
    QTest::newRow("low tie under a leader") << 255 << 0 << 0 << Dominant::Rojo;
}

void TestRules::dominant()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(Dominant, expected);
    QCOMPARE(dominantPrimary(red, green, blue), expected);
}

void TestRules::codes()
{
    QCOMPARE(compositeCode({0, 1, 2}), 345);
    QCOMPARE(compositeCode({2, 1, 0}), 543);
    QCOMPARE(compositeCode({1, 2, 0}), 453);
    QCOMPARE(compositeCode({2, 0, 1}), 534);
}

// Grid rows by gun, as the composition rules index them.
constexpr std::size_t Red = gunIndex(Gun::Red), Green = gunIndex(Gun::Green),
                      Blue = gunIndex(Gun::Blue);

void TestRules::completeness()
{
    // Every selection of at most one gun per band: complete exactly when the
    // three guns go to three different bands.
    for (int mask = 0; mask < 512; ++mask) {
        GunGrid grid{};
        for (int bit = 0; bit < 9; ++bit)
            grid[bit / 3][bit % 3] = mask & (1 << bit);
        bool onePerBand = true;
        for (int band = 0; band < 3; ++band)
            onePerBand &= grid[Red][band] + grid[Green][band] + grid[Blue][band] <= 1;
        if (!onePerBand)
            continue;
        bool permutation = true;
        for (int gun = 0; gun < 3; ++gun)
            permutation &= grid[gun][0] + grid[gun][1] + grid[gun][2] == 1;
        QCOMPARE(isComplete(grid), permutation);
    }
}

void TestRules::recognitionFollowsTableOrder()
{
    // Exactly one permutation enabled: recognised as itself.
    for (const Assignment &a : kAssignments) {
        GunGrid enabled{};
        enabled[Red][a.redBand] = enabled[Green][a.greenBand] = enabled[Blue][a.blueBand] = true;
        QCOMPARE(recogniseComposite(enabled), std::optional<int>(compositeCode(a)));
    }
    // All nine enabled: the first test, 345, wins; then 354 without it.
    GunGrid all{};
    for (auto &gun : all)
        gun.fill(true);
    QCOMPARE(recogniseComposite(all), std::optional<int>(345));
    all[Green][1] = false;
    QCOMPARE(recogniseComposite(all), std::optional<int>(354));
    // With band 4 on red and 5 on blue only, green-for-3 makes 435 ...
    GunGrid partial{};
    partial[Red][1] = partial[Blue][2] = partial[Green][0] = true;
    QCOMPARE(recogniseComposite(partial), std::optional<int>(435));
    // ... and without it nothing is recognised.
    partial[Green][0] = false;
    QCOMPARE(recogniseComposite(partial), std::nullopt);
}

// Disabled text: as greyed as it can be while its pen still reads at 7 : 1
// on the fill; on dark fills a light grey; black or white where no grey will do.
void TestRules::legibleGrey_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<bool>("light"); // a light grey is expected
    QTest::newRow("white") << QColor(Qt::white) << false;
    QTest::newRow("window grey") << QColor(0xEF, 0xEF, 0xEF) << false;
    QTest::newRow("light green") << QColor(222, 246, 216) << false;
    QTest::newRow("pale red") << QColor(219, 165, 139) << false;
    QTest::newRow("black") << QColor(Qt::black) << true;
    QTest::newRow("navy") << QColor(0, 0, 128) << true;
}

void TestRules::legibleGrey()
{
    QFETCH(QColor, fill);
    QFETCH(bool, light);
    const QColor grey = ::legibleGrey(fill);
    QCOMPARE(grey.red(), grey.green());
    QCOMPARE(grey.green(), grey.blue());
    QVERIFY(contrastRatio(grey, fill) >= 7.0);
    const int level = grey.red();
    if (light) {
        QVERIFY(level > 0x6D);
        QVERIFY(contrastRatio(QColor(level - 1, level - 1, level - 1), fill) < 7.0);
    } else {
        QVERIFY(level <= 0x6D);
        if (level < 0x6D) // the next lighter grey would not read
            QVERIFY(contrastRatio(QColor(level + 1, level + 1, level + 1), fill) < 7.0);
    }
}

// On #777777 neither black (4.7 : 1) nor white (4.5 : 1) reaches 7 : 1, nor
// any grey between: the better of the two. Pure red is such a tone too.
void TestRules::noGreyReadsOnAMidTone()
{
    QCOMPARE(::legibleGrey(QColor(0x77, 0x77, 0x77)), QColor(Qt::black));
    QCOMPARE(::legibleGrey(QColor(255, 0, 0)), QColor(Qt::black));
    QCOMPARE(::legibleGrey(QColor(0x70, 0x70, 0x70)), QColor(Qt::white));
}

void TestRules::curvesStandOut_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    const QColor darkTip(0x3c, 0x3c, 0x32), lightTip(0xff, 0xff, 0xdc);
    QTest::newRow("dark blue on a dark tip") << QColor(20, 40, 120) << darkTip << false;
    QTest::newRow("dark green on a dark tip") << QColor(0, 90, 50) << darkTip << false;
    QTest::newRow("yellow on a light tip") << QColor(230, 200, 0) << lightTip << false;
    QTest::newRow("dark blue on a light tip") << QColor(20, 40, 120) << lightTip << true;
    QTest::newRow("black on a dark tip") << QColor(Qt::black) << darkTip << false;
}

// A reference or pinned curve's colour reads on the tip's background, in its own hue where it
// had one; one that already reads is kept.
void TestRules::curvesStandOut()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor shown = standingOut(colour, background);
    QVERIFY2(contrastRatio(shown, background) >= 3.0, qPrintable(shown.name()));
    QCOMPARE(shown == colour, kept);
    if (colour.hsvHue() >= 0 && shown.hsvHue() >= 0)
        QVERIFY(std::abs(shown.hsvHue() - colour.hsvHue()) <= 6);
}

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
