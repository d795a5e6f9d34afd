#pragma once

#include "BandStretches.h"
#include "BoxBands.h"
#include "SceneDrawing.h"
#include "scene/Scene.h"

#include <QImage>
#include <QStringList>
#include <array>
#include <memory>
#include <utility>
#include <vector>

// The scenes the composition area holds, one of them on screen (the built-in
// scene of Olinda until the teacher opens one), which of its bands the three
// boxes hold, and its pictures as the loading thread drew them. No widgets.
class AreaScenes
{
public:
    AreaScenes();

    const std::shared_ptr<const Scene> &current() const { return m_scenes[m_current]; }
    const Scene &scene() const { return *current(); }
    bool isBuiltIn() const { return current() == m_builtIn; }

    // Puts a scene on screen in place of the one there, null the built-in one
    // again; the boxes go back to the lesson's bands. `drawing`, if made for
    // the boxes as they are, spares the window the scaling.
    void show(std::shared_ptr<const Scene> scene, SceneDrawing drawing = {});
    // A band of the scene on screen read after the others: it goes at the end,
    // so that what the boxes and the probe hold by index stays. False for the
    // built-in scene, which has every band.
    bool addBand(const SceneBand &band, BandDrawing drawing);

    BoxBands &boxes() { return m_boxes; }
    const BoxBands &boxes() const { return m_boxes; }
    // The scene's band that box 0, 1 or 2 holds.
    const SceneBand &held(int box) const;
    std::array<int, 3> heldBands() const
    {
        return {m_boxes.held(0), m_boxes.held(1), m_boxes.held(2)};
    }
    // The band box 0, 1 or 2 holds in 8-bit grey, for a composite: its
    // picture, a prepared one decoded once while the scene is on screen, or
    // the one painted with the stretch chosen for it.
    QImage heldGreyImage(int box) const;
    // Whether each box's band has pixels without data, which its picture
    // marks, the load's or one painted with a chosen stretch alike.
    std::array<bool, 3> heldNoData() const
    {
        return {held(0).hasNoData, held(1).hasNoData, held(2).hasNoData};
    }
    // The drawing of the band each box holds, as the loading thread made it
    // or as its chosen stretch paints it.
    std::array<BandDrawing, 3> heldDrawings() const;

    // The stretches chosen for the scene's bands; cleared with each scene shown.
    BandStretches &stretches() { return m_stretches; }
    const BandStretches &stretches() const { return m_stretches; }
    // The scene's prepared composite of these bands, where none of the boxes'
    // bands is drawn with a chosen stretch; empty otherwise.
    QString preparedComposite(const std::array<QString, 3> &onGuns) const;
    // Whether box 0, 1 or 2 holds a band drawn with a chosen stretch: its
    // prepared pictures then no longer show it.
    bool heldStretched(int box) const
    {
        return m_stretches.isChosen(std::size_t(m_boxes.held(box)));
    }

    // The composite the loading thread made, where it is of the composite
    // `code` of the lesson's bands; null otherwise. Taken once, whichever is asked.
    QImage takeDrawnComposite(int code);
    // A composite's worth of memory written once, for the next one made.
    QImage takeCompositeMemory() { return std::exchange(m_compositeMemory, {}); }
    void keepCompositeMemory(QImage memory) { m_compositeMemory = std::move(memory); }

private:
    std::shared_ptr<const Scene> m_builtIn;
    std::vector<std::shared_ptr<const Scene>> m_scenes; // one today; never empty
    std::size_t m_current = 0;
    BoxBands m_boxes;
    SceneDrawing m_drawing;                   // the scene's bands scaled for the boxes
    mutable std::vector<QImage> m_greyImages; // by band, once decoded
    QImage m_compositeMemory; // a hidden composite's, written over by the next one made
    BandStretches m_stretches;
};
