// Basic colours: primaries, complementary colours and clearing, through
// real clicks.
#include "testsupport.h"

#include "controls/CaptionLabel.h"
#include "controls/LegibleGrey.h"

#include <QImage>

namespace
{

const QString CRLF = QStringLiteral("\r\n");
const QStringList kButtons{"Boton_Rojo", "Boton_Verde", "Boton_Azul", "Bot_complem",
                           "Boton_Borrar"};

} // namespace

class TestBasic : public QObject
{
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void emptyOrBareCaptionChangesNothing_data();
    void emptyOrBareCaptionChangesNothing();
    void disabledButtonIgnoresClick();
    void captionDrawnOnSecondLine();
    void textReadsOnItsFill_data();
    void textReadsOnItsFill();
};

void TestBasic::transitions_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("primary");
    QTest::addColumn<QString>("primaryText");
    QTest::addColumn<int>("complementary");
    QTest::addColumn<QString>("complementaryText");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("enabled"); // Rojo Verde Azul Complementario Borrar

    const int white = kWhite, red = rgbValue(255, 0, 0), green = rgbValue(0, 255, 0),
              blue = rgbValue(0, 0, 255);
    const QString prompt = CRLF + "Seleccionar un Color";
    const QString rojo = CRLF + "Rojo: RGB = 255, 0, 0", verde = CRLF + "Verde: RGB = 0, 255, 0",
                  azul = CRLF + "Azul: RGB = 0, 0, 255";
    QTest::newRow("start") << QStringList{} << white << prompt << white << QString() << white
                           << white << "11100";
    QTest::newRow("Rojo") << QStringList{"Boton_Rojo"} << red << rojo << white << QString() << white
                          << white << "01111";
    QTest::newRow("Verde") << QStringList{"Boton_Verde"} << green << verde << white << QString()
                           << white << white << "10111";
    QTest::newRow("Azul") << QStringList{"Boton_Azul"} << blue << azul << white << QString()
                          << white << white << "11011";
    QTest::newRow("Azul, complementary")
        << QStringList{"Boton_Azul", "Bot_complem"} << blue << azul << rgbValue(255, 255, 0)
        << CRLF + "Amarillo: RGB = 255, 255, 0" << red << green << "11011";
    QTest::newRow("Rojo, complementary")
        << QStringList{"Boton_Rojo", "Bot_complem"} << red << rojo << rgbValue(0, 255, 255)
        << CRLF + "Cian: RGB = 0, 255, 255" << green << blue << "01111";
    QTest::newRow("Verde, complementary")
        << QStringList{"Boton_Verde", "Bot_complem"} << green << verde << rgbValue(255, 0, 255)
        << CRLF + "Magenta: RGB = 255, 0, 255" << red << blue << "10111";
    QTest::newRow("complementary twice")
        << QStringList{"Boton_Verde", "Bot_complem", "Bot_complem"} << green << verde
        << rgbValue(255, 0, 255) << CRLF + "Magenta: RGB = 255, 0, 255" << red << blue << "10111";
    QTest::newRow("another primary clears the complementary")
        << QStringList{"Boton_Verde", "Bot_complem", "Boton_Azul"} << blue << azul << white
        << QString() << white << white << "11011";
    QTest::newRow("then its own complementary")
        << QStringList{"Boton_Verde", "Bot_complem", "Boton_Azul", "Bot_complem"} << blue << azul
        << rgbValue(255, 255, 0) << CRLF + "Amarillo: RGB = 255, 255, 0" << red << green << "11011";
    QTest::newRow("primary to primary")
        << QStringList{"Boton_Rojo", "Boton_Azul", "Boton_Verde"} << green << verde << white
        << QString() << white << white << "10111";
    QTest::newRow("clear after a primary")
        << QStringList{"Boton_Rojo", "Boton_Borrar"} << white << prompt << white << QString()
        << white << white << "11100";
    QTest::newRow("clear after a complementary")
        << QStringList{"Boton_Azul", "Bot_complem", "Boton_Borrar"} << white << prompt << white
        << QString() << white << white << "11100";
    QTest::newRow("clicks on disabled buttons do nothing")
        << QStringList{"Bot_complem", "Boton_Borrar", "Boton_Rojo", "Boton_Rojo"} << red << rojo
        << white << QString() << white << white << "01111";
}

