/*
 * Shows one of six composite boxes or an index picture in the same place, and decides when a
 * composite without a prepared picture is made or released. The constructor passes the index's
 * signals on and sets each box's overlay to paint the key while m_keyShown is on. It then calls
 * refreshComposites once; that gives each box its description and either a prepared source or an
 * empty picture. A watch on the boxes' show and hide events then calls compositeShownOrHidden,
 * which builds the picture from the held bands when a box is shown and hands its memory back to
 * the scenes when it is hidden. The shown* queries each read the first box that is not hidden.
 */
#include "ShownPicture.h"

#include "AreaScenes.h"
#include "SceneDrawing.h"
#include "SceneTexts.h"
#include "controls/PictureBox.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <utility>

namespace
{

// Tells when one of the composites is shown or hidden, whether or not the
// window is on screen.
class CompositeWatch : public QObject
{
public:
    // Filters every one of the six boxes, so a visibility change of any of them reaches `changed`
    // with the box's position in the array.
    CompositeWatch(const std::array<PictureBox *, 6> &composites,
                   std::function<void(std::size_t, bool)> changed)
        : m_composites(composites), m_changed(std::move(changed))
    {
        for (PictureBox *composite : m_composites)
            composite->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto type = event->type();
        // These two events come when the box's own visibility is set, which is why the watch works
        // while the window itself is not on screen.
        if (type == QEvent::ShowToParent || type == QEvent::HideToParent) {
            // The position in the array is the position in kCompositeCodes, since the constructor
            // takes the boxes in that order; objects not in the array are ignored.
            const auto at = std::find(m_composites.begin(), m_composites.end(), watched);
            if (at != m_composites.end())
                m_changed(std::size_t(at - m_composites.begin()), type == QEvent::ShowToParent);
        }
        // Returning false lets every event still reach the box itself.
        return false;
    }

private:
    std::array<PictureBox *, 6> m_composites;
    std::function<void(std::size_t, bool)> m_changed;
};

// The box holding the near-infrared band and that box's band number, for the composite's spoken
// description; none when no box has that role.
std::optional<NearInfrared> nearInfraredIn(const BoxBands &boxes)
{
    if (const auto box = boxes.boxOfRole(BandRole::NearInfrared))
        return NearInfrared{*box, boxes.number(*box)};
    return std::nullopt;
}

} // namespace

// The index is placed at the first composite. Its lambda reads scenes.scene() on each call, so it
// always sees the scene now open, and `scenes` must outlive this object.
ShownPicture::ShownPicture(const std::array<PictureBox *, 6> &composites, AreaScenes &scenes)
    : m_composites(composites), m_scenes(scenes),
      m_index(composites[0], scenes.boxes(),
              [&scenes]() -> const Scene & { return scenes.scene(); })
{
    connect(&m_index, &ShownIndex::changed, this, &ShownPicture::changed);
    connect(&m_index, &ShownIndex::boxMade, this, &ShownPicture::indexBoxMade);
    // A screen reader hears what the probe's tooltip ends with.
    for (std::size_t i = 0; i < m_composites.size(); ++i)
        m_windowTexts[i] = m_composites[i]->accessibleDescription() + QStringLiteral(". ") +
                           vegetationSentence(assignmentOfCode(kCompositeCodes[i]));
    // Made after the window texts, and before refreshComposites runs, so that a box already
    // visible is remade through the same path as one shown later.
    m_watch = std::make_unique<CompositeWatch>(
        m_composites, [this](std::size_t i, bool shown) { compositeShownOrHidden(i, shown); });
    for (std::size_t i = 0; i < m_composites.size(); ++i)
        m_composites[i]->setOverlay([this, i](QPainter &painter, const QRect &drawn) {
            if (m_keyShown)
                paintKey(painter, drawn, keyOf(i), m_composites[i]->font());
        });
    refreshComposites();
}

ShownPicture::~ShownPicture() = default;

