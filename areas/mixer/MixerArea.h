#pragma once

#include "Area.h"

#include <array>

namespace Ui
{
class Colores_RGB;
}
class ChangeScrollBar;
class ColourTextBox;
class OptionButton;

// Colour mixer: three bars set red, green and blue; the box shows the mix.
class MixerArea : public Area
{
public:
    // `selector` is the area selector's button of this area: the bars act
    // only while it is selected.
    MixerArea(Ui::Colores_RGB &ui, const OptionButton *selector);

    void enter() override;
    void leave() override;

    void HSColor_Change(int index);

private:
    Ui::Colores_RGB &ui;
    const OptionButton *m_selector;
    std::array<ChangeScrollBar *, 3> m_bars;
    std::array<ColourTextBox *, 3> m_numbers;
};
