#include "CompositionArea.h"

#include "PixelProbe.h"
#include "ProbeText.h"

#include "ui_Colores_RGB.h"

#include <algorithm>

CompositionArea::CompositionArea(Ui::Colores_RGB &ui)
    : ui(ui), m_guns{{{ui.OptBaRoj_0, ui.OptBaRoj_1, ui.OptBaRoj_2},
                      {ui.OptBaVer_0, ui.OptBaVer_1, ui.OptBaVer_2},
                      {ui.OptBaAzu_0, ui.OptBaAzu_1, ui.OptBaAzu_2}}},
      m_bands{ui.Image3, ui.Image4, ui.Image5}, m_composites{ui.Img345, ui.Img354, ui.Img435,
                                                             ui.Img453, ui.Img534, ui.Img543}
{
    const BandCaptions captions{ui.LblGC_3->caption(), ui.LblGC_4->caption(),
                                ui.LblGC_5->caption()};
    m_probe = std::make_unique<PixelProbe>(m_bands, captions, m_composites, kCompositeCodes);
    // A screen reader hears what the probe's tooltip ends with.
    for (std::size_t i = 0; i < m_composites.size(); ++i) {
        PictureBox *composite = m_composites[i];
        composite->setAccessibleDescription(
            composite->accessibleDescription() + QStringLiteral(". ") +
            vegetationSentence(assignmentOfCode(kCompositeCodes[i])));
    }
}

CompositionArea::~CompositionArea() = default;

template <typename Fn> void CompositionArea::forEachGunButton(Fn fn) const
{
    for (const auto &gun : m_guns)
        for (OptionButton *button : gun)
            fn(button);
}

void CompositionArea::enter()
{
    ui.LblSim->setTitleStyle(0);
    ui.LblSim->setBackColor(kLightGreen);
    for (PictureBox *band : m_bands)
        band->setVisible(true);
    startAssignment();
    hideComposites();
}

// The empty assignment: every pairing open, none chosen, nothing to press.
void CompositionArea::startAssignment()
{
    forEachGunButton([](OptionButton *b) { b->setEnabled(true); });
    forEachGunButton([](OptionButton *b) { b->setValue(false); });
    ui.BotCompSim->setEnabled(false);
    ui.BotNewSim->setEnabled(false);
}

void CompositionArea::hideComposites()
{
    for (PictureBox *composite : m_composites)
        composite->setVisible(false);
}

void CompositionArea::leave()
{
    ui.LblSim->setTitleStyle(1);
    for (PictureBox *band : m_bands)
        band->setVisible(false);
    forEachGunButton([](OptionButton *b) { b->setEnabled(false); });
    ui.BotCompSim->setEnabled(false);
    ui.BotNewSim->setEnabled(false);
    hideComposites();
}

void CompositionArea::gunClick(Gun gun, int band)
{
    if (band < 0 || band > 2)
        return;
    // Lock the choice: this band's other guns, then this gun in other bands.
    for (int other = 0; other < 3; ++other) {
        if (other != band)
            m_guns[gun][other]->setEnabled(false);
    }
    for (int otherGun = Red; otherGun <= Blue; ++otherGun) {
        if (otherGun != gun)
            m_guns[otherGun][band]->setEnabled(false);
    }
    GunGrid selected{};
    for (int g = Red; g <= Blue; ++g)
        for (int b = 0; b < 3; ++b)
            selected[g][b] = m_guns[g][b]->value();
    ui.BotCompSim->setEnabled(isComplete(selected));
}

void CompositionArea::BotCompSim_Click()
{
    GunGrid enabled{};
    for (int g = Red; g <= Blue; ++g)
        for (int b = 0; b < 3; ++b)
            enabled[g][b] = m_guns[g][b]->isEnabled();
    if (const auto code = recogniseComposite(enabled))
        Comp = static_cast<qint16>(*code);
    // Show the picture named by Comp and hide the other five; an unknown
    // code (no assignment recognised) leaves the pictures as they are.
    if (std::find(kCompositeCodes.begin(), kCompositeCodes.end(), Comp) != kCompositeCodes.end()) {
        for (std::size_t i = 0; i < m_composites.size(); ++i)
            m_composites[i]->setVisible(kCompositeCodes[i] == Comp);
    }
    ui.BotCompSim->setEnabled(false);
    ui.BotNewSim->setEnabled(true);
}

void CompositionArea::BotNewSim_Click()
{
    hideComposites();
    startAssignment();
}
