// The window as it opens: its controls, their places and states, the tab
// chain, the stacking, area selection and exit.
#include "testsupport.h"

#include "controls/CaptionLabel.h"
#include "controls/ChangeScrollBar.h"
#include "controls/ColorTextBox.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"

#include "controls/LegibleGrey.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTimer>
#include <map>

namespace
{

struct Placement {
    const char *name;
    const char *container;
    int left, top, width, height; // twips
};

// Every control with its container and rectangle, as the window defines them.
const Placement kPlacements[] = {
    {"Frm_Bas", "Colores_RGB", 0, 360, 4575, 4695},
    {"Frm_Sel", "Colores_RGB", 0, -120, 10695, 615},
    {"Frm_sal", "Colores_RGB", 0, 8280, 10695, 735},
    {"Frm_Mez", "Colores_RGB", 4560, 360, 6135, 2775},
    {"Frm_Jueg", "Colores_RGB", 0, 4920, 4575, 3495},
    {"Frm_Simul", "Colores_RGB", 4560, 3000, 6135, 5415},
    {"Opt_Bot_0", "Frm_Sel", 360, 240, 2055, 255},
    {"Opt_Bot_2", "Frm_Sel", 3000, 240, 1815, 255},
    {"Opt_Bot_1", "Frm_Sel", 5520, 240, 1815, 255},
    {"Opt_Bot_3", "Frm_Sel", 8160, 240, 2175, 255},
    {"LblBas", "Frm_Bas", 1200, 360, 2175, 255},
    {"LblPrim_txt", "Frm_Bas", 240, 840, 1335, 255},
    {"Lblcaja", "Frm_Bas", 240, 1080, 4095, 615},
    {"Boton_Rojo", "Frm_Bas", 240, 1800, 975, 375},
    {"Boton_Verde", "Frm_Bas", 1800, 1800, 975, 375},
    {"Boton_Azul", "Frm_Bas", 3360, 1800, 975, 375},
    {"LblComp_tt", "Frm_Bas", 240, 2400, 1935, 255},
    {"LblComplem", "Frm_Bas", 240, 2640, 4095, 615},
    {"Bot_complem", "Frm_Bas", 240, 3360, 1575, 375},
    {"Lblcom1", "Frm_Bas", 2160, 3360, 855, 375},
    {"Lblmas", "Frm_Bas", 3120, 3360, 270, 360},
    {"Lblcom2", "Frm_Bas", 3480, 3360, 855, 375},
    {"Boton_Borrar", "Frm_Bas", 2400, 4080, 1695, 375},
    {"LblMez", "Frm_Mez", 1920, 360, 2175, 255},
    {"Txt_Mez_Col", "Frm_Mez", 1200, 840, 3615, 375},
    {"Lbl_Mez_0", "Frm_Mez", 1080, 1320, 255, 255},
    {"Lbl_Mez_255", "Frm_Mez", 4800, 1320, 255, 255},
    {"Llb_Mez_0", "Frm_Mez", 240, 1560, 615, 255},
    {"HSColor_0", "Frm_Mez", 960, 1560, 4095, 255},
    {"Txt_Mez_0", "Frm_Mez", 5400, 1560, 495, 285},
    {"Llb_Mez_1", "Frm_Mez", 240, 1920, 615, 255},
    {"HSColor_1", "Frm_Mez", 960, 1920, 4095, 255},
    {"Txt_Mez_1", "Frm_Mez", 5400, 1920, 495, 285},
    {"Llb_Mez_2", "Frm_Mez", 240, 2280, 615, 255},
    {"HSColor_2", "Frm_Mez", 960, 2280, 4095, 255},
    {"Txt_Mez_2", "Frm_Mez", 5400, 2280, 495, 285},
    {"LblJueg", "Frm_Jueg", 1200, 360, 2055, 255},
    {"Bot_Ap_Col", "Frm_Jueg", 240, 840, 1695, 375},
    {"Lbl_Color_Jueg", "Frm_Jueg", 2040, 840, 2295, 375},
    {"Lbl_Comp_Jueg", "Frm_Jueg", 240, 1440, 3375, 255},
    {"BotColJuegRoj", "Frm_Jueg", 240, 1800, 735, 255},
    {"BotColJuegVer", "Frm_Jueg", 1320, 1800, 735, 255},
    {"BotColJuegAzu", "Frm_Jueg", 2400, 1800, 735, 255},
    {"BotColJuegNin", "Frm_Jueg", 3600, 1800, 735, 255},
    {"Lbl_Mens_Jueg", "Frm_Jueg", 240, 2160, 4095, 615},
    {"Bot_Vol_Jugar", "Frm_Jueg", 1440, 2880, 1695, 375},
    {"LblSim", "Frm_Simul", 1920, 360, 2295, 255},
    {"LblGC_3", "Frm_Simul", 240, 600, 1215, 255},
    {"Image3", "Frm_Simul", 240, 840, 1215, 1215},
    {"FrmC1", "Frm_Simul", 1440, 840, 495, 975},
    {"BotCompSim", "Frm_Simul", 2160, 840, 1695, 375},
    {"BotNewSim", "Frm_Simul", 4200, 840, 1695, 375},
    {"Img543", "Frm_Simul", 2160, 1440, 3735, 3735},
    {"Img534", "Frm_Simul", 2160, 1440, 3735, 3735},
    {"Img453", "Frm_Simul", 2160, 1440, 3735, 3735},
    {"Img435", "Frm_Simul", 2160, 1440, 3735, 3735},
    {"Img354", "Frm_Simul", 2160, 1440, 3735, 3735},
    {"Img345", "Frm_Simul", 2160, 1440, 3735, 3735},
    {"LblGC_4", "Frm_Simul", 240, 2160, 1215, 255},
    {"Image4", "Frm_Simul", 240, 2400, 1215, 1215},
    {"FrmC2", "Frm_Simul", 1440, 2400, 495, 975},
    {"LblGC_5", "Frm_Simul", 240, 3720, 1215, 255},
    {"Image5", "Frm_Simul", 240, 3960, 1215, 1215},
    {"FrmC3", "Frm_Simul", 1440, 3960, 495, 975},
    {"Boton_Salir", "Frm_sal", 4800, 240, 1455, 375},
    {"OptBaRoj_0", "FrmC1", 0, 240, 375, 255},
    {"OptBaVer_0", "FrmC1", 0, 480, 375, 255},
    {"OptBaAzu_0", "FrmC1", 0, 720, 375, 255},
    {"OptBaRoj_1", "FrmC2", 0, 240, 375, 255},
    {"OptBaVer_1", "FrmC2", 0, 480, 375, 255},
    {"OptBaAzu_1", "FrmC2", 0, 720, 375, 255},
    {"OptBaRoj_2", "FrmC3", 0, 240, 375, 255},
    {"OptBaVer_2", "FrmC3", 0, 480, 375, 255},
    {"OptBaAzu_2", "FrmC3", 0, 720, 375, 255},
};

const QString kPrompt = QStringLiteral("\r\nSeleccionar un Color");
const QStringList kAreaTitles{"LblBas", "LblMez", "LblJueg", "LblSim"};

QStringList enabledAmong(WindowFixture &f, const QStringList &names)
{
    QStringList enabled;
    for (const QString &name : names) {
        if (f.get(name)->isEnabled())
            enabled << name;
    }
    return enabled;
}

// The controls that the areas switch on and off.
const QStringList kAreaControls{
    "Boton_Rojo",    "Boton_Verde",   "Boton_Azul",    "Bot_complem",   "Boton_Borrar",
    "HSColor_0",     "HSColor_1",     "HSColor_2",     "Bot_Ap_Col",    "BotColJuegRoj",
    "BotColJuegVer", "BotColJuegAzu", "BotColJuegNin", "Bot_Vol_Jugar", "OptBaRoj_0",
    "OptBaRoj_1",    "OptBaRoj_2",    "OptBaVer_0",    "OptBaVer_1",    "OptBaVer_2",
    "OptBaAzu_0",    "OptBaAzu_1",    "OptBaAzu_2",    "BotCompSim",    "BotNewSim"};

const QStringList kPictures{"Image3", "Image4", "Image5", "Img345", "Img354",
                            "Img435", "Img453", "Img534", "Img543"};

// Runs the event loop as the program does, does `action` from inside it, and
// tells whether the loop then ended on its own (a watchdog stops it if not).
template <typename Action> bool runsUntilEnd(Action action)
{
    bool ended = true;
    QTimer::singleShot(0, qApp, action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [&] {
        ended = false;
        QCoreApplication::quit();
    });
    watchdog.start(30000);
    QApplication::exec();
    return ended;
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void windowItself();
    void placement_data();
    void placement();
    void clickLandsOnControl();
    void optionTakesClickOnWholeRectangle_data();
    void optionTakesClickOnWholeRectangle();
    void startState_data();
    void startState();
    void captionsFit();
    void captionsKeepTheirSize();
    void disabledLabelsAreGreyed();
    void greyedTextIsLegible_data();
    void greyedTextIsLegible();
    void tabChain();
    void stacking();
    void areaSelection_data();
    void areaSelection();
    void titlesStayGreenOnceMarked();
    void nestedChangeDuringSelection();
    void reselectingAreaRunsEnterAgain();
    void gunSelectionsSurviveAreaChanges();
    void exitEndsProgram();
    void closingWindowEndsProgram();
};

void TestWindow::windowItself()
{
    WindowFixture f;
    QCOMPARE(f.window.objectName(), QStringLiteral("Colores_RGB"));
    QCOMPARE(
        f.window.windowTitle(),
        QStringLiteral("Vistral - Introducción a las composiciones en color en Teledetección"));
    QCOMPARE(f.window.size(), QSize(714, 596));
    QCOMPARE(f.window.minimumSize(), QSize(714, 596));
    QCOMPARE(f.window.maximumSize(), QSize(714, 596));
    QCOMPARE(f.window.font().pointSizeF(), 8.25);
    QCOMPARE(QFontInfo(f.window.font()).family(), QStringLiteral("Liberation Sans"));
}

void TestWindow::placement_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("rect");
    for (const Placement &p : kPlacements) {
        QTest::newRow(p.name) << QString::fromLatin1(p.container)
                              << QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15);
    }
}

