#pragma once

#include "ColorDraw.h"
#include "DominantPrimary.h"
#include "areas/Area.h"

#include <QtGlobal>
#include <array>
#include <memory>

class CaptionLabel;
class HandlerHost;
class QPushButton;

// The widgets of the game's frame, by their names in the window.
struct GameWidgets {
    CaptionLabel *LblJueg, *Lbl_Color_Jueg, *Lbl_Mens_Jueg;
    QPushButton *Bot_Ap_Col, *BotColJuegRoj, *BotColJuegVer, *BotColJuegAzu, *BotColJuegNin,
        *Bot_Vol_Jugar;
};

// The color game: draw a color, say which primary dominates it, be told.
class GameArea : public Area
{
public:
    GameArea(const GameWidgets &widgets, HandlerHost &host, std::unique_ptr<UnitRandom> random);

    void enter() override;
    void leave() override;

    void Bot_Ap_Col_Click();
    // Rojo, Verde, Azul, Ninguno: one procedure over the table of answers.
    void answerClick(Dominant answer);
    void Bot_Vol_Jugar_Click();

    // The drawn color and the right answer (1 or 0 each), as last drawn.
    qint16 jrojo() const { return Jrojo; }
    qint16 jverde() const { return Jverde; }
    qint16 jazul() const { return Jazul; }
    qint16 nrojo() const { return Nrojo; }
    qint16 nverde() const { return Nverde; }
    qint16 nazul() const { return Nazul; }
    qint16 nningun() const { return Nningun; }

private:
    void clearRound();

    GameWidgets ui;
    std::unique_ptr<UnitRandom> m_random;
    std::array<QPushButton *, 4> m_answerButtons; // by answer, as Dominant
    qint16 Jrojo = 0, Jverde = 0, Jazul = 0;
    qint16 Nrojo = 0, Nverde = 0, Nazul = 0, Nningun = 0;
};
