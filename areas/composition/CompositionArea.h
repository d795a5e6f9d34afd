#pragma once

#include "CompositeCode.h"
#include "LargeView.h"
#include "SceneDrawing.h"
#include "areas/Area.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class CaptionLabel;
class HandlerHost;
class OptionButton;
class PictureBox;
class PixelProbe;
class QPushButton;
class QObject;
struct Scene;

// The widgets of the composition frame, by their names in the window; the
// gun buttons as their control arrays, indexed by band.
struct CompositionWidgets {
    CaptionLabel *LblSim, *LblGC_3, *LblGC_4, *LblGC_5;
    PictureBox *Image3, *Image4, *Image5;
    PictureBox *Img345, *Img354, *Img435, *Img453, *Img534, *Img543;
    std::array<OptionButton *, 3> OptBaRoj, OptBaVer, OptBaAzu;
    QPushButton *BotCompSim, *BotNewSim;
};

// Band composition: give bands 3, 4, 5 to the red, green and blue guns one
// to one, then show the composite of that assignment.
class CompositionArea : public Area
{
public:
    CompositionArea(const CompositionWidgets &widgets, HandlerHost &host);
    ~CompositionArea() override;

    void enter() override;
    void leave() override;

    // OptBaRoj, OptBaVer, OptBaAzu: one procedure, parameterised by the gun.
    void gunClick(Gun gun, int band);
    void BotCompSim_Click();
    void BotNewSim_Click();

    // The code of the composite last shown; 0 before the first.
    qint16 comp() const { return Comp; }

    // Shows a scene opened from band files in place of the embedded one: its
    // bands, its composites, captions in its sensor's numbers and its name.
    // The assignment and the composite on screen stay. Null brings the
    // embedded scene back exactly as at start. `drawing`, if made for the
    // boxes as they are, spares the window the scaling.
    void showScene(std::shared_ptr<const Scene> scene, SceneDrawing drawing = {});
    const std::shared_ptr<const Scene> &scene() const { return m_scene; }
    // What an opened scene is drawn into, for drawScene().
    DrawingTargets drawingTargets() const;

    // The composite on screen at its working size, with nothing drawn over
    // it; null when no composite is shown.
    QImage shownComposite() const;
    // Opens a view of a picture in large: band 0 to 2, or 3 for the composite,
    // which the view then follows.
    LargeView *openLargeView(int picture);
    static constexpr int kLargeComposite = 3;
    // The picture under a point of the screen, for openLargeView(); elsewhere
    // the composite if one is shown, else the first band.
    int largeViewTargetAt(QPoint globalPos) const;

    // Called each time a composite is shown or hidden.
    void setCompositeShownListener(std::function<void(bool shown)> listener);

private:
    template <typename Fn> void forEachGunButton(Fn fn) const;
    // One flag per gun and band, read from the gun buttons.
    template <typename Read> GunGrid readGuns(Read read) const;
    void startAssignment();
    void hideComposites();
    void compositeShownOrHidden(std::size_t index, bool shown);
    void showEmbeddedScene();
    LargePicture largePicture(int picture);
    void followInLargeViews();

    CompositionWidgets ui;
    std::array<std::array<OptionButton *, 3>, 3> m_guns; // by gun, then band
    std::array<PictureBox *, 3> m_bands;
    std::array<PictureBox *, 6> m_composites; // in the order of kCompositeCodes
    std::unique_ptr<PixelProbe> m_probe;
    qint16 Comp = 0;

    // The embedded scene's texts, to bring them back.
    struct PictureTexts {
        QString source, name, description;
    };
    std::array<QString, 3> m_embeddedCaptions;
    std::array<PictureTexts, 9> m_embeddedTexts; // bands, then composites
    std::shared_ptr<const Scene> m_scene;        // null: the embedded scene
    SceneDrawing m_drawing;                      // m_scene's bands scaled for the boxes
    QImage m_compositeMemory; // a hidden composite's, written over by the next one made
    std::unique_ptr<QObject> m_compositeWatch;
    std::function<void(bool)> m_compositeShownListener;
    std::vector<QPointer<LargeView>> m_largeViews;
};
