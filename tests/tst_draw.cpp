// The game's draw: the generator behind "Obtener un Color" and the mapping of its values to
// components. Every component 0 .. 255 must be equally likely, whether the generator is reseeded
// at every press (as the game does) or stepped on; two presses in the same clock tick must
// still draw different colours.

#include "areas/game/ColorDraw.h"

#include <QTest>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>

namespace
{

constexpr int kBins = 256;
constexpr int kDraws = 256000; // 1000 expected per bin

// Upper 1e-6 point of the chi-square distribution with 255 degrees of freedom: the x with
// Q(255/2, x/2) = 1e-6, Q the regularized upper incomplete gamma function, solved numerically
// (the Wilson-Hilferty approximation k(1 - 2/9k + z sqrt(2/9k))^3 with z = 4.7534 gives 377.25).
// A uniform source exceeds it once in a million runs of one component; a source that favours
// some components by a few percent exceeds it every time.
constexpr double kChiSquareCritical = 377.08;

// A nanosecond clock as the game would read it at successive presses: about a second apart,
// never evenly.
std::uint64_t clockReading(int press)
{
    return 1765497600000000000ULL + std::uint64_t(press) * 1000003ULL +
           std::uint64_t(press) * std::uint64_t(press) % 99991ULL;
}

double chiSquare(const std::array<int, kBins> &counts, int total)
{
    const double expected = double(total) / kBins;
    double sum = 0;
    for (int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

enum class Seeding { EveryPressOwnClock, EveryPressSameClock, OnceThenStep };

} // namespace

Q_DECLARE_METATYPE(Seeding)

class TestDraw : public QObject
{
    Q_OBJECT

private slots:
    void componentsAreUniform_data();
    void componentsAreUniform();
    void componentFromUnitEnds_data();
    void componentFromUnitEnds();
    void componentFromUnitSliceEdges();
    void nextStaysBelowOne();
    void seedIsReproducible();
    void sameClockReadingDrawsDifferently();
    void backToBackReseedsDrawDifferently();
};

void TestDraw::componentsAreUniform_data()
{
    QTest::addColumn<Seeding>("seeding");
    QTest::newRow("reseeded at every press") << Seeding::EveryPressOwnClock;
    QTest::newRow("presses within one clock tick") << Seeding::EveryPressSameClock;
    QTest::newRow("one seed, successive values") << Seeding::OnceThenStep;
}

// Each draw takes three successive values, red, green and blue, as the game does; each of the
// three components is tested on its own.
void TestDraw::componentsAreUniform()
{
    QFETCH(Seeding, seeding);
    ClockSeededRandom random;
    random.seed(clockReading(0), 1);
    std::array<std::array<int, kBins>, 3> counts{};
    for (int press = 0; press < kDraws; ++press) {
        if (seeding == Seeding::EveryPressOwnClock)
            random.seed(clockReading(press), std::uint64_t(press) + 1);
        else if (seeding == Seeding::EveryPressSameClock)
            random.seed(clockReading(0), std::uint64_t(press) + 1);
        for (auto &component : counts)
            ++component[componentFromUnit(random.next())];
    }
    const char *names[3] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i) {
        const double x = chiSquare(counts[i], kDraws);
        if (x > kChiSquareCritical)
            QFAIL(qPrintable(QStringLiteral("%1: chi-square %2 over %3 with 255 degrees of "
                                            "freedom")
                                 .arg(names[i])
                                 .arg(x, 0, 'f', 1)
                                 .arg(kChiSquareCritical)));
    }
}

void TestDraw::componentFromUnitEnds_data()
{
    QTest::addColumn<float>("unit");
    QTest::addColumn<int>("component");
    QTest::newRow("zero") << 0.0f << 0;
    QTest::newRow("just below one") << std::nextafter(1.0f, 0.0f) << 255;
    QTest::newRow("one half") << 0.5f << 128;
    QTest::newRow("smallest positive") << std::nextafter(0.0f, 1.0f) << 0;
}

void TestDraw::componentFromUnitEnds()
{
    QFETCH(float, unit);
    QFETCH(int, component);
    QCOMPARE(componentFromUnit(unit), component);
}

// floor(u * 256): k / 256 starts component k, and the float just below it still gives k - 1.
void TestDraw::componentFromUnitSliceEdges()
{
    for (int k = 0; k < kBins; ++k) {
        const float edge = float(k) / 256.0f;
        QCOMPARE(componentFromUnit(edge), k);
        if (k > 0)
            QCOMPARE(componentFromUnit(std::nextafter(edge, 0.0f)), k - 1);
    }
}

void TestDraw::nextStaysBelowOne()
{
    ClockSeededRandom random;
    float lowest = 1.0f, highest = 0.0f;
    for (int seed = 0; seed < 64; ++seed) {
        random.seed(clockReading(seed), std::uint64_t(seed) + 1);
        for (int i = 0; i < 65536; ++i) {
            const float u = random.next();
            if (!(u >= 0.0f && u < 1.0f))
                QFAIL(qPrintable(QStringLiteral("next() gave %1").arg(double(u), 0, 'g', 9)));
            lowest = std::min(lowest, u);
            highest = std::max(highest, u);
        }
    }
    // Four million values reach both ends of the interval: each end's last 1e-5 is missed
    // with probability (1 - 1e-5)^4194304, about e^-42.
    QVERIFY(lowest < 1e-5f);
    QVERIFY(highest > 1.0f - 1e-5f);
}

// The replayable seeding the other tests rely on: the same clock reading and count give the
// same values.
void TestDraw::seedIsReproducible()
{
    ClockSeededRandom first, second;
    first.seed(clockReading(7), 3);
    second.seed(clockReading(7), 3);
    for (int i = 0; i < 1000; ++i)
        QCOMPARE(first.next(), second.next());
}

// Two presses that read the same clock value differ by their reseed count alone.
void TestDraw::sameClockReadingDrawsDifferently()
{
    ClockSeededRandom random;
    for (int press = 0; press < 1000; ++press) {
        random.seed(clockReading(press), 1);
        const float first = random.next();
        random.seed(clockReading(press), 2);
        QVERIFY2(random.next() != first, qPrintable(QStringLiteral("press %1").arg(press)));
    }
}

// Two reseeds from the real clock made back to back, well within one millisecond, give
// different draws, a thousand times over. A draw is the game's three values, red, green and
// blue: one value alone has 2^24 outcomes, and two independent seeds share it now and then.
void TestDraw::backToBackReseedsDrawDifferently()
{
    ClockSeededRandom random;
    const auto draw = [&random] {
        random.reseedFromClock();
        return std::array<float, 3>{random.next(), random.next(), random.next()};
    };
    for (int pair = 0; pair < 1000; ++pair) {
        const std::array<float, 3> first = draw();
        const std::array<float, 3> second = draw();
        QVERIFY2(first != second, qPrintable(QStringLiteral("pair %1 drew %2, %3, %4 twice")
                                                 .arg(pair)
                                                 .arg(double(first[0]), 0, 'g', 9)
                                                 .arg(double(first[1]), 0, 'g', 9)
                                                 .arg(double(first[2]), 0, 'g', 9)));
    }
}

QTEST_APPLESS_MAIN(TestDraw)
#include "tst_draw.moc"
