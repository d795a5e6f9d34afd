/*
 * Ties the composition area's pieces together. The constructor builds them, connects the gun
 * buttons, the two lesson buttons and the double-clicks on pictures to their handlers, and links
 * changes of what is shown to the probe, the large views and any stretch window. Actions that
 * touch several pieces at once, such as putting a band, choosing a recipe or choosing an index,
 * run inside the host's runHandler. Most of them end in showBoxBands, which brings the band
 * pictures, the composites, the probe, the large views and the stretch window up to date, in that
 * order. A scene loader reaches the area only through the callbacks that sceneTarget() hands out.
 * The stretch window is made on first use and held through a QPointer.
 */
#include "CompositionArea.h"

#include "AreaProbeScene.h"
#include "PixelProbe.h"
#include "SignatureProbe.h"
#include "StretchWindow.h"
#include "areas/HandlerHost.h"
#include "controls/CaptionLabel.h"
#include "controls/IdleTurns.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"
#include "scene/CoverReflectances.h"

#include <QPushButton>
#include <algorithm>
#include <utility>

// Members are built in the order the header declares them, and these initializers depend on it.
// m_shown takes m_scenes, m_lesson takes m_guns and m_shown, m_probe takes the band boxes'
// pictures and m_shown's composites, and m_largeViews takes *m_probe. Reordering the header's
// fields would hand them objects not yet built.
CompositionArea::CompositionArea(const CompositionWidgets &widgets, HandlerHost &host)
    : ui(widgets), m_host(host), m_guns{ui.OptBaRoj, ui.OptBaVer, ui.OptBaAzu},
      m_shown({ui.Img345, ui.Img354, ui.Img435, ui.Img453, ui.Img534, ui.Img543}, m_scenes),
      m_lesson(m_guns, ui.BotCompSim, ui.BotNewSim, m_shown),
      m_bandBoxes({ui.LblGC_3, ui.LblGC_4, ui.LblGC_5}, {ui.Image3, ui.Image4, ui.Image5}, m_guns),
      m_export(m_scenes, m_shown),
      m_probe(std::make_unique<PixelProbe>(m_bandBoxes.pictures(), m_bandBoxes.captions(),
                                           m_shown.composites(), kCompositeCodes)),
      m_largeViews(ui.LblSim->window(), m_scenes, m_bandBoxes, m_shown, *m_probe)
{
    // Nine handlers, one per gun and band pair. Each lambda captures its gun and band by value, so
    // each button reports its own cell of the grid to the lesson.
    for (Gun gun : kGuns) {
        for (int band = 0; band < 3; ++band)
            host.connectHandler(m_guns[gunIndex(gun)][band], &OptionButton::clicked,
                                [this, gun, band] { m_lesson.gunClick(gun, band); });
    }
    host.connectHandler(ui.BotCompSim, &QPushButton::clicked,
                        [this] { m_lesson.BotCompSim_Click(); });
    host.connectHandler(ui.BotNewSim, &QPushButton::clicked,
                        [this] { m_lesson.BotNewSim_Click(); });

    // A change in the probe's signatures redraws them in the large views.
    m_probe->signatures().setChanged([this] { m_largeViews.showSignatures(); });
    // In this order: the probe reads an index shown before the window and the
    // large views hear of it.
    QObject::connect(&m_shown, &ShownPicture::changed, m_probe.get(), [this] {
        // The probe's scene is copied and only its index part is replaced, so the bands it already
        // reads stay as they were.
        ProbeScene probe = m_probe->scene();
        probe.index = m_shown.indexProbe();
        m_probe->setScene(probe);
        // The reference curves of the covers the recipe's key names.
        const BandRecipe *recipe = m_shown.shownIndex() ? nullptr : m_shown.shownRecipe();
        m_probe->signatures().setKeyCovers(
            recipe ? coversNamedByKey(QString::fromUtf8(recipe->keySource)) : QStringList());
    });
    // This handler is connected to the same signal after the one above, so Qt runs it second, once
    // the probe already holds the new index.
    QObject::connect(&m_shown, &ShownPicture::changed, m_probe.get(), [this](bool shown) {
        if (m_compositeShownListener)
            m_compositeShownListener(shown);
        if (m_stretchWindow)
            m_stretchWindow->bandsChanged();
        m_largeViews.follow();
    });
    // Index boxes are made later, on demand. Each one gets the same double-click as a composite
    // and becomes the probe's index picture.
    QObject::connect(&m_shown, &ShownPicture::indexBoxMade, m_probe.get(), [this](PictureBox *box) {
        QObject::connect(box, &PictureBox::doubleClicked, box,
                         [this] { m_largeViews.open(kLargeComposite); });
        m_probe->setIndexPicture(box);
    });
    // Band boxes 0 to 2 open large views 0 to 2, the same numbers openLargeView() takes.
    for (int i = 0; i < 3; ++i) {
        PictureBox *band = m_bandBoxes.pictures()[std::size_t(i)];
        QObject::connect(band, &PictureBox::doubleClicked, band,
                         [this, i] { m_largeViews.open(i); });
    }
    for (PictureBox *composite : m_shown.composites())
        QObject::connect(composite, &PictureBox::doubleClicked, composite,
                         [this] { m_largeViews.open(kLargeComposite); });

    // The built-in scene's values, for the probe, each in an idle turn after
    // the pictures, which are queued as the window is built; or where the
    // probe asks for them before that turn came.
    for (const SceneBand &band : m_scenes.scene().bands)
        IdleTurns::of(ui.LblSim->window())->add([values = band.values] {
            // If the values are already made, for example because the probe asked for them first,
            // the turn does nothing and returns false. Otherwise reading one value makes them. The
            // lambda holds its own copy of band.values.
            if (values.isMade())
                return false;
            values.valueAt(0, 0);
            return true;
        });
    // Gives the probe the built-in scene's signature and bands before any handler has run.
    showSignatureScene();
    showProbeScene();
}

