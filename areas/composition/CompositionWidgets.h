#pragma once

#include <array>

class CaptionLabel;
class OptionButton;
class PictureBox;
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
