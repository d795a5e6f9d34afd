// Randomized model-based test of the whole window. Seeded sequences of real user input (mouse
// clicks on every control, enabled or not; arrow, track and thumb actions on the three bars;
// Tab, Shift+Tab, Space and the bars' keys to the focused control; area changes at any moment)
// drive a shown window, while an independent model, written from the program's rules and not
// from its area classes, says what every control must show. After every action the two are
// compared, and the first divergence fails with the seed, the action index and the last actions.
// The model keeps its own tables (tab order, colours, captions, composite codes) on purpose,
// although the program has them too: a copy written apart is what lets it catch a wrong table.
//
// Environment:
//   VISTRAL_SOAK_ACTIONS  total number of actions (default 100000). Actions are split into
//                         sequences of up to 250, each on a fresh window.
//   VISTRAL_SEED          seed of the first sequence (default 1); sequence k uses seed + k.
// A longer soak (about 4,500 actions a second in a Debug build; QTest stops a test function
// after 5 minutes unless QTEST_FUNCTION_TIMEOUT, in milliseconds, says otherwise):
//   QTEST_FUNCTION_TIMEOUT=86400000 VISTRAL_SOAK_ACTIONS=5000000 VISTRAL_SEED=1000
//       QT_QPA_PLATFORM=offscreen tst_model randomSequences   (one command line)
// Replay one sequence from a failure message (seed S):
//   VISTRAL_SEED=S VISTRAL_SOAK_ACTIONS=250 QT_QPA_PLATFORM=offscreen tst_model randomSequences

#include "compositionsupport.h"

#include "controls/CaptionLabel.h"
#include "controls/ChangeScrollBar.h"
#include "controls/ColorTextBox.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"

#include "areas/composition/CompositionArea.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "areas/game/GameArea.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <optional>
#include <random>

namespace
{

// ---------------------------------------------------------------------------------------------
// The controls the student can reach, and the tab order of the rules (rising tab index).

enum Ctl : int {
    OptBot0,
    OptBot1,
    OptBot2,
    OptBot3,
    Rojo,
    Verde,
    Azul,
    Complem,
    Borrar,
    Salir,
    Bar0,
    Bar1,
    Bar2,
    TxtMez0,
    TxtMez1,
    TxtMez2,
    TxtMezCol,
    ApCol,
    VolJugar,
    AnsRoj,
    AnsVer,
    AnsAzu,
    AnsNin,
    CompSim,
    NewSim,
    GunFirst, // nine gun buttons, GunFirst + 3 * gun + band
    kCtlCount = GunFirst + 9,
    NoCtl = -1,
};

constexpr int gunCtl(int gun, int band)
{
    return GunFirst + 3 * gun + band;
}

const char *const kCtlNames[kCtlCount] = {
    "Opt_Bot_0",     "Opt_Bot_1",     "Opt_Bot_2",     "Opt_Bot_3",     "Boton_Rojo",
    "Boton_Verde",   "Boton_Azul",    "Bot_complem",   "Boton_Borrar",  "Boton_Salir",
    "HSColor_0",     "HSColor_1",     "HSColor_2",     "Txt_Mez_0",     "Txt_Mez_1",
    "Txt_Mez_2",     "Txt_Mez_Col",   "Bot_Ap_Col",    "Bot_Vol_Jugar", "BotColJuegRoj",
    "BotColJuegVer", "BotColJuegAzu", "BotColJuegNin", "BotCompSim",    "BotNewSim",
    "OptBaRoj_0",    "OptBaRoj_1",    "OptBaRoj_2",    "OptBaVer_0",    "OptBaVer_1",
    "OptBaVer_2",    "OptBaAzu_0",    "OptBaAzu_1",    "OptBaAzu_2",
};

// Tab indexes 1 .. 61 of the focusable controls, in rising order.
const std::array<int, kCtlCount> kTabOrder{
    Complem,      Borrar,       Azul,         Verde,        Rojo,         Salir,
    Bar2,         Bar1,         Bar0,         TxtMez0,      TxtMez1,      TxtMez2,
    TxtMezCol,    OptBot1,      OptBot0,      OptBot2,      OptBot3,      ApCol,
    VolJugar,     AnsRoj,       AnsVer,       AnsAzu,       AnsNin,       NewSim,
    gunCtl(2, 0), gunCtl(1, 0), gunCtl(0, 0), gunCtl(2, 1), gunCtl(1, 1), gunCtl(0, 1),
    gunCtl(2, 2), gunCtl(1, 2), gunCtl(0, 2), CompSim,
};

// The area each control belongs to; -1 for the selector and "Salir".
int areaOf(int c)
{
    if (c >= Rojo && c <= Borrar)
        return 0;
    if (c >= Bar0 && c <= TxtMezCol)
        return 1;
    if (c >= ApCol && c <= AnsNin)
        return 2;
    if (c >= CompSim)
        return 3;
    return -1;
}

bool isBar(int c)
{
    return c >= Bar0 && c <= Bar2;
}

// The buttons and option buttons a click can press ("Salir" ends a sequence, see below).
constexpr std::array<int, 26> kClickable{
    OptBot0,      OptBot1,      OptBot2,      OptBot3,      Rojo,         Verde,
    Azul,         Complem,      Borrar,       ApCol,        VolJugar,     AnsRoj,
    AnsVer,       AnsAzu,       AnsNin,       CompSim,      NewSim,       gunCtl(0, 0),
    gunCtl(0, 1), gunCtl(0, 2), gunCtl(1, 0), gunCtl(1, 1), gunCtl(1, 2), gunCtl(2, 0),
    gunCtl(2, 1), gunCtl(2, 2)};

constexpr ColorValue kRed = rgbValue(255, 0, 0);
constexpr ColorValue kGreen = rgbValue(0, 255, 0);
constexpr ColorValue kBlue = rgbValue(0, 0, 255);
constexpr ColorValue kWrong = rgbValue(219, 165, 139);

const QString kCrLf = QStringLiteral("\r\n");

QString prompt()
{
    return kCrLf + QStringLiteral("Seleccionar un Color");
}

// The six composite codes, in the order of the pictures Img345 .. Img543.
constexpr std::array<int, 6> kCodes{345, 354, 435, 453, 534, 543};

// ---------------------------------------------------------------------------------------------
// The model: what the rules say each control holds.

struct Model {
    std::array<bool, kCtlCount> enabled{};
    std::array<bool, 4> selector{true, false, false, false};
    std::array<int, 4> titleStyle{0, 1, 1, 1};
    std::array<ColorValue, 4> titleColour{};

    QString caja, complem, mens;
    ColorValue cajaColour = kWhite, complemColour = kWhite, com1 = kWhite, com2 = kWhite;

    std::array<int, 3> bar{0, 0, 0};
    std::array<QString, 3> txt;
    ColorValue mezCol = 0;