void TestWindow::placement()
{
    QFETCH(QString, container);
    QFETCH(QRect, rect);
    WindowFixture f;
    QWidget *control = f.get(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), rect);
}

// Clicking where the window puts a control reaches that control, so the
// stacking of overlapping frames hides nothing that should be reachable.
void TestWindow::clickLandsOnControl()
{
    WindowFixture f;
    f.click("Opt_Bot_3"); // shows the band pictures
    for (const Placement &p : kPlacements) {
        QWidget *control = f.get(QString::fromLatin1(p.name));
        if (!control->isVisible() || QString::fromLatin1(p.name).startsWith("Img"))
            continue;
        const QPoint centre = control->mapTo(&f.window, control->rect().center());
        QWidget *hit = f.window.childAt(centre);
        QVERIFY2(hit == control || control->isAncestorOf(hit), p.name);
    }
}

// An option button chooses on a click anywhere in its rectangle: the far
// right of the selector's wide buttons, their bottom row, the corner.
void TestWindow::optionTakesClickOnWholeRectangle_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("where");
    const QStringList options{"Opt_Bot_0",  "Opt_Bot_1",  "Opt_Bot_2",  "Opt_Bot_3",  "OptBaRoj_0",
                              "OptBaVer_0", "OptBaAzu_0", "OptBaRoj_1", "OptBaVer_1", "OptBaAzu_1",
                              "OptBaRoj_2", "OptBaVer_2", "OptBaAzu_2"};
    for (const QString &option : options) {
        for (const char *where : {"right", "bottom", "corner"}) {
            QTest::addRow("%s %s", qPrintable(option), where)
                << option << QString::fromLatin1(where);
        }
    }
}