void TestBasic::transitions()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, primary);
    QFETCH(QString, primaryText);
    QFETCH(int, complementary);
    QFETCH(QString, complementaryText);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, enabled);

    WindowFixture f;
    for (const QString &name : clicks)
        f.click(name);
    QCOMPARE(f.get<CaptionLabel>("Lblcaja")->backColorValue(), primary);
    QCOMPARE(f.get<CaptionLabel>("Lblcaja")->caption(), primaryText);
    QCOMPARE(f.get<CaptionLabel>("LblComplem")->backColorValue(), complementary);
    QCOMPARE(f.get<CaptionLabel>("LblComplem")->caption(), complementaryText);
    QCOMPARE(f.get<CaptionLabel>("Lblcom1")->backColorValue(), first);
    QCOMPARE(f.get<CaptionLabel>("Lblcom2")->backColorValue(), second);
    QCOMPARE(f.get<CaptionLabel>("Lblcom1")->caption(), QString());
    QString actual;
    for (const QString &name : kButtons)
        actual += f.get(name)->isEnabled() ? '1' : '0';
    QCOMPARE(actual, enabled);
}

// Captions outside the table of Lblcaja's Change (the empty text that area
// selection assigns, or a literal without its line break) leave the
// buttons alone.
void TestBasic::emptyOrBareCaptionChangesNothing_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("empty") << QString();
    QTest::newRow("no line break") << QStringLiteral("Rojo: RGB = 255, 0, 0");
    QTest::newRow("prompt without line break") << QStringLiteral("Seleccionar un Color");
    QTest::newRow("LF only") << QStringLiteral("\nAzul: RGB = 0, 0, 255");
}

void TestBasic::emptyOrBareCaptionChangesNothing()
{
    QFETCH(QString, caption);
    WindowFixture f;
    f.click("Boton_Verde");
    auto *box = f.get<CaptionLabel>("Lblcaja");
    box->setCaption(caption);
    QCOMPARE(box->caption(), caption);
    QString actual;
    for (const QString &name : kButtons)
        actual += f.get(name)->isEnabled() ? '1' : '0';
    QCOMPARE(actual, QStringLiteral("10111"));
}

void TestBasic::disabledButtonIgnoresClick()
{
    WindowFixture f;
    f.click("Opt_Bot_2");
    f.click("Boton_Rojo");
    QCOMPARE(f.get<CaptionLabel>("Lblcaja")->caption(), QString());
    QCOMPARE(f.get<CaptionLabel>("Lblcaja")->backColorValue(), kWhite);
}

// The drawn text carries the line feed but no carriage return, so the
// literal shows on the box's second line with no stray glyph.
void TestBasic::captionDrawnOnSecondLine()
{
    WindowFixture f;
    f.click("Boton_Azul");
    QCOMPARE(f.get<CaptionLabel>("Lblcaja")->text(), QStringLiteral("\nAzul: RGB = 0, 0, 255"));
}

void TestBasic::textReadsOnItsFill_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QColor>("text");
    const QColor black(Qt::black), white(Qt::white);
    QTest::newRow("red") << QStringList{"Boton_Rojo"} << "Lblcaja" << black;
    QTest::newRow("green") << QStringList{"Boton_Verde"} << "Lblcaja" << black;
    QTest::newRow("blue") << QStringList{"Boton_Azul"} << "Lblcaja" << white;
    QTest::newRow("cyan") << QStringList{"Boton_Rojo", "Bot_complem"} << "LblComplem" << black;
    QTest::newRow("magenta") << QStringList{"Boton_Verde", "Bot_complem"} << "LblComplem" << black;
    QTest::newRow("yellow") << QStringList{"Boton_Azul", "Bot_complem"} << "LblComplem" << black;
}

// Text on a colour box is black where black reads at 4.5 : 1 on the fill, else white; and the
// drawn strokes do read at that contrast.
void TestBasic::textReadsOnItsFill()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, box);
    QFETCH(QColor, text);
    WindowFixture f;
    for (const QString &button : clicks)
        f.click(button);
    auto *label = f.get<CaptionLabel>(box);
    QCOMPARE(label->palette().color(QPalette::WindowText), text);
    const QColor fill = label->backColor();
    const QImage drawn = label->grab().toImage();
    double best = 1.0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y) != fill)
                best = std::max(best, contrastRatio(drawn.pixelColor(x, y), fill));
    QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
}

QTEST_MAIN(TestBasic)
#include "tst_basic.moc"
