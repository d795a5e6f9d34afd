// Index values and colours of known band values, on sensors' band tables,
// with and without the products' reflectance.

#include "scene/BandIndices.h"

#include <QTest>
#include <cstring>
#include <initializer_list>

Q_DECLARE_METATYPE(IndexKind)
Q_DECLARE_METATYPE(Sensor)
Q_DECLARE_METATYPE(IndexInput)

namespace
{

// A band of 16-bit values, row by row.
BandValues uint16Band(int width, int height, std::initializer_list<quint16> values,
                      bool zeroIsNoData = false)
{
    BandValues band(BandValues::Type::UInt16, width, height);
    std::memcpy(band.data(), std::data(values), values.size() * sizeof(quint16));
    band.setNoData(std::nullopt, zeroIsNoData);
    return band;
}

BandValues float32Band(std::initializer_list<float> values)
{
    BandValues band(BandValues::Type::Float32, int(values.size()), 1);
    std::memcpy(band.data(), std::data(values), values.size() * sizeof(float));
    return band;
}

IndexInput fileValues(IndexKind kind, quint16 a, quint16 b)
{
    return {kind, {uint16Band(1, 1, {a}), {}}, {uint16Band(1, 1, {b}), {}}};
}

// Reflectance a product says, at a gain of a power of two: the index of the reflectance is
// exactly that of the numbers, and a class bound stays one.
const Reflectance kReflectance{Reflectance::Kind::Surface, 1.0 / 1024, 0, std::nullopt};

IndexInput reflectances(IndexKind kind, quint16 a, quint16 b)
{
    return {kind, {uint16Band(1, 1, {a}), kReflectance}, {uint16Band(1, 1, {b}), kReflectance}};
}

// File values in a row whose index is each of `values` (NaN: no data):
// a = 1 + v and b = 1 − v make (a − b) / (a + b) = v.
IndexInput fileValuesOf(const QList<double> &values)
{
    BandValues a(BandValues::Type::Float32, int(values.size()), 1);
    BandValues b(BandValues::Type::Float32, int(values.size()), 1);
    for (qsizetype i = 0; i < values.size(); ++i) {
        reinterpret_cast<float *>(a.data())[i] = float(1 + values[i]);
        reinterpret_cast<float *>(b.data())[i] = float(1 - values[i]);
    }
    return {IndexKind::Ndvi, {a, {}}, {b, {}}};
}

} // namespace

class TestBandIndices : public QObject
{
    Q_OBJECT

private slots:
    void valueAndColour_data();
    void valueAndColour();
    void noData_data();
    void noData();
    void reflectanceOrFileValues();
    void bandsPerSensor_data();
    void bandsPerSensor();
    void pictureAtAnotherSize();
    void fileValuesOnTheScenesRange_data();
    void fileValuesOnTheScenesRange();
};

// Reflectances ×1000 of the OLI reference curves of healthy vegetation, dry
// vegetation, turbid water and snow give their published NDVI and its class.
void TestBandIndices::valueAndColour_data()
{
    QTest::addColumn<IndexKind>("kind");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<double>("value");
    QTest::addColumn<QRgb>("colour");
    const auto ndwi = indexRamp(IndexKind::Ndwi);
    const auto nbr = indexRamp(IndexKind::Nbr);
    QTest::newRow("NDVI healthy vegetation")
        << IndexKind::Ndvi << 491 << 48 << 0.822 << 0xff1a9850u;
    QTest::newRow("NDVI dry vegetation") << IndexKind::Ndvi << 296 << 122 << 0.416 << 0xffffffbfu;
    QTest::newRow("NDVI turbid water") << IndexKind::Ndvi << 57 << 110 << -0.317 << 0xff000000u;
    QTest::newRow("NDVI snow") << IndexKind::Ndvi << 786 << 911 << -0.074 << 0xffa50026u;
    // A class takes its lower bound: 0 is bare ground, not water; 1 is the top class.
    QTest::newRow("NDVI 0") << IndexKind::Ndvi << 40 << 40 << 0.0 << 0xffd73027u;
    QTest::newRow("NDVI 0.2") << IndexKind::Ndvi << 60 << 40 << 0.2 << 0xfffdae61u;
    QTest::newRow("NDVI 1") << IndexKind::Ndvi << 40 << 0 << 1.0 << 0xff006837u;
    QTest::newRow("NDWI -1") << IndexKind::Ndwi << 0 << 300 << -1.0 << ndwi[0];
    QTest::newRow("NDWI 0") << IndexKind::Ndwi << 7 << 7 << 0.0 << ndwi[1];
    QTest::newRow("NDWI 1") << IndexKind::Ndwi << 70 << 0 << 1.0 << ndwi[2];
    // Half-way along the ramp, each component half-way between neutral and blue.
    const QRgb halfBlue =
        qRgb((qRed(ndwi[1]) + qRed(ndwi[2]) + 1) / 2, (qGreen(ndwi[1]) + qGreen(ndwi[2]) + 1) / 2,
             (qBlue(ndwi[1]) + qBlue(ndwi[2]) + 1) / 2);
    QTest::newRow("NDWI 0.5") << IndexKind::Ndwi << 300 << 100 << 0.5 << halfBlue;
    QTest::newRow("NBR -1") << IndexKind::Nbr << 0 << 9 << -1.0 << nbr[0];
    QTest::newRow("NBR 1") << IndexKind::Nbr << 9 << 0 << 1.0 << nbr[2];
}

