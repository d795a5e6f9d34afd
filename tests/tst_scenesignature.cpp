// The spectral signature beside the probe: the chart's points are the pixel's values in every
// band at the bands' wavelengths, on Olinda and on opened Landsat products; the reference curves
// only over surface reflectance; pins made by a single click and never by a double click; the
// pinned signatures copied as a table.

#include "ProductFixtures.h"
#include "SceneFixtures.h"
#include "compositionsupport.h"

#include "app/Language.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/LargeView.h"
#include "areas/composition/PixelProbe.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "areas/composition/SignatureProbe.h"
#include "controls/PassingNotice.h"
#include "controls/PictureGeometry.h"
#include "controls/SignatureChart.h"
#include "scene/BandIndices.h"
#include "scene/BandRecipes.h"
#include "scene/CoverReflectances.h"
#include "scene/OlindaScene.h"
#include "scene/Scene.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(Sensor)

using namespace composing;

namespace
{

// The built-in scene's values as its file holds them, by band number.
struct OlindaValues {
    std::shared_ptr<const Scene> scene = olindaScene();
    std::optional<int> valueAt(const QString &number, QPoint pixel) const
    {
        for (const SceneBand &band : scene->bands)
            if (band.number == number)
                if (const auto value = band.valueAt(pixel.x(), pixel.y()))
                    return int(*value);
        return std::nullopt;
    }
};

// Olinda's pixels read from its band files: the sea, dark in the near infrared (band 4), and
// the forest, brighter there than in any other band; each with its 7 x 7 neighbours alike.
const QPoint kSea(229, 187);
const QPoint kForest(116, 216);

SignatureProbe &signatures(WindowFixture &f)
{
    return f.window.composition().probe().signatures();
}

// The point of a picture's box where a scene pixel is drawn.
QPoint boxPointOfPixel(PictureBox *box, QPoint pixel)
{
    const QSize picture = box->picture().size();
    const QRect drawn = box->keepsProportions() ? fittedRect(box->size(), picture) : box->rect();
    return (drawn.topLeft() + boxPointOf(pixel, drawn.size(), picture)).toPoint();
}

// The chart beside the tip, once the pointer is on `pixel` of `picture`; and the scene pixel
// the probe read there, from the cross on another picture.
QPoint pointAtPixel(WindowFixture &f, PictureBox *picture, QPoint pixel)
{
    pointAt(picture, boxPointOfPixel(picture, pixel));
    PictureBox *other = f.get<PictureBox>(picture->objectName() == "Image3" ? "Image4" : "Image3");
    return other->mark().value_or(QPoint(-1, -1));
}

QAction *menuEntry(WindowFixture &f, const QString &text)
{
    QWidget *frame = f.get("Frm_Simul");
    QMenu *menu = f.window.sceneMenu().popUpMenu(frame->mapToGlobal(QPoint(200, 20)));
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Chooses an entry of the area's menu; false where it is missing or disabled.
bool choose(WindowFixture &f, const QString &text)
{
    QAction *action = menuEntry(f, text);
    const bool usable = action && action->isEnabled();
    if (usable)
        action->trigger();
    closeMenus();
    return usable;
}

// A click, then the wait until it has been told: a single click is told once the double-click
// interval has passed, which a busy machine can stretch. It is told when it pins or the notice
// says why not; a click that does neither is waited for three seconds more.
void clickAndWait(WindowFixture &f, PictureBox *picture, QPoint boxPoint)
{
    const std::size_t pinsBefore = signatures(f).pins().size();
    const auto told = [&] {
        const auto *notice = f.get("Frm_Simul")->findChild<PassingNotice *>();
        return signatures(f).pins().size() != pinsBefore || (notice && notice->isVisible());
    };
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, boxPoint);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    (void)QTest::qWaitFor(told, 3000); // the caller checks what it expects
}

// A Landsat product's band b holds 7000 + 1000 (b - 1) + 13 x + 7 y.
double fixtureValue(int band, QPoint pixel)
{
    return 7000 + 1000 * (band - 1) + 13 * pixel.x() + 7 * pixel.y();
}

} // namespace

