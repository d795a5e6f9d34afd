#pragma once

#include "CompositeCode.h"

#include <QtGlobal>
#include <array>

class OptionButton;
class QPushButton;
class ShownPicture;

// The lesson's state: the nine gun buttons that give three bands to the red,
// green and blue guns one to one, "Composición RGB", which shows the composite
// of a complete assignment, and "Nueva", which starts again. The assignment is
// held by the buttons alone.
class CompositionLesson
{
public:
    // `guns` by gun, then box.
    CompositionLesson(const std::array<std::array<OptionButton *, 3>, 3> &guns,
                      QPushButton *compose, QPushButton *startOver, ShownPicture &shown);

    // OptBaRoj, OptBaVer, OptBaAzu: one procedure, parameterised by the gun.
    void gunClick(Gun gun, int band);
    void BotCompSim_Click();
    void BotNewSim_Click();

    // The code of the composite last shown; 0 before the first.
    qint16 comp() const { return Comp; }

    // Entering the area: the empty assignment. Leaving it: nothing usable.
    void enter();
    void leave();
    // "Nueva"'s steps where something is shown, as "Nueva" would be pressed.
    void endComposite();
    // Gives three boxes to the red, green and blue guns as clicks would and
    // shows their composite. The clicks need every gun button free: run
    // "Nueva"'s steps first, also where an assignment was begun.
    void showAssignment(const std::array<int, 3> &boxOnGun);
    // Something other than a composite is shown in its place: as in the
    // shown state, no gun can be given until "Nueva".
    void showOther();

private:
    template <typename Fn> void forEachGunButton(Fn fn) const;
    // One flag per gun and band, read from the gun buttons.
    template <typename Read> GunGrid readGuns(Read read) const;
    void startAssignment();

    std::array<std::array<OptionButton *, 3>, 3> m_guns; // by gun, then band
    QPushButton *BotCompSim;
    QPushButton *BotNewSim;
    ShownPicture &m_shown;
    qint16 Comp = 0;
};