void TestWindow::optionTakesClickOnWholeRectangle()
{
    QFETCH(QString, option);
    QFETCH(QString, where);
    WindowFixture f;
    // From another area, so that choosing an area runs its enter steps.
    f.click(option == "Opt_Bot_3" ? "Opt_Bot_2" : "Opt_Bot_3");
    auto *button = f.get<OptionButton>(option);
    QVERIFY(button->isEnabled());
    QVERIFY(!button->value());
    const QRect r = button->rect();
    const QPoint at = where == "right"    ? QPoint(r.right(), r.center().y())
                      : where == "bottom" ? QPoint(r.center().x(), r.bottom())
                                          : r.bottomRight();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(button->value());
    // The handler ran: a chosen area is marked, a chosen gun locks its band.
    if (option.startsWith("Opt_Bot_")) {
        const int area = option.right(1).toInt();
        QCOMPARE(f.get<CaptionLabel>(kAreaTitles[area])->titleStyle(), 0);
    } else {
        const QString band = option.right(1);
        const QStringList others = QStringList{"OptBaRoj_", "OptBaVer_", "OptBaAzu_"}.filter(
            QRegularExpression("^(?!" + option.left(9) + ")"));
        for (const QString &other : others)
            QVERIFY(!f.get(other + band)->isEnabled());
    }
    // A click just outside is not the button's.
    QVERIFY(!button->rect().contains(at + QPoint(1, 1)));
}