    std::array<int, 3> drawn{0, 0, 0};    // Jrojo, Jverde, Jazul
    std::array<int, 4> right{0, 0, 0, 0}; // Nrojo, Nverde, Nazul, Nningun
    ColorValue colorJueg = kWhite, mensColour = kWhite;
    int draws = 0;

    std::array<std::array<bool, 3>, 3> selected{}; // [gun][band]
    bool bandsVisible = false;
    std::array<bool, 6> composite{};
    int comp = 0;

    int focus = NoCtl;

    int area() const
    {
        for (int i = 0; i < 4; ++i)
            if (selector[i])
                return i;
        return -1;
    }

    // Focusable, enabled and visible (all reachable controls always are visible); an option
    // button only when selected or when its group has no selection.
    bool isTabStop(int c) const
    {
        if (c == NoCtl || !enabled[c])
            return false;
        if (c >= OptBot0 && c <= OptBot3)
            return selector[c - OptBot0];
        if (c >= GunFirst) {
            const int gun = (c - GunFirst) / 3, band = (c - GunFirst) % 3;
            return selected[gun][band] ||
                   (!selected[0][band] && !selected[1][band] && !selected[2][band]);
        }
        return true;
    }

    // The tab stop after (or before) `from` in the tab order, wrapping, `from` itself last.
    int nextTabStop(int from, bool forward) const
    {
        const int n = int(kTabOrder.size());
        int position = forward ? -1 : n; // no focus: from the start, or from the end
        for (int i = 0; i < n; ++i)
            if (kTabOrder[i] == from)
                position = i;
        for (int step = 1; step <= n; ++step) {
            const int i = ((position + (forward ? step : -step)) % n + n) % n;
            if (isTabStop(kTabOrder[i]))
                return kTabOrder[i];
        }
        return NoCtl;
    }

    void setEnabled(int c, bool value) { enabled[c] = value; }

    // After a handler: a focused control that it disabled hands the focus to the next usable
    // control of its area in tab order, or else to the area's selector; never to "Salir".
    void settleFocus()
    {
        if (focus == NoCtl || enabled[focus])
            return;
        const int area = areaOf(focus);
        if (area < 0) {
            focus = OptBot0 + this->area();
            return;
        }
        const int n = int(kTabOrder.size());
        const int position =
            int(std::find(kTabOrder.begin(), kTabOrder.end(), focus) - kTabOrder.begin());
        for (int step = 1; step < n; ++step) {
            const int c = kTabOrder[(position + step) % n];
            if (areaOf(c) == area && isTabStop(c)) {
                focus = c;
                return;
            }
        }
        focus = OptBot0 + area;
    }

    // --- basic colours

    void setCaja(const QString &caption)
    {
        if (caption == caja)
            return;
        caja = caption;
        cajaChange();
    }

    void cajaChange()
    {
        struct Row {
            QString caption;
            std::array<int, 5> enabling; // Rojo, Verde, Azul, Complementario, Borrar; -1 keeps
        };
        const Row rows[] = {
            {prompt(), {1, 1, 1, 0, 0}},
            {kCrLf + "Rojo: RGB = 255, 0, 0", {0, 1, 1, -1, -1}},
            {kCrLf + "Verde: RGB = 0, 255, 0", {1, 0, 1, -1, -1}},
            {kCrLf + "Azul: RGB = 0, 0, 255", {1, 1, 0, -1, -1}},
        };
        const int buttons[5] = {Rojo, Verde, Azul, Complem, Borrar};
        for (const Row &row : rows) {
            if (caja != row.caption)
                continue;
            for (int i = 0; i < 5; ++i)
                if (row.enabling[i] >= 0)
                    setEnabled(buttons[i], row.enabling[i] == 1);
            return;
        }
    }

    void clearComplementary()
    {
        complemColour = kWhite;
        complem.clear();
        com1 = kWhite;
        com2 = kWhite;
    }

    void primary(int index)
    {
        const ColorValue colours[3] = {kRed, kGreen, kBlue};
        const char *literals[3] = {"Rojo: RGB = 255, 0, 0", "Verde: RGB = 0, 255, 0",
                                   "Azul: RGB = 0, 0, 255"};
        cajaColour = colours[index];
        setCaja(kCrLf + literals[index]);
        setEnabled(Complem, true);
        setEnabled(Borrar, true);
        clearComplementary();
    }

    void complementary()
    {
        if (cajaColour == kBlue)
            showComplementary(rgbValue(255, 255, 0), "Amarillo: RGB = 255, 255, 0", kRed, kGreen);
        else if (cajaColour == kRed)
            showComplementary(rgbValue(0, 255, 255), "Cian: RGB = 0, 255, 255", kGreen, kBlue);
        else if (cajaColour == kGreen)
            showComplementary(rgbValue(255, 0, 255), "Magenta: RGB = 255, 0, 255", kRed, kBlue);
    }

    void showComplementary(ColorValue colour, const char *literal, ColorValue first,
                           ColorValue second)
    {
        complemColour = colour;
        complem = kCrLf + literal;
        com1 = first;
        com2 = second;
    }

    void borrar()
    {
        cajaColour = kWhite;
        setCaja(prompt());
        clearComplementary();
    }

    // --- mixer

    void setBar(int i, int value)
    {
        value = std::clamp(value, 0, 255);
        if (value == bar[i])
            return;
        bar[i] = value;
        barChange();
    }

    void barChange()
    {
        if (!selector[1])
            return;
        mezCol = rgbValue(bar[0], bar[1], bar[2]);
        for (int i = 0; i < 3; ++i)
            txt[i] = QString::number(bar[i]);
    }

    // --- game

    void drawColour(const std::array<int, 3> &colour)
    {
        ++draws;
        drawn = colour;
        colorJueg = rgbValue(colour[0], colour[1], colour[2]);
        for (int c : {AnsRoj, AnsVer, AnsAzu, AnsNin})
            setEnabled(c, true);
        const auto [r, g, b] = colour;
        right = {0, 0, 0, 0};
        if (r > g && r > b)
            right[0] = 1;
        else if (g > r && g > b)
            right[1] = 1;
        else if (b > r && b > g)
            right[2] = 1;
        else
            right[3] = 1;
    }

    void answer(int index)
    {
        const int buttons[4] = {AnsRoj, AnsVer, AnsAzu, AnsNin};
        setEnabled(ApCol, false);
        setEnabled(VolJugar, true);
        for (int i = 0; i < 4; ++i)
            if (i != index)
                setEnabled(buttons[i], false);
        const bool ok = right[index] == 1;
        mens = kCrLf +
               (ok ? QStringLiteral("Has acertado. El color es RGB = ")
                   : QStringLiteral("Has fallado. El color es RGB = ")) +
               QString::number(drawn[0]) + ", " + QString::number(drawn[1]) + ", " +
               QString::number(drawn[2]);
        mensColour = ok ? kLightGreen : kWrong;
    }

    void playAgain()
    {
        setEnabled(ApCol, true);
        setEnabled(VolJugar, false);
        colorJueg = kWhite;
        for (int c : {AnsRoj, AnsVer, AnsAzu, AnsNin})
            setEnabled(c, false);
        mensColour = kWhite;
        mens.clear();
    }