void ShownPicture::showComposite(int code)
{
    if (std::find(kCompositeCodes.begin(), kCompositeCodes.end(), code) == kCompositeCodes.end())
        return;
    // Each setVisible raises a show or hide event, so the watch makes the chosen composite and
    // releases the memory of the one hidden.
    for (std::size_t i = 0; i < m_composites.size(); ++i)
        m_composites[i]->setVisible(kCompositeCodes[i] == code);
}

void ShownPicture::hideAll()
{
    for (PictureBox *composite : m_composites)
        composite->setVisible(false);
    m_index.hide();
}

// Maps the composite's assignment of boxes to guns onto the boxes' band numbers. Take byBox
// {"2","3","4"} and an assignment with red on box 2, green on box 1 and blue on box 0: the result
// is {"4","3","2"}.
std::array<QString, 3> ShownPicture::onGunsOf(std::size_t composite) const
{
    const std::array<QString, 3> byBox = m_scenes.boxes().numbers();
    const Assignment assignment = assignmentOfCode(kCompositeCodes[composite]);
    return {byBox[std::size_t(assignment.redBand)], byBox[std::size_t(assignment.greenBand)],
            byBox[std::size_t(assignment.blueBand)]};
}

void ShownPicture::refreshComposites()
{
    const Scene &scene = m_scenes.scene();
    const BoxBands &boxes = m_scenes.boxes();
    // Lesson boxes of the built-in scene use the window's own texts. Every other case gets a
    // description built from the bands and the scene.
    const bool windowTexts = m_scenes.isBuiltIn() && boxes.isLesson();
    for (std::size_t i = 0; i < m_composites.size(); ++i) {
        PictureBox *composite = m_composites[i];
        QString description =
            windowTexts
                ? m_windowTexts[i]
                : sceneCompositeDescription(assignmentOfCode(kCompositeCodes[i]), boxes.numbers(),
                                            scene.name, nearInfraredIn(boxes));
        if (const CompositeKey key = keyOf(i); !key.isEmpty())
            description += QLatin1Char(' ') + key.description();
        composite->setAccessibleDescription(description);
        // A picture prepared for these gun bands is used as a file source; an empty name means the
        // composite must be made from the bands.
        const QString prepared = m_scenes.preparedComposite(onGunsOf(i));
        if (!prepared.isEmpty()) {
            // Setting the same source again is skipped, so the picture is not loaded twice.
            if (composite->source() != prepared)
                composite->setSource(prepared);
        } else {
            // Made from the boxes' bands when shown; one on screen now is made again.
            composite->setPicture(QImage(), true);
            // A box already visible raises no show event. It is therefore remade directly, now
            // that its picture has been cleared.
            if (!composite->isHidden())
                compositeShownOrHidden(i, true);
        }
    }
}

// A composite of bands with no prepared picture is made when it is shown;
// when it is hidden its memory is kept for the next one made, so one
// composite's worth is held beside the bands, and it is written once.
void ShownPicture::compositeShownOrHidden(std::size_t index, bool shown)
{
    const Scene &scene = m_scenes.scene();
    PictureBox *composite = m_composites[index];
    // Composites with a prepared picture are left alone; only `changed` is emitted for them.
    if (m_scenes.preparedComposite(onGunsOf(index)).isEmpty()) {
        // A shown box that is already decoded is not made again.
        if (shown && !composite->isDecoded()) {
            const Assignment assignment = assignmentOfCode(kCompositeCodes[index]);
            const std::array<BandDrawing, 3> drawn = m_scenes.heldDrawings();
            const std::array<bool, 3> noData = m_scenes.heldNoData();
            // Scaled bands blur no data into their neighbours' levels: with
            // no data on screen the box scales the composite itself, now.
            const bool withoutData =
                std::any_of(noData.begin(), noData.end(), [](bool marks) { return marks; });
            // A second, box-sized picture is used only when no band marks no data and every held
            // drawing has a box-sized image.
            const bool scaled =
                !withoutData && std::none_of(drawn.begin(), drawn.end(), [](const BandDrawing &d) {
                    return d.inCompositeBox.isNull();
                });
            // A composite already drawn for this code is taken first. Failing that, it is
            // assembled from the three held grey images, into the memory kept from the last hidden
            // composite.
            QImage made = m_scenes.takeDrawnComposite(kCompositeCodes[index]);
            if (made.isNull())
                made = assignedComposite({m_scenes.heldGreyImage(0), m_scenes.heldGreyImage(1),
                                          m_scenes.heldGreyImage(2)},
                                         assignment, m_scenes.takeCompositeMemory(), noData);
            composite->setPicture(
                made, !scene.picturesFillBoxes,
                scaled ? assignedComposite({drawn[0].inCompositeBox, drawn[1].inCompositeBox,
                                            drawn[2].inCompositeBox},
                                           assignment)
                       : QImage());
            if (withoutData)
                composite->prepareForDisplay();
        } else if (!shown && composite->isDecoded()) {
            // The hidden picture's memory goes back to the scenes, for the next composite made,
            // before the box is cleared.
            m_scenes.keepCompositeMemory(composite->picture());
            composite->setPicture(QImage(), true);
        }
    }
    // Emitted on every call, prepared or not, so listeners hear every show and hide.
    emit changed(shown);
}