void TestWindow::startState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("colour"); // -1: not a colour box

    const int white = kWhite;
    auto row = [](const char *name, bool enabled, bool visible, const QString &caption = {},
                  int colour = -1) {
        QTest::newRow(name) << enabled << visible << caption << colour;
    };
    row("Opt_Bot_0", true, true, "Colores Básicos");
    row("Opt_Bot_1", true, true, "Área de Mezcla");
    row("Opt_Bot_2", true, true, "Área de Juego");
    row("Opt_Bot_3", true, true, "Área de Composición");
    row("LblBas", true, true, "COLORES BÁSICOS", kLightGreen);
    row("Lblcaja", true, true, kPrompt, white);
    row("LblComplem", true, true, "", white);
    row("Lblcom1", true, true, "", white);
    row("Lblcom2", true, true, "", white);
    row("Boton_Rojo", true, true, "Rojo");
    row("Boton_Verde", true, true, "Verde");
    row("Boton_Azul", true, true, "Azul");
    row("Bot_complem", false, true, "Complementario");
    row("Boton_Borrar", false, true, "Borrar Colores");
    row("LblMez", true, true, "ÁREA DE MEZCLA");
    row("Txt_Mez_Col", false, true, "");
    row("Txt_Mez_0", false, true, "");
    row("HSColor_0", false, true);
    row("HSColor_1", false, true);
    row("HSColor_2", false, true);
    row("LblJueg", true, true, "ÁREA DE JUEGO");
    row("Bot_Ap_Col", false, true, "Obtener un Color");
    row("Lbl_Color_Jueg", true, true, "", white);
    row("BotColJuegRoj", false, true, "Rojo");
    row("BotColJuegNin", false, true, "Ninguno");
    row("Lbl_Mens_Jueg", true, true, "", white);
    row("Bot_Vol_Jugar", false, true, "Volver a Jugar");
    row("LblSim", true, true, "ÁREA DE COMPOSICIÓN");
    row("LblGC_3", false, true, "Banda 3 (roja)");
    row("LblGC_4", false, true, "Banda 4 (IRC)");
    row("LblGC_5", false, true, "Banda 5 (SWIR)");
    row("OptBaRoj_0", false, true, "R");
    row("OptBaVer_1", false, true, "G");
    row("OptBaAzu_2", false, true, "B");
    row("BotCompSim", false, true, "Composición RGB");
    row("BotNewSim", false, true, "Nueva");
    row("Image3", false, false);
    row("Image5", false, false);
    row("Img345", true, false);
    row("Img543", true, false);
    row("Boton_Salir", true, true, "Salir");
}

void TestWindow::startState()
{
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(QString, caption);
    QFETCH(int, colour);
    WindowFixture f;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QWidget *control = f.get(name);
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(control->isVisible(), visible);
    if (auto *label = qobject_cast<CaptionLabel *>(control))
        QCOMPARE(label->caption(), caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *box = qobject_cast<ColorTextBox *>(control))
        QCOMPARE(box->text(), caption);
    if (colour >= 0)
        QCOMPARE(qobject_cast<CaptionLabel *>(control)->backColorValue(), colour);
    // Only the basic colours area is chosen; no band has a gun.
    const QStringList options{"Opt_Bot_0",  "Opt_Bot_1",  "Opt_Bot_2", "Opt_Bot_3",
                              "OptBaRoj_0", "OptBaVer_1", "OptBaAzu_2"};
    if (auto *option = qobject_cast<OptionButton *>(control))
        QCOMPARE(option->value(), name == "Opt_Bot_0");
    if (auto *bar = qobject_cast<ChangeScrollBar *>(control)) {
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 255);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 16);
    }
}

