/*
 * Keeps the scene on screen with the drawings the loading thread made for it, the boxes' choice of
 * bands, and per-band caches of grey pictures and chosen stretches. Showing a scene resets all of
 * these; adding a band grows the scene and its drawings at the same index. A box's picture and
 * drawing are found through the band index it holds, a chosen stretch coming first.
 */
#include "AreaScenes.h"

#include "SceneTexts.h"
#include "scene/OlindaScene.h"

namespace
{

// The bands a scene offers the boxes, in its order. A band the teacher left
// unnumbered takes the built-in scene's number for its role.
std::vector<OfferedBand> offeredBands(const Scene &scene)
{
    // Indexed by role; with two bands of one role, the later number wins.
    std::array<QString, 3> given;
    for (const SceneBand &band : scene.bands)
        if (band.role != BandRole::None)
            given[std::size_t(band.role)] = band.number;
    const std::array<QString, 3> numbers = captionNumbers(given);
    std::vector<OfferedBand> offered;
    for (const SceneBand &band : scene.bands)
        offered.push_back({band.role == BandRole::None || !band.number.trimmed().isEmpty()
                               ? band.number
                               : numbers[std::size_t(band.role)],
                           band.role});
    return offered;
}

} // namespace

// m_builtIn is declared first, so it is set before m_scenes copies it.
AreaScenes::AreaScenes() : m_builtIn(olindaScene()), m_scenes{m_builtIn}
{
    m_boxes.setOffered(m_builtIn->sensor, offeredBands(*m_builtIn));
}

void AreaScenes::show(std::shared_ptr<const Scene> scene, SceneDrawing drawing)
{
    // With a null scene the drawing is dropped and the built-in scene shown.
    m_drawing = scene ? std::move(drawing) : SceneDrawing{};
    m_compositeMemory = std::exchange(m_drawing.compositeMemory, {});
    m_scenes[m_current] = scene ? std::move(scene) : m_builtIn;
    // Both caches go by the old scene's band indices, so they cannot carry over.
    m_greyImages.clear();
    m_stretches.clear();
    m_boxes.setOffered(this->scene().sensor, offeredBands(this->scene()));
}

bool AreaScenes::addBand(const SceneBand &band, BandDrawing drawing)
{
    if (isBuiltIn())
        return false;
    // A copy shares the bands' pictures and values.
    auto grown = std::make_shared<Scene>(scene());
    grown->bands.push_back(band);
    // Brings the drawings to the band count first, so the new one lands at the new band's index:
    // with 5 bands and 3 drawings, it becomes the sixth.
    m_drawing.bands.resize(scene().bands.size());
    m_drawing.bands.push_back(std::move(drawing));
    m_scenes[m_current] = std::move(grown);
    m_boxes.addOffered({band.number, band.role});
    return true;
}

const SceneBand &AreaScenes::held(int box) const
{
    return scene().bands[std::size_t(m_boxes.held(box))];
}

QImage AreaScenes::heldGreyImage(int box) const
{
    const std::size_t band = std::size_t(m_boxes.held(box));
    if (m_stretches.isChosen(band))
        return m_stretches.picture(band);
    // A band added after the cache was sized lies past its end.
    if (m_greyImages.size() <= band)
        m_greyImages.resize(scene().bands.size());
    QImage &grey = m_greyImages[band];
    if (grey.isNull())
        grey = scene().bands[band].greyImage();
    return grey;
}

std::array<BandDrawing, 3> AreaScenes::heldDrawings() const
{
    std::array<BandDrawing, 3> held;
    for (int box = 0; box < 3; ++box) {
        const std::size_t band = std::size_t(m_boxes.held(box));
        held[std::size_t(box)] =
            m_stretches.isChosen(band) ? m_stretches.drawing(band) : m_drawing.band(band);
    }
    return held;
}

QString AreaScenes::preparedComposite(const std::array<QString, 3> &onGuns) const
{
    if (heldStretched(0) || heldStretched(1) || heldStretched(2))
        return {};
    return scene().preparedComposite(onGuns);
}

QImage AreaScenes::takeDrawnComposite(int code)
{
    // Made for the lesson's bands; once a composite is made here, of no more use.
    QImage drawn = std::exchange(m_drawing.composite, {});
    if (!m_boxes.isLesson() || m_drawing.compositeCode != code || heldStretched(0) ||
        heldStretched(1) || heldStretched(2))
        return {};
    return drawn;
}