class TestSceneSignature : public QObject
{
    Q_OBJECT

private slots:
    void olinda_data();
    void olinda();
    void landsatProduct_data();
    void landsatProduct();
    void pinning();
    void sixthPinIsRefusedAloud_data();
    void sixthPinIsRefusedAloud();
    void doubleClickPinsNothing();
    void withAnIndexShown();
    void copiedTable_data();
    void copiedTable();
    void copiedSurfaceReflectance();
    void pinNumbersApart_data();
    void pinNumbersApart();
    void bandLabelsApart_data();
    void bandLabelsApart();
    void valueAxis_data();
    void valueAxis();
};

void TestSceneSignature::olinda_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("sea");
    QTest::newRow("sea") << kSea << true;
    QTest::newRow("forest") << kForest << false;
}

// On Olinda: six points, at ETM+'s band centres, of the file's values at the pixel; the axis
// says so and no reference curve is drawn; the bands on the guns of the composite under the
// pointer are ringed in their colours; a screen reader hears every band's value.
void TestSceneSignature::olinda()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, sea);
    WindowFixture f;
    QVERIFY(!signatures(f).chart()); // nothing of it before the area is used
    PictureBox *composite = showComposite(f, 453);
    const QPoint probed = pointAtPixel(f, composite, pixel);
    QVERIFY(std::abs(probed.x() - pixel.x()) <= 1 && std::abs(probed.y() - pixel.y()) <= 1);

    SignatureChart *chart = signatures(f).chart();
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->axisTitle(), QStringLiteral("valor del archivo"));
    QVERIFY(chart->references().empty());
    const std::vector<SignatureChart::Point> &points = chart->live();
    QCOMPARE(points.size(), std::size_t(6));
    const OlindaValues values;
    const QStringList numbers{"1", "2", "3", "4", "5", "7"};
    QString spoken;
    for (int i = 0; i < 6; ++i) {
        const SignatureChart::Point &point = points[std::size_t(i)];
        QCOMPARE(point.label, numbers[i]);
        QCOMPARE(point.centre, findSensorBand(Sensor::EtmPlus, numbers[i])->centre);
        QCOMPARE(point.value, double(values.valueAt(numbers[i], probed).value()));
        spoken += QStringLiteral("banda %1 (%2 µm): %3")
                      .arg(numbers[i], QLocale().toString(point.centre, 'f', 3))
                      .arg(point.value);
        spoken += i < 5 ? "; " : ".";
    }
    const double nearInfrared = points[3].value;
    if (sea) {
        QVERIFY(nearInfrared < points[0].value);
    } else {
        for (int i : {0, 1, 2, 4, 5})
            QVERIFY(nearInfrared > points[std::size_t(i)].value);
    }
    // 4-5-3: band 4 on red, 5 on green, 3 on blue; the points of bands 3, 4 and 5 are 2, 3, 4.
    const std::vector<SignatureChart::Mark> &marks = chart->marks();
    QCOMPARE(marks.size(), std::size_t(3));
    QCOMPARE(marks[0].point, 3);
    QCOMPARE(marks[1].point, 4);
    QCOMPARE(marks[2].point, 2);
    QVERIFY(marks[0].colour.red() > 200 && marks[0].colour.green() < 50);
    QVERIFY(marks[1].colour.green() > 150 && marks[1].colour.red() < 50);
    QVERIFY(marks[2].colour.blue() > 200 && marks[2].colour.red() < 50);

    auto *tip = f.window.findChild<PointerTip *>();
    QVERIFY(tip->isVisible());
    QVERIFY(chart->geometry().left() > 0);
    QVERIFY(tip->rect().contains(chart->geometry()));
    QVERIFY2(tip->spokenText().startsWith(tip->text() + '\n'), qPrintable(tip->spokenText()));
    QVERIFY2(tip->spokenText().endsWith("Firma espectral, en valores del archivo: " + spoken),
             qPrintable(tip->spokenText()));
}

