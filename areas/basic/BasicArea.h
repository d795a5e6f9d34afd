#pragma once

#include "areas/Area.h"

#include <array>

class CaptionLabel;
class HandlerHost;
class QPushButton;
class QString;

// The widgets of the basic colours frame, by their names in the window.
struct BasicWidgets {
    CaptionLabel *LblBas, *Lblcaja, *LblComplem, *Lblcom1, *Lblcom2;
    QPushButton *Boton_Rojo, *Boton_Verde, *Boton_Azul, *Bot_complem, *Boton_Borrar;
};

// Basic colours: the three primaries, their complementary colours, clearing.
class BasicArea : public Area
{
public:
    BasicArea(const BasicWidgets &widgets, HandlerHost &host);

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

    BasicWidgets ui;
    std::array<QPushButton *, 3> m_primaryButtons;
};
