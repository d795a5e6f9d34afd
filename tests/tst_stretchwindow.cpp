// "Brillo y contraste" on the built-in scene: opened from the area's menu,
// one histogram per gun of the composite shown, and the pictures, the
// probe's levels and the saved picture's fields following its handles,
// presets and "Restablecer".
#include "compositionsupport.h"

#include "areas/composition/CompositionArea.h"
#include "areas/composition/CompositionExport.h"
#include "areas/composition/StretchWindow.h"
#include "controls/PictureGeometry.h"
#include "controls/RangeHistogram.h"
#include "scene/Scene.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace composing;

namespace
{

// The window, opened with the menu's entry.
StretchWindow *openFromTheMenu(WindowFixture &f)
{
    QMenu *menu = areaMenu(f);
    QAction *entry = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == QStringLiteral("Brillo y contraste…"))
            entry = action;
    if (!entry)
        qFatal("no entry \"Brillo y contraste…\" in the area's menu");
    closeMenus();
    entry->trigger();
    auto *window = f.window.findChild<StretchWindow *>();
    if (!window || !window->isVisible())
        qFatal("the window did not open");
    return window;
}

QString field(const CompositionExport &exporter, const QString &key)
{
    for (const auto &[name, value] : exporter.fields())
        if (name == key)
            return value;
    return {};
}

// The level the composite's red gun is drawn at, against the band's values
// through the mapping in force, over a grid of pixels.
void checkRedFollows(const QImage &composite, const LevelMap &map, const SceneBand &band)
{
    QVERIFY(!composite.isNull());
    for (int y = 0; y < composite.height(); y += 37)
        for (int x = 0; x < composite.width(); x += 41)
            QCOMPARE(qRed(composite.pixel(x, y)), int(map.level(band.valueAt(x, y))));
}

} // namespace

class TestStretchWindow : public QObject
{
    Q_OBJECT

private slots:
    // Not modal; one histogram per gun, named by its band; a preset redraws
    // the composite through the new mapping and "Restablecer" brings back
    // the prepared pictures; the saved picture's fields say which.
    void presetsAndReset()
    {
        WindowFixture f;
        PictureBox *composite = showComposite(f, 543);
        StretchWindow *window = openFromTheMenu(f);
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("Brillo y contraste"));
        const auto histograms = window->histograms();
        QCOMPARE(histograms.size(), std::size_t(3));
        // 543: band 5 on red, 4 on green, 3 on blue.
        QVERIFY(histograms[0]->rangeText().startsWith(QStringLiteral("Banda 5: de ")));
        QVERIFY(histograms[1]->rangeText().startsWith(QStringLiteral("Banda 4: de ")));
        QVERIFY(histograms[2]->rangeText().startsWith(QStringLiteral("Banda 3: de ")));
        QStringList presets;
        for (int i = 0; i < window->presetChoice()->count(); ++i)
            presets << window->presetChoice()->itemText(i);
        QCOMPARE(presets, (QStringList{"Automático", "2 % – 98 %", "mínimo – máximo",
                                       "media ± 2 desviaciones", "ecualización"}));

        const CompositionArea &area = f.window.composition();
        const Scene &scene = *area.scene();
        const std::size_t red = std::size_t(area.boxes().held(2));
        QVERIFY(!composite->source().isEmpty()); // the prepared picture
        QVERIFY(field(area.exporter(), "Stretch").contains("(automatic)"));

