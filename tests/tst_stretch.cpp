// A band's histogram and the stretches taken from it: each preset's range
// and levels on a known ramp, in each way a band is counted; no data, NaN and
// a product's fill left out of every figure; and the one level mapping that
// the pictures and the probe share.
#include "scene/BandStretch.h"
#include "scene/Stretch.h"

#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>

Q_DECLARE_METATYPE(BandValues::Type)
Q_DECLARE_METATYPE(StretchPreset)

namespace
{

constexpr int kWidth = 50, kHeight = 24; // 1200 pixels: the ramp's 1000, then the rest

template <typename V> void store(BandValues &values, int i, double v)
{
    const V stored = V(v);
    std::memcpy(values.data() + std::size_t(i) * sizeof(V), &stored, sizeof(V));
}

void storeAs(BandValues &values, int i, double v)
{
    switch (values.type()) {
    case BandValues::Type::UInt8:
        return store<quint8>(values, i, v);
    case BandValues::Type::Int8:
        return store<qint8>(values, i, v);
    case BandValues::Type::UInt16:
        return store<quint16>(values, i, v);
    case BandValues::Type::Int16:
        return store<qint16>(values, i, v);
    case BandValues::Type::UInt32:
        return store<quint32>(values, i, v);
    case BandValues::Type::Int32:
        return store<qint32>(values, i, v);
    case BandValues::Type::Float32:
        return store<float>(values, i, v);
    case BandValues::Type::Float64:
        return store<double>(values, i, v);
    }
}

// The ramp first + 0 … first + 999 in the first 1000 pixels, `rest` in the
// other 200.
BandValues ramp(BandValues::Type type, double first, double rest)
{
    BandValues values(type, kWidth, kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i)
        storeAs(values, i, i < 1000 ? first + i : rest);
    return values;
}

std::shared_ptr<const BandHistogram> counted(const BandValues &values,
                                             const Reflectance &reflectance = {})
{
    return std::make_shared<const BandHistogram>(BandHistogram::of(values, reflectance));
}

QImage painted(const LevelMap &map, const BandValues &values)
{
    QImage image;
    map.paint(values, image);
    return image;
}

int levelAt(const QImage &image, int i)
{
    return image.constScanLine(i / kWidth)[i % kWidth];
}

} // namespace

class TestStretch : public QObject
{
    Q_OBJECT

private slots:
    // The ramp 1 … 1000 with 200 no-data pixels, in each way a band is
    // counted: each preset's range, and the levels it draws the ramp at.
    void presetsOnARamp_data();
    void presetsOnARamp();
    // However many pixels hold no data, and whichever rule marks them, the
    // figures are the ramp's alone.
    void noDataLeavesTheFiguresAlone_data();
    void noDataLeavesTheFiguresAlone();
    // A product's band is counted and stretched in reflectance.
    void reflectanceUnits();
    // The probe's level of a value is the pixel painted for it, for every
    // preset, no data included; no data alone at kNoDataLevel, and paint
    // tells whether the band has any.
    void probeLevelIsThePaintedOne_data();
    void probeLevelIsThePaintedOne();
    // A range of no width: below black, the value mid grey, above white.
    void rangeOfNoWidth();
    // The counts drawn as a histogram: every valid value in one bin of the span.
    void countsForDrawing();
};

