// The scene pictures compiled into the program: their JPEG form, their size, and that every
// composite really carries its three band pictures on the red, green and blue guns; and the
// bands' own values beside them, which stretched give the band pictures.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QSize>
#include <QTest>

namespace
{

constexpr int kWidth = 261;
constexpr int kHeight = 263;

// Measured on the pictures as generated (quality 90, 2x2 chroma subsampling): the grey pictures
// decode with all three channels equal; a composite channel differs from its band picture by
// at most 14.6 on average and 125 at one pixel (colour edges lose detail to the subsampled
// chroma), while two different band pictures differ by 43.9 or more on average.
constexpr int kGreyTolerance = 2;
constexpr double kMeanTolerance = 18.0;
constexpr int kMaxTolerance = 150;
// Measured likewise: a band's values, stretched as the generator does, differ from its picture
// by 2.5 to 2.9 on average (the JPEG's loss); from another band's picture by 11.3 (bands 1 and
// 2) or more; unstretched, from their own picture by 44 or more.
constexpr double kValuesMeanTolerance = 6.0;

// A stretched band reaches both ends of the display range (2% of its pixels are clipped at
// each end by the generator); the raw bands stay well inside it.
constexpr int kDarkLevel = 8;
constexpr int kBrightLevel = 247;
constexpr double kMinEndFraction = 0.01;

const QStringList kAllPictures{"band1.jpg",        "band2.jpg",        "band3.jpg",
                               "band4.jpg",        "band5.jpg",        "band7.jpg",
                               "composite345.jpg", "composite354.jpg", "composite435.jpg",
                               "composite453.jpg", "composite534.jpg", "composite543.jpg"};

// The ETM+ bands of the scene, in the file's order.
const QList<int> kSceneBands{1, 2, 3, 4, 5, 7};

// The generator's display stretch: nearest-rank percentiles 2 and 98, linear in between,
// rounded half up.
constexpr int kLowPercent = 2;
constexpr int kHighPercent = 98;

QByteArray resourceBytes(const QString &name)
{
    QFile file(":/scene/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage decoded(const QString &name)
{
    return QImage::fromData(resourceBytes(name), "JPEG").convertToFormat(QImage::Format_RGB32);
}

const QRgb *row(const QImage &image, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y));
}

int greyLevel(QRgb p)
{
    return (qRed(p) + qGreen(p) + qBlue(p) + 1) / 3;
}

int channel(QRgb p, int index)
{
    return index == 0 ? qRed(p) : index == 1 ? qGreen(p) : qBlue(p);
}

struct Difference {
    double mean = 0;
    int max = 0;
};

// Compares one channel of a colour picture with the grey level of a band picture.
Difference difference(const QImage &colour, int index, const QImage &band)
{
    Difference d;
    qint64 sum = 0;
    for (int y = 0; y < colour.height(); ++y) {
        const QRgb *c = row(colour, y);
        const QRgb *b = row(band, y);
        for (int x = 0; x < colour.width(); ++x) {
            const int delta = qAbs(channel(c[x], index) - greyLevel(b[x]));
            sum += delta;
            d.max = qMax(d.max, delta);
        }
    }
    d.mean = double(sum) / (qint64(colour.width()) * colour.height());
    return d;
}

struct JpegHeader {
    int jfifMajor = -1;
    int jfifMinor = -1;
    QList<int> frameMarkers; // every SOFn marker before the first scan
    int precision = 0;
    int width = 0;
    int height = 0;
    QList<int> sampling; // horizontal << 4 | vertical, per component in frame order
};

bool isFrameMarker(int marker)
{
    // SOF0..SOF15, except DHT, JPG and DAC which share that range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first scan. Returns what is malformed, or an empty string.
QString parseHeader(const QByteArray &data, JpegHeader &header)
{
    const auto byte = [&](qsizetype i) { return int(uchar(data.at(i))); };
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return "no SOI marker";
    qsizetype pos = 2;
    bool firstSegment = true;
    for (;;) {
        if (pos >= data.size() || byte(pos) != 0xFF)
            return QString("no marker at byte %1").arg(pos);
        while (pos < data.size() && byte(pos) == 0xFF)
            ++pos; // fill bytes
        if (pos + 3 > data.size())
            return "truncated before the first scan";
        const int marker = byte(pos);
        if (marker == 0xDA)
            return {};
        const int length = byte(pos + 1) << 8 | byte(pos + 2);
        if (length < 2 || pos + 1 + length > data.size())
            return QString("bad length %1 of marker %2").arg(length).arg(marker, 2, 16);
        const QByteArray segment = data.mid(pos + 3, length - 2);
        const auto at = [&](int i) { return int(uchar(segment.at(i))); };

        if (firstSegment && marker == 0xE0 && segment.size() >= 7 &&
            segment.startsWith(QByteArray("JFIF\0", 5))) {
            header.jfifMajor = at(5);
            header.jfifMinor = at(6);
        }
        if (isFrameMarker(marker)) {
            header.frameMarkers.append(marker);
            if (segment.size() < 6 || segment.size() < 6 + 3 * at(5))
                return "short frame header";
            header.precision = at(0);
            header.height = at(1) << 8 | at(2);
            header.width = at(3) << 8 | at(4);
            header.sampling.clear();
            for (int i = 0; i < at(5); ++i)
                header.sampling.append(at(6 + 3 * i + 1));
        }
        firstSegment = false;
        pos += 1 + length;
    }
}

void addBandRows()
{
    QTest::addColumn<QString>("name");
    for (int band : kSceneBands)
        QTest::newRow(qPrintable(QString("band %1").arg(band))) << QString("band%1.jpg").arg(band);
}

void addValuesRows()
{
    QTest::addColumn<int>("band");
    for (int band : kSceneBands)
        QTest::newRow(qPrintable(QString("band %1").arg(band))) << band;
}

QImage values(int band)
{
    return QImage::fromData(resourceBytes(QString("values/band%1.png").arg(band)), "PNG");
}

int percentile(const QList<qint64> &histogram, qint64 count, int percent)
{
    const qint64 rank = qMax<qint64>(1, (count * percent + 99) / 100);
    qint64 below = 0;
    for (int value = 0; value < 256; ++value) {
        below += histogram[value];
        if (below >= rank)
            return value;
    }
    return 255;
}

// Grey values as an RGB32 picture, so difference() can compare them with a band picture.
QImage stretchedPicture(const QImage &grey)
{
    QList<qint64> histogram(256, 0);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            ++histogram[grey.constScanLine(y)[x]];
    const qint64 count = qint64(grey.width()) * grey.height();
    const int low = percentile(histogram, count, kLowPercent);
    const int high = percentile(histogram, count, kHighPercent);
    const int range = qMax(1, high - low);
    QImage out(grey.size(), QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int v = qBound(low, int(grey.constScanLine(y)[x]), high) - low;
            const int level = (510 * v + range) / (2 * range);
            line[x] = qRgb(level, level, level);
        }
    }
    return out;
}

void addAllRows()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : kAllPictures)
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void header_data() { addAllRows(); }
    void header();
    void headerCheckSeesWrongForms_data();
    void headerCheckSeesWrongForms();
    void decodesAtSceneSize_data() { addAllRows(); }
    void decodesAtSceneSize();
    void bandIsGrey_data() { addBandRows(); }
    void bandIsGrey();
    void bandIsStretched_data() { addBandRows(); }
    void bandIsStretched();
    void bandsDiffer();
    void compositeCarriesItsBands_data();
    void compositeCarriesItsBands();
    void valuesAreGreyAtSceneSize_data() { addValuesRows(); }
    void valuesAreGreyAtSceneSize();
    void valuesStretchToTheirBandPicture_data() { addValuesRows(); }
    void valuesStretchToTheirBandPicture();
};