void TestSceneSignature::landsatProduct_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("layer"); // before the band number in the file names
    QTest::addColumn<bool>("surface");
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<Sensor>("sensor");
    const QStringList oli{"1", "2", "3", "4", "5", "6", "7"};
    QTest::newRow("Level-2 surface reflectance") << "LC08_L2SP_195025_20230601_20230607_02_T1"
                                                 << "SR_B" << true << oli << Sensor::Oli;
    QTest::newRow("Level-1 without its MTL: the file's values")
        << "LC08_L1TP_195025_20230601_20230607_02_T1"
        << "B" << false << oli << Sensor::Oli;
    // ETM+ has no table of its own: OLI's, by band equivalence, said to be approximate.
    QTest::newRow("Landsat 7 Level-2")
        << "LE07_L2SP_214065_20030601_20200904_02_T1"
        << "SR_B" << true << QStringList{"1", "2", "3", "4", "5", "7"} << Sensor::EtmPlus;
}

// An opened product: a point per band of the chart at OLI's centres, of the reflectance
// (value x 0.0000275 - 0.2) where the product says it, else of the file's value; the reference
// curves over surface reflectance only, at the table's values, and off from the menu; pins go
// with the scene.
void TestSceneSignature::landsatProduct()
{
    QFETCH(QString, product);
    QFETCH(QString, layer);
    QFETCH(bool, surface);
    QFETCH(QStringList, bands);
    QFETCH(Sensor, sensor);
    QTemporaryDir dir;
    QStringList paths;
    for (const QString &band : bands)
        paths << dir.filePath(QStringLiteral("%1_%2%3.TIF").arg(product, layer, band));
    fixtures::TiffLayout layout;
    layout.width = 30;
    layout.height = 20;
    layout.format = SAMPLEFORMAT_UINT;
    QVERIFY(fixtures::writeBands(paths, layout, [&bands](int x, int y, int file) {
        return fixtureValue(bands[file].toInt(), QPoint(x, y));
    }));

    WindowFixture f;
    f.click("Opt_Bot_3");
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    f.window.openPaths({dir.path()});
    QVERIFY(ended.wait(20000));
    QVERIFY(ended.first().at(0).toBool());
    QTRY_COMPARE(f.window.composition().scene()->bands.size(), std::size_t(bands.size()));

    auto *picture = f.get<PictureBox>("Image4");
    QTRY_VERIFY(picture->isDecoded());
    const QPoint probed = pointAtPixel(f, picture, QPoint(17, 9));
    QCOMPARE(probed, QPoint(17, 9));
    SignatureChart *chart = signatures(f).chart();
    QVERIFY(chart);
    QCOMPARE(chart->axisTitle(),
             surface ? QStringLiteral("reflectancia") : QStringLiteral("valor del archivo"));
    const std::vector<SignatureChart::Point> &points = chart->live();
    QCOMPARE(points.size(), std::size_t(bands.size()));
    for (int i = 0; i < int(bands.size()); ++i) {
        const SignatureChart::Point &point = points[std::size_t(i)];
        QCOMPARE(point.label, bands[i]);
        QCOMPARE(point.centre, findSensorBand(sensor, bands[i])->centre);
        const double value = fixtureValue(bands[i].toInt(), probed);
        const double expected = surface ? value * 0.0000275 - 0.2 : value;
        QVERIFY2(std::abs(point.value - expected) < 1e-9,
                 qPrintable(QStringLiteral("band %1: %2, expected %3")
                                .arg(bands[i])
                                .arg(point.value)
                                .arg(expected)));
    }

    const ReferenceSpectra table = referenceSpectra(sensor);
    QCOMPARE(chart->note().isEmpty(), sensor != Sensor::EtmPlus || !surface);
    if (!surface) {
        QVERIFY(chart->references().empty());
        QAction *references = menuEntry(f, "Mostrar las curvas de referencia");
        QVERIFY(references && !references->isEnabled());
        closeMenus();
    } else {
        QCOMPARE(table.covers.size(), std::size_t(10));
        // Ten curves at once cannot be told apart: drawn are the covers the shown composite's
        // key names, or where none is named the four every key names.
        const auto drawn = [chart] {
            QStringList names;
            for (const SignatureChart::Curve &curve : chart->references())
                names << curve.name;
            names.sort();
            return names;
        };
        const auto sorted = [](QStringList names) {
            names.sort();
            return names;
        };
        const QStringList byDefault = signatures(f).shownCovers();
        QVERIFY2(byDefault.size() >= 2 && byDefault.size() < 10, qPrintable(byDefault.join(", ")));
        QCOMPARE(drawn(), sorted(byDefault));
        for (const SignatureChart::Curve &curve : chart->references()) {
            const auto cover = std::find_if(table.covers.begin(), table.covers.end(),
                                            [&curve](const ReferenceSpectrum &spectrum) {
                                                return spectrum.name == curve.name;
                                            });
            QVERIFY(cover != table.covers.end());
            QCOMPARE(curve.points.size(), std::size_t(bands.size()));
            for (const SignatureChart::Point &point : curve.points)
                QCOMPARE(point.value, cover->at(point.label).value());
        }
        QVERIFY2(byDefault.contains("Vegetación sana") && byDefault.contains("Agua clara"),
                 qPrintable(byDefault.join(", ")));
        // Healthy vegetation in OLI band 5, from the source's table, and in ETM+'s band 4.
        QCOMPARE(table.covers[0].at(sensor == Sensor::Oli ? u"5" : u"4").value(), 0.491);

        QAction *references = menuEntry(f, "Mostrar las curvas de referencia");
        QVERIFY(references && references->isCheckable() && references->isChecked());
        closeMenus();
        QVERIFY(choose(f, "Mostrar las curvas de referencia"));
        QVERIFY(chart->references().empty());
        QVERIFY(!signatures(f).referencesShown());
        QVERIFY(choose(f, "Mostrar las curvas de referencia"));
        QCOMPARE(drawn(), sorted(byDefault));

        // Any other cover from the menu, and back to the key's.
        const auto chooseCover = [&f](const QString &text) {
            QAction *submenu = menuEntry(f, "Curvas de referencia");
            QAction *chosen = nullptr;
            if (submenu && submenu->menu() && submenu->isEnabled())
                for (QAction *entry : submenu->menu()->actions())
                    if (entry->text() == text)
                        chosen = entry;
            if (chosen)
                chosen->trigger();
            closeMenus();
            return chosen != nullptr;
        };
        QVERIFY(chooseCover("Nubes"));
        QCOMPARE(drawn(), sorted(byDefault + QStringList{"Nubes"}));
        QVERIFY(!signatures(f).followsKey());
        QVERIFY(chooseCover("Agua clara"));
        QVERIFY(!drawn().contains("Agua clara"));
        QVERIFY(chooseCover("Las que nombra la clave"));
        QCOMPARE(drawn(), sorted(byDefault));

        // A recipe's key names its own covers: the curves follow it.
        const BandRecipe *infrared = bandRecipeWithId("colorInfrared");
        QVERIFY(infrared && f.window.sceneMenu().chooseRecipe(*infrared));
        const QStringList named = coversNamedByKey(QString::fromUtf8(infrared->keySource));
        QVERIFY2(named.contains("Vegetación sana"), qPrintable(named.join(", ")));
        QCOMPARE(drawn(), sorted(named));
    }

    // A pin stays while the scene is the same, and goes with it.
    QVERIFY(signatures(f).pin(QPoint(3, 4)));
    QCOMPARE(f.get<PictureBox>("Image3")->numberedMarks().size(), std::size_t(1));
    f.window.sceneMenu().returnToOlinda();
    QVERIFY(signatures(f).pins().empty());
    QVERIFY(f.get<PictureBox>("Image3")->numberedMarks().empty());
    QVERIFY(chart->pinned().empty());
}

