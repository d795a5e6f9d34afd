#include "CompositionArea.h"

#include "PixelProbe.h"
#include "ProbeText.h"
#include "areas/HandlerHost.h"
#include "controls/CaptionLabel.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"

#include <QPushButton>
#include <algorithm>

CompositionArea::CompositionArea(const CompositionWidgets &widgets, HandlerHost &host)
    : ui(widgets), m_guns{ui.OptBaRoj, ui.OptBaVer, ui.OptBaAzu}, m_bands{ui.Image3, ui.Image4,
                                                                          ui.Image5},
      m_composites{ui.Img345, ui.Img354, ui.Img435, ui.Img453, ui.Img534, ui.Img543}
{
    for (Gun gun : kGuns) {
        for (int band = 0; band < 3; ++band)
            host.connectHandler(m_guns[gunIndex(gun)][band], &OptionButton::clicked,
                                [this, gun, band] { gunClick(gun, band); });
    }
    host.connectHandler(ui.BotCompSim, &QPushButton::clicked, [this] { BotCompSim_Click(); });
    host.connectHandler(ui.BotNewSim, &QPushButton::clicked, [this] { BotNewSim_Click(); });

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

template <typename Read> GunGrid CompositionArea::readGuns(Read read) const
{
    GunGrid grid{};
    for (std::size_t g = 0; g < m_guns.size(); ++g)
        for (std::size_t b = 0; b < m_guns[g].size(); ++b)
            grid[g][b] = read(m_guns[g][b]);
    return grid;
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
    // Lock the choice: this gun in the other bands, then the other guns in this band.
    for (int other = 0; other < 3; ++other) {
        if (other != band)
            m_guns[gunIndex(gun)][other]->setEnabled(false);
    }
    for (Gun otherGun : kGuns) {
        if (otherGun != gun)
            m_guns[gunIndex(otherGun)][band]->setEnabled(false);
    }
    ui.BotCompSim->setEnabled(isComplete(readGuns([](OptionButton *b) { return b->value(); })));
}

void CompositionArea::BotCompSim_Click()
{
    if (const auto code =
            recogniseComposite(readGuns([](OptionButton *b) { return b->isEnabled(); })))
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
