#pragma once

#include "ProbeText.h"

#include <QString>
#include <array>

class AreaScenes;
class CaptionLabel;
class OptionButton;
class PictureBox;

// The three band boxes as the student sees and hears them: each one's
// caption, its grey picture and the descriptions of its gun buttons, for the
// bands the boxes hold. The built-in scene's lesson bands keep the window's
// own texts.
class BandBoxes
{
public:
    // `guns` by gun, then box.
    BandBoxes(const std::array<CaptionLabel *, 3> &captions,
              const std::array<PictureBox *, 3> &pictures,
              const std::array<std::array<OptionButton *, 3>, 3> &guns);

    const std::array<PictureBox *, 3> &pictures() const { return m_pictures; }
    // The captions as shown.
    BandCaptions captions() const;
    // Shows what the boxes of `scenes` hold.
    void show(const AreaScenes &scenes);
    void setVisible(bool visible);

private:
    std::array<CaptionLabel *, 3> m_labels;
    std::array<PictureBox *, 3> m_pictures;
    std::array<std::array<OptionButton *, 3>, 3> m_guns;
    BandCaptions m_windowCaptions;
    std::array<std::array<QString, 3>, 3> m_windowGunTexts; // by gun, then box
    std::array<QString, 3> m_windowDescriptions;
};
