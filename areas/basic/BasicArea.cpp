/*
 * Runs the basic colours frame: a primary button shows that colour in Lblcaja, "Complementario"
 * fills LblComplem with its complementary colour and Lblcom1, Lblcom2 with the two primaries that
 * make it, and "Borrar Colores" clears them. Each handler runs through the HandlerHost. Lblcaja's
 * caption drives the primary buttons: a changed caption raises Change, whose handler sets them.
 */
#include "BasicArea.h"

#include "areas/HandlerHost.h"
#include "controls/CaptionLabel.h"
#include "controls/ColorWords.h"

#include <QCoreApplication>
#include <QPushButton>
#include <algorithm>

namespace
{

// CaptionLabel compares captions with the CR kept and removes it only for display.
const QString kLineBreak = QStringLiteral("\r\n");

// Index order: Rojo, Verde, Azul. Each one's complementary colour is the sum
// of the other two, in this order.
constexpr std::array<ColorValue, 3> kPrimaries{kPrimaryRed, kPrimaryGreen, kPrimaryBlue};

// What a box says of a colour it shows: CR LF, then its name and triple.
QString captionOf(ColorValue color)
{
    return kLineBreak + describeColor(color);
}

} // namespace

BasicArea::BasicArea(const BasicWidgets &widgets, HandlerHost &host)
    : ui(widgets), m_primaryButtons{ui.Boton_Rojo, ui.Boton_Verde, ui.Boton_Azul}
{
    // Each button's index is captured by value, so button i runs primaryClick(i).
    for (int i = 0; i < int(m_primaryButtons.size()); ++i)
        host.connectHandler(m_primaryButtons[i], &QPushButton::clicked,
                            [this, i] { primaryClick(i); });
    host.connectHandler(ui.Bot_complem, &QPushButton::clicked, [this] { Bot_complem_Click(); });
    host.connectHandler(ui.Boton_Borrar, &QPushButton::clicked, [this] { Boton_Borrar_Click(); });
    host.connectHandler(ui.Lblcaja, &CaptionLabel::Change, [this] { Lblcaja_Change(); });
}

QString BasicArea::prompt()
{
    return kLineBreak + QCoreApplication::translate("BasicArea", "Seleccionar un Color");
}

void BasicArea::enter()
{
    // Style 0 is the marked title, drawn in dark green.
    ui.LblBas->setTitleStyle(0);
    ui.LblBas->setBackColor(kLightGreen);
    for (QPushButton *button : m_primaryButtons)
        button->setEnabled(true);
    ui.Bot_complem->setEnabled(false);
    ui.Boton_Borrar->setEnabled(false);
    // A changed caption raises Change, so Lblcaja_Change sets the buttons too, to the same states
    // as here.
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
    // An empty caption is neither the prompt nor a primary's, so Lblcaja_Change leaves the buttons
    // alone; that is why they are disabled above.
    ui.Lblcaja->setCaption(QString());
    clearComplementary();
}

void BasicArea::primaryClick(int index)
{
    if (index < 0 || index >= int(kPrimaries.size()))
        return;
    ui.Lblcaja->setBackColor(kPrimaries[index]);
    // Through Change, this disables the clicked primary and enables the other two.
    ui.Lblcaja->setCaption(captionOf(kPrimaries[index]));
    ui.Bot_complem->setEnabled(true);
    ui.Boton_Borrar->setEnabled(true);
    clearComplementary();
}

void BasicArea::Bot_complem_Click()
{
    // Lblcaja's fill tells which primary is shown; white, after clearing, matches none and the
    // click does nothing.
    const auto shown =
        std::find(kPrimaries.begin(), kPrimaries.end(), ui.Lblcaja->backColorValue());
    if (shown == kPrimaries.end())
        return;
    std::array<ColorValue, 2> others{};
    // The two other primaries in index order: with Verde shown, Rojo then Azul.
    std::copy_if(kPrimaries.begin(), kPrimaries.end(), others.begin(),
                 [shown](ColorValue primary) { return primary != *shown; });
    const ColorValue complementary = complementOf(*shown);
    ui.LblComplem->setBackColor(complementary);
    ui.LblComplem->setCaption(captionOf(complementary));
    ui.Lblcom1->setBackColor(others[0]);
    ui.Lblcom2->setBackColor(others[1]);
}

void BasicArea::Boton_Borrar_Click()
{
    ui.Lblcaja->setBackColor(kWhite);
    ui.Lblcaja->setCaption(prompt());
    clearComplementary();
}

// The buttons follow Lblcaja's caption: the prompt offers the three
// primaries; a primary's caption offers the other two and leaves
// "Complementario" and "Borrar Colores" as they are.
void BasicArea::Lblcaja_Change()
{
    const QString caption = ui.Lblcaja->caption();
    if (caption == prompt()) {
        for (QPushButton *button : m_primaryButtons)
            button->setEnabled(true);
        ui.Bot_complem->setEnabled(false);
        ui.Boton_Borrar->setEnabled(false);
        return;
    }
    // E.g. Azul's caption, index 2, enables Rojo and Verde and disables Azul.
    for (std::size_t shown = 0; shown < kPrimaries.size(); ++shown) {
        if (caption != captionOf(kPrimaries[shown]))
            continue;
        for (std::size_t i = 0; i < m_primaryButtons.size(); ++i)
            m_primaryButtons[i]->setEnabled(i != shown);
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