        window->applyPreset(int(StretchPreset::MinimumMaximum));
        QVERIFY(composite->source().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return composite->isDecoded(); }));
        const auto histogram = area.scenes().stretches().histogram(scene, red);
        QCOMPARE(histograms[0]->low(), histogram->minimum());
        QCOMPARE(histograms[0]->high(), histogram->maximum());
        checkRedFollows(composite->picture(), area.scenes().stretches().levelMap(scene, red),
                        scene.bands[red]);
        QCOMPARE(field(area.exporter(), "Stretch").count("(automatic)"), 0);

        QPushButton *reset = nullptr;
        for (QPushButton *button : window->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("&Restablecer"))
                reset = button;
        QVERIFY(reset);
        QTest::mouseClick(reset, Qt::LeftButton);
        QVERIFY(!composite->source().isEmpty());
        QVERIFY(!area.scenes().stretches().anyChosen());
        QCOMPARE(field(area.exporter(), "Stretch").count("(automatic)"), 3);
        QCOMPARE(window->presetChoice()->currentIndex(), int(StretchPreset::Automatic));
    }

    // A handle moved from the keyboard redraws the band's box and the
    // composite, and the probe's line says the value and the level drawn.
    void handleMovesThePicturesAndTheProbe()
    {
        WindowFixture f;
        PictureBox *composite = showComposite(f, 543);
        StretchWindow *window = openFromTheMenu(f);
        RangeHistogram *redHistogram = window->histograms()[0];
        redHistogram->setFocus(Qt::TabFocusReason);
        const double lowBefore = redHistogram->low();
        QTest::keyClick(redHistogram, Qt::Key_PageUp);
        QVERIFY(redHistogram->low() > lowBefore);

        const CompositionArea &area = f.window.composition();
        const Scene &scene = *area.scene();
        const std::size_t red = std::size_t(area.boxes().held(2));
        const LevelMap map = area.scenes().stretches().levelMap(scene, red);
        QCOMPARE(map.stretch().range.low, redHistogram->low());
        QVERIFY(QTest::qWaitFor([&] { return composite->isDecoded(); }));
        checkRedFollows(composite->picture(), map, scene.bands[red]);
        // The band's own box: band 5 is in box 2.
        auto *box = f.get<PictureBox>("Image5");
        QVERIFY(box->source().isEmpty());
        checkRedFollows(box->picture().convertToFormat(QImage::Format_RGB32), map,
                        scene.bands[red]);

        // The probe over the composite: the red line's value and level.
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        const QPoint boxPoint = composite->rect().center();
        pointAt(composite, boxPoint);
        const QPoint pixel =
            picturePixelAt(boxPoint, composite->size(), composite->devicePixelRatioF(),
                           composite->picture().size());
        const std::optional<double> value = scene.bands[red].valueAt(pixel.x(), pixel.y());
        QVERIFY(value);
        QVERIFY(QTest::qWaitFor([&] { return !tipText(f.window).isEmpty(); }));
        const QString redLine = tipText(f.window).split('\n').filter("Rojo:").value(0);
        QVERIFY2(redLine.endsWith(
                     QStringLiteral("= %1 → %2").arg(int(*value)).arg(int(map.level(value)))),
                 qPrintable(redLine));
    }

    // Linked, a handle moves the other two bands' ends to the same places
    // across their own values.
    void linkedGunsMoveTogether()
    {
        WindowFixture f;
        showComposite(f, 543);
        StretchWindow *window = openFromTheMenu(f);
        window->linkChoice()->setChecked(true);
        const auto histograms = window->histograms();
        const double greenHigh = histograms[1]->high(), blueHigh = histograms[2]->high();
        histograms[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(histograms[0], Qt::Key_Tab); // the high end
        QTest::keyClick(histograms[0], Qt::Key_PageDown);
        QVERIFY(histograms[1]->high() < greenHigh);
        QVERIFY(histograms[2]->high() < blueHigh);
        const CompositionArea &area = f.window.composition();
        const Scene &scene = *area.scene();
        for (int gun = 1; gun < 3; ++gun) {
            const std::size_t band = std::size_t(area.boxes().held(2 - gun));
            QVERIFY(area.scenes().stretches().isChosen(band));
            QCOMPARE(area.scenes().stretches().stretchOf(scene, band).range.high,
                     histograms[std::size_t(gun)]->high());
        }
        // Unlinked, only the band moved.
        window->linkChoice()->setChecked(false);
        const double greenNow = histograms[1]->high();
        QTest::keyClick(histograms[0], Qt::Key_PageDown);
        QCOMPARE(histograms[1]->high(), greenNow);
    }

    // Without a composite, the boxes' three bands; a composite shown after
    // takes the window to its guns.
    void followsWhatIsShown()
    {
        WindowFixture f;
        f.click("Opt_Bot_3");
        StretchWindow *window = openFromTheMenu(f);
        QVERIFY(window->histograms()[0]->rangeText().startsWith("Banda 3: de "));
        showComposite(f, 453);
        QVERIFY(window->histograms()[0]->rangeText().startsWith("Banda 4: de "));
        QVERIFY(window->histograms()[2]->rangeText().startsWith("Banda 3: de "));
    }
};

QTEST_MAIN(TestStretchWindow)
#include "tst_stretchwindow.moc"
