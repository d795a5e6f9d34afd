/*
 * Runs the lesson's assignment through the nine gun buttons and the two lesson buttons.
 * startAssignment opens every pairing, and each gunClick locks the rest of that gun's row and that
 * band's column. "Composición" becomes enabled once the checked buttons complete an assignment,
 * and pressing it shows the composite recognised from the buttons left enabled. "Nueva" hides the
 * pictures and starts over. Whether "Nueva" is enabled serves as the record of whether something
 * is on screen, and endComposite relies on it.
 */
#include "CompositionLesson.h"

#include "ShownPicture.h"
#include "controls/OptionButton.h"

#include <QPushButton>

CompositionLesson::CompositionLesson(const std::array<std::array<OptionButton *, 3>, 3> &guns,
                                     QPushButton *compose, QPushButton *startOver,
                                     ShownPicture &shown)
    : m_guns(guns), BotCompSim(compose), BotNewSim(startOver), m_shown(shown)
{
}

template <typename Fn> void CompositionLesson::forEachGunButton(Fn fn) const
{
    for (const auto &gun : m_guns)
        for (OptionButton *button : gun)
            fn(button);
}

template <typename Read> GunGrid CompositionLesson::readGuns(Read read) const
{
    // The grid is indexed by gun, then by band, like m_guns.
    GunGrid grid{};
    for (std::size_t g = 0; g < m_guns.size(); ++g)
        for (std::size_t b = 0; b < m_guns[g].size(); ++b)
            grid[g][b] = read(m_guns[g][b]);
    return grid;
}

void CompositionLesson::enter()
{
    startAssignment();
    // The assignment starts before the pictures are hidden, so the area opens with every pairing
    // available and nothing shown.
    m_shown.hideAll();
}

void CompositionLesson::leave()
{
    forEachGunButton([](OptionButton *b) { b->setEnabled(false); });
    BotCompSim->setEnabled(false);
    BotNewSim->setEnabled(false);
    m_shown.hideAll();
}

// The empty assignment: every pairing open, none chosen, nothing to press.
void CompositionLesson::startAssignment()
{
    forEachGunButton([](OptionButton *b) { b->setEnabled(true); });
    forEachGunButton([](OptionButton *b) { b->setValue(false); });
    BotCompSim->setEnabled(false);
    BotNewSim->setEnabled(false);
}

void CompositionLesson::gunClick(Gun gun, int band)
{
    // A band outside 0 to 2 is ignored; nothing is locked.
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
    // Checked values decide whether "Composición" is enabled; a partial assignment leaves it
    // disabled.
    BotCompSim->setEnabled(isComplete(readGuns([](OptionButton *b) { return b->value(); })));
}

void CompositionLesson::BotCompSim_Click()
{
    // The composite is recognised from which buttons are still enabled, not which are checked:
    // that is the pattern the locking leaves. If nothing is recognised, Comp keeps its previous
    // value.
    if (const auto code =
            recogniseComposite(readGuns([](OptionButton *b) { return b->isEnabled(); })))
        Comp = static_cast<qint16>(*code);
    // Shows the picture named by Comp and hides the other five; an unknown
    // code (no assignment recognised) leaves the pictures as they are.
    m_shown.showComposite(Comp);
    BotCompSim->setEnabled(false);
    BotNewSim->setEnabled(true);
}

void CompositionLesson::BotNewSim_Click()
{
    m_shown.hideAll();
    startAssignment();
}

void CompositionLesson::endComposite()
{
    if (BotNewSim->isEnabled()) // something is on screen
        BotNewSim_Click();
}

void CompositionLesson::showAssignment(const std::array<int, 3> &boxOnGun)
{
    // boxOnGun is indexed by gun. Clicking the buttons, rather than setting them, runs the same
    // locking a user's clicks would.
    for (Gun gun : kGuns)
        m_guns[gunIndex(gun)][std::size_t(boxOnGun[gunIndex(gun)])]->click();
    // The composite is shown only if the clicks completed the assignment.
    if (BotCompSim->isEnabled())
        BotCompSim->click();
}

void CompositionLesson::showOther()
{
    // Closes every gun and "Composición" but enables "Nueva", so an index can be ended as a
    // composite would be.
    forEachGunButton([](OptionButton *b) { b->setEnabled(false); });
    BotCompSim->setEnabled(false);
    BotNewSim->setEnabled(true);
}