// Single clicks on band and composite pictures pin up to five pixels, each with its number and
// colour on every picture and its curve on the chart; a sixth is refused and the five stay as
// they were; the menu clears them.
void TestSceneSignature::pinning()
{
    WindowFixture f;
    PictureBox *composite = showComposite(f, 543);
    const QList<QPoint> pixels{kSea, kForest, {30, 40}, {200, 60}, {130, 130}};
    QList<PictureBox *> clicked{f.get<PictureBox>("Image3"), composite, f.get<PictureBox>("Image5"),
                                composite, f.get<PictureBox>("Image4")};
    QVERIFY(!choose(f, "Quitar las firmas fijadas")); // nothing to clear yet
    QVERIFY(!choose(f, "Copiar las firmas fijadas"));
    const QImage before = composite->grab().toImage();
    std::vector<QPoint> pinned;
    for (int i = 0; i < 5; ++i) {
        clickAndWait(f, clicked[i], boxPointOfPixel(clicked[i], pixels[i]));
        QCOMPARE(signatures(f).pins().size(), std::size_t(i + 1));
        pinned.push_back(signatures(f).pins().back());
        // A band box is smaller than the scene: a box pixel covers several scene pixels.
        const int reach = clicked[i]->picture().width() / clicked[i]->width() + 1;
        QVERIFY2(std::abs(pinned.back().x() - pixels[i].x()) <= reach &&
                     std::abs(pinned.back().y() - pixels[i].y()) <= reach,
                 qPrintable(QStringLiteral("%1: %2, %3 for %4, %5 (%6)")
                                .arg(i)
                                .arg(pinned.back().x())
                                .arg(pinned.back().y())
                                .arg(pixels[i].x())
                                .arg(pixels[i].y())
                                .arg(clicked[i]->objectName())));
    }
    QVERIFY(composite->grab().toImage() != before);
    clickAndWait(f, composite, boxPointOfPixel(composite, QPoint(60, 200)));
    QCOMPARE(signatures(f).pins(), pinned); // the sixth refused

    for (const char *name : {"Image3", "Image4", "Image5", "Img543"}) {
        const auto &marks = f.get<PictureBox>(name)->numberedMarks();
        QCOMPARE(marks.size(), std::size_t(5));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(marks[std::size_t(i)].pixel, pinned[std::size_t(i)]);
            QCOMPARE(marks[std::size_t(i)].number, i + 1);
            QCOMPARE(marks[std::size_t(i)].colour, SignatureProbe::pinColour(i));
        }
    }
    QSet<QRgb> colours;
    for (int i = 0; i < 5; ++i)
        colours << SignatureProbe::pinColour(i).rgb();
    QCOMPARE(colours.size(), 5);

    pointAt(composite, composite->rect().center());
    SignatureChart *chart = signatures(f).chart();
    QVERIFY(chart);
    QCOMPARE(chart->pinned().size(), std::size_t(5));
    const OlindaValues values;
    for (int i = 0; i < 5; ++i) {
        const SignatureChart::Curve &curve = chart->pinned()[std::size_t(i)];
        QCOMPARE(curve.name, QString::number(i + 1));
        QCOMPARE(curve.points.size(), std::size_t(6));
        for (const SignatureChart::Point &point : curve.points)
            QCOMPARE(point.value,
                     double(values.valueAt(point.label, pinned[std::size_t(i)]).value()));
    }
    // The live curve is drawn with them.
    QCOMPARE(chart->live().size(), std::size_t(6));

    // Pins are no part of the composition: "Nueva" leaves them.
    f.click("BotNewSim");
    QCOMPARE(signatures(f).pins().size(), std::size_t(5));
    QVERIFY(choose(f, "Quitar las firmas fijadas"));
    QVERIFY(signatures(f).pins().empty());
    QVERIFY(chart->pinned().empty());
    for (const char *name : {"Image3", "Img543"})
        QVERIFY(f.get<PictureBox>(name)->numberedMarks().empty());
    QVERIFY(!choose(f, "Copiar las firmas fijadas"));
}

