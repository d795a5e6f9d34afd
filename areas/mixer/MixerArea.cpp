#include "MixerArea.h"

#include "ui_Colores_RGB.h"

MixerArea::MixerArea(Ui::Colores_RGB &ui, const OptionButton *selector)
    : ui(ui), m_selector(selector), m_bars{ui.HSColor_0, ui.HSColor_1, ui.HSColor_2},
      m_numbers{ui.Txt_Mez_0, ui.Txt_Mez_1, ui.Txt_Mez_2}
{
}

void MixerArea::enter()
{
    ui.LblMez->setTitleStyle(0);
    ui.LblMez->setBackColor(kLightGreen);
    ui.Txt_Mez_Col->setBackColor(kBlack);
    for (ChangeScrollBar *bar : m_bars)
        bar->setEnabled(true);
    for (ChangeScrollBar *bar : m_bars)
        bar->setValue(0); // raises Change for a bar that was not at 0
    for (ColourTextBox *number : m_numbers)
        number->setText(QStringLiteral("0"));
}

void MixerArea::leave()
{
    ui.LblMez->setTitleStyle(1);
    for (ChangeScrollBar *bar : m_bars)
        bar->setEnabled(false);
    for (ColourTextBox *number : m_numbers)
        number->setText(QString());
    ui.Txt_Mez_Col->setBackColor(kWhite);
}

void MixerArea::HSColor_Change(int /*index: every change refreshes all three*/)
{
    if (!m_selector->value())
        return;
    ui.Txt_Mez_Col->setBackColor(
        rgbValue(m_bars[0]->value(), m_bars[1]->value(), m_bars[2]->value()));
    for (std::size_t i = 0; i < m_bars.size(); ++i)
        m_numbers[i]->setText(QString::number(m_bars[i]->value()));
}