// With the substitute face no caption is wider than the room its control
// gives it (the suite runs this in every language the program speaks).
void TestWindow::captionsFit()
{
    WindowFixture f;
    const QStringList clipped = clippedCaptions(f.window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// Condensing a caption that would not fit changes its spacing, never its
// size: every caption is in the window's 8.25 pt, but the 12 pt "+".
void TestWindow::captionsKeepTheirSize()
{
    WindowFixture f;
    for (QWidget *control : f.window.findChildren<QWidget *>()) {
        if (!qobject_cast<CaptionLabel *>(control) && !qobject_cast<QAbstractButton *>(control))
            continue;
        const qreal expected = control->objectName() == "Lblmas" ? 12.0 : 8.25;
        QVERIFY2(control->font().pointSizeF() == expected,
                 qPrintable(QStringLiteral("%1 is %2 pt")
                                .arg(control->objectName())
                                .arg(control->font().pointSizeF())));
    }
    // The condensed one is still condensed, at the window's size.
    const QFont font = f.get("Lbl_Mez_255")->font();
    QVERIFY(font.letterSpacingType() == QFont::PercentageSpacing && font.letterSpacing() < 100.0);
}

namespace
{
// The darkest grey level among a widget's pixels: its text, on a light ground.
int darkestLevel(QWidget *widget)
{
    const QImage shot = widget->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    return darkest;
}
} // namespace

// The band names stay disabled, and read greyed next to an enabled label.
void TestWindow::disabledLabelsAreGreyed()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    QWidget *bandName = f.get("LblGC_4");
    QVERIFY(!bandName->isEnabled());
    const int greyed = darkestLevel(bandName);
    bandName->setEnabled(true);
    const int normal = darkestLevel(bandName);
    QVERIFY2(greyed > normal + 40, qPrintable(QStringLiteral("%1 vs %2").arg(greyed).arg(normal)));
}

// Disabled labels and text boxes grey their text, in a grey that still reads
// at 4.5 : 1 on their fill.
void TestWindow::greyedTextIsLegible_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("control");
    for (const char *band : {"LblGC_3", "LblGC_4", "LblGC_5"}) {
        QTest::addRow("%s at start", band) << QString() << band;
        QTest::addRow("%s in its area", band) << "Opt_Bot_3" << band;
    }
    for (const char *number : {"Txt_Mez_0", "Txt_Mez_1", "Txt_Mez_2"})
        QTest::newRow(number) << "Opt_Bot_1" << number;
}

void TestWindow::greyedTextIsLegible()
{
    QFETCH(QString, area);
    QFETCH(QString, control);
    WindowFixture f;
    if (!area.isEmpty())
        f.click(area);
    QWidget *widget = f.get(control);
    QVERIFY(!widget->isEnabled());
    // Inside any border: the fill is the commonest colour, the text the darkest.
    const QImage shot = widget->grab().toImage();
    const QRect inside = shot.rect().adjusted(3, 3, -3, -3);
    std::map<QRgb, int> counts;
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            ++counts[pixel];
            if (qGray(pixel) < qGray(darkest))
                darkest = pixel;
        }
    }
    const QColor fill(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                          return a.second < b.second;
                      })->first);
    QVERIFY2(QColor(darkest) != fill, "no text drawn");
    const double contrast = contrastRatio(QColor(darkest), fill);
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3 : 1")
                                             .arg(QColor(darkest).name(), fill.name())
                                             .arg(contrast, 0, 'f', 2)));
}

void TestWindow::tabChain()
{
    WindowFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QCOMPARE(QApplication::focusWidget(), f.get("Boton_Azul"));
    const QStringList expected{"Boton_Verde", "Boton_Rojo", "Boton_Salir", "Opt_Bot_0",
                               "Boton_Azul"};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    QStringList back;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(back,
             (QStringList{"Opt_Bot_0", "Boton_Salir", "Boton_Rojo", "Boton_Verde", "Boton_Azul"}));
}

void TestWindow::stacking()
{
    WindowFixture f;
    // Top-level frames, bottom first: later children are drawn on top.
    QStringList frames;
    for (QObject *child : f.window.children()) {
        if (child->objectName().startsWith("Frm"))
            frames << child->objectName();
    }
    QCOMPARE(frames,
             (QStringList{"Frm_Bas", "Frm_Sel", "Frm_sal", "Frm_Mez", "Frm_Jueg", "Frm_Simul"}));
    // Two composites visible at once: Img543 is drawn over Img345.
    f.get("Img345")->show();
    f.get("Img543")->show();
    const QPoint centre = f.get("Img543")->mapTo(&f.window, f.get("Img543")->rect().center());
    QCOMPARE(f.window.childAt(centre), f.get("Img543"));
    f.get("Img543")->hide();
    QCOMPARE(f.window.childAt(centre), f.get("Img345"));
    // Labels and pictures lie under the buttons of their container: the band
    // picture overlaps its option frame, which stays reachable.
    QWidget *frame = f.get("FrmC1");
    QVERIFY(f.get("Frm_Simul")->children().indexOf(frame) >
            f.get("Frm_Simul")->children().indexOf(f.get("Image3")));
}

