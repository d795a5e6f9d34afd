// What a screen reader gets of the window, read back through Qt's
// accessibility interfaces: a name for every control, and colour and message
// boxes whose name and description follow what they show. (Offscreen there
// is no assistive bridge; the events a screen reader is sent are checked
// under a real X server in tst_xserver.)
#include "testsupport.h"

#include "controls/CaptionLabel.h"

#include <QAccessible>
#include <QScrollBar>
#include <functional>

namespace
{

QAccessibleInterface *accessibleOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QString nameOf(QWidget *widget)
{
    return accessibleOf(widget)->text(QAccessible::Name);
}

QString descriptionOf(QWidget *widget)
{
    return accessibleOf(widget)->text(QAccessible::Description);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyControlIsNamed();
    void boxesTellWhatTheyShow_data();
    void boxesTellWhatTheyShow();
    void mixerBoxTellsItsColour();
    void barsTellTheirValue();
};

// Walking the tree as an assistive tool does: every control below the window
// has a name, and names are not just the object names of the code.
void TestAccessibility::everyControlIsNamed()
{
    WindowFixture f;
    f.click("Opt_Bot_3"); // the band pictures are shown
    int visited = 0;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            QVERIFY(child);
            auto *widget = qobject_cast<QWidget *>(child->object());
            if (widget && !widget->objectName().isEmpty()) {
                ++visited;
                const QString name = child->text(QAccessible::Name);
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(widget->objectName()));
                QVERIFY2(name != widget->objectName(), qPrintable(widget->objectName()));
            }
            walk(child);
        }
    };
    walk(accessibleOf(&f.window));
    // The window is a frame named by its caption, as a desktop's windows are.
    QCOMPARE(accessibleOf(&f.window)->role(), QAccessible::Window);
    QCOMPARE(
        nameOf(&f.window),
        QStringLiteral("Vistral - Introducción a las composiciones en color en Teledetección"));
    QCOMPARE(visited, 74);
    // Hidden composites are in the tree, marked invisible.
    QVERIFY(accessibleOf(f.get("Img345"))->state().invisible);
    QVERIFY(!accessibleOf(f.get("Image3"))->state().invisible);
    QCOMPARE(nameOf(f.get("Opt_Bot_2")), QStringLiteral("Área de Juego"));
    QCOMPARE(nameOf(f.get("OptBaVer_1")), QStringLiteral("G"));
    QCOMPARE(descriptionOf(f.get("OptBaVer_1")), QStringLiteral("Banda 4 (IRC) al cañón verde"));
    QCOMPARE(nameOf(f.get("Image5")), QStringLiteral("Banda 5 (SWIR)"));
    QCOMPARE(nameOf(f.get("Boton_Salir")), QStringLiteral("Salir"));
}

void TestAccessibility::boxesTellWhatTheyShow_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("prompt") << QStringList{} << "Lblcaja"
                            << "Color primario: Seleccionar un Color"
                            << "Blanco: RGB = 255, 255, 255";
    QTest::newRow("red") << QStringList{"Boton_Rojo"} << "Lblcaja"
                         << "Color primario: Rojo: RGB = 255, 0, 0"
                         << "Rojo: RGB = 255, 0, 0";
    QTest::newRow("complementary") << QStringList{"Boton_Azul", "Bot_complem"} << "LblComplem"
                                   << "Color complementario: Amarillo: RGB = 255, 255, 0"
                                   << "Amarillo: RGB = 255, 255, 0";
    QTest::newRow("first of the sum") << QStringList{"Boton_Azul", "Bot_complem"} << "Lblcom1"
                                      << "Primer color primario de la suma"
                                      << "Rojo: RGB = 255, 0, 0";
    QTest::newRow("cleared") << QStringList{"Boton_Azul", "Bot_complem", "Boton_Borrar"}
                             << "LblComplem"
                             << "Color complementario"
                             << "Blanco: RGB = 255, 255, 255";
    QTest::newRow("colour to guess") << QStringList{"Opt_Bot_2", "Bot_Ap_Col"} << "Lbl_Color_Jueg"
                                     << "Color a adivinar"
                                     << "RGB = 200, 100, 50";
    QTest::newRow("verdict") << QStringList{"Opt_Bot_2", "Bot_Ap_Col", "BotColJuegRoj"}
                             << "Lbl_Mens_Jueg"
                             << "Mensaje: Has acertado. El color es RGB = 200, 100, 50"
                             << "Verde claro: RGB = 222, 246, 216";
    QTest::newRow("wrong verdict")
        << QStringList{"Opt_Bot_2", "Bot_Ap_Col", "BotColJuegAzu"} << "Lbl_Mens_Jueg"
        << "Mensaje: Has fallado. El color es RGB = 200, 100, 50"
        << "Rojo pálido: RGB = 219, 165, 139";
    QTest::newRow("after leaving") << QStringList{"Boton_Verde", "Opt_Bot_1"} << "Lblcaja"
                                   << "Color primario"
                                   << "Blanco: RGB = 255, 255, 255";
}

void TestAccessibility::boxesTellWhatTheyShow()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, description);
    WindowFixture f;
    f.queueColour(200, 100, 50);
    for (const QString &control : clicks)
        f.click(control);
    QCOMPARE(nameOf(f.get(box)), name);
    QCOMPARE(descriptionOf(f.get(box)), description);
}

void TestAccessibility::mixerBoxTellsItsColour()
{
    WindowFixture f;
    f.click("Opt_Bot_1");
    QCOMPARE(descriptionOf(f.get("Txt_Mez_Col")), QStringLiteral("Negro: RGB = 0, 0, 0"));
    f.get<QScrollBar>("HSColor_0")->setValue(255);
    QCOMPARE(descriptionOf(f.get("Txt_Mez_Col")), QStringLiteral("Rojo: RGB = 255, 0, 0"));
    f.get<QScrollBar>("HSColor_2")->setValue(7);
    QCOMPARE(descriptionOf(f.get("Txt_Mez_Col")), QStringLiteral("RGB = 255, 0, 7"));
    QCOMPARE(nameOf(f.get("Txt_Mez_Col")), QStringLiteral("Color mezclado"));
}

void TestAccessibility::barsTellTheirValue()
{
    WindowFixture f;
    f.click("Opt_Bot_1");
    QWidget *bar = f.get("HSColor_1");
    QCOMPARE(nameOf(bar), QStringLiteral("Verde"));
    QAccessibleValueInterface *value = accessibleOf(bar)->valueInterface();
    QVERIFY(value);
    f.get<QScrollBar>("HSColor_1")->setValue(128);
    QCOMPARE(value->currentValue().toInt(), 128);
    QCOMPARE(value->maximumValue().toInt(), 255);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