CompositionArea::~CompositionArea() = default;

void CompositionArea::enter()
{
    // Records that the area is selected; chooseRecipe and chooseIndex refuse to act while this
    // flag is false.
    m_active = true;
    if (!m_scenes.boxes().isLesson()) { // each entry starts from the lesson's bands
        // The boxes are reset only when they hold something other than the lesson's bands, which
        // spares a redraw on a plain re-entry.
        m_scenes.boxes().reset();
        showBoxBands();
    }
    ui.LblSim->setTitleStyle(0);
    ui.LblSim->setBackColor(kLightGreen);
    m_bandBoxes.setVisible(true);
    m_lesson.enter();
}

void CompositionArea::leave()
{
    m_active = false;
    ui.LblSim->setTitleStyle(1);
    m_bandBoxes.setVisible(false);
    m_lesson.leave();
}

void CompositionArea::putBand(int box, int offeredIndex)
{
    m_host.runHandler([&] {
        // If put() returns false, nothing else happens and the composite on screen stays.
        // Otherwise the composite is ended before the boxes change, so no composite mixes two
        // choices of bands.
        if (!m_scenes.boxes().put(box, offeredIndex))
            return;
        m_lesson.endComposite();
        showBoxBands();
    });
}

void CompositionArea::showLessonBands()
{
    m_host.runHandler([&] {
        // The composite is ended even when the boxes already hold the lesson's bands; only the
        // reset and the redraw are skipped then.
        m_lesson.endComposite();
        if (m_scenes.boxes().isLesson())
            return;
        m_scenes.boxes().reset();
        showBoxBands();
    });
}

bool CompositionArea::chooseRecipe(const BandRecipe &recipe)
{
    BoxBands &boxes = m_scenes.boxes();
    const BandTriple bands = recipe.bands(boxes.sensor(), boxes.available());
    // Every check comes before runHandler, so a false return leaves the lesson, the boxes and the
    // key untouched.
    if (bands.isEmpty() || !boxes.missing(bands).isEmpty() || !m_active)
        return false;
    m_host.runHandler([&] {
        m_lesson.BotNewSim_Click();
        setKeyShown(true);
        // The numbers are compared before and after the put so that showBoxBands runs only when
        // the boxes really changed.
        const std::array<QString, 3> before = boxes.numbers();
        boxes.putAscending(bands);
        if (boxes.numbers() != before)
            showBoxBands();
        // putAscending has just put each of the recipe's three bands in a box, and boxHolding
        // finds those boxes. The guns are then clicked through the lesson just as a user would
        // click them.
        m_lesson.showAssignment({*boxes.boxHolding(bands.red), *boxes.boxHolding(bands.green),
                                 *boxes.boxHolding(bands.blue)});
    });
    return true;
}

bool CompositionArea::chooseIndex(IndexKind kind)
{
    // The index input is asked for only while the area is active. An input with an empty size
    // counts as missing, and the call returns false.
    const std::optional<IndexInput> input = m_active ? m_shown.indexInput(kind) : std::nullopt;
    if (!input || input->size().isEmpty())
        return false;
    m_host.runHandler([&] {
        // Order matters here. BotNewSim_Click hides the pictures and reopens the guns, then
        // showOther closes the guns again and enables "Nueva" before the index appears.
        m_lesson.BotNewSim_Click();
        m_lesson.showOther();
        setKeyShown(true);
        m_shown.showIndex(kind);
    });
    return true;
}