void TestWindow::areaSelection_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("shownPictures");
    QTest::newRow("basic") << 0 << QStringList{"Boton_Rojo", "Boton_Verde", "Boton_Azul"}
                           << QStringList{};
    QTest::newRow("mixer") << 1 << QStringList{"HSColor_0", "HSColor_1", "HSColor_2"}
                           << QStringList{};
    QTest::newRow("game") << 2 << QStringList{"Bot_Ap_Col"} << QStringList{};
    QTest::newRow("composition") << 3 << QStringList{"OptBaRoj_0", "OptBaRoj_1", "OptBaRoj_2",
                                                     "OptBaVer_0", "OptBaVer_1", "OptBaVer_2",
                                                     "OptBaAzu_0", "OptBaAzu_1", "OptBaAzu_2"}
                                 << QStringList{"Image3", "Image4", "Image5"};
}

void TestWindow::areaSelection()
{
    QFETCH(int, area);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, shownPictures);
    // Enter from every other area, each time after working in the area left.
    for (int from = 0; from < 4; ++from) {
        if (from == area)
            continue;
        WindowFixture f;
        f.click(QStringLiteral("Opt_Bot_%1").arg(from));
        // Some work in the area about to be left.
        f.click("Boton_Verde");
        f.click("Bot_complem");
        f.get<QScrollBar>("HSColor_0")->setValue(77);
        f.queueColour(1, 2, 3);
        f.click("Bot_Ap_Col");
        f.click("OptBaRoj_1");
        f.click(QStringLiteral("Opt_Bot_%1").arg(area));

        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.get<OptionButton>(QStringLiteral("Opt_Bot_%1").arg(i))->value(), i == area);
        QCOMPARE(enabledAmong(f, kAreaControls), enabled);
        QStringList shown;
        for (const QString &name : kPictures) {
            if (f.get(name)->isVisible())
                shown << name;
        }
        QCOMPARE(shown, shownPictures);
        for (int i = 0; i < 4; ++i) {
            auto *title = f.get<CaptionLabel>(kAreaTitles[i]);
            QCOMPARE(title->titleStyle(), i == area ? 0 : 1);
            if (i == area)
                QCOMPARE(title->backColorValue(), kLightGreen);
        }
        // The displays of the areas left are cleared; the chosen one starts afresh.
        auto label = [&](const char *name) { return f.get<CaptionLabel>(name); };
        QCOMPARE(label("Lblcaja")->caption(), area == 0 ? kPrompt : QString());
        QCOMPARE(label("Lblcaja")->backColorValue(), kWhite);
        QCOMPARE(label("LblComplem")->caption(), QString());
        for (const char *box :
             {"LblComplem", "Lblcom1", "Lblcom2", "Lbl_Color_Jueg", "Lbl_Mens_Jueg"})
            QCOMPARE(label(box)->backColorValue(), kWhite);
        QCOMPARE(label("Lbl_Mens_Jueg")->caption(), QString());
        const QString number = area == 1 ? QStringLiteral("0") : QString();
        for (const char *box : {"Txt_Mez_0", "Txt_Mez_1", "Txt_Mez_2"})
            QCOMPARE(f.get<ColorTextBox>(box)->text(), number);
        QCOMPARE(f.get<ColorTextBox>("Txt_Mez_Col")->backColorValue(), area == 1 ? kBlack : kWhite);
        if (area == 1)
            QCOMPARE(f.get<QScrollBar>("HSColor_0")->value(), 0);
        if (area == 3) {
            for (const QString &name : enabled)
                QVERIFY(!f.get<OptionButton>(name)->value());
        }
        // The four text boxes are display only, whatever the area.
        for (const char *box : {"Txt_Mez_Col", "Txt_Mez_0", "Txt_Mez_1", "Txt_Mez_2"})
            QVERIFY(!f.get(box)->isEnabled());
    }
}

