#pragma once

#include "Area.h"
#include "CompositeCode.h"

#include <QtGlobal>
#include <array>
#include <memory>

namespace Ui
{
class Colores_RGB;
}
class OptionButton;
class PictureBox;
class PixelProbe;

// Band composition: give bands 3, 4, 5 to the red, green and blue guns one
// to one, then show the composite of that assignment.
class CompositionArea : public Area
{
public:
    explicit CompositionArea(Ui::Colores_RGB &ui);
    ~CompositionArea() override;

    void enter() override;
    void leave() override;

    // OptBaRoj, OptBaVer, OptBaAzu: one procedure, parameterised by the gun.
    void gunClick(Gun gun, int band);
    void BotCompSim_Click();
    void BotNewSim_Click();

    OptionButton *gunButton(Gun gun, int band) const { return m_guns[gun][band]; }

    // The code of the composite last shown; 0 before the first.
    qint16 Comp = 0;

private:
    template <typename Fn> void forEachGunButton(Fn fn) const;
    void startAssignment();
    void hideComposites();

    Ui::Colores_RGB &ui;
    std::array<std::array<OptionButton *, 3>, 3> m_guns; // [gun][band]
    std::array<PictureBox *, 3> m_bands;
    std::array<PictureBox *, 6> m_composites; // in the order of kCompositeCodes
    std::unique_ptr<PixelProbe> m_probe;
};
