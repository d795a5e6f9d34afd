// The window on a dense screen: run at the scale factor in QT_SCALE_FACTOR
// (the suite runs it at 1, 1.5 and 2). Controls keep their logical places,
// and the scene pictures are drawn from their full resolution, smoothly,
// into the screen's device pixels.
#include "testsupport.h"

#include "controls/PictureBox.h"

#include <QApplication>
#include <QPixmap>

namespace
{

// Mean absolute difference per channel between two images of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

class TestScale : public QObject
{
    Q_OBJECT

private slots:
    void logicalGeometryHolds();
    void picturesUseDevicePixels_data();
    void picturesUseDevicePixels();
};

void TestScale::logicalGeometryHolds()
{
    WindowFixture f;
    const qreal ratio = f.window.devicePixelRatioF();
    QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    QCOMPARE(f.window.size(), QSize(714, 596));
    QCOMPARE(f.get("Img543")->geometry(), QRect(144, 96, 249, 249));
    QCOMPARE(f.get("Image4")->geometry(), QRect(16, 160, 81, 81));
    const QPixmap shot = f.window.grab();
    QCOMPARE(shot.size(), (QSizeF(714, 596) * ratio).toSize());
}

void TestScale::picturesUseDevicePixels_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("composite") << "Img543";
    QTest::newRow("band") << "Image4";
}

void TestScale::picturesUseDevicePixels()
{
    QFETCH(QString, box);
    WindowFixture f;
    for (const char *name : {"Opt_Bot_3", "OptBaRoj_2", "OptBaVer_1", "OptBaAzu_0", "BotCompSim"})
        f.click(name);
    auto *picture = f.get<PictureBox>(box);
    QVERIFY(picture->isVisible());
    const qreal ratio = f.window.devicePixelRatioF();
    const QImage shot = f.window.grab().toImage();
    const QRect logical(picture->mapTo(&f.window, QPoint(0, 0)), picture->size());
    const QRect device(QPointF(logical.topLeft()).toPoint() * ratio,
                       (QSizeF(logical.size()) * ratio).toSize());
    const QImage drawn = shot.copy(device);

    const QImage &source = picture->picture();
    const QImage full =
        source.scaled(device.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // What a draw at logical resolution would give: scaled to the logical
    // size, then blown up blockwise to the device pixels.
    const QImage coarse =
        source.scaled(logical.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .scaled(device.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage blocky =
        source.scaled(device.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);

    const double toFull = meanDifference(drawn, full);
    QVERIFY2(toFull < 1.0, qPrintable(QString::number(toFull)));
    if (ratio > 1) {
        // Drawn from the full picture, not from a logical-size copy.
        const double toCoarse = meanDifference(drawn, coarse);
        QVERIFY2(toCoarse > 4 * toFull + 1.0,
                 qPrintable(QStringLiteral("%1 vs %2").arg(toCoarse).arg(toFull)));
    }
    // Smooth, not nearest-neighbour.
    const double toBlocky = meanDifference(drawn, blocky);
    QVERIFY2(toBlocky > 4 * toFull + 1.0,
             qPrintable(QStringLiteral("%1 vs %2").arg(toBlocky).arg(toFull)));
}

QTEST_MAIN(TestScale)
#include "tst_scale.moc"