void TestBandIndices::valueAndColour()
{
    QFETCH(IndexKind, kind);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(double, value);
    QFETCH(QRgb, colour);
    const IndexInput input = reflectances(kind, quint16(a), quint16(b));
    QVERIFY(!indexColouring(input).range);
    const std::optional<double> index = input.valueAt({0, 0});
    QVERIFY(index);
    QVERIFY2(std::abs(*index - value) < 0.0005, qPrintable(QString::number(*index)));
    QCOMPARE(QString::number(indexColour(kind, index), 16), QString::number(colour, 16));
    QCOMPARE(indexPicture(input, {1, 1}).pixel(0, 0), colour);
}

void TestBandIndices::noData_data()
{
    QTest::addColumn<IndexInput>("input");
    QTest::newRow("both 0") << fileValues(IndexKind::Ndvi, 0, 0);
    // A product's 0 fill in one band, whatever the other holds.
    QTest::newRow("fill in a") << IndexInput{
        IndexKind::Nbr, {uint16Band(1, 1, {0}, true), {}}, {uint16Band(1, 1, {900}, true), {}}};
    QTest::newRow("NaN in b") << IndexInput{
        IndexKind::Ndwi, {float32Band({0.3f}), {}}, {float32Band({std::nanf("")}), {}}};
    // Values whose sum is 0 without both being 0.
    QTest::newRow("sum 0") << IndexInput{
        IndexKind::Ndvi, {float32Band({0.25f}), {}}, {float32Band({-0.25f}), {}}};
    // Level-2 fill 0 is no data even where the file does not mark it.
    QTest::newRow("Level-2 fill") << IndexInput{
        IndexKind::Ndvi,
        {uint16Band(1, 1, {0}), landsatSurfaceReflectance()},
        {uint16Band(1, 1, {9000}), landsatSurfaceReflectance()}};
}

void TestBandIndices::noData()
{
    QFETCH(IndexInput, input);
    QCOMPARE(input.valueAt({0, 0}), std::nullopt);
    QCOMPARE(indexColour(input.kind, input.valueAt({0, 0})), kNoDataColour);
    QCOMPARE(indexPicture(input, {3, 2}).pixel(2, 1), kNoDataColour);
    // Outside the grid there is nothing either.
    QCOMPARE(input.valueAt({1, 0}), std::nullopt);
}

// The same Level-2 file values give one NDVI as reflectance and another as
// plain numbers; a band whose reflectance is unknown makes both plain numbers.
void TestBandIndices::reflectanceOrFileValues()
{
    const Reflectance level2 = landsatSurfaceReflectance();
    IndexInput input{
        IndexKind::Ndvi, {uint16Band(1, 1, {20000}), level2}, {uint16Band(1, 1, {10000}), level2}};
    QVERIFY(input.usesReflectance());
    const double a = 20000 * 0.0000275 - 0.2, b = 10000 * 0.0000275 - 0.2; // 0.35, 0.075
    QVERIFY(qFuzzyCompare(*input.valueAt({0, 0}), (a - b) / (a + b)));
    QVERIFY(std::abs(*input.valueAt({0, 0}) - 0.647) < 0.001);

    input.b.reflectance = {};
    QVERIFY(!input.usesReflectance());
    QVERIFY(qFuzzyCompare(*input.valueAt({0, 0}), 10000.0 / 30000.0));
}

void TestBandIndices::bandsPerSensor_data()
{
    QTest::addColumn<IndexKind>("kind");
    QTest::addColumn<Sensor>("sensor");
    QTest::addColumn<QString>("formula");
    QTest::newRow("NDVI ETM+") << IndexKind::Ndvi << Sensor::EtmPlus
                               << "NDVI = (B4 − B3) / (B4 + B3)";
    QTest::newRow("NDVI TM") << IndexKind::Ndvi << Sensor::Tm << "NDVI = (B4 − B3) / (B4 + B3)";
    QTest::newRow("NDVI OLI") << IndexKind::Ndvi << Sensor::Oli << "NDVI = (B5 − B4) / (B5 + B4)";
    QTest::newRow("NDVI MSI") << IndexKind::Ndvi << Sensor::Sentinel2
                              << "NDVI = (B8 − B4) / (B8 + B4)";
    QTest::newRow("NDWI ETM+") << IndexKind::Ndwi << Sensor::EtmPlus
                               << "NDWI = (B2 − B4) / (B2 + B4)";
    QTest::newRow("NDWI OLI") << IndexKind::Ndwi << Sensor::Oli << "NDWI = (B3 − B5) / (B3 + B5)";
    QTest::newRow("NDWI MSI") << IndexKind::Ndwi << Sensor::Sentinel2
                              << "NDWI = (B3 − B8) / (B3 + B8)";
    QTest::newRow("NBR ETM+") << IndexKind::Nbr << Sensor::EtmPlus << "NBR = (B4 − B7) / (B4 + B7)";
    QTest::newRow("NBR OLI") << IndexKind::Nbr << Sensor::Oli << "NBR = (B5 − B7) / (B5 + B7)";
    QTest::newRow("NBR MSI") << IndexKind::Nbr << Sensor::Sentinel2
                             << "NBR = (B8 − B12) / (B8 + B12)";
    QTest::newRow("unknown sensor") << IndexKind::Nbr << Sensor::Unknown << "NBR";
}

