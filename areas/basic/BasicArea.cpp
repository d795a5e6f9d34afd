#include "BasicArea.h"

#include "ui_Colores_RGB.h"

namespace
{

const QString kLineBreak = QStringLiteral("\r\n");

struct Primary {
    ColorValue colour;
    const char *literal;
};

// Index order: Rojo, Verde, Azul.
constexpr std::array<Primary, 3> kPrimaries{{
    {rgbValue(255, 0, 0), "Rojo: RGB = 255, 0, 0"},
    {rgbValue(0, 255, 0), "Verde: RGB = 0, 255, 0"},
    {rgbValue(0, 0, 255), "Azul: RGB = 0, 0, 255"},
}};

struct Complementary {
    ColorValue primary; // key: the colour of Lblcaja
    ColorValue colour;
    const char *literal;
    ColorValue first;  // Lblcom1
    ColorValue second; // Lblcom2
};

// In test order: blue, red, green.
constexpr std::array<Complementary, 3> kComplementaries{{
    {rgbValue(0, 0, 255), rgbValue(255, 255, 0), "Amarillo: RGB = 255, 255, 0", rgbValue(255, 0, 0),
     rgbValue(0, 255, 0)},
    {rgbValue(255, 0, 0), rgbValue(0, 255, 255), "Cian: RGB = 0, 255, 255", rgbValue(0, 255, 0),
     rgbValue(0, 0, 255)},
    {rgbValue(0, 255, 0), rgbValue(255, 0, 255), "Magenta: RGB = 255, 0, 255", rgbValue(255, 0, 0),
     rgbValue(0, 0, 255)},
}};

// Enabling keyed on Lblcaja's caption: Rojo, Verde, Azul, Complementario,
// Borrar Colores; -1 leaves the button as it is.
struct CaptionEnabling {
    const char *literal;
    std::array<int, 5> enabled;
};

constexpr std::array<CaptionEnabling, 4> kCaptionEnabling{{
    {"Seleccionar un Color", {1, 1, 1, 0, 0}},
    {"Rojo: RGB = 255, 0, 0", {0, 1, 1, -1, -1}},
    {"Verde: RGB = 0, 255, 0", {1, 0, 1, -1, -1}},
    {"Azul: RGB = 0, 0, 255", {1, 1, 0, -1, -1}},
}};

} // namespace

BasicArea::BasicArea(Ui::Colores_RGB &ui)
    : ui(ui), m_primaryButtons{ui.Boton_Rojo, ui.Boton_Verde, ui.Boton_Azul}
{
}

QString BasicArea::prompt()
{
    return kLineBreak + QStringLiteral("Seleccionar un Color");
}

void BasicArea::enter()
{
    ui.LblBas->setTitleStyle(0);
    ui.LblBas->setBackColor(kLightGreen);
    for (QPushButton *button : m_primaryButtons)
        button->setEnabled(true);
    ui.Bot_complem->setEnabled(false);
    ui.Boton_Borrar->setEnabled(false);
    ui.Lblcaja->setCaption(prompt());
}

void BasicArea::leave()
{
    ui.LblBas->setTitleStyle(1);
    for (QPushButton *button : m_primaryButtons)
        button->setEnabled(false);
    ui.Bot_complem->setEnabled(false);
    ui.Boton_Borrar->setEnabled(false);
    ui.Lblcaja->setBackColor(kWhite);
    ui.Lblcaja->setCaption(QString());
    clearComplementary();
}

void BasicArea::primaryClick(int index)
{
    if (index < 0 || index >= int(kPrimaries.size()))
        return;
    const Primary &primary = kPrimaries[index];
    ui.Lblcaja->setBackColor(primary.colour);
    ui.Lblcaja->setCaption(kLineBreak + QString::fromUtf8(primary.literal));
    ui.Bot_complem->setEnabled(true);
    ui.Boton_Borrar->setEnabled(true);
    clearComplementary();
}

void BasicArea::Bot_complem_Click()
{
    for (const Complementary &row : kComplementaries) {
        if (ui.Lblcaja->backColorValue() != row.primary)
            continue;
        ui.LblComplem->setBackColor(row.colour);
        ui.LblComplem->setCaption(kLineBreak + QString::fromUtf8(row.literal));
        ui.Lblcom1->setBackColor(row.first);
        ui.Lblcom2->setBackColor(row.second);
        return;
    }
}

void BasicArea::Boton_Borrar_Click()
{
    ui.Lblcaja->setBackColor(kWhite);
    ui.Lblcaja->setCaption(prompt());
    clearComplementary();
}

void BasicArea::Lblcaja_Change()
{
    const std::array<QPushButton *, 5> buttons{ui.Boton_Rojo, ui.Boton_Verde, ui.Boton_Azul,
                                               ui.Bot_complem, ui.Boton_Borrar};
    for (const CaptionEnabling &row : kCaptionEnabling) {
        if (ui.Lblcaja->caption() != kLineBreak + QString::fromUtf8(row.literal))
            continue;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (row.enabled[i] >= 0)
                buttons[i]->setEnabled(row.enabled[i] == 1);
        }
        return;
    }
}

void BasicArea::clearComplementary()
{
    ui.LblComplem->setBackColor(kWhite);
    ui.LblComplem->setCaption(QString());
    ui.Lblcom1->setBackColor(kWhite);
    ui.Lblcom2->setBackColor(kWhite);
}
