#pragma once

#include "BoxBands.h"
#include "CompositeCode.h"
#include "CompositeKey.h"
#include "IndexLegend.h"
#include "LargeView.h"
#include "SceneDrawing.h"
#include "areas/Area.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CaptionLabel;
struct SceneBand;
class EmbeddedValues;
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

    // Whether the area is the one selected (between enter and leave).
    bool isActive() const { return m_active; }
    // The bands the scene offers the boxes and which one each box holds.
    const BoxBands &boxes() const { return m_boxes; }
    // The captions of the three boxes, as shown.
    std::array<QString, 3> boxCaptions() const;
    // Puts an offered band in a box (the two boxes swap where another holds
    // it). A composite on screen ends first, as "Nueva" ends it, so that no
    // composite mixes two choices of bands.
    void putBand(int box, int offeredIndex);
    // The boxes back to the lesson's bands, ending a composite on screen.
    void showLessonBands();
    // Shows a recipe's composite: ends the one on screen, puts its bands in
    // the boxes in ascending order, gives them to the guns as clicks would and
    // shows the composite. False, and nothing changes, where the scene lacks
    // one of its bands.
    bool chooseRecipe(const BandRecipe &recipe);
    // The bands on the red, green and blue guns of the composite on screen;
    // empty when none is shown.
    BandTriple shownBands() const;
    // The same as titles and file names write them ("543", "12-11-4"); empty
    // when none is shown.
    QString shownBandsLabel() const;

    // The key to the colours of a named composite, drawn over its bottom
    // while a composite that a recipe names is shown: off at start, on once
    // a recipe is chosen; a screen reader hears it in the composite's
    // description either way.
    bool keyShown() const { return m_keyShown; }
    void setKeyShown(bool shown);
    // The key of the composite on screen; empty when none is shown or no
    // recipe names it.
    CompositeKey shownKey() const;
    // The recipe that names the composite on screen, if any.
    const BandRecipe *shownRecipe() const;
    // What a saved picture of the composite on screen says of itself, as a
    // PNG's text fields: "Title", "Description", "Source" (the sensor) and
    // "Software", PNG's own keywords, then "Scene", the bands on "Red",
    // "Green" and "Blue", and "Recipe" where one names the composite. None
    // when no composite is shown.
    QList<std::pair<QString, QString>> shownCompositeFields() const;
    // The composite on screen as saved and copied: with its key where the key
    // is drawn on screen.
    QImage shownCompositeAsDrawn() const;

    // Index pictures (NDVI, NDWI, NBR) of the scene's bands, shown in the
    // composite's place as a composite is: "Composición RGB" disabled, "Nueva"
    // enabled and the gun buttons closed, so that "Nueva" (which hides it) and
    // another area are the ways on. The bands of an index the scene lacks, by
    // number (by name where the sensor is unknown); empty where it has both.
    QStringList indexMissing(IndexKind kind) const;
    // Shows an index picture, made at the box's size; false, and nothing
    // changes, where the scene lacks one of its bands or the area is not selected.
    bool chooseIndex(IndexKind kind);
    std::optional<IndexKind> shownIndex() const { return m_index; }
    // The index on screen over the whole working grid, with nothing drawn over
    // it, made once per showing; null when none is shown.
    QImage shownIndexPicture() const;
    // Its legend, drawn over it while the key is shown; empty when none is shown.
    IndexLegend shownLegend() const;
    // The box the index pictures are shown in; null until the first is.
    PictureBox *indexBox() const { return m_indexBox; }

    // The embedded scene's own values, which its probe gives.
    const EmbeddedValues &embeddedValues() const { return *m_embeddedValues; }
    // The probe of the pictures, with the signatures beside its text.
    PixelProbe &probe() const { return *m_probe; }

private:
    template <typename Fn> void forEachGunButton(Fn fn) const;
    // One flag per gun and band, read from the gun buttons.
    template <typename Read> GunGrid readGuns(Read read) const;
    void startAssignment();
    void hideComposites();
    void compositeShownOrHidden(std::size_t index, bool shown);
    void showEmbeddedScene();
    // Everything that follows the bands in the boxes: captions, band pictures,
    // the composites' pictures and descriptions, the guns' descriptions, the probe.
    void showBoxBands();
    void showBandPictures(const std::array<QString, 3> &captions);
    void showCompositePictures();
    void showProbeScene(const std::array<QString, 3> &captions);
    // The bands the signature chart reads: the scene's, or the embedded ones.
    void showSignatureScene();
    // Whether the composites on screen are made from the boxes' bands rather
    // than the embedded scene's prepared pictures.
    bool makesComposites() const;
    // The three boxes' bands at the working size, for a composite.
    std::array<QImage, 3> boxImages();
    // The scaled copies the loading thread made, where the boxes hold the bands
    // they were made for.
    // The drawing of the band each box holds, as the loading thread made it.
    std::array<BandDrawing, 3> heldDrawings() const;
    void endComposite();
    // The key of composite i (in the order of kCompositeCodes) of the boxes' bands.
    CompositeKey keyOf(std::size_t composite) const;
    LargePicture largePicture(int picture);
    // The offered bands of an index's a and b; none where the scene lacks one.
    std::array<std::optional<int>, 2> indexBands(IndexKind kind) const;
    std::optional<IndexInput> indexInput(IndexKind kind) const;
    PictureBox *makeIndexBox();
    void showIndexPicture();
    void hideIndex();
    // An index on screen made again from the scene now shown, or ended where
    // the scene lacks its bands.
    void refreshIndex();
    void followInLargeViews();
    // The pins, numbered and charted, in each large view that shows the scene
    // on screen, and the reference curves' setting in every view.
    void showSignaturesInLargeViews();
    bool showsSceneShown(const LargeView &view) const;

    CompositionWidgets ui;
    std::array<std::array<OptionButton *, 3>, 3> m_guns; // by gun, then band
    std::array<PictureBox *, 3> m_bands;
    std::array<PictureBox *, 6> m_composites; // in the order of kCompositeCodes
    std::unique_ptr<PixelProbe> m_probe;
    // The window the area's handlers run through: the menu's choices run as
    // they do, so that the focus settles once each has ended.
    HandlerHost &m_host;
    std::shared_ptr<EmbeddedValues> m_embeddedValues;
    qint16 Comp = 0;

    // The embedded scene's texts, to bring them back.
    struct PictureTexts {
        QString source, name, description;
    };
    BoxBands m_boxes;
    bool m_active = false;
    bool m_keyShown = false;
    std::array<QString, 3> m_embeddedCaptions;
    std::array<std::array<QString, 3>, 3> m_embeddedGunTexts; // by gun, then box
    std::array<PictureTexts, 9> m_embeddedTexts;              // bands, then composites
    std::shared_ptr<const Scene> m_scene;                     // null: the embedded scene
    SceneDrawing m_drawing;   // m_scene's bands scaled for the boxes
    QImage m_compositeMemory; // a hidden composite's, written over by the next one made
    std::unique_ptr<QObject> m_compositeWatch;
    std::function<void(bool)> m_compositeShownListener;
    std::vector<QPointer<LargeView>> m_largeViews;
    PictureBox *m_indexBox = nullptr; // made when the first index is shown
    std::optional<IndexKind> m_index; // the index on screen
    std::optional<IndexInput> m_indexInput;
    mutable QImage m_indexFull; // the index on screen on the working grid, once made
};