// A double click opens the large view and pins nothing; a single click at the same place does.
void TestSceneSignature::sixthPinIsRefusedAloud_data()
{
    QTest::addColumn<int>("pinnedBefore");
    QTest::addColumn<QString>("clicked"); // the picture clicked, `clicks` times at one point
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("pinnedAfter");
    QTest::addColumn<bool>("told");
    QTest::newRow("sixth on a band") << 5 << "Image4" << QPoint(60, 200) << 1 << 5 << true;
    QTest::newRow("sixth on the composite") << 5 << "Img543" << QPoint(60, 200) << 1 << 5 << true;
    QTest::newRow("sixth on a pinned pixel") << 5 << "Img543" << kSea << 1 << 5 << true;
    QTest::newRow("a pixel pinned already, room for more")
        << 2 << "Img543" << QPoint(60, 200) << 2 << 3 << false;
}

// A click that would pin a sixth signature pins nothing and says why in the area's passing
// notice (which screen readers hear as an alert); a click refused for another reason says
// nothing.
void TestSceneSignature::sixthPinIsRefusedAloud()
{
    QFETCH(int, pinnedBefore);
    QFETCH(QString, clicked);
    QFETCH(QPoint, pixel);
    QFETCH(int, clicks);
    QFETCH(int, pinnedAfter);
    QFETCH(bool, told);
    WindowFixture f;
    showComposite(f, 543);
    const std::vector<QPoint> pixels{kSea, kForest, {30, 40}, {200, 60}, {130, 130}};
    for (int i = 0; i < pinnedBefore; ++i)
        QVERIFY(signatures(f).pin(pixels[std::size_t(i)]));
    const std::vector<QPoint> pinned = signatures(f).pins();
    auto *picture = f.get<PictureBox>(clicked);
    for (int i = 0; i < clicks; ++i)
        clickAndWait(f, picture, boxPointOfPixel(picture, pixel));
    QCOMPARE(int(signatures(f).pins().size()), pinnedAfter);
    QVERIFY(std::equal(pinned.begin(), pinned.end(), signatures(f).pins().begin()));
    const auto *notice = f.get("Frm_Simul")->findChild<PassingNotice *>();
    QCOMPARE(notice && notice->isVisible(), told);
    if (told)
        QCOMPARE(notice->text(),
                 QStringLiteral("Máximo cinco firmas: quite las fijadas para fijar otras."));
}

