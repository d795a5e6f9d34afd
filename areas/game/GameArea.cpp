/*
 * Runs one round of the colour game through three button handlers. Drawing fills the swatch,
 * stores the three components and the right answer as 0/1 flags, and enables the answers. An
 * answer checks its flag, shows the verdict with the components and enables replay, while drawing
 * stays disabled until replay clears the round.
 */
#include "GameArea.h"

#include "areas/HandlerHost.h"
#include "controls/CaptionLabel.h"

#include <QCoreApplication>
#include <QPushButton>

GameArea::GameArea(const GameWidgets &widgets, HandlerHost &host,
                   std::unique_ptr<UnitRandom> random)
    : ui(widgets), m_random(std::move(random)), m_answerButtons{ui.BotColJuegRoj, ui.BotColJuegVer,
                                                                ui.BotColJuegAzu, ui.BotColJuegNin}
{
    host.connectHandler(ui.Bot_Ap_Col, &QPushButton::clicked, [this] { Bot_Ap_Col_Click(); });
    // Dominant(i) maps button i to an answer, so the buttons must stay in the enum's order: Rojo,
    // Verde, Azul, Ninguno.
    for (std::size_t i = 0; i < m_answerButtons.size(); ++i)
        host.connectHandler(m_answerButtons[i], &QPushButton::clicked,
                            [this, answer = Dominant(i)] { answerClick(answer); });
    host.connectHandler(ui.Bot_Vol_Jugar, &QPushButton::clicked, [this] { Bot_Vol_Jugar_Click(); });
}

void GameArea::enter()
{
    ui.LblJueg->setTitleStyle(0);
    ui.LblJueg->setBackColor(kLightGreen);
    ui.Bot_Vol_Jugar->setEnabled(false);
    ui.Bot_Ap_Col->setEnabled(true);
    clearRound();
}

void GameArea::leave()
{
    ui.LblJueg->setTitleStyle(1);
    ui.Bot_Vol_Jugar->setEnabled(false);
    ui.Bot_Ap_Col->setEnabled(false);
    clearRound();
}

// White swatch, answers disabled, white and empty message.
void GameArea::clearRound()
{
    ui.Lbl_Color_Jueg->setBackColor(kWhite);
    for (QPushButton *button : m_answerButtons)
        button->setEnabled(false);
    ui.Lbl_Mens_Jueg->setBackColor(kWhite);
    ui.Lbl_Mens_Jueg->setCaption(QString());
}

void GameArea::Bot_Ap_Col_Click()
{
    m_random->reseedFromClock();
    // Each unit value becomes floor(u * 256): u = 0.5 gives 128, and values just under 1 give 255.
    Jrojo = static_cast<qint16>(componentFromUnit(m_random->next()));
    Jverde = static_cast<qint16>(componentFromUnit(m_random->next()));
    Jazul = static_cast<qint16>(componentFromUnit(m_random->next()));
    ui.Lbl_Color_Jueg->setBackColor(rgbValue(Jrojo, Jverde, Jazul));
    for (QPushButton *button : m_answerButtons)
        button->setEnabled(true);
    // A tie for the largest leaves no dominant: 200, 200, 10 gives Ninguno, so Nningun is 1 and
    // the other three flags are 0.
    const Dominant right = dominantPrimary(Jrojo, Jverde, Jazul);
    Nrojo = right == Dominant::Rojo;
    Nverde = right == Dominant::Verde;
    Nazul = right == Dominant::Azul;
    Nningun = right == Dominant::Ninguno;
}

void GameArea::answerClick(Dominant answer)
{
    const auto pressed = static_cast<std::size_t>(answer);
    ui.Bot_Ap_Col->setEnabled(false);
    ui.Bot_Vol_Jugar->setEnabled(true);
    for (std::size_t i = 0; i < m_answerButtons.size(); ++i) {
        // The pressed answer stays enabled while the other three are disabled, so no second answer
        // can be chosen.
        if (i != pressed)
            m_answerButtons[i]->setEnabled(false);
    }
    // The flag each answer tests, by answer: Rojo, Verde, Azul, Ninguno.
    static constexpr std::array<qint16 GameArea::*, 4> kFlags{&GameArea::Nrojo, &GameArea::Nverde,
                                                              &GameArea::Nazul, &GameArea::Nningun};
    // The flags hold only 1 or 0 from the last draw, so comparing with 1 tells whether the pressed
    // answer was the dominant one.
    const bool right = this->*kFlags[pressed] == 1;
    // Each verdict is one sentence with the three components in it.
    const char *verdict =
        right ? QT_TRANSLATE_NOOP("GameArea", "Has acertado. El color es RGB = %1, %2, %3")
              : QT_TRANSLATE_NOOP("GameArea", "Has fallado. El color es RGB = %1, %2, %3");
    // The caption opens with a line break, and the components fill %1, %2 and %3 in red, green,
    // blue order.
    ui.Lbl_Mens_Jueg->setCaption(
        QStringLiteral("\r\n") +
        QCoreApplication::translate("GameArea", verdict).arg(Jrojo).arg(Jverde).arg(Jazul));
    ui.Lbl_Mens_Jueg->setBackColor(right ? kLightGreen : kPaleRed);
}

void GameArea::Bot_Vol_Jugar_Click()
{
    ui.Bot_Ap_Col->setEnabled(true);
    ui.Bot_Vol_Jugar->setEnabled(false);
    clearRound();
}