QImage ShownPicture::shownComposite() const
{
    // The first box not hidden is the one on screen; showComposite keeps at most one visible.
    for (PictureBox *composite : m_composites)
        if (!composite->isHidden())
            return composite->picture();
    return {};
}

std::optional<Assignment> ShownPicture::shownAssignment() const
{
    for (std::size_t i = 0; i < m_composites.size(); ++i)
        if (!m_composites[i]->isHidden())
            return assignmentOfCode(kCompositeCodes[i]);
    return std::nullopt;
}

BandTriple ShownPicture::shownBands() const
{
    for (std::size_t i = 0; i < m_composites.size(); ++i) {
        if (!m_composites[i]->isHidden()) {
            const auto bands = onGunsOf(i);
            return {bands[0], bands[1], bands[2]};
        }
    }
    return {};
}

QString ShownPicture::shownBandsLabel() const
{
    const BandTriple bands = shownBands();
    return bands.isEmpty() ? QString() : gunBandsLabel({bands.red, bands.green, bands.blue});
}

// A key exists only where a recipe for this sensor matches the composite's gun bands among those
// available. It notes whether any held band marks no data. With no match, the key is empty.
CompositeKey ShownPicture::keyOf(std::size_t composite) const
{
    const auto bands = onGunsOf(composite);
    const BoxBands &boxes = m_scenes.boxes();
    const QStringList available = boxes.available();
    const BandRecipe *recipe =
        bandRecipeMatching(boxes.sensor(), BandTriple{bands[0], bands[1], bands[2]}, available);
    const std::array<bool, 3> noData = m_scenes.heldNoData();
    return recipe ? compositeKey(
                        *recipe, recipe->bands(boxes.sensor(), available), m_scenes.scene().name,
                        std::any_of(noData.begin(), noData.end(), [](bool marks) { return marks; }))
                  : CompositeKey{};
}

CompositeKey ShownPicture::shownKey() const
{
    for (std::size_t i = 0; i < m_composites.size(); ++i)
        if (!m_composites[i]->isHidden())
            return keyOf(i);
    return {};
}

const BandRecipe *ShownPicture::shownRecipe() const
{
    return bandRecipeMatching(m_scenes.boxes().sensor(), shownBands(),
                              m_scenes.boxes().available());
}

void ShownPicture::setKeyShown(bool shown)
{
    // An unchanged setting returns early, so nothing is repainted.
    if (m_keyShown == shown)
        return;
    m_keyShown = shown;
    // Only visible boxes are repainted; a hidden one reads m_keyShown when it next paints.
    for (PictureBox *composite : m_composites)
        if (!composite->isHidden())
            composite->update();
    // The index picture's legend follows the same switch.
    m_index.setLegendShown(shown);
}