void TestSceneSignature::doubleClickPinsNothing()
{
    WindowFixture f;
    showComposite(f, 345);
    auto *band = f.get<PictureBox>("Image3");
    const QPoint point = boxPointOfPixel(band, kForest);
    QTest::mouseDClick(band, Qt::LeftButton, Qt::NoModifier, point);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() * 2 + 100);
    QVERIFY(signatures(f).pins().empty());
    const QList<LargeView *> views = f.window.findChildren<LargeView *>();
    QCOMPARE(views.size(), 1);
    views.first()->close();
    QTest::qWait(0);

    clickAndWait(f, band, point);
    QCOMPARE(signatures(f).pins().size(), std::size_t(1));
}

void TestSceneSignature::copiedTable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("table");
    // Olinda's values at the two pins, band by band, after the band's number and wavelength.
    const auto table = [](const QString &header, QChar decimal) {
        QString text = header + u'\n';
        for (const char *row : {"1\t0,483\t94\t58", "2\t0,565\t86\t44", "3\t0,660\t63\t31",
                                "4\t0,838\t13\t84", "5\t1,650\t12\t42", "7\t2,220\t13\t20"})
            text += QString::fromUtf8(row).replace(u',', decimal) + u'\n';
        return text;
    };
    // Each pin's column says which pixel it is: its column and row in the scene.
    QTest::newRow("es") << "es_ES.UTF-8"
                        << table("Banda\tLongitud de onda (µm)\tFirma 1 (columna 229, fila "
                                 "187)\tFirma 2 (columna 116, fila 216)",
                                 u',');
    QTest::newRow("en") << "en_US.UTF-8"
                        << table("Band\tWavelength (µm)\tSignature 1 (column 229, row "
                                 "187)\tSignature 2 (column 116, row 216)",
                                 u'.');
    QTest::newRow("ca") << "ca_ES.UTF-8"
                        << table("Banda\tLongitud d'ona (µm)\tSignatura 1 (columna 229, fila "
                                 "187)\tSignatura 2 (columna 116, fila 216)",
                                 u',');
    QTest::newRow("ca@valencia")
        << "ca_ES.UTF-8@valencia"
        << table("Banda\tLongitud d'ona (µm)\tSignatura 1 (columna 229, fila "
                 "187)\tSignatura 2 (columna 116, fila 216)",
                 u',');
    QTest::newRow("pt_BR") << "pt_BR.UTF-8"
                           << table("Banda\tComprimento de onda (µm)\tAssinatura 1 (coluna 229, "
                                    "linha 187)\tAssinatura 2 (coluna 116, linha 216)",
                                    u',');
}

// "Copiar las firmas fijadas": a header, then a row per band with its wavelength and a column per
// pin, in the order pinned; decimals as the program's language writes them.
void TestSceneSignature::copiedTable()
{
    QFETCH(QString, language);
    QFETCH(QString, table);
    const QString before = qEnvironmentVariable("LC_ALL");
    setLocaleEnvironment({"LC_ALL=" + language});
    installProgramLanguage(*qApp);
    {
        WindowFixture f;
        f.click("Opt_Bot_3");
        QVERIFY(signatures(f).pin(kSea));
        QVERIFY(signatures(f).pin(kForest));
        QVERIFY(!signatures(f).pin(kForest)); // once is enough
        QGuiApplication::clipboard()->clear();
        f.window.sceneMenu().copySignatures();
        QCOMPARE(QGuiApplication::clipboard()->text(), table);
    }
    setLocaleEnvironment({"LC_ALL=" + before});
    installProgramLanguage(*qApp);
}

