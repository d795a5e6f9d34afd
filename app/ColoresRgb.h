#pragma once

#include "areas/HandlerHost.h"
#include "areas/game/ColorDraw.h"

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
class FocusRules;
class SceneLoader;
class SceneMenu;

// The program's one window: its controls come from the window definition
// (Colores_RGB.ui); this class starts it up, selects the working area and
// ends the program. Each area's own behavior lives in its area class, the
// keyboard focus rules in FocusRules.
class ColoresRgb : public QWidget, public HandlerHost
{
    Q_OBJECT

public:
    // `random` feeds the color game; null means the clock-seeded generator.
    explicit ColoresRgb(std::unique_ptr<UnitRandom> random = nullptr, QWidget *parent = nullptr);
    ~ColoresRgb() override;

    void Opt_Bot_Click(qint16 index);
    void Boton_Salir_Click();

    const GameArea &game() const { return *m_game; }
    const CompositionArea &composition() const { return *m_composition; }
    const FocusRules &focusRules() const { return *m_focus; }
    SceneLoader &sceneLoader() const { return *m_sceneLoader; }
    SceneMenu &sceneMenu() const { return *m_sceneMenu; }

    // Band files or scene folders from the command line or a drop.
    void openPaths(const QStringList &paths);

    void runHandler(const std::function<void()> &handler) override;

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void applyFonts();
    void Form_Load();

    std::unique_ptr<Ui::Colores_RGB> m_ui;
    Ui::Colores_RGB &ui;
    std::unique_ptr<FocusRules> m_focus;
    std::unique_ptr<BasicArea> m_basic;
    std::unique_ptr<MixerArea> m_mixer;
    std::unique_ptr<GameArea> m_game;
    std::unique_ptr<CompositionArea> m_composition;
    SceneLoader *m_sceneLoader = nullptr; // a child of the window
    SceneMenu *m_sceneMenu = nullptr;     // a child of the window
    std::array<Area *, 4> m_areas{};      // by area index
};