// Baseline JFIF 1.01, 8 bits, three components with 2x2 luma and 1x1 chroma sampling: the
// plainest JPEG, which every decoder reads alike.
void TestPictures::header()
{
    QFETCH(QString, name);
    const QByteArray bytes = resourceBytes(name);
    QVERIFY2(!bytes.isEmpty(), qPrintable(":/scene/" + name + " is missing or empty"));

    JpegHeader h;
    QCOMPARE(parseHeader(bytes, h), QString());
    QCOMPARE(h.jfifMajor, 1);
    QCOMPARE(h.jfifMinor, 1);
    QCOMPARE(h.frameMarkers, QList<int>{0xC0});
    QCOMPARE(h.precision, 8);
    QCOMPARE(h.width, kWidth);
    QCOMPARE(h.height, kHeight);
    QCOMPARE(h.sampling, (QList<int>{0x22, 0x11, 0x11}));
}

// Qt writes a Grayscale8 image as a one-component JPEG and can write progressive scans; the
// header check has to tell those apart from the wanted form.
void TestPictures::headerCheckSeesWrongForms_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<int>("frameMarker");
    QTest::addColumn<QList<int>>("sampling");

    QTest::newRow("colour, baseline")
        << QImage::Format_RGB32 << false << 0xC0 << QList<int>{0x22, 0x11, 0x11};
    QTest::newRow("grey image") << QImage::Format_Grayscale8 << false << 0xC0 << QList<int>{0x11};
    QTest::newRow("progressive") << QImage::Format_RGB32 << true << 0xC2
                                 << QList<int>{0x22, 0x11, 0x11};
}

