#pragma once

#include "Area.h"
#include "controls/CaptionLabel.h"

#include <array>

namespace Ui
{
class Colores_RGB;
}
class QPushButton;

// Basic colours: the three primaries, their complementary colours, clearing.
class BasicArea : public Area
{
public:
    explicit BasicArea(Ui::Colores_RGB &ui);

    void enter() override;
    void leave() override;

    // The caption that asks for a primary: CR LF, then the request.
    static QString prompt();

    // Rojo, Verde, Azul: one procedure, index 0, 1, 2.
    void primaryClick(int index);
    void Bot_complem_Click();
    void Boton_Borrar_Click();
    void Lblcaja_Change();

private:
    void clearComplementary();

    Ui::Colores_RGB &ui;
    std::array<QPushButton *, 3> m_primaryButtons;
};