// A product's surface reflectance copied: the table says first that values below zero are the
// product's own, then the header and a row per band with the reflectance.
void TestSceneSignature::copiedSurfaceReflectance()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = products::writeProduct(dir.path(), "Sentinel-2");
    QVERIFY(!folder.isEmpty());
    WindowFixture f;
    f.click("Opt_Bot_3");
    QVERIFY(products::openWholeScene(f, folder));
    QVERIFY(signatures(f).pin(QPoint(3, 4)));
    QGuiApplication::clipboard()->clear();
    f.window.sceneMenu().copySignatures();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("Reflectancia de superficie: los valores por debajo de "
                                            "0 son los del propio producto."));
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("Banda\tLongitud de onda (µm)\tFirma 1")),
             qPrintable(lines.value(1)));
    QVERIFY2(lines.value(2).startsWith(QStringLiteral("1\t0,4")), qPrintable(lines.value(2)));
}

void TestSceneSignature::pinNumbersApart_data()
{
    QTest::addColumn<QList<double>>("ends"); // each pinned curve's last value
    QTest::newRow("five on one value") << QList<double>{40, 40, 40, 40, 40};
    QTest::newRow("five at the top") << QList<double>{100, 100, 99, 100, 100};
    QTest::newRow("five at the bottom") << QList<double>{0, 0, 1, 0, 0};
    QTest::newRow("two close, three apart") << QList<double>{0, 50, 51, 100, 25};
    QTest::newRow("far apart") << QList<double>{0, 50, 100};
}

// Pinned curves that end on nearly the same value keep their numbers legible: no two touch,
// all stay in the chart, and a number with room stays beside its curve's end.
void TestSceneSignature::pinNumbersApart()
{
    QFETCH(QList<double>, ends);
    SignatureChart chart;
    chart.setRange(std::pair(0.0, 100.0));
    std::vector<SignatureChart::Curve> curves;
    for (int i = 0; i < ends.size(); ++i)
        curves.push_back({QString::number(i + 1),
                          Qt::red,
                          {{0.66, 30, "3"}, {0.84, 60, "4"}, {1.65, ends[i], "5"}}});
    chart.setLive({{0.66, 10, "3"}, {0.84, 20, "4"}, {1.65, 30, "5"}});
    chart.setPinned(curves);
    chart.resize(chart.sizeHint());

    const std::vector<QRectF> numbers = chart.pinnedNumberRects();
    QCOMPARE(numbers.size(), std::size_t(ends.size()));
    const QRectF inside(chart.rect());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        QVERIFY2(inside.contains(numbers[i]), qPrintable(QString::number(i + 1)));
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!numbers[i].intersects(numbers[j]),
                     qPrintable(QStringLiteral("%1 and %2").arg(i + 1).arg(j + 1)));
        bool crowded = false;
        for (int j = 0; j < ends.size(); ++j)
            crowded = crowded || (j != int(i) && std::abs(ends[j] - ends[int(i)]) < 20);
        if (!crowded)
            QCOMPARE(numbers[i].center().y(), chart.position(1.65, ends[int(i)]).y());
    }
}

void TestSceneSignature::bandLabelsApart_data()
{
    QTest::addColumn<Sensor>("sensor");
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 2.0}) {
        const QString at = QStringLiteral(" at %1").arg(scale);
        QTest::newRow(qPrintable("Sentinel-2" + at)) << Sensor::Sentinel2 << scale;
        QTest::newRow(qPrintable("OLI" + at)) << Sensor::Oli << scale;
        QTest::newRow(qPrintable("ETM+" + at)) << Sensor::EtmPlus << scale;
    }
}