void TestBandIndices::bandsPerSensor()
{
    QFETCH(IndexKind, kind);
    QFETCH(Sensor, sensor);
    QFETCH(QString, formula);
    QCOMPARE(spectralIndex(kind).kind, kind);
    QCOMPARE(spectralIndex(kind).formula(sensor), formula);
}

// Each picture pixel takes the grid pixel nearest its centre, both ways.
void TestBandIndices::pictureAtAnotherSize()
{
    const IndexInput input{IndexKind::Ndvi,
                           {uint16Band(2, 1, {90, 0}), kReflectance},
                           {uint16Band(2, 1, {10, 0}), kReflectance}};
    const QImage larger = indexPicture(input, {4, 2});
    QCOMPARE(larger.format(), QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y) {
        QCOMPARE(larger.pixel(0, y), 0xff1a9850u); // 0.8
        QCOMPARE(larger.pixel(1, y), 0xff1a9850u);
        QCOMPARE(larger.pixel(2, y), kNoDataColour);
        QCOMPARE(larger.pixel(3, y), kNoDataColour);
    }
    const QImage smaller = indexPicture(input, {1, 1}); // the centre falls in the second pixel
    QCOMPARE(smaller.pixel(0, 0), kNoDataColour);
    QVERIFY(indexPicture(input, {}).isNull());
}

void TestBandIndices::fileValuesOnTheScenesRange_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QList<double> spread; // −0.5 to 0.5 by hundredths
    for (int i = 0; i <= 100; ++i)
        spread << -0.5 + i / 100.0;
    // 101 values: the 2nd percentile is the third lowest, the 98th the third highest.
    QTest::newRow("spread") << spread << -0.48 << 0.48;
    // Two stray pixels at the ends move the range by one rank, not to −1 and 1.
    QTest::newRow("stray pixels") << (QList<double>{-1.0} + spread + QList<double>{1.0}) << -0.49
                                  << 0.49;
    QTest::newRow("no data beside")
        << (QList<double>{qQNaN()} + spread + QList<double>{qQNaN()}) << -0.48 << 0.48;
    QTest::newRow("one value") << QList<double>{0.3, 0.3, 0.3} << 0.3 << 0.3;
    QTest::newRow("no value") << QList<double>{qQNaN(), qQNaN()} << -1.0 << 1.0;
}

// Where the values are the file's the picture spans the sequential ramp over the scene's own
// range: at or below its low end the first colour, at or above its high end the last, the
// middle's colour half-way, and a scene of one value in the middle colour.
void TestBandIndices::fileValuesOnTheScenesRange()
{
    QFETCH(QList<double>, values);
    QFETCH(double, low);
    QFETCH(double, high);
    const IndexInput input = fileValuesOf(values);
    QVERIFY(!input.usesReflectance());
    const IndexColouring colouring = indexColouring(input);
    QVERIFY(colouring.range);
    QVERIFY2(std::abs(colouring.range->low - low) < 0.0002 &&
                 std::abs(colouring.range->high - high) < 0.0002,
             qPrintable(
                 QStringLiteral("%1 to %2").arg(colouring.range->low).arg(colouring.range->high)));
    const std::array<QRgb, 5> ramp = sceneRamp();
    const QImage picture = indexPicture(input, colouring, {int(values.size()), 1});
    QCOMPARE(picture, indexPicture(input, {int(values.size()), 1}));
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double v = values[i];
        const QRgb colour = picture.pixel(int(i), 0);
        QCOMPARE(colour, colouring.colour(input.valueAt({int(i), 0})));
        if (std::isnan(v))
            QCOMPARE(colour, kNoDataColour);
        else if (low == high)
            QCOMPARE(colour, ramp[2]);
        else if (v <= low + 0.0001)
            QCOMPARE(colour, ramp.front());
        else if (v >= high - 0.0001)
            QCOMPARE(colour, ramp.back());
        else if (std::abs(v - (low + high) / 2) < 0.0001)
            QCOMPARE(colour, ramp[2]);
        else
            QVERIFY(colour != ramp.front() && colour != ramp.back() && colour != kNoDataColour);
    }
}

QTEST_GUILESS_MAIN(TestBandIndices)
#include "tst_bandindices.moc"