    // --- composition

    bool complete() const
    {
        static const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                         {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        for (const auto &o : orders)
            if (selected[0][o[0]] && selected[1][o[1]] && selected[2][o[2]])
                return true;
        return false;
    }

    void gunClick(int gun, int band)
    {
        // The option group has already selected the button and cleared its band's others.
        for (int g = 0; g < 3; ++g)
            selected[g][band] = g == gun;
        for (int other = 0; other < 3; ++other)
            if (other != band)
                setEnabled(gunCtl(gun, other), false);
        for (int g = 0; g < 3; ++g)
            if (g != gun)
                setEnabled(gunCtl(g, band), false);
        setEnabled(CompSim, complete());
    }

    void compose()
    {
        // Recognition reads the enabled buttons, as the gun of band 3, 4 and 5.
        static const int tests[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                        {1, 2, 0}, {2, 1, 0}, {2, 0, 1}};
        for (const auto &t : tests) {
            if (enabled[gunCtl(t[0], 0)] && enabled[gunCtl(t[1], 1)] && enabled[gunCtl(t[2], 2)]) {
                int bandOn[3] = {0, 0, 0};
                for (int band = 0; band < 3; ++band)
                    bandOn[t[band]] = 3 + band;
                comp = 100 * bandOn[0] + 10 * bandOn[1] + bandOn[2];
                break;
            }
        }
        for (int i = 0; i < 6; ++i)
            if (std::find(kCodes.begin(), kCodes.end(), comp) != kCodes.end())
                composite[i] = kCodes[i] == comp;
        setEnabled(CompSim, false);
        setEnabled(NewSim, true);
    }

    void newComposition()
    {
        composite = {};
        for (int c = GunFirst; c < kCtlCount; ++c)
            setEnabled(c, true);
        selected = {};
        setEnabled(CompSim, false);
        setEnabled(NewSim, false);
    }

    // --- area selection

    void markTitle(int area)
    {
        titleStyle[area] = 0;
        titleColour[area] = kLightGreen;
    }

    void enter(int area)
    {
        markTitle(area);
        switch (area) {
        case 0:
            for (int c : {Rojo, Verde, Azul})
                setEnabled(c, true);
            setEnabled(Complem, false);
            setEnabled(Borrar, false);
            setCaja(prompt());
            break;
        case 1:
            mezCol = kBlack;
            for (int i = 0; i < 3; ++i)
                setEnabled(Bar0 + i, true);
            for (int i = 0; i < 3; ++i)
                setBar(i, 0);
            for (QString &t : txt)
                t = QStringLiteral("0");
            break;
        case 2:
            setEnabled(VolJugar, false);
            setEnabled(ApCol, true);
            colorJueg = kWhite;
            for (int c : {AnsRoj, AnsVer, AnsAzu, AnsNin})
                setEnabled(c, false);
            mensColour = kWhite;
            mens.clear();
            break;
        case 3:
            bandsVisible = true;
            for (int c = GunFirst; c < kCtlCount; ++c)
                setEnabled(c, true);
            selected = {};
            setEnabled(CompSim, false);
            setEnabled(NewSim, false);
            composite = {};
            break;
        }
    }

    void leave(int area)
    {
        titleStyle[area] = 1;
        switch (area) {
        case 0:
            for (int c : {Rojo, Verde, Azul, Complem, Borrar})
                setEnabled(c, false);
            cajaColour = kWhite;
            setCaja(QString());
            clearComplementary();
            break;
        case 1:
            for (int i = 0; i < 3; ++i)
                setEnabled(Bar0 + i, false);
            for (QString &t : txt)
                t.clear();
            mezCol = kWhite;
            break;
        case 2:
            setEnabled(VolJugar, false);
            setEnabled(ApCol, false);
            colorJueg = kWhite;
            for (int c : {AnsRoj, AnsVer, AnsAzu, AnsNin})
                setEnabled(c, false);
            mensColour = kWhite;
            mens.clear();
            break;
        case 3:
            bandsVisible = false;
            for (int c = GunFirst; c < kCtlCount; ++c)
                setEnabled(c, false);
            setEnabled(CompSim, false);
            setEnabled(NewSim, false);
            composite = {};
            break;
        }
    }

    void selectArea(int index)
    {
        // The option group has already moved the selection when Click arrives.
        for (int i = 0; i < 4; ++i)
            selector[i] = i == index;
        for (int i = 0; i < 4; ++i) {
            if (i == index)
                enter(i);
            else
                leave(i);
        }
    }

    // A press of an enabled button or option button (a click, or Space on the focused one).
    void press(int c, const std::array<int, 3> &nextDraw)
    {
        if (c >= OptBot0 && c <= OptBot3)
            selectArea(c - OptBot0);
        else if (c >= Rojo && c <= Azul)
            primary(c - Rojo);
        else if (c == Complem)
            complementary();
        else if (c == Borrar)
            borrar();
        else if (c == ApCol)
            drawColour(nextDraw);
        else if (c >= AnsRoj && c <= AnsNin)
            answer(c - AnsRoj);
        else if (c == VolJugar)
            playAgain();
        else if (c == CompSim)
            compose();
        else if (c == NewSim)
            newComposition();
        else if (c >= GunFirst)
            gunClick((c - GunFirst) / 3, (c - GunFirst) % 3);
    }

    // The window as its definition and Form_Load leave it, then shown.
    static Model atStart(ColorValue labelDefault, ColorValue textBoxDefault)
    {
        Model m;
        m.enabled.fill(false);
        for (int c :
             {OptBot0, OptBot1, OptBot2, OptBot3, Rojo, Verde, Azul, Complem, Borrar, Salir})
            m.enabled[c] = true;
        m.titleColour = {labelDefault, labelDefault, labelDefault, labelDefault};
        m.mezCol = textBoxDefault;
        m.markTitle(0);
        m.setCaja(prompt());
        m.focus = m.nextTabStop(NoCtl, true);
        return m;
    }
};

// ---------------------------------------------------------------------------------------------
// The window under test and the comparison.

struct StaticLabel {
    const char *name;
    const char *caption;
    bool enabled;
};

const StaticLabel kStaticLabels[] = {
    {"LblBas", "COLORES BÁSICOS", true},
    {"LblPrim_txt", "Color Primario:", true},
    {"LblComp_tt", "Color Complementario:", true},
    {"Lblmas", "+", true},
    {"LblMez", "ÁREA DE MEZCLA", true},
    {"Lbl_Mez_0", "0", true},
    {"Lbl_Mez_255", "255", true},
    {"Llb_Mez_0", "Rojo", true},
    {"Llb_Mez_1", "Verde", true},
    {"Llb_Mez_2", "Azul", true},
    {"LblJueg", "ÁREA DE JUEGO", true},
    {"Lbl_Comp_Jueg", "Seleccionar el color básico dominante:", true},
    {"LblSim", "ÁREA DE COMPOSICIÓN", true},
    {"LblGC_3", "Banda 3 (roja)", false},
    {"LblGC_4", "Banda 4 (IRC)", false},
    {"LblGC_5", "Banda 5 (SWIR)", false},
};

const char *const kFrames[] = {"Frm_Sel", "Frm_Bas", "Frm_Mez", "Frm_Jueg", "Frm_Simul",
                               "Frm_sal", "FrmC1",   "FrmC2",   "FrmC3"};
const char *const kTitles[4] = {"LblBas", "LblMez", "LblJueg", "LblSim"};
const char *const kCompositeNames[6] = {"Img345", "Img354", "Img435", "Img453", "Img534", "Img543"};

QString colourText(ColorValue v)
{
    return QStringLiteral("RGB(%1, %2, %3)").arg(v & 0xFF).arg((v >> 8) & 0xFF).arg(v >> 16);
}

QString quoted(const QString &s)
{
    QString shown = s;
    shown.replace(QLatin1String("\r"), QLatin1String("\\r"));
    shown.replace(QLatin1String("\n"), QLatin1String("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString ctlName(int c)
{
    return c == NoCtl ? QStringLiteral("(none)") : QString::fromLatin1(kCtlNames[c]);
}

// A 64-bit generator whose outputs are the same on every platform; the distributions of
// <random> are not, so values are taken from it by hand.
class Prng
{
public:
    explicit Prng(quint64 seed) : m_engine(seed) {}
    quint64 next() { return m_engine(); }
    int below(int n) { return int(m_engine() % quint64(n)); }
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::mt19937_64 m_engine;
};

class Session
{
public:
    Session(quint64 seed, ColorValue labelDefault, ColorValue textBoxDefault)
        : m_seed(seed), m_rng(seed), m_model(Model::atStart(labelDefault, textBoxDefault))
    {
        auto random = std::make_unique<FixedRandom>(&m_queue);
        m_random = random.get();
        m_window = std::make_unique<ColoresRgb>(std::move(random));
        for (int c = 0; c < kCtlCount; ++c)
            m_ctl[c] = find<QWidget>(kCtlNames[c]);
        for (int i = 0; i < 3; ++i) {
            m_bars[i] = find<ChangeScrollBar>(kCtlNames[Bar0 + i]);
            m_txt[i] = find<ColorTextBox>(kCtlNames[TxtMez0 + i]);
            m_bands[i] = find<PictureBox>(QStringLiteral("Image%1").arg(3 + i));
        }
        m_mezCol = find<ColorTextBox>("Txt_Mez_Col");
        for (int i = 0; i < 4; ++i)
            m_titles[i] = find<CaptionLabel>(kTitles[i]);
        for (int i = 0; i < 6; ++i)
            m_composites[i] = find<PictureBox>(kCompositeNames[i]);
        m_caja = find<CaptionLabel>("Lblcaja");
        m_complem = find<CaptionLabel>("LblComplem");
        m_com1 = find<CaptionLabel>("Lblcom1");
        m_com2 = find<CaptionLabel>("Lblcom2");
        m_colorJueg = find<CaptionLabel>("Lbl_Color_Jueg");
        m_mens = find<CaptionLabel>("Lbl_Mens_Jueg");
        for (const StaticLabel &label : kStaticLabels) {
            m_staticLabels.push_back(find<CaptionLabel>(label.name));
            m_staticCaptions.push_back(QString::fromUtf8(label.caption));
        }
        for (const char *frame : kFrames)
            m_frames.push_back(find<QWidget>(frame));
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            m_startFailure = QStringLiteral("the window was not exposed");
    }

    // Runs `count` actions, then with a small chance presses "Salir". Returns the first
    // divergence between the window and the model, if any.
    std::optional<QString> run(int count)
    {
        if (!m_startFailure.isEmpty())
            return fail(m_startFailure);
        if (auto failure = compare(QStringLiteral("start")))
            return failure;
        for (m_index = 0; m_index < count; ++m_index) {
            if (auto failure = step())
                return failure;
            // Lets queued repaints run now and then, so painting takes part too.
            if (m_index % 64 == 63)
                QCoreApplication::processEvents();
        }
        if (m_rng.chance(4))
            return exitAtEnd();
        return std::nullopt;
    }

private:
    OptionButton *option(int c) const { return static_cast<OptionButton *>(m_ctl[c]); }

    template <typename T> T *find(const QString &name)
    {
        T *widget = m_window->findChild<T *>(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }

    // --- draws: the queue always holds the next colour, known to the model

    void refillDraws()
    {
        while (m_queue.size() < 3) {
            const std::array<int, 3> colour = interestingColour();
            for (int k : colour) {
                m_queue.push_back(unitInside(k));
                m_pending.push_back(k);
            }
        }
    }

    // Random colours seldom tie, and ties are where the answer turns to "Ninguno": most
    // colours are built around shared maxima, leads of one and the ends of the range.
    std::array<int, 3> interestingColour()
    {
        auto any = [this] { return m_rng.below(256); };
        const int kind = m_rng.below(8);
        std::array<int, 3> c{any(), any(), any()};
        switch (kind) {
        case 0:
        case 1:
        case 2:
            break; // uniform
        case 3: {  // all equal
            const int v = m_rng.chance(50) ? any() : (m_rng.chance(50) ? 0 : 255);
            c = {v, v, v};
            break;
        }
        case 4: { // two share the maximum
            const int v = m_rng.range(1, 255);
            const int low = m_rng.below(v);
            c = {v, v, low};
            break;
        }
        case 5: { // one leads by exactly one
            const int v = m_rng.range(1, 255);
            c = {v, v - 1, m_rng.below(v)};
            break;
        }
        case 6: // ends of the range
            for (int &x : c)
                x = m_rng.chance(50) ? 0 : 255;
            break;
        default: // near neighbours
            for (int &x : c)
                x = std::clamp(c[0] + m_rng.range(-1, 1), 0, 255);
            break;
        }
        // Shuffle which component gets which value.
        for (int i = 2; i > 0; --i)
            std::swap(c[i], c[m_rng.below(i + 1)]);
        return c;
    }

    // A value u in [0, 1) with floor(u * 256) == k: the low edge, the middle or the high edge
    // of k's slice.
    float unitInside(int k)
    {
        switch (m_rng.below(3)) {
        case 0:
            return float(k) / 256.0f;
        case 1:
            return unitFor(k);
        default:
            return std::nextafter(float(k + 1) / 256.0f, 0.0f);
        }
    }

    std::array<int, 3> pendingColour() const { return {m_pending[0], m_pending[1], m_pending[2]}; }

    // --- actions

    std::optional<QString> step()
    {
        refillDraws();
        const std::size_t queued = m_queue.size();
        const int draws = m_model.draws;

        const int roll = m_rng.below(100);
        std::optional<QString> failure;
        if (roll < 40)
            failure = clickEnabled();
        else if (roll < 52)
            failure = clickAny();
        else if (roll < 58)
            failure = clickSelector();
        else if (roll < 72)
            failure = barMouse();
        else if (roll < 80)
            failure = barKey();
        else if (roll < 90)
            failure = tabKey();
        else if (roll < 94)
            failure = barWheel();
        else if (roll < 97)
            failure = pressKey();
        else
            failure = pointerMove();
        if (failure)
            return failure;

        const int drawn = m_model.draws - draws;
        for (int i = 0; i < 3 * drawn; ++i)
            m_pending.pop_front();
        if (m_queue.size() != queued - std::size_t(3 * drawn))
            return fail(QStringLiteral("the draw took %1 values, the rules take %2")
                            .arg(queued - m_queue.size())
                            .arg(3 * drawn));
        if (m_random->reseeds != m_model.draws)
            return fail(QStringLiteral("%1 reseeds for %2 draws")
                            .arg(m_random->reseeds)
                            .arg(m_model.draws));
        return compare(QStringLiteral("after the action"));
    }

    void note(const QString &action)
    {
        m_log.push_back(QStringLiteral("#%1 %2").arg(m_index).arg(action));
        if (m_log.size() > 30)
            m_log.pop_front();
    }

    // A real left click in the middle of the control, as in the other widget tests.
    void mouseClick(int c)
    {
        QWidget *w = m_ctl[c];
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }

    std::optional<QString> pressControl(int c, bool byMouse, Qt::Key key = Qt::Key_Space)
    {
        if (byMouse)
            note(QStringLiteral("click %1").arg(ctlName(c)));
        if (c == Salir)
            qFatal("Salir is pressed only at the end of a sequence");
        const bool enabled = m_model.enabled[c];
        const std::array<int, 3> nextDraw = pendingColour();
        if (byMouse)
            mouseClick(c);
        else
            QTest::keyClick(m_ctl[c], key);
        if (enabled) {
            if (byMouse)
                m_model.focus = c;
            m_model.press(c, nextDraw);
            m_model.settleFocus();
        }
        return std::nullopt;
    }

    std::optional<QString> clickEnabled()
    {
        std::vector<int> candidates;
        for (int c : kClickable)
            if (m_model.enabled[c])
                candidates.push_back(c);
        return pressControl(candidates[m_rng.below(int(candidates.size()))], true);
    }

    std::optional<QString> clickAny()
    {
        return pressControl(kClickable[m_rng.below(int(kClickable.size()))], true);
    }

    std::optional<QString> clickSelector() { return pressControl(OptBot0 + m_rng.below(4), true); }

    // QTest aims at the middle of the widget when given (0, 0): keep clear of that point.
    static QPoint aimable(QPoint p) { return p.isNull() ? QPoint(0, 1) : p; }

    QPoint pointIn(const QRect &r)
    {
        return aimable({m_rng.range(r.left(), r.right()), m_rng.range(r.top(), r.bottom())});
    }

    std::optional<QString> barMouse()
    {
        const int i = m_rng.below(3);
        ChangeScrollBar *bar = m_bars[i];
        const int kind = m_rng.below(5);
        if (kind == 4)
            return dragThumb(i);
        const bool add = kind % 2 == 1;
        const bool page = kind >= 2;
        QRect target = scrollBarPart(
            bar, page ? (add ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage)
                      : (add ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine));
        if (target.isEmpty())
            return dragThumb(i); // the thumb fills that end of the track
        const QPoint at = pointIn(target);
        // The middle button steps as the left one does.
        const bool middle = m_rng.chance(25);
        note(QStringLiteral("%1%2 %3 %4 at (%5, %6)")
                 .arg(middle ? "middle-click " : "", page ? "track" : "arrow",
                      add ? "right of" : "left of", ctlName(Bar0 + i))
                 .arg(at.x())
                 .arg(at.y()));
        QTest::mouseClick(bar, middle ? Qt::MiddleButton : Qt::LeftButton, Qt::NoModifier, at);
        if (m_model.enabled[Bar0 + i]) {
            m_model.focus = Bar0 + i;
            const int step = page ? 16 : 1;
            m_model.setBar(i, m_model.bar[i] + (add ? step : -step));
        }
        return std::nullopt;
    }

    // Press on the thumb, move it a few times, release. Where it lands is the style's
    // business; what is checked is that nothing is refreshed until the release, and that the
    // value then moves the way the pointer went and the displays follow it.
    std::optional<QString> dragThumb(int i)
    {
        ChangeScrollBar *bar = m_bars[i];
        const QRect thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
        const QPoint from = pointIn(thumb.isEmpty() ? bar->rect() : thumb);
        const int before = bar->value();
        const bool enabled = m_model.enabled[Bar0 + i];
        QString action = QStringLiteral("drag %1 from (%2, %3)")
                             .arg(ctlName(Bar0 + i))
                             .arg(from.x())
                             .arg(from.y());
        note(action);
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
        if (enabled)
            m_model.focus = Bar0 + i;
        if (auto failure = compare(QStringLiteral("after the press on the thumb")))
            return failure;
        QPoint to = from;
        const int moves = m_rng.below(4);
        for (int m = 0; m < moves; ++m) {
            to = aimable({m_rng.range(-12, bar->width() + 12), m_rng.range(-6, bar->height() + 6)});
            action += QStringLiteral(" to (%1, %2)").arg(to.x()).arg(to.y());
            m_log.back() = QStringLiteral("#%1 %2").arg(m_index).arg(action);
            QTest::mouseMove(bar, to);
            // Nothing moves but the thumb: the value, the box and the numbers wait.
            if (auto failure = compare(QStringLiteral("while dragging")))
                return failure;
        }
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
        m_log.back() += QStringLiteral(", released");
        const int after = bar->value();
        if (!enabled) {
            if (after != before)
                return fail(
                    QStringLiteral("a disabled bar moved from %1 to %2").arg(before).arg(after));
            return std::nullopt;
        }
        if (bar->sliderPosition() != after)
            return fail(QStringLiteral("after the release the thumb stands at %1, the value is %2")
                            .arg(bar->sliderPosition())
                            .arg(after));
        const int dx = to.x() - from.x();
        if ((after > before && dx <= 0) || (after < before && dx >= 0))
            return fail(QStringLiteral("dragging by %1 px moved the value from %2 to %3")
                            .arg(dx)
                            .arg(before)
                            .arg(after));
        if (after < 0 || after > 255)
            return fail(QStringLiteral("the value %1 left 0 .. 255").arg(after));
        m_model.setBar(i, after);
        return std::nullopt;
    }

    QWidget *keyTarget() const
    {
        QWidget *focus = m_window->focusWidget();
        return focus ? focus : m_window.get();
    }

    std::optional<QString> barKey()
    {
        const int focus = m_model.focus;
        if (!isBar(focus))
            return tabKey();
        const int i = focus - Bar0;
        struct Key {
            Qt::Key key;
            const char *name;
            int step; // clamped to 0 .. 255, so -1000 and 1000 reach the ends
        };
        static const Key keys[] = {
            {Qt::Key_Left, "Left", -1},      {Qt::Key_Right, "Right", 1},
            {Qt::Key_Up, "Up", -1},          {Qt::Key_Down, "Down", 1},
            {Qt::Key_PageUp, "PageUp", -16}, {Qt::Key_PageDown, "PageDown", 16},
            {Qt::Key_Home, "Home", -1000},   {Qt::Key_End, "End", 1000},
        };
        const Key &key = keys[m_rng.below(8)];
        note(QStringLiteral("key %1 on %2").arg(key.name, ctlName(focus)));
        QTest::keyClick(keyTarget(), key.key);
        m_model.setBar(i, m_model.bar[i] + key.step);
        return std::nullopt;
    }

    std::optional<QString> tabKey()
    {
        const bool forward = m_rng.chance(60);
        note(QStringLiteral("key %1 (focus on %2)")
                 .arg(forward ? "Tab" : "Shift+Tab", ctlName(m_model.focus)));
        QTest::keyClick(keyTarget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        m_model.focus = m_model.nextTabStop(m_model.focus, forward);
        return std::nullopt;
    }

    // Space, Return or Enter on the focused control: each presses a button.
    std::optional<QString> pressKey()
    {
        const int focus = m_model.focus;
        if (focus == Salir) // would end the window in the middle of the sequence
            return tabKey();
        static const std::pair<Qt::Key, const char *> keys[] = {
            {Qt::Key_Space, "Space"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}};
        const auto &[key, keyName] = keys[m_rng.below(3)];
        note(QStringLiteral("key %1 on %2").arg(keyName, ctlName(focus)));
        if (focus == NoCtl || isBar(focus)) {
            QTest::keyClick(keyTarget(), key);
            return std::nullopt; // neither the window nor a bar does anything with it
        }
        return pressControl(focus, false, key);
    }

    // Wheel notches over a bar, now and then as two halves: one small step a notch, up
    // towards 0. The focus stays where it was.
    std::optional<QString> barWheel()
    {
        const int i = m_rng.below(3);
        ChangeScrollBar *bar = m_bars[i];
        const int notches = m_rng.chance(50) ? -1 - m_rng.below(3) : 1 + m_rng.below(3);
        const bool halves = m_rng.chance(25);
        note(QStringLiteral("wheel %1 notch(es)%2 on %3")
                 .arg(notches)
                 .arg(halves ? " in halves" : "")
                 .arg(ctlName(Bar0 + i)));
        const QPoint at = pointIn(bar->rect());
        const QPoint global = bar->mapToGlobal(at);
        for (int part = 0; part < (halves ? 2 : 1); ++part) {
            const int delta = notches * 120 / (halves ? 2 : 1);
            QWheelEvent wheel(at, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &wheel);
        }
        if (m_model.enabled[Bar0 + i])
            m_model.setBar(i, m_model.bar[i] - notches);
        return std::nullopt;
    }

    // --- pointer moves over the pictures (the probe): nothing the model knows may change

    // The pointer moves through the window onto a random point of one of the nine pictures,
    // shown or not (a hidden one leaves whatever lies under it), sometimes out again. Only the
    // probe's marks may follow it, and never onto a hidden picture.
    std::optional<QString> pointerMove()
    {
        std::array<PictureBox *, 9> pictures{};
        std::copy(m_bands.begin(), m_bands.end(), pictures.begin());
        std::copy(m_composites.begin(), m_composites.end(), pictures.begin() + 3);
        PictureBox *picture = pictures[m_rng.below(9)];
        const QPoint point(m_rng.below(picture->width()), m_rng.below(picture->height()));
        const bool leave = m_rng.chance(30);
        note(QStringLiteral("pointer to %1 at %2, %3%4")
                 .arg(picture->objectName())
                 .arg(point.x())
                 .arg(point.y())
                 .arg(leave ? QStringLiteral(", then off") : QString()));
        QWindow *window = m_window->windowHandle();
        QTest::mouseMove(window, picture->mapTo(m_window.get(), point));
        if (leave)
            QTest::mouseMove(window, m_titles[3]->mapTo(m_window.get(), QPoint(2, 2)));
        // The comparison after the action checks the rest; the pictures' Enabled is fixed:
        // the bands disabled, the composites enabled.
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const PictureBox *p = pictures[i];
            if (p->mark() && !p->isVisibleTo(m_window.get()))
                return fail(QStringLiteral("hidden %1 is marked").arg(p->objectName()));
            if (p->isEnabled() != (i >= 3))
                return fail(
                    QStringLiteral("%1 enabled is %2").arg(p->objectName()).arg(p->isEnabled()));
        }
        return std::nullopt;
    }

    std::optional<QString> exitAtEnd()
    {
        const bool byKey = m_model.focus == Salir && m_rng.chance(50);
        note(byKey ? QStringLiteral("key Space on Boton_Salir")
                   : QStringLiteral("click Boton_Salir"));
        if (byKey)
            QTest::keyClick(m_ctl[Salir], Qt::Key_Space);
        else
            mouseClick(Salir);
        if (m_window->isVisible())
            return fail(QStringLiteral("\"Salir\" left the window open"));
        return std::nullopt;
    }

    // --- comparison

    QString fail(const QString &what) const
    {
        QString message = QStringLiteral("seed %1, action #%2: %3\nlast actions:\n")
                              .arg(m_seed)
                              .arg(m_index)
                              .arg(what);
        for (const QString &line : m_log)
            message += QStringLiteral("  ") + line + QLatin1Char('\n');
        message += QStringLiteral("replay: VISTRAL_SEED=%1 VISTRAL_SOAK_ACTIONS=250 tst_model "
                                  "randomSequences")
                       .arg(m_seed);
        return message;
    }

    std::optional<QString> compare(const QString &when) const
    {
        // Every control is compared after every action, so a message is built only for a
        // difference.
        QStringList diffs;
        auto name = [](const char *what, const char *property) {
            return QString::fromUtf8(what) + QLatin1Char(' ') + QString::fromUtf8(property);
        };
        // Truth values read 1 and 0, as numbers do.
        auto expectInt = [&](const char *what, const char *property, int actual, int expected) {
            if (actual != expected)
                diffs << QStringLiteral("%1 is %2, expected %3")
                             .arg(name(what, property))
                             .arg(actual)
                             .arg(expected);
        };
        const auto &expectBool = expectInt;
        auto expectText = [&](const char *what, const char *property, const QString &actual,
                              const QString &expected) {
            if (actual != expected)
                diffs << QStringLiteral("%1 is %2, expected %3")
                             .arg(name(what, property), quoted(actual), quoted(expected));
        };
        auto expectColour = [&](const char *what, const char *property, ColorValue actual,
                                ColorValue expected) {
            if (actual != expected)
                diffs << QStringLiteral("%1 is %2, expected %3")
                             .arg(name(what, property), colourText(actual), colourText(expected));
        };
        auto expect = [&diffs](bool holds, auto message) {
            if (!holds)
                diffs << message();
        };
        const Model &m = m_model;
        const QWidget *window = m_window.get();

        for (int c = 0; c < kCtlCount; ++c) {
            expectBool(kCtlNames[c], "enabled", m_ctl[c]->isEnabled(), m.enabled[c]);
            expectBool(kCtlNames[c], "visible", m_ctl[c]->isVisibleTo(window), true);
        }
        for (int i = 0; i < 4; ++i)
            expectBool(kCtlNames[OptBot0 + i], "selected", option(OptBot0 + i)->isChecked(),
                       m.selector[i]);
        for (int g = 0; g < 3; ++g)
            for (int b = 0; b < 3; ++b)
                expectBool(kCtlNames[gunCtl(g, b)], "selected", option(gunCtl(g, b))->isChecked(),
                           m.selected[g][b]);

        for (int i = 0; i < 4; ++i) {
            expectInt(kTitles[i], "title style", m_titles[i]->titleStyle(), m.titleStyle[i]);
            expectColour(kTitles[i], "colour", m_titles[i]->backColorValue(), m.titleColour[i]);
        }
        for (std::size_t i = 0; i < m_staticLabels.size(); ++i) {
            const StaticLabel &label = kStaticLabels[i];
            expectText(label.name, "caption", m_staticLabels[i]->caption(), m_staticCaptions[i]);
            expectBool(label.name, "enabled", m_staticLabels[i]->isEnabled(), label.enabled);
            expectBool(label.name, "visible", m_staticLabels[i]->isVisibleTo(window), true);
        }
        for (std::size_t i = 0; i < m_frames.size(); ++i) {
            expectBool(kFrames[i], "visible", m_frames[i]->isVisibleTo(window), true);
            expectBool(kFrames[i], "enabled", m_frames[i]->isEnabled(), true);
        }

        // Basic colours.
        expectText("Lblcaja", "caption", m_caja->caption(), m.caja);
        expectColour("Lblcaja", "colour", m_caja->backColorValue(), m.cajaColour);
        expectText("LblComplem", "caption", m_complem->caption(), m.complem);
        expectColour("LblComplem", "colour", m_complem->backColorValue(), m.complemColour);
        expectColour("Lblcom1", "colour", m_com1->backColorValue(), m.com1);
        expectColour("Lblcom2", "colour", m_com2->backColorValue(), m.com2);
        expectText("Lblcom1", "caption", m_com1->caption(), QString());
        expectText("Lblcom2", "caption", m_com2->caption(), QString());

        // Mixer.
        for (int i = 0; i < 3; ++i) {
            expectInt(kCtlNames[Bar0 + i], "value", m_bars[i]->value(), m.bar[i]);
            expectText(kCtlNames[TxtMez0 + i], "text", m_txt[i]->text(), m.txt[i]);
        }
        expectColour("Txt_Mez_Col", "colour", m_mezCol->backColorValue(), m.mezCol);
        expectText("Txt_Mez_Col", "text", m_mezCol->text(), QString());

        // Game.
        expectColour("Lbl_Color_Jueg", "colour", m_colorJueg->backColorValue(), m.colorJueg);
        expectText("Lbl_Color_Jueg", "caption", m_colorJueg->caption(), QString());
        expectText("Lbl_Mens_Jueg", "caption", m_mens->caption(), m.mens);
        expectColour("Lbl_Mens_Jueg", "colour", m_mens->backColorValue(), m.mensColour);
        const GameArea &game = m_window->game();
        const int drawn[3] = {game.jrojo(), game.jverde(), game.jazul()};
        const int right[4] = {game.nrojo(), game.nverde(), game.nazul(), game.nningun()};
        static const char *const drawnNames[3] = {"Jrojo", "Jverde", "Jazul"};
        static const char *const rightNames[4] = {"Nrojo", "Nverde", "Nazul", "Nningun"};
        for (int i = 0; i < 3; ++i)
            expectInt(drawnNames[i], "(member)", drawn[i], m.drawn[i]);
        for (int i = 0; i < 4; ++i)
            expectInt(rightNames[i], "(member)", right[i], m.right[i]);

        // Composition.
        static const char *const bandNames[3] = {"Image3", "Image4", "Image5"};
        for (int i = 0; i < 3; ++i)
            expectBool(bandNames[i], "visible", m_bands[i]->isVisibleTo(window), m.bandsVisible);
        for (int i = 0; i < 6; ++i)
            expectBool(kCompositeNames[i], "visible", m_composites[i]->isVisibleTo(window),
                       m.composite[i]);
        expectInt("Comp", "(member)", m_window->composition().comp(), m.comp);

        // Focus: the control that takes the keys.
        const QWidget *focus = m_window->focusWidget();
        if (focus != (m.focus == NoCtl ? nullptr : m_ctl[m.focus]))
            diffs << QStringLiteral("the focus is on %1, expected on %2")
                         .arg(focus ? focus->objectName() : QStringLiteral("(none)"),
                              ctlName(m.focus));

        // Invariants read from the window alone, whatever the model says.
        int visibleComposites = 0;
        for (const PictureBox *picture : m_composites)
            visibleComposites += picture->isVisibleTo(window) ? 1 : 0;
        expect(visibleComposites <= 1,
               [&] { return QStringLiteral("%1 composites are visible").arg(visibleComposites); });
        int selectedCount = 0;
        for (int k = 0; k < 3; ++k) {
            int bandGuns = 0, gunBands = 0;
            for (int j = 0; j < 3; ++j) {
                bandGuns += option(gunCtl(j, k))->isChecked();
                gunBands += option(gunCtl(k, j))->isChecked();
            }
            selectedCount += bandGuns;
            expect(bandGuns <= 1,
                   [&] { return QStringLiteral("band %1 has %2 guns").arg(3 + k).arg(bandGuns); });
            expect(gunBands <= 1,
                   [&] { return QStringLiteral("gun %1 has %2 bands").arg(k).arg(gunBands); });
        }
        if (m_ctl[CompSim]->isEnabled())
            expect(selectedCount == 3, [&] {
                return QStringLiteral("\"Composición RGB\" is enabled with %1 bands assigned")
                    .arg(selectedCount);
            });
        if (option(OptBot1)->isChecked()) {
            for (int i = 0; i < 3; ++i)
                expectText(kCtlNames[TxtMez0 + i], "against its bar", m_txt[i]->text(),
                           QString::number(m_bars[i]->value()));
            expectColour("Txt_Mez_Col", "against the bars", m_mezCol->backColorValue(),
                         rgbValue(m_bars[0]->value(), m_bars[1]->value(), m_bars[2]->value()));
        }

        if (diffs.isEmpty())
            return std::nullopt;
        return fail(when + QStringLiteral(":\n  ") + diffs.join(QStringLiteral("\n  ")));
    }

    quint64 m_seed;
    Prng m_rng;
    Model m_model;
    std::deque<float> m_queue; // what the window's generator hands out
    std::deque<int> m_pending; // the same, as the components the model expects
    FixedRandom *m_random = nullptr;
    std::unique_ptr<ColoresRgb> m_window;
    QString m_startFailure;

    std::array<QWidget *, kCtlCount> m_ctl{};
    std::array<ChangeScrollBar *, 3> m_bars{};
    std::array<ColorTextBox *, 3> m_txt{};
    std::array<PictureBox *, 3> m_bands{};
    std::array<PictureBox *, 6> m_composites{};
    std::array<CaptionLabel *, 4> m_titles{};
    ColorTextBox *m_mezCol = nullptr;
    CaptionLabel *m_caja = nullptr, *m_complem = nullptr, *m_com1 = nullptr, *m_com2 = nullptr,
                 *m_colorJueg = nullptr, *m_mens = nullptr;
    std::vector<CaptionLabel *> m_staticLabels;
    std::vector<QString> m_staticCaptions;
    std::vector<QWidget *> m_frames;

    int m_index = 0;
    std::deque<QString> m_log;
};

// Clicks on disabled controls are part of the test; QTest warns about each one it sends.
QtMessageHandler g_previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Mouse event \"")) &&
        message.endsWith(QLatin1String("not accepted by receiving widget")))
        return;
    g_previousHandler(type, context, message);
}

} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomSequences();
    void tabReachesEveryButtonOfAClearedBand_data();
    void tabReachesEveryButtonOfAClearedBand();
    void openedSceneThenOlinda();

private:
    ColorValue m_labelDefault = 0;
    ColorValue m_textBoxDefault = 0;
};

