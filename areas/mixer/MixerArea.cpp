/*
 * Mixes a colour from three scroll bars. Any bar's change repaints the swatch from all three
 * values and writes each value into its matching text box, but only while the option button is
 * set. Entering resets bars and boxes to 0 on a black swatch, and leaving disables the bars,
 * blanks the boxes and whitens the swatch.
 */
#include "MixerArea.h"

#include "areas/HandlerHost.h"
#include "controls/CaptionLabel.h"
#include "controls/ChangeScrollBar.h"
#include "controls/ColorTextBox.h"
#include "controls/OptionButton.h"

MixerArea::MixerArea(const MixerWidgets &widgets, HandlerHost &host) : ui(widgets)
{
    for (int i = 0; i < int(ui.HSColor.size()); ++i)
        host.connectHandler(ui.HSColor[i], &ChangeScrollBar::Change,
                            [this, i] { HSColor_Change(i); });
}

void MixerArea::enter()
{
    ui.LblMez->setTitleStyle(0);
    ui.LblMez->setBackColor(kLightGreen);
    ui.Txt_Mez_Col->setBackColor(kBlack);
    for (ChangeScrollBar *bar : ui.HSColor)
        bar->setEnabled(true);
    for (ChangeScrollBar *bar : ui.HSColor)
        bar->setValue(0); // raises Change for a bar that was not at 0
    // The boxes are written here because setValue(0) raises no Change for a bar already at 0, and
    // the handler writes nothing while the option is off.
    for (ColorTextBox *number : ui.Txt_Mez)
        number->setText(QStringLiteral("0"));
}

void MixerArea::leave()
{
    ui.LblMez->setTitleStyle(1);
    for (ChangeScrollBar *bar : ui.HSColor)
        bar->setEnabled(false);
    for (ColorTextBox *number : ui.Txt_Mez)
        number->setText(QString());
    ui.Txt_Mez_Col->setBackColor(kWhite);
}

void MixerArea::HSColor_Change(int /*index: every change refreshes all three*/)
{
    if (!ui.Opt_Bot_1->value())
        return;
    ui.Txt_Mez_Col->setBackColor(
        rgbValue(ui.HSColor[0]->value(), ui.HSColor[1]->value(), ui.HSColor[2]->value()));
    for (std::size_t i = 0; i < ui.HSColor.size(); ++i)
        ui.Txt_Mez[i]->setText(QString::number(ui.HSColor[i]->value()));
}
