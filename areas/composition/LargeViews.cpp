/*
 * Builds and keeps the composition area's large views. picture() turns a picture number into a
 * LargePicture read from the scenes, band boxes, shown composite and probe. open() makes a view
 * whose source calls picture() again on each follow, wires the view's probe and pin signals to the
 * PixelProbe, and records it. Views are kept as QPointers, so closed ones read as null and are
 * skipped, then pruned at the next open. Settings kept here reach each new view, while
 * showSignatures and setKeyShown push later changes to every open one.
 */
#include "LargeViews.h"

#include "AreaScenes.h"
#include "BandBoxes.h"
#include "PixelProbe.h"
#include "ShownPicture.h"
#include "SignatureProbe.h"
#include "controls/PictureBox.h"

#include <QPainter>
#include <algorithm>

LargeViews::LargeViews(QWidget *window, const AreaScenes &scenes, const BandBoxes &boxes,
                       const ShownPicture &shown, PixelProbe &probe)
    : m_window(window), m_scenes(scenes), m_boxes(boxes), m_shown(shown), m_probe(probe)
{
}

// Numbers 0 to 2 are band boxes and kComposite the composite's place, where a shown index comes
// before the composite. Every picture carries a copy of the area chart's signature and held bands.
LargePicture LargeViews::picture(int picture) const
{
    const QString scene = m_scenes.scene().name;
    const SignatureProbe &signatures = m_probe.signatures();
    LargePicture large;
    large.scene = m_scenes.current();
    large.probeScene = m_probe.scene();
    large.signature = signatures.signature();
    large.heldBands = signatures.heldBands();
    if (picture == kComposite && m_shown.shownIndex()) {
        const IndexLegend legend = m_shown.shownLegend();
        large.image = m_shown.shownIndexPicture();
        large.title =
            LargeView::title(scene, QString::fromLatin1(spectralIndex(*m_shown.shownIndex()).name));
        large.probed = {.band = 0, .composite = std::nullopt, .index = true};
        large.key = [legend](QPainter &painter, const QRect &rect, const QFont &font) {
            paintLegend(painter, rect, legend, font);
        };
        large.keyDescription = legend.description();
    } else if (picture == kComposite) {
        const QImage composite = m_shown.shownComposite();
        const CompositeKey key = m_shown.shownKey();
        large.image = composite;
        large.title = LargeView::title(
            scene,
            LargeView::compositeName(composite.isNull() ? QString() : m_shown.shownBandsLabel()));
        // With no composite, the title gets empty bands and no assignment is given for the probe.
        large.probed = {.band = 0,
                        .composite = composite.isNull() ? std::nullopt : m_shown.shownAssignment()};
        if (!key.isEmpty()) {
            large.key = [key](QPainter &painter, const QRect &rect, const QFont &font) {
                paintKey(painter, rect, key, font);
            };
            large.keyDescription = key.description();
        }
    } else {
        // The number is 0 to 2 here only because open() refuses any other.
        large.image = m_boxes.pictures()[std::size_t(picture)]->picture();
        large.title = LargeView::title(scene, m_boxes.captions()[std::size_t(picture)]);
        large.probed = {.band = picture, .composite = std::nullopt};
    }
    return large;
}

int LargeViews::targetAt(QPoint globalPos) const
{
    const auto &bands = m_boxes.pictures();
    // Only the three band boxes are checked; the first visible one under the point wins.
    for (int i = 0; i < 3; ++i)
        if (bands[std::size_t(i)]->isVisible() &&
            bands[std::size_t(i)]->rect().contains(bands[std::size_t(i)]->mapFromGlobal(globalPos)))
            return i;
    // Example: a point outside every box, with neither a composite nor an index shown, gives 0,
    // the first band.
    return m_shown.shownComposite().isNull() && !m_shown.shownIndex() ? 0 : kComposite;
}

LargeView *LargeViews::open(int picture)
{
    if (picture < 0 || picture > kComposite)
        return nullptr;
    // The source calls picture() again on every follow, so a view reads the area as it is then,
    // not as it was at opening.
    auto *view = new LargeView([this, picture] { return this->picture(picture); }, m_window);
    // The pointer over the view marks the same scene pixel here, as over a
    // picture of the area, while the view shows the scene the area shows.
    QObject::connect(view, &LargeView::probing, &m_probe, [this, view](QPoint scenePixel) {
        m_probe.markFromElsewhere(showsSceneShown(*view) ? std::optional(scenePixel)
                                                         : std::nullopt);
    });
    QObject::connect(view, &LargeView::probeEnded, &m_probe,
                     [this] { m_probe.markFromElsewhere(std::nullopt); });
    // A pixel of another scene (a view held on it) is not one of this scene's.
    QObject::connect(view, &LargeView::pinRequested, &m_probe, [this, view](QPoint pixel) {
        if (showsSceneShown(*view))
            m_probe.signatures().pin(pixel);
    });
    // Closed views leave null QPointers; they are dropped here so the list does not grow with
    // every open.
    std::erase_if(m_views, [](const QPointer<LargeView> &v) { return v.isNull(); });
    m_views.emplace_back(view);
    view->setKeyShown(m_keyShown);
    if (m_menuAction)
        view->addMenuAction(m_menuAction);
    // Goes over every view, so the new one gets the pins, reference setting and chart covers
    // straight away.
    showSignatures();
    view->show();
    view->activateWindow();
    return view;
}

// A view that follows the composite shows the next one made (nothing while
// none is shown); a view of a band shows that band of a newly opened scene.
void LargeViews::follow()
{
    for (const QPointer<LargeView> &view : m_views)
        if (view)
            view->follow();
    showSignatures();
}

int LargeViews::following() const
{
    return int(std::count_if(m_views.begin(), m_views.end(), [](const QPointer<LargeView> &view) {
        return view && !view->isHeld();
    }));
}

bool LargeViews::showsSceneShown(const LargeView &view) const
{
    // A scene that grew a band since is still the one shown.
    const auto &shown = view.scene();
    const auto &current = m_scenes.current();
    // Pointer equality also holds when both pointers are null.
    return shown == current || (shown && shown->serial == current->serial);
}

void LargeViews::showSignatures()
{
    const SignatureProbe &signatures = m_probe.signatures();
    const std::vector<NumberedMark> marks = signatures.pinMarks();
    for (const QPointer<LargeView> &view : m_views) {
        if (!view)
            continue;
        // A view held on another scene gets no marks, since this scene's pin numbers would fall on
        // that scene's pixels.
        view->setPinMarks(showsSceneShown(*view) ? marks : std::vector<NumberedMark>{});
        view->setReferencesShown(signatures.referencesShown());
        view->signatures().setCoversAs(signatures);
    }
}

void LargeViews::setKeyShown(bool shown)
{
    // Stored so that views opened later start with it, as open() reads it.
    m_keyShown = shown;
    for (const QPointer<LargeView> &view : m_views)
        if (view)
            view->setKeyShown(shown);
}