void TestPictures::headerCheckSeesWrongForms()
{
    QFETCH(QImage::Format, format);
    QFETCH(bool, progressive);
    QFETCH(int, frameMarker);
    QFETCH(QList<int>, sampling);

    QImage image(32, 16, format);
    image.fill(Qt::gray);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    QVERIFY2(writer.write(image), qPrintable(writer.errorString()));

    JpegHeader h;
    QCOMPARE(parseHeader(buffer.data(), h), QString());
    QCOMPARE(h.frameMarkers, QList<int>{frameMarker});
    QCOMPARE(h.sampling, sampling);
    QCOMPARE(h.width, 32);
    QCOMPARE(h.height, 16);
}

void TestPictures::decodesAtSceneSize()
{
    QFETCH(QString, name);
    const QImage image = QImage::fromData(resourceBytes(name), "JPEG");
    QVERIFY2(!image.isNull(), qPrintable(name + " does not decode"));
    QCOMPARE(image.size(), QSize(kWidth, kHeight));
}

void TestPictures::bandIsGrey()
{
    QFETCH(QString, name);
    const QImage image = decoded(name);
    QVERIFY(!image.isNull());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = row(image, y);
        for (int x = 0; x < image.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            const int spread = qMax(r, qMax(g, b)) - qMin(r, qMin(g, b));
            if (spread > kGreyTolerance)
                QFAIL(qPrintable(
                    QString::asprintf("pixel (%d, %d) is %d, %d, %d, not grey", x, y, r, g, b)));
        }
    }
}

void TestPictures::bandIsStretched()
{
    QFETCH(QString, name);
    const QImage image = decoded(name);
    QVERIFY(!image.isNull());
    qint64 dark = 0, bright = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = row(image, y);
        for (int x = 0; x < image.width(); ++x) {
            const int level = greyLevel(line[x]);
            dark += level <= kDarkLevel;
            bright += level >= kBrightLevel;
        }
    }
    const double pixels = double(image.width()) * image.height();
    QVERIFY2(dark / pixels >= kMinEndFraction,
             qPrintable(QString("only %1 pixels at or below %2").arg(dark).arg(kDarkLevel)));
    QVERIFY2(bright / pixels >= kMinEndFraction,
             qPrintable(QString("only %1 pixels at or above %2").arg(bright).arg(kBrightLevel)));
}

