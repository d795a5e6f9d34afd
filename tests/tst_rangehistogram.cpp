// The histogram with two handles: what the keys and the mouse do to its
// range, that the ends never cross nor leave the span, that Tab goes through
// both handles before it leaves, and what a screen reader hears.
#include "controls/RangeHistogram.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace
{

// A histogram over 0 … 1 with the range 0.2 … 0.8, then a line edit to
// leave to.
struct Fixture {
    QWidget window;
    RangeHistogram *histogram = new RangeHistogram;
    QLineEdit *after = new QLineEdit;

    Fixture()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(histogram);
        layout->addWidget(after);
        histogram->setCounts({1, 4, 9, 16, 9, 4, 1, 0, 0, 2}, 0, 1);
        histogram->setRange(0.2, 0.8);
        histogram->setBandName(QStringLiteral("Banda 4"));
        histogram->setDecimals(2);
        window.resize(400, 200);
        window.show();
        window.activateWindow();
    }
};

} // namespace

class TestRangeHistogram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    // Each key's move of the selected end, from 0.2 … 0.8 with the low end
    // selected; "Tab" selects the high end first.
    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");

        QTest::newRow("right") << QList<int>{Qt::Key_Right} << 0.21 << 0.8;
        QTest::newRow("up") << QList<int>{Qt::Key_Up} << 0.21 << 0.8;
        QTest::newRow("left") << QList<int>{Qt::Key_Left} << 0.19 << 0.8;
        QTest::newRow("page up") << QList<int>{Qt::Key_PageUp} << 0.3 << 0.8;
        QTest::newRow("page down twice")
            << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown} << 0.0 << 0.8;
        QTest::newRow("home") << QList<int>{Qt::Key_Home} << 0.0 << 0.8;
        QTest::newRow("low stops at high") << QList<int>{Qt::Key_End} << 0.8 << 0.8;
        QTest::newRow("tab, then left") << QList<int>{Qt::Key_Tab, Qt::Key_Left} << 0.2 << 0.79;
        QTest::newRow("tab, then end") << QList<int>{Qt::Key_Tab, Qt::Key_End} << 0.2 << 1.0;
        QTest::newRow("high stops at low") << QList<int>{Qt::Key_Tab, Qt::Key_Home} << 0.2 << 0.2;
        QTest::newRow("space switches") << QList<int>{Qt::Key_Space, Qt::Key_PageUp} << 0.2 << 0.9;
        QTest::newRow("tab and back")
            << QList<int>{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Right} << 0.21 << 0.8;
    }
    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(double, low);
        QFETCH(double, high);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.histogram->setFocus(Qt::TabFocusReason);
        QSignalSpy moved(f.histogram, &RangeHistogram::rangeMoved);
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(f.histogram->hasFocus());
        QVERIFY2(qAbs(f.histogram->low() - low) < 1e-9,
                 qPrintable(QString::number(f.histogram->low())));
        QVERIFY2(qAbs(f.histogram->high() - high) < 1e-9,
                 qPrintable(QString::number(f.histogram->high())));
        QVERIFY(!moved.isEmpty());
        QCOMPARE(moved.last().at(0).toDouble(), f.histogram->low());
        QCOMPARE(moved.last().at(1).toDouble(), f.histogram->high());
    }

    // Tab from the high end leaves the control; Shift+Tab back lands on it.
    void tabLeavesAfterTheHighEnd()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.histogram->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.histogram->selectedHandle(), RangeHistogram::Low);
        QTest::keyClick(f.histogram, Qt::Key_Tab);
        QCOMPARE(f.histogram->selectedHandle(), RangeHistogram::High);
        QTest::keyClick(f.histogram, Qt::Key_Tab);
        QVERIFY(f.after->hasFocus());
        QTest::keyClick(f.after, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(f.histogram->hasFocus());
        QCOMPARE(f.histogram->selectedHandle(), RangeHistogram::High);
    }

    // Setting the range tells nothing, and keeps it in the span and in order.
    void setRangeIsQuietAndKeptInTheSpan()
    {
        Fixture f;
        QSignalSpy moved(f.histogram, &RangeHistogram::rangeMoved);
        f.histogram->setRange(0.9, -3);
        QCOMPARE(f.histogram->low(), 0.0);
        QCOMPARE(f.histogram->high(), 0.9);
        QVERIFY(moved.isEmpty());
    }

    // A handle dragged follows the pointer; a press away from both moves the
    // nearer one there.
    void mouse()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        RangeHistogram *h = f.histogram;
        const int y = h->height() / 2;
        QSignalSpy moved(h, &RangeHistogram::rangeMoved);
        QTest::mousePress(h, Qt::LeftButton, {}, QPoint(h->xOf(0.8), y));
        QTest::mouseMove(h, QPoint(h->xOf(0.6), y));
        QTest::mouseRelease(h, Qt::LeftButton, {}, QPoint(h->xOf(0.6), y));
        QCOMPARE(h->selectedHandle(), RangeHistogram::High);
        QCOMPARE(h->high(), h->valueAt(h->xOf(0.6)));
        QCOMPARE(h->low(), 0.2);
        QVERIFY(!moved.isEmpty());

        QTest::mouseClick(h, Qt::LeftButton, {}, QPoint(h->xOf(0.1), y));
        QCOMPARE(h->selectedHandle(), RangeHistogram::Low);
        QCOMPARE(h->low(), h->valueAt(h->xOf(0.1)));
        // Dragged past the other end, it stops there.
        QTest::mousePress(h, Qt::LeftButton, {}, QPoint(h->xOf(h->low()), y));
        QTest::mouseMove(h, QPoint(h->xOf(0.95), y));
        QTest::mouseRelease(h, Qt::LeftButton, {}, QPoint(h->xOf(0.95), y));
        QCOMPARE(h->low(), h->high());
    }

    // Named by its range in the locale's decimals, its value the selected
    // end, which a screen reader may set too.
    void accessibility()
    {
        Fixture f;
        f.histogram->setRange(0.02, 0.31);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(f.histogram);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Slider);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Banda 4: de 0,02 a 0,31"));
        QAccessibleValueInterface *value = face->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toDouble(), 0.02);
        QCOMPARE(value->minimumValue().toDouble(), 0.0);
        QCOMPARE(value->maximumValue().toDouble(), 1.0);
        f.histogram->selectHandle(RangeHistogram::High);
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("0,31"));
        QSignalSpy moved(f.histogram, &RangeHistogram::rangeMoved);
        value->setCurrentValue(0.5);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Banda 4: de 0,02 a 0,50"));
        // File values, without decimals.
        f.histogram->setCounts({1, 2}, 0, 4000);
        f.histogram->setRange(212, 3187);
        f.histogram->setDecimals(0);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Banda 4: de 212 a 3187"));
    }
};

QTEST_MAIN(TestRangeHistogram)
#include "tst_rangehistogram.moc"