// Every composite band of a sensor charted, as a real product's pixel is: no two band labels
// touch (Sentinel-2 has six bands within 0.3 µm), each stays centred under its point, the
// points keep the order of their wavelengths and stay inside the plot's width.
void TestSceneSignature::bandLabelsApart()
{
    QFETCH(Sensor, sensor);
    QFETCH(double, scale);
    SignatureChart chart;
    QFont font = chart.font();
    font.setPointSizeF(font.pointSizeF() * scale); // a projector's larger text
    chart.setFont(font);
    std::vector<SignatureChart::Point> points;
    for (const SensorBand &band : sensorBands(sensor))
        if (band.forComposites)
            points.push_back({band.centre, 0.1 + 0.02 * double(points.size()),
                              QString::fromLatin1(band.number)});
    std::vector<SignatureChart::Curve> references{{"agua", Qt::blue, points}};
    chart.setLive(points);
    chart.setReferences(references);
    chart.setRange(std::pair(0.0, 0.5));
    chart.resize(chart.sizeHint());

    const std::vector<QRectF> labels = chart.bandLabelRects();
    QCOMPARE(labels.size(), points.size());
    qreal lastX = -1;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QPointF at = chart.position(points[i].centre, points[i].value);
        QVERIFY2(at.x() > lastX, qPrintable(points[i].label));
        lastX = at.x();
        QVERIFY(at.x() >= 0 && at.x() <= chart.width());
        QCOMPARE(labels[i].center().x(), at.x());
        QVERIFY(QRectF(chart.rect()).contains(labels[i]));
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!labels[i].intersects(labels[j]),
                     qPrintable(points[i].label + " and " + points[j].label));
    }
}

void TestSceneSignature::valueAxis_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // Surface reflectance keeps 0 to 0.5 where the values stay within.
    QTest::newRow("vegetation") << QList<double>{0.03, 0.05, 0.04, 0.42, 0.2} << 0.0 << 0.5;
    // A product's own small negatives do not take the axis a step below zero.
    QTest::newRow("sea, slightly negative") << QList<double>{-0.007, 0.02, 0.01} << 0.0 << 0.5;
    // A bright cloud over 1: the axis ends at the next tick above it, not at 1.5.
    QTest::newRow("cloud over 1") << QList<double>{-0.007, 0.9, 1.02, 1.2} << 0.0 << 1.25;
    // A clearly negative value still gets its tick.
    QTest::newRow("well below zero") << QList<double>{-0.12, 0.3} << -0.2 << 0.5;
}

// The value axis follows the curves charted: a cloudy Sentinel-2 pixel with a hair of negative
// reflectance once gave an axis from -0.5 to 1.5, flattening every curve.
void TestSceneSignature::valueAxis()
{
    QFETCH(QList<double>, values);
    QFETCH(double, low);
    QFETCH(double, high);
    SignatureChart chart;
    std::vector<SignatureChart::Point> points;
    for (const double value : values)
        points.push_back({0.5 + 0.2 * double(points.size()), value, QString()});
    chart.setLive(points);
    chart.setRange(std::pair(0.0, 0.5));
    const auto [from, to] = chart.valueAxis();
    QCOMPARE(from, low);
    QCOMPARE(to, high);
}

// With an index in the composite's place no composite is shown: the probe on a band picture
// still charts the pixel, and a click on the index picture pins it, marked there and on the
// bands.
void TestSceneSignature::withAnIndexShown()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    QVERIFY(f.window.sceneMenu().chooseIndex(IndexKind::Ndvi));
    PictureBox *index = f.window.composition().shown().indexBox();
    QVERIFY(index && index->isVisible());
    PictureBox *band = f.get<PictureBox>("Image3");
    const QPoint probed = pointAtPixel(f, band, kSea);
    QCOMPARE(index->mark().value_or(QPoint(-1, -1)), probed);
    QVERIFY(signatures(f).chart() && signatures(f).chart()->isVisible());

    clickAndWait(f, index, boxPointOfPixel(index, kForest));
    QCOMPARE(signatures(f).pins().size(), std::size_t(1));
    for (PictureBox *picture : {index, band}) {
        QCOMPARE(picture->numberedMarks().size(), std::size_t(1));
        QCOMPARE(picture->numberedMarks().front().pixel, signatures(f).pins().front());
    }
}

QTEST_MAIN(TestSceneSignature)
#include "tst_scenesignature.moc"
