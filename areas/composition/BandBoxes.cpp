/*
 * Fills the composition area's three band boxes, each a caption, a picture and three gun buttons,
 * from AreaScenes. The window's own texts are read once at construction; show() puts them back for
 * the built-in scene with the lesson's bands, and otherwise writes texts made from the held band.
 */
#include "BandBoxes.h"

#include "AreaScenes.h"
#include "SceneTexts.h"
#include "controls/CaptionLabel.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"

BandBoxes::BandBoxes(const std::array<CaptionLabel *, 3> &captions,
                     const std::array<PictureBox *, 3> &pictures,
                     const std::array<std::array<OptionButton *, 3>, 3> &guns)
    : m_labels(captions), m_pictures(pictures), m_guns(guns)
{
    // Read before any show() overwrites them, so this must run on the widgets as the window built
    // them.
    for (std::size_t box = 0; box < 3; ++box) {
        m_windowCaptions[box] = m_labels[box]->caption();
        m_windowDescriptions[box] = m_pictures[box]->accessibleDescription();
        for (Gun gun : kGuns)
            m_windowGunTexts[gunIndex(gun)][box] =
                m_guns[gunIndex(gun)][box]->accessibleDescription();
    }
}

BandCaptions BandBoxes::captions() const
{
    return {m_labels[0]->caption(), m_labels[1]->caption(), m_labels[2]->caption()};
}

void BandBoxes::setVisible(bool visible)
{
    for (PictureBox *picture : m_pictures)
        picture->setVisible(visible);
}

void BandBoxes::show(const AreaScenes &scenes)
{
    const Scene &scene = scenes.scene();
    const BoxBands &boxes = scenes.boxes();
    const bool windowTexts = scenes.isBuiltIn() && boxes.isLesson();
    const std::array<BandDrawing, 3> drawn = scenes.heldDrawings();
    for (std::size_t box = 0; box < 3; ++box) {
        const QString caption =
            windowTexts
                ? m_windowCaptions[box]
                : boxCaption(boxes.sensor(), boxes.offered()[std::size_t(boxes.held(int(box)))]);
        m_labels[box]->setCaption(caption);
        for (Gun gun : kGuns)
            m_guns[gunIndex(gun)][box]->setAccessibleDescription(
                windowTexts ? m_windowGunTexts[gunIndex(gun)][box] : gunDescription(caption, gun));

        PictureBox *picture = m_pictures[box];
        const SceneBand &band = scenes.held(int(box));
        const QString &number = boxes.number(int(box));
        // Only a band with its own picture file and no chosen stretch is shown from the file; the
        // rest get the grey image.
        if (!band.picture.isEmpty() && !scenes.heldStretched(int(box))) {
            // setSource drops the decoded and scaled pictures, so the same file is not set again.
            if (picture->source() != band.picture)
                picture->setSource(band.picture);
        } else {
            picture->setPicture(scenes.heldGreyImage(int(box)), !scene.picturesFillBoxes,
                                drawn[box].inBandBox);
        }
        picture->setAccessibleDescription(
            windowTexts ? m_windowDescriptions[box]
                        : sceneBandDescription(number, scene.name, boxes.missingLesson()));
        // The caption doubles as the picture's accessible name.
        picture->setAccessibleName(caption);
    }
}