void TestStretch::presetsOnARamp_data()
{
    QTest::addColumn<BandValues::Type>("type");
    QTest::addColumn<StretchPreset>("preset");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("equalized");
    // Levels at the ramp's values 1, 250, 500 and 1000; a valid value is
    // never drawn below 1, the level of no data.
    QTest::addColumn<QList<int>>("levels");

    // Nearest ranks 20 and 979 of 1000: the values 21 and 980.
    const double mean = 500.5, deviation = std::sqrt((1000.0 * 1000.0 - 1) / 12);
    const double below = mean - 2 * deviation, above = mean + 2 * deviation;
    const auto linear = [](double v, double low, double high) {
        return int(std::clamp(std::lround((v - low) * 255.0 / (high - low)), 1L, 255L));
    };
    const auto levels = [&](double low, double high) {
        return QList<int>{linear(1, low, high), linear(250, low, high), linear(500, low, high),
                          linear(1000, low, high)};
    };
    // Equalized, a uniform ramp is drawn linearly from its least value.
    const QList<int> equalized{1, int(std::lround(255.0 * 249 / 999)),
                               int(std::lround(255.0 * 499 / 999)), 255};
    const std::pair<const char *, BandValues::Type> types[] = {
        {"uint16", BandValues::Type::UInt16},
        {"int16", BandValues::Type::Int16},
        {"float32", BandValues::Type::Float32},
        {"int32", BandValues::Type::Int32},
    };
    for (const auto &[name, type] : types) {
        QTest::addRow("%s automatic", name)
            << type << StretchPreset::Automatic << 21.0 << 980.0 << false << levels(21, 980);
        QTest::addRow("%s 2-98", name)
            << type << StretchPreset::Percentiles << 21.0 << 980.0 << false << levels(21, 980);
        QTest::addRow("%s min-max", name)
            << type << StretchPreset::MinimumMaximum << 1.0 << 1000.0 << false << levels(1, 1000);
        QTest::addRow("%s mean+-2sd", name) << type << StretchPreset::MeanDeviations << below
                                            << above << false << levels(below, above);
        QTest::addRow("%s equalization", name)
            << type << StretchPreset::Equalization << 1.0 << 1000.0 << true << equalized;
    }
}

void TestStretch::presetsOnARamp()
{
    QFETCH(BandValues::Type, type);
    QFETCH(StretchPreset, preset);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, equalized);
    QFETCH(QList<int>, levels);

    // No data above the ramp for the unsigned type, far below it for the others.
    const double noData = type == BandValues::Type::UInt16 ? 60000 : -9999;
    BandValues values = ramp(type, 1, noData);
    values.setNoData(noData, false);
    const auto histogram = counted(values);
    QCOMPARE(histogram->valid(), quint64(1000));
    const BandStretch stretch = presetStretch(preset, *histogram);
    QVERIFY2(std::abs(stretch.range.low - low) < 1e-6,
             qPrintable(QString::number(stretch.range.low)));
    QVERIFY2(std::abs(stretch.range.high - high) < 1e-6,
             qPrintable(QString::number(stretch.range.high)));
    QCOMPARE(stretch.equalized, equalized);

    const LevelMap map(stretch, {}, histogram);
    const QImage image = painted(map, values);
    const int at[] = {1, 250, 500, 1000};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(levelAt(image, at[i] - 1), levels[i]);
    for (int i = 1; i < 1000; ++i)
        QVERIFY(levelAt(image, i) >= levelAt(image, i - 1));
    for (int i = 1000; i < kWidth * kHeight; ++i)
        QCOMPARE(levelAt(image, i), 0);
}

void TestStretch::noDataLeavesTheFiguresAlone_data()
{
    QTest::addColumn<BandValues::Type>("type");
    QTest::addColumn<double>("rest");       // the 200 pixels after the ramp
    QTest::addColumn<double>("noData");     // the file's no-data value; NaN for none
    QTest::addColumn<bool>("zeroIsNoData"); // a product's 0 fill
    QTest::addColumn<double>("fill");       // a product's fill with reflectance; NaN for none

    const double none = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("no-data value above")
        << BandValues::Type::UInt16 << 65535.0 << 65535.0 << false << none;
    QTest::newRow("no-data value below")
        << BandValues::Type::Int16 << -32768.0 << -32768.0 << false << none;
    QTest::newRow("zero fill") << BandValues::Type::UInt16 << 0.0 << none << true << none;
    QTest::newRow("8-bit zero fill") << BandValues::Type::UInt8 << 0.0 << none << true << none;
    QTest::newRow("NaN") << BandValues::Type::Float32 << none << none << false << none;
    QTest::newRow("float no-data value")
        << BandValues::Type::Float32 << -3.4e38 << -3.4e38 << false << none;
    QTest::newRow("product's fill") << BandValues::Type::UInt16 << 7.0 << none << false << 7.0;
}