void TestModel::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(quietHandler);
    // The colours a label and a text box have before the program sets one.
    m_labelDefault = toColorValue(QLabel().palette().color(QPalette::Active, QPalette::Window));
    m_textBoxDefault = toColorValue(QLineEdit().palette().color(QPalette::Active, QPalette::Base));
}

void TestModel::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
}

void TestModel::randomSequences()
{
    constexpr int kSequenceLength = 250;
    const qint64 total = environmentNumber("VISTRAL_SOAK_ACTIONS", 100000);
    const qint64 firstSeed = environmentNumber("VISTRAL_SEED", 1);
    qint64 done = 0;
    for (qint64 k = 0; done < total; ++k) {
        const int count = int(std::min<qint64>(kSequenceLength, total - done));
        Session session(quint64(firstSeed + k), m_labelDefault, m_textBoxDefault);
        if (const auto failure = session.run(count))
            QFAIL(qPrintable(*failure));
        done += count;
    }
    qInfo("%lld actions in sequences of up to %d, seeds %lld and on", done, kSequenceLength,
          firstSeed);
}

// A band frame with no selection has all three buttons as tab stops, however it came to have
// none: on a first visit, on coming back to the area, and after "Nueva".
void TestModel::tabReachesEveryButtonOfAClearedBand_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("first visit") << QStringList{"Opt_Bot_3"};
    QTest::newRow("coming back after a choice")
        << QStringList{"Opt_Bot_3", "OptBaRoj_0", "Opt_Bot_1", "Opt_Bot_3"};
    QTest::newRow("after Nueva") << QStringList{"Opt_Bot_3",  "OptBaVer_0", "OptBaRoj_1",
                                                "OptBaAzu_2", "BotCompSim", "BotNewSim"};
}

