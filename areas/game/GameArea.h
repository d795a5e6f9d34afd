#pragma once

#include "Area.h"
#include "ColourDraw.h"
#include "DominantPrimary.h"

#include <QtGlobal>
#include <array>
#include <memory>

namespace Ui
{
class Colores_RGB;
}
class QPushButton;

// The colour game: draw a colour, say which primary dominates it, be told.
class GameArea : public Area
{
public:
    GameArea(Ui::Colores_RGB &ui, std::unique_ptr<UnitRandom> random);

    void enter() override;
    void leave() override;

    void Bot_Ap_Col_Click();
    // Rojo, Verde, Azul, Ninguno: one procedure over the table of answers.
    void answerClick(Dominant answer);
    void Bot_Vol_Jugar_Click();

    // The drawn colour and the right answer (1 or 0 each), as last drawn.
    qint16 Jrojo = 0, Jverde = 0, Jazul = 0;
    qint16 Nrojo = 0, Nverde = 0, Nazul = 0, Nningun = 0;

private:
    void clearRound();

    Ui::Colores_RGB &ui;
    std::unique_ptr<UnitRandom> m_random;
    std::array<QPushButton *, 4> m_answerButtons; // by answer, as Dominant
};