// If two bands were nearly the same picture, the composite check below could not tell which
// band sits on which gun: a channel within kMeanTolerance of one band is then more than
// kMeanTolerance away from every band that differs from it by more than twice that.
void TestPictures::bandsDiffer()
{
    const QList<int> bands{3, 4, 5};
    for (int i = 0; i < bands.size(); ++i) {
        for (int j = i + 1; j < bands.size(); ++j) {
            const QImage a = decoded(QString("band%1.jpg").arg(bands[i]));
            const QImage b = decoded(QString("band%1.jpg").arg(bands[j]));
            QVERIFY(!a.isNull() && !b.isNull());
            // Channel 1 of a grey picture is its grey level, within kGreyTolerance.
            const Difference d = difference(a, 1, b);
            QVERIFY2(d.mean > 2 * kMeanTolerance,
                     qPrintable(QString("bands %1 and %2 differ by only %3 on average")
                                    .arg(bands[i])
                                    .arg(bands[j])
                                    .arg(d.mean)));
        }
    }
}

void TestPictures::compositeCarriesItsBands_data()
{
    QTest::addColumn<QString>("code"); // band on red, green, blue
    for (const char *code : {"345", "354", "435", "453", "534", "543"})
        QTest::newRow(code) << QString(code);
}

void TestPictures::compositeCarriesItsBands()
{
    QFETCH(QString, code);
    const QImage composite = decoded("composite" + code + ".jpg");
    QVERIFY(!composite.isNull());
    const char *const guns[] = {"red", "green", "blue"};
    for (int gun = 0; gun < 3; ++gun) {
        const QImage band = decoded(QString("band%1.jpg").arg(code[gun]));
        QVERIFY(!band.isNull());
        QCOMPARE(band.size(), composite.size());
        const Difference d = difference(composite, gun, band);
        const QString where = QString("%1 gun vs band %2: mean %3, max %4")
                                  .arg(guns[gun])
                                  .arg(code[gun])
                                  .arg(d.mean, 0, 'f', 2)
                                  .arg(d.max);
        QVERIFY2(d.mean <= kMeanTolerance, qPrintable(where));
        QVERIFY2(d.max <= kMaxTolerance, qPrintable(where));
    }
}

// One byte a pixel, which Qt reads as 8-bit grey: the file's own values, for the probe.
void TestPictures::valuesAreGreyAtSceneSize()
{
    QFETCH(int, band);
    const QString name = QString("values/band%1.png").arg(band);
    QVERIFY2(!resourceBytes(name).isEmpty(), qPrintable(":/scene/" + name + " is missing"));
    const QImage image = values(band);
    QVERIFY2(!image.isNull(), qPrintable(name + " does not decode as PNG"));
    QCOMPARE(image.format(), QImage::Format_Grayscale8);
    QCOMPARE(image.size(), QSize(kWidth, kHeight));
}

// Stretched by the generator's rule, a band's values give its picture (up to the JPEG's
// loss), so they are that band's values and of the same window; unstretched, they do not,
// so they are the file's own values and not the display's.
void TestPictures::valuesStretchToTheirBandPicture()
{
    QFETCH(int, band);
    const QImage grey = values(band);
    const QImage picture = decoded(QString("band%1.jpg").arg(band));
    QVERIFY(!grey.isNull() && !picture.isNull());

    const QImage stretched = stretchedPicture(grey);
    const Difference own = difference(stretched, 1, picture);
    QVERIFY2(
        own.mean <= kValuesMeanTolerance,
        qPrintable(
            QString("stretched, they differ from their picture by %1 on average").arg(own.mean)));
    // Else the check above could not tell one band's values from another's.
    for (int other : kSceneBands) {
        if (other == band)
            continue;
        const Difference d = difference(stretched, 1, decoded(QString("band%1.jpg").arg(other)));
        QVERIFY2(d.mean > kValuesMeanTolerance,
                 qPrintable(QString("stretched, they are within %1 of band %2's picture")
                                .arg(d.mean)
                                .arg(other)));
    }

    QImage raw(grey.size(), QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(raw.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int v = grey.constScanLine(y)[x];
            line[x] = qRgb(v, v, v);
        }
    }
    const Difference unstretched = difference(raw, 1, picture);
    QVERIFY2(unstretched.mean > kValuesMeanTolerance,
             qPrintable(QString("unstretched, they are within %1 of their picture: stretched "
                                "values, not the file's")
                            .arg(unstretched.mean)));
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