void TestModel::tabReachesEveryButtonOfAClearedBand()
{
    QFETCH(QStringList, clicks);
    WindowFixture f;
    for (const QString &name : clicks)
        f.click(name);
    f.get("Opt_Bot_3")->setFocus(Qt::TabFocusReason);
    // Band 3's buttons carry tab indexes 50 (B), 51 (G) and 52 (R), right after the selector.
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(f.window.focusWidget(), Qt::Key_Tab);
        visited << f.window.focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"OptBaAzu_0", "OptBaVer_0", "OptBaRoj_0"}));
}

// An opened scene changes the pictures and the band captions only: the assignment rules and
// the codes stay, each composite is its three band pictures on the guns its code names, and
// "Volver a la escena de Olinda" brings back every picture and text of the start.
void TestModel::openedSceneThenOlinda()
{
    // Three grey Sentinel-2 bands of 40 x 24, as a web viewer exports them.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const char *tokens[3] = {"B04", "B08", "B11"};
    QStringList paths;
    for (int band = 0; band < 3; ++band) {
        QImage image(40, 24, QImage::Format_Grayscale8);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.scanLine(y)[x] = uchar(1 + (x * 5 + y * 3 + band * 60) % 250);
        paths << dir.filePath(QStringLiteral("2023-06-01_Sentinel-2_L2A_%1_(Raw).png")
                                  .arg(QLatin1String(tokens[band])));
        QVERIFY(image.save(paths.last()));
    }
    WindowFixture fresh;
    WindowFixture f;
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    f.window.openPaths(paths);
    QVERIFY(ended.wait(20000));
    QVERIFY(ended.first().first().toBool());

    const char *captions[3] = {"Banda 4 (roja)", "Banda 8 (IRC)", "Banda 11 (SWIR)"};
    for (int band = 0; band < 3; ++band)
        QCOMPARE(f.get<CaptionLabel>(QStringLiteral("LblGC_%1").arg(3 + band))->caption(),
                 QString::fromUtf8(captions[band]));
    std::array<QImage, 3> bands;
    for (int band = 0; band < 3; ++band) {
        bands[band] = f.get<PictureBox>(QStringLiteral("Image%1").arg(3 + band))->picture();
        QCOMPARE(bands[band].size(), QSize(40, 24));
    }
    // Each assignment by its buttons, with the code the model gives it.
    for (const char *name : kCompositeNames) {
        const int code = QByteArray(name + 3).toInt();
        composing::chooseComposite(f, code);
        QCOMPARE(int(f.window.composition().comp()), code);
        for (const char *other : kCompositeNames)
            QCOMPARE(f.get(other)->isVisible(), qstrcmp(other, name) == 0);
        const QImage shown = f.get<PictureBox>(name)->picture();
        QCOMPARE(shown.size(), QSize(40, 24));
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 40; ++x)
                QCOMPARE(shown.pixel(x, y), composing::compositePixel(bands, code, x, y));
        f.click("BotNewSim");
    }

    f.window.sceneMenu().olindaAction()->trigger();
    for (const StaticLabel &label : kStaticLabels)
        QCOMPARE(f.get<CaptionLabel>(label.name)->caption(), QString::fromUtf8(label.caption));
    QStringList pictures{"Image3", "Image4", "Image5"};
    for (const char *name : kCompositeNames)
        pictures << name;
    for (const QString &name : pictures) {
        auto *picture = f.get<PictureBox>(name);
        QCOMPARE(picture->picture(), fresh.get<PictureBox>(name)->picture());
        QCOMPARE(picture->accessibleDescription(),
                 fresh.get<PictureBox>(name)->accessibleDescription());
    }
}

QTEST_MAIN(TestModel)
#include "tst_model.moc"
