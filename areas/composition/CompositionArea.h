#pragma once

#include "AreaScenes.h"
#include "BandBoxes.h"
#include "CompositeCode.h"
#include "CompositionExport.h"
#include "CompositionLesson.h"
#include "CompositionWidgets.h"
#include "LargeViews.h"
#include "SceneTarget.h"
#include "ShownPicture.h"
#include "areas/Area.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>

class HandlerHost;
class PixelProbe;
class StretchWindow;

// Band composition: give three bands of a scene to the red, green and blue
// guns one to one, then show the composite of that assignment. The area
// holds its pieces, each with its own state: the scenes and what the boxes
// hold (scenes()), the lesson's buttons (lesson()), the band boxes, what is
// shown in the composite's place (shown()), its export, the large views and
// the probe. What changes several of them at once is done here, each change
// as the window's handlers run, so that the focus settles once it has ended.
class CompositionArea : public Area
{
public:
    CompositionArea(const CompositionWidgets &widgets, HandlerHost &host);
    ~CompositionArea() override;

    void enter() override;
    void leave() override;

    // Whether the area is the one selected (between enter and leave).
    bool isActive() const { return m_active; }

    CompositionLesson &lesson() { return m_lesson; }
    const CompositionLesson &lesson() const { return m_lesson; }
    void gunClick(Gun gun, int band) { m_lesson.gunClick(gun, band); }
    void BotCompSim_Click() { m_lesson.BotCompSim_Click(); }
    void BotNewSim_Click() { m_lesson.BotNewSim_Click(); }
    qint16 comp() const { return m_lesson.comp(); }

    const AreaScenes &scenes() const { return m_scenes; }
    const std::shared_ptr<const Scene> &scene() const { return m_scenes.current(); }
    bool showsOlinda() const { return m_scenes.isBuiltIn(); }
    const BoxBands &boxes() const { return m_scenes.boxes(); }
    const ShownPicture &shown() const { return m_shown; }
    const CompositionExport &exporter() const { return m_export; }
    LargeViews &largeViews() { return m_largeViews; }
    // The probe of the pictures, with the signatures beside its text.
    PixelProbe &probe() const { return *m_probe; }
    // The captions of the three boxes, as shown.
    BandCaptions boxCaptions() const { return m_bandBoxes.captions(); }

    // Shows a scene opened from band files in place of the one shown: its
    // bands, its composites, captions in its sensor's numbers and its name.
    // The assignment and the composite on screen stay. Null brings the
    // built-in scene back exactly as at start. `drawing`, if made for the
    // boxes as they are, spares the window the scaling.
    void showScene(std::shared_ptr<const Scene> scene, SceneDrawing drawing = {});
    // The bands of the scene on screen still being read, by number: the
    // menu says so of the recipes that wait for them.
    void setBandsComing(const QStringList &numbers);
    // A band of the scene on screen read after the lesson's: offered to the
    // boxes from now on; what they hold and show stays. A band that will not
    // come after all is only no longer awaited.
    void addSceneBand(const SceneBand &band, BandDrawing drawing = {});
    void dropComingBand(const QString &number);
    // What an opened scene is drawn into, for drawScene().
    DrawingTargets drawingTargets() const;
    // The above, for a loader of scenes.
    SceneTarget sceneTarget();

    // Puts an offered band in a box (the two boxes swap where another holds
    // it). What is shown ends first, as "Nueva" ends it, so that no
    // composite mixes two choices of bands.
    void putBand(int box, int offeredIndex);
    // The boxes back to the lesson's bands, ending what is shown.
    void showLessonBands();
    // Shows a recipe's composite: ends what is shown, puts its bands in the
    // boxes in ascending order, gives them to the guns as clicks would and
    // shows the composite. False, and nothing changes, where the scene lacks
    // one of its bands or the area is not selected.
    bool chooseRecipe(const BandRecipe &recipe);
    // Shows an index picture in the composite's place, as a composite is
    // shown: "Composición RGB" disabled, "Nueva" enabled and the gun buttons
    // closed. False, and nothing changes, where the scene lacks one of its
    // bands or the area is not selected.
    bool chooseIndex(IndexKind kind);
    // The key or legend over the picture shown, here and in the large views.
    bool keyShown() const { return m_shown.keyShown(); }
    void setKeyShown(bool shown);
    // Opens a large view of a band box (0 to 2) or of the composite's place.
    LargeView *openLargeView(int picture) { return m_largeViews.open(picture); }
    // "Brillo y contraste", opened beside the window, or raised where it is open.
    StretchWindow *openStretchWindow();
    static constexpr int kLargeComposite = LargeViews::kComposite;

    // Called each time a composite or an index picture is shown or hidden.
    void setCompositeShownListener(std::function<void(bool shown)> listener);

private:
    // Everything that follows the bands in the boxes: captions, band pictures,
    // the composites' pictures and descriptions, the guns' descriptions, the probe.
    void showBoxBands();
    void showProbeScene();
    void showSignatureScene();
    // An index on screen made again from the scene now shown, or ended where
    // the scene lacks its bands.
    void refreshIndex();

    CompositionWidgets ui;
    HandlerHost &m_host;
    AreaScenes m_scenes;
    std::array<std::array<OptionButton *, 3>, 3> m_guns; // by gun, then band
    ShownPicture m_shown;
    CompositionLesson m_lesson;
    BandBoxes m_bandBoxes;
    CompositionExport m_export;
    std::unique_ptr<PixelProbe> m_probe;
    LargeViews m_largeViews;
    bool m_active = false;
    std::function<void(bool)> m_compositeShownListener;
    QPointer<StretchWindow> m_stretchWindow; // made when first opened
};
