#pragma once

#include "areas/game/ColourDraw.h"

#include <QWidget>
#include <array>
#include <memory>

namespace Ui
{
class Colores_RGB;
}
class Area;
class BasicArea;
class MixerArea;
class GameArea;
class CompositionArea;
class OptionButton;

// The program's one window: its controls come from the window definition
// (Colores_RGB.ui); this class starts it up, selects the working area and
// ends the program. Each area's own behaviour lives in its area class.
class ColoresRgb : public QWidget
{
    Q_OBJECT

public:
    // `random` feeds the colour game; null means the clock-seeded generator.
    explicit ColoresRgb(std::unique_ptr<UnitRandom> random = nullptr, QWidget *parent = nullptr);
    ~ColoresRgb() override;

    void Opt_Bot_Click(qint16 index);
    void Boton_Salir_Click();

    GameArea &game() { return *m_game; }
    CompositionArea &composition() { return *m_composition; }

    // Whether Tab stops at `widget`: focusable, enabled and visible, and for
    // an option button, the selected one of its group (or any, if none is).
    bool isTabStop(const QWidget *widget) const;

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    class HandlerRun;
    template <typename Fn> auto asHandler(Fn fn);

    void applyFonts();
    void connectHandlers();
    void Form_Load();
    // The next (or previous) tab stop after `from` in the focus chain.
    QWidget *nextTabStop(QWidget *from, bool next) const;
    // The area index of the frame that holds `widget`, or -1.
    int areaOf(const QWidget *widget) const;
    // Where the focus goes when the control holding it is disabled: the next
    // usable control of its area in tab order, else the area's selector.
    QWidget *focusAfterDisabling(QWidget *disabled) const;
    void settleFocus();

    std::unique_ptr<Ui::Colores_RGB> m_ui;
    Ui::Colores_RGB &ui;
    std::unique_ptr<BasicArea> m_basic;
    std::unique_ptr<MixerArea> m_mixer;
    std::unique_ptr<GameArea> m_game;
    std::unique_ptr<CompositionArea> m_composition;
    std::array<Area *, 4> m_areas{}; // by area index
    std::array<QWidget *, 4> m_areaFrames{};
    std::array<OptionButton *, 4> m_selectors{};
    int m_handlerDepth = 0; // handlers running, nested ones included
    bool m_focusPlaced = false;
};
