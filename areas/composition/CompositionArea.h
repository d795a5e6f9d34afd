#pragma once

#include "CompositeCode.h"
#include "areas/Area.h"

#include <QtGlobal>
#include <array>
#include <memory>

class CaptionLabel;
class HandlerHost;
class OptionButton;
class PictureBox;
class PixelProbe;
class QPushButton;

// The widgets of the composition frame, by their names in the window; the
// gun buttons as their control arrays, indexed by band.
struct CompositionWidgets {
    CaptionLabel *LblSim, *LblGC_3, *LblGC_4, *LblGC_5;
    PictureBox *Image3, *Image4, *Image5;
    PictureBox *Img345, *Img354, *Img435, *Img453, *Img534, *Img543;
    std::array<OptionButton *, 3> OptBaRoj, OptBaVer, OptBaAzu;
    QPushButton *BotCompSim, *BotNewSim;
};

// Band composition: give bands 3, 4, 5 to the red, green and blue guns one
// to one, then show the composite of that assignment.
class CompositionArea : public Area
{
public:
    CompositionArea(const CompositionWidgets &widgets, HandlerHost &host);
    ~CompositionArea() override;

    void enter() override;
    void leave() override;

    // OptBaRoj, OptBaVer, OptBaAzu: one procedure, parameterised by the gun.
    void gunClick(Gun gun, int band);
    void BotCompSim_Click();
    void BotNewSim_Click();

    // The code of the composite last shown; 0 before the first.
    qint16 comp() const { return Comp; }

private:
    template <typename Fn> void forEachGunButton(Fn fn) const;
    // One flag per gun and band, read from the gun buttons.
    template <typename Read> GunGrid readGuns(Read read) const;
    void startAssignment();
    void hideComposites();

    CompositionWidgets ui;
    std::array<std::array<OptionButton *, 3>, 3> m_guns; // by gun, then band
    std::array<PictureBox *, 3> m_bands;
    std::array<PictureBox *, 6> m_composites; // in the order of kCompositeCodes
    std::unique_ptr<PixelProbe> m_probe;
    qint16 Comp = 0;
};
