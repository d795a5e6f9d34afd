#pragma once

#include "areas/Area.h"

#include <array>

class CaptionLabel;
class ChangeScrollBar;
class ColorTextBox;
class HandlerHost;
class OptionButton;

// The widgets of the mixer's frame, by their names in the window, and the
// area selector's button of this area: the bars act only while it is
// selected.
struct MixerWidgets {
    CaptionLabel *LblMez;
    ColorTextBox *Txt_Mez_Col;
    std::array<ChangeScrollBar *, 3> HSColor;
    std::array<ColorTextBox *, 3> Txt_Mez;
    const OptionButton *Opt_Bot_1;
};

// Color mixer: three bars set red, green and blue; the box shows the mix.
class MixerArea : public Area
{
public:
    MixerArea(const MixerWidgets &widgets, HandlerHost &host);

    void enter() override;
    void leave() override;

    void HSColor_Change(int index);

private:
    MixerWidgets ui;
};