void CompositionArea::setKeyShown(bool shown)
{
    m_shown.setKeyShown(shown);
    m_largeViews.setKeyShown(shown);
}

void CompositionArea::setCompositeShownListener(std::function<void(bool)> listener)
{
    m_compositeShownListener = std::move(listener);
}

DrawingTargets CompositionArea::drawingTargets() const
{
    const auto &composites = m_shown.composites();
    int shown = 0;
    // `shown` ends as the code of the last visible composite box, or 0 when none is visible. For
    // example, with only the third box visible it is kCompositeCodes[2].
    for (std::size_t i = 0; i < composites.size(); ++i)
        if (!composites[i]->isHidden())
            shown = kCompositeCodes[i];
    // Sizes and the pixel ratio come from the first band box and the first composite box.
    return {.bandBox = m_bandBoxes.pictures()[0]->size(),
            .compositeBox = composites[0]->size(),
            .ratio = composites[0]->devicePixelRatioF(),
            .compositeCode = shown,
            .largeViews = m_largeViews.following()};
}

SceneTarget CompositionArea::sceneTarget()
{
    // Every callback captures `this`, so the area must outlive any loader holding this target.
    return {
        .drawingTargets = [this] { return drawingTargets(); },
        .show = [this](std::shared_ptr<const Scene> scene,
                       SceneDrawing drawing) { showScene(std::move(scene), std::move(drawing)); },
        .addBand = [this](const SceneBand &band,
                          BandDrawing drawing) { addSceneBand(band, std::move(drawing)); },
        .bandsComing = [this](const QStringList &numbers) { setBandsComing(numbers); },
        .bandDropped = [this](const QString &number) { dropComingBand(number); }};
}

void CompositionArea::showScene(std::shared_ptr<const Scene> scene, SceneDrawing drawing)
{
    // The scene is replaced first, so that the signature, the boxes and the index that follow all
    // read the new scene.
    m_scenes.show(std::move(scene), std::move(drawing));
    showSignatureScene();
    showBoxBands();
    refreshIndex();
    if (m_stretchWindow) // another scene's histograms
        m_stretchWindow->refresh();
}

void CompositionArea::setBandsComing(const QStringList &numbers)
{
    m_scenes.boxes().setComing(numbers);
}

void CompositionArea::addSceneBand(const SceneBand &band, BandDrawing drawing)
{
    if (m_scenes.addBand(band, std::move(drawing)))
        showSignatureScene();
}

void CompositionArea::dropComingBand(const QString &number)
{
    m_scenes.boxes().dropComing(number);
}

void CompositionArea::refreshIndex()
{
    // If the index cannot be made again from the new scene, "Nueva" is pressed, which hides it and
    // starts a fresh assignment.
    if (!m_shown.refreshIndex())
        m_lesson.BotNewSim_Click();
}

void CompositionArea::showSignatureScene()
{
    m_probe->signatures().setSignature(PixelSignature::of(m_scenes.current()));
}

void CompositionArea::showBoxBands()
{
    // The band boxes are shown first, so that the composites and the probe read the captions they
    // have just set.
    m_bandBoxes.show(m_scenes);
    m_shown.refreshComposites();
    showProbeScene();
    m_largeViews.follow();
    if (m_stretchWindow)
        m_stretchWindow->bandsChanged();
}

StretchWindow *CompositionArea::openStretchWindow()
{
    // The window is made once; the QPointer turns null if the window is destroyed, so the next
    // call makes a new one.
    if (!m_stretchWindow) {
        // Only the pictures follow a stretch: the bands, the guns and the
        // probe's values stay.
        m_stretchWindow = new StretchWindow(
            m_scenes,
            [this] {
                return stretchRows(m_scenes, m_bandBoxes.captions(), m_shown.shownAssignment());
            },
            [this] { return drawingTargets(); },
            [this] {
                m_bandBoxes.show(m_scenes);
                m_shown.refreshComposites();
                m_largeViews.follow();
            },
            ui.LblSim->window());
    }
    // The window is refreshed on every call, because the scene or the bands may have changed while
    // it stayed open.
    m_stretchWindow->refresh();
    m_stretchWindow->show();
    m_stretchWindow->raise();
    m_stretchWindow->activateWindow();
    return m_stretchWindow;
}

void CompositionArea::showProbeScene()
{
    // The probe gets the new box captions and the index on screen, and its signatures learn which
    // bands the boxes hold.
    m_probe->setScene(areaProbeScene(m_scenes, m_bandBoxes.captions(), m_shown.indexProbe()));
    m_probe->signatures().setHeldBands(m_scenes.heldBands());
}