void TestStretch::noDataLeavesTheFiguresAlone()
{
    QFETCH(BandValues::Type, type);
    QFETCH(double, rest);
    QFETCH(double, noData);
    QFETCH(bool, zeroIsNoData);
    QFETCH(double, fill);

    // A ramp of 100 … 1099 (8-bit: 10 … 255, then clipped) beside 200 pixels
    // without data, a sixth of the band: counted, they would move every figure.
    const bool small = type == BandValues::Type::UInt8;
    BandValues values(type, kWidth, kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i)
        storeAs(values, i, i < 1000 ? (small ? 10 + i % 246 : 100 + i) : rest);
    values.setNoData(std::isnan(noData) ? std::nullopt : std::optional<double>(noData),
                     zeroIsNoData);
    Reflectance reflectance;
    if (!std::isnan(fill)) {
        reflectance.kind = Reflectance::Kind::Surface;
        reflectance.fill = fill;
    }
    BandValues alone(type, kWidth, 20); // the ramp's 1000 pixels only
    for (int i = 0; i < 1000; ++i)
        storeAs(alone, i, small ? 10 + i % 246 : 100 + i);

    const BandHistogram with = BandHistogram::of(values, reflectance);
    const BandHistogram without = BandHistogram::of(alone, reflectance);
    QCOMPARE(with.valid(), quint64(1000));
    QCOMPARE(with.minimum(), without.minimum());
    QCOMPARE(with.maximum(), without.maximum());
    QCOMPARE(with.lowPercentile(), without.lowPercentile());
    QCOMPARE(with.highPercentile(), without.highPercentile());
    QCOMPARE(with.mean(), without.mean());
    QCOMPARE(with.deviation(), without.deviation());
    QCOMPARE(with.cumulative(with.percentile(0.5)), without.cumulative(without.percentile(0.5)));

    // And the picture the load draws: the ramp as alone, no data black.
    QImage withPicture, alonePicture;
    QVERIFY(stretch(values, reflectance, withPicture));
    QVERIFY(stretch(alone, reflectance, alonePicture));
    for (int i = 0; i < kWidth * kHeight; ++i)
        QCOMPARE(levelAt(withPicture, i), i < 1000 ? levelAt(alonePicture, i) : 0);
}

void TestStretch::reflectanceUnits()
{
    // Landsat Level-2's scale: value × 0.0000275 − 0.2, fill 0.
    const Reflectance reflectance = landsatSurfaceReflectance();
    BandValues values(BandValues::Type::UInt16, kWidth, kHeight);
    // Reflectance 0 to 0.4 in 1000 steps, then the fill.
    const auto valueOf = [](double r) { return std::round((r + 0.2) / 0.0000275); };
    for (int i = 0; i < kWidth * kHeight; ++i)
        storeAs(values, i, i < 1000 ? valueOf(0.4 * i / 999) : 0);
    const auto histogram = counted(values, reflectance);
    QVERIFY(histogram->isReflectance());
    QCOMPARE(histogram->valid(), quint64(1000));
    QVERIFY(std::abs(histogram->minimum() - 0) < 3e-5);
    QVERIFY(std::abs(histogram->maximum() - 0.4) < 3e-5);

    // Automatic: the fixed range, whatever the band holds.
    const BandStretch automatic = presetStretch(StretchPreset::Automatic, *histogram);
    QCOMPARE(automatic.range, (StretchRange{0, kFullLevelReflectance}));
    // 2 % – 98 % in reflectance: ranks 20 and 979.
    const BandStretch percentiles = presetStretch(StretchPreset::Percentiles, *histogram);
    QVERIFY(std::abs(percentiles.range.low - 0.4 * 20 / 999) < 3e-5);
    QVERIFY(std::abs(percentiles.range.high - 0.4 * 979 / 999) < 3e-5);

    const LevelMap map(automatic, reflectance, histogram);
    const double middle = valueOf(0.2); // 14545: reflectance 0.1999875
    QCOMPARE(map.level(middle), uchar(std::lround((middle * 0.0000275 - 0.2) * 255 / 0.4)));
    QCOMPARE(map.level(valueOf(0.5)), uchar(255));
    QCOMPARE(map.level(0.0), uchar(0)); // the fill
    QCOMPARE(map.level(std::nullopt), uchar(0));
    // The load's picture is this stretch.
    QImage loaded;
    QVERIFY(stretch(values, reflectance, loaded));
    QCOMPARE(painted(map, values), loaded);
}