void TestWindow::titlesStayGreenOnceMarked()
{
    WindowFixture f;
    const int unmarkedBefore = f.get<CaptionLabel>("LblSim")->backColorValue();
    QVERIFY(unmarkedBefore != kLightGreen);
    for (int area : {1, 2, 3, 0}) {
        f.click(QStringLiteral("Opt_Bot_%1").arg(area));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.get<CaptionLabel>(kAreaTitles[i])->titleStyle(), i == area ? 0 : 1);
    }
    for (const QString &title : kAreaTitles)
        QCOMPARE(f.get<CaptionLabel>(title)->backColorValue(), kLightGreen);
}

// A bar moved by area selection raises Change inside the assignment, and the
// refresh reads the bars as they stand at that moment.
void TestWindow::nestedChangeDuringSelection()
{
    WindowFixture f;
    f.click("Opt_Bot_1");
    f.get<QScrollBar>("HSColor_0")->setValue(200);
    f.get<QScrollBar>("HSColor_1")->setValue(100);
    f.get<QScrollBar>("HSColor_2")->setValue(50);
    f.click("Opt_Bot_0");
    QCOMPARE(f.get<QScrollBar>("HSColor_1")->value(), 100); // left where it was
    QVERIFY(!f.get("HSColor_1")->isEnabled());

    QSignalSpy green(f.get<ColorTextBox>("Txt_Mez_1"), &QLineEdit::textChanged);
    QSignalSpy blue(f.get<ColorTextBox>("Txt_Mez_2"), &QLineEdit::textChanged);
    f.click("Opt_Bot_1");
    // Red to 0 refreshes with green and blue still up; then green, then blue.
    QCOMPARE(green.size(), 2);
    QCOMPARE(green.at(0).at(0).toString(), QStringLiteral("100"));
    QCOMPARE(green.at(1).at(0).toString(), QStringLiteral("0"));
    QCOMPARE(blue.size(), 2);
    QCOMPARE(blue.at(0).at(0).toString(), QStringLiteral("50"));
    QCOMPARE(blue.at(1).at(0).toString(), QStringLiteral("0"));

    // Lblcaja's Change runs inside the caption assignment of the selection.
    f.click("Boton_Rojo");
    bool complementaryDuringChange = true;
    QObject::connect(f.get<CaptionLabel>("Lblcaja"), &CaptionLabel::Change,
                     [&] { complementaryDuringChange = f.get("Bot_complem")->isEnabled(); });
    f.click("Opt_Bot_2");
    f.click("Opt_Bot_0");
    QVERIFY(!complementaryDuringChange);
}

void TestWindow::reselectingAreaRunsEnterAgain()
{
    WindowFixture f;
    f.click("Opt_Bot_1");
    f.get<QScrollBar>("HSColor_2")->setValue(90);
    QCOMPARE(f.get<ColorTextBox>("Txt_Mez_2")->text(), QStringLiteral("90"));
    f.click("Opt_Bot_1"); // the toolkit raises Click again for the chosen button
    QCOMPARE(f.get<QScrollBar>("HSColor_2")->value(), 0);
    QCOMPARE(f.get<ColorTextBox>("Txt_Mez_2")->text(), QStringLiteral("0"));
}

// The band frames and the area selector are separate option groups.
void TestWindow::gunSelectionsSurviveAreaChanges()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    f.click("OptBaAzu_2");
    f.click("OptBaRoj_1");
    f.click("Opt_Bot_2");
    QVERIFY(f.get<OptionButton>("OptBaAzu_2")->value());
    QVERIFY(f.get<OptionButton>("OptBaRoj_1")->value());
    QVERIFY(!f.get("OptBaAzu_2")->isEnabled());
    QVERIFY(f.get<OptionButton>("Opt_Bot_2")->value());
    f.click("OptBaVer_0"); // disabled: ignored
    QVERIFY(!f.get<OptionButton>("OptBaVer_0")->value());
}

void TestWindow::exitEndsProgram()
{
    for (int area = 0; area < 4; ++area) {
        WindowFixture f;
        f.click(QStringLiteral("Opt_Bot_%1").arg(area));
        QVERIFY(runsUntilEnd([&] { f.click("Boton_Salir"); }));
        QVERIFY(!f.window.isVisible());
    }
}

void TestWindow::closingWindowEndsProgram()
{
    WindowFixture f;
    QVERIFY(runsUntilEnd([&] { f.window.close(); }));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