void TestStretch::probeLevelIsThePaintedOne_data()
{
    QTest::addColumn<BandValues::Type>("type");
    QTest::addColumn<StretchPreset>("preset");
    const std::pair<const char *, BandValues::Type> types[] = {
        {"uint8", BandValues::Type::UInt8},
        {"uint16", BandValues::Type::UInt16},
        {"float64", BandValues::Type::Float64},
    };
    const std::pair<const char *, StretchPreset> presets[] = {
        {"automatic", StretchPreset::Automatic},
        {"min-max", StretchPreset::MinimumMaximum},
        {"mean+-2sd", StretchPreset::MeanDeviations},
        {"equalization", StretchPreset::Equalization},
    };
    for (const auto &[typeName, type] : types)
        for (const auto &[presetName, preset] : presets)
            QTest::addRow("%s %s", typeName, presetName) << type << preset;
}

void TestStretch::probeLevelIsThePaintedOne()
{
    QFETCH(BandValues::Type, type);
    QFETCH(StretchPreset, preset);
    // Unevenly spread values, so that equalization is not linear, and no data.
    BandValues values(type, kWidth, kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i)
        storeAs(values, i, i % 7 == 0 ? 0 : 1 + (i * i) % 200);
    values.setNoData(std::nullopt, true);
    const auto histogram = counted(values);
    const LevelMap map(presetStretch(preset, *histogram), {}, histogram);
    QImage image;
    QVERIFY(map.paint(values, image)); // it has no data
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int i = y * kWidth + x;
            QCOMPARE(int(map.level(values.valueAt(x, y))), levelAt(image, i));
            // No data alone at kNoDataLevel, so that a composite can tell it.
            QCOMPARE(levelAt(image, i) == kNoDataLevel, i % 7 == 0);
        }

    // The same values with 0 valid: nothing at kNoDataLevel, and paint says so.
    values.setNoData(std::nullopt, false);
    QVERIFY(!map.paint(values, image));
    for (int i = 0; i < kWidth * kHeight; i += 7)
        QVERIFY(levelAt(image, i) > kNoDataLevel);
}

void TestStretch::rangeOfNoWidth()
{
    BandValues values = ramp(BandValues::Type::UInt16, 1, 1);
    const auto histogram = counted(values);
    const LevelMap map({{500, 500}, false}, {}, histogram);
    QCOMPARE(map.level(499.0), uchar(1)); // the darkest valid level; 0 is no data's
    QCOMPARE(map.level(500.0), uchar(128));
    QCOMPARE(map.level(501.0), uchar(255));
    // Equalized over a range that holds nothing: drawn as plain.
    const LevelMap empty({{2000, 3000}, true}, {}, histogram);
    QVERIFY(!empty.stretch().equalized);
    QCOMPARE(empty.level(2500.0), uchar(128));
}

void TestStretch::countsForDrawing()
{
    BandValues values = ramp(BandValues::Type::Float32, 1, std::nan(""));
    const BandHistogram histogram = BandHistogram::of(values, {});
    const std::vector<quint64> all = histogram.counts(10, 1, 1000);
    QCOMPARE(all.size(), std::size_t(10));
    quint64 sum = 0;
    for (quint64 count : all) {
        QVERIFY(count >= 99 && count <= 101); // a tenth of the ramp each
        sum += count;
    }
    QCOMPARE(sum, quint64(1000));
    // Half the span: only the values inside are counted.
    const std::vector<quint64> half = histogram.counts(4, 1, 500.5);
    quint64 halfSum = 0;
    for (quint64 count : half)
        halfSum += count;
    QVERIFY(halfSum >= 499 && halfSum <= 501);
    QVERIFY(histogram.counts(4, 5, 5).size() == 4);
}

QTEST_APPLESS_MAIN(TestStretch)
#include "tst_stretch.moc"
