#include "CompositionArea.h"

#include "LargeView.h"
#include "SceneTexts.h"
#include "PixelProbe.h"
#include "ProbeText.h"
#include "areas/HandlerHost.h"
#include "controls/CaptionLabel.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"
#include "scene/Scene.h"

#include <QEvent>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace
{

// Tells the area when one of the composites is shown or hidden, whether or
// not the window is on screen.
class CompositeWatch : public QObject
{
public:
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
        if (type == QEvent::ShowToParent || type == QEvent::HideToParent) {
            const auto at = std::find(m_composites.begin(), m_composites.end(), watched);
            if (at != m_composites.end())
                m_changed(std::size_t(at - m_composites.begin()), type == QEvent::ShowToParent);
        }
        return false;
    }

private:
    std::array<PictureBox *, 6> m_composites;
    std::function<void(std::size_t, bool)> m_changed;
};

} // namespace

CompositionArea::CompositionArea(const CompositionWidgets &widgets, HandlerHost &host)
    : ui(widgets), m_guns{ui.OptBaRoj, ui.OptBaVer, ui.OptBaAzu}, m_bands{ui.Image3, ui.Image4,
                                                                          ui.Image5},
      m_composites{ui.Img345, ui.Img354, ui.Img435, ui.Img453, ui.Img534, ui.Img543}
{
    for (Gun gun : kGuns) {
        for (int band = 0; band < 3; ++band)
            host.connectHandler(m_guns[gunIndex(gun)][band], &OptionButton::clicked,
                                [this, gun, band] { gunClick(gun, band); });
    }
    host.connectHandler(ui.BotCompSim, &QPushButton::clicked, [this] { BotCompSim_Click(); });
    host.connectHandler(ui.BotNewSim, &QPushButton::clicked, [this] { BotNewSim_Click(); });

    const BandCaptions captions{ui.LblGC_3->caption(), ui.LblGC_4->caption(),
                                ui.LblGC_5->caption()};
    m_probe = std::make_unique<PixelProbe>(m_bands, captions, m_composites, kCompositeCodes);
    // A screen reader hears what the probe's tooltip ends with.
    for (std::size_t i = 0; i < m_composites.size(); ++i) {
        PictureBox *composite = m_composites[i];
        composite->setAccessibleDescription(
            composite->accessibleDescription() + QStringLiteral(". ") +
            vegetationSentence(assignmentOfCode(kCompositeCodes[i])));
    }

    m_embeddedCaptions = captions;
    for (std::size_t i = 0; i < m_embeddedTexts.size(); ++i) {
        const PictureBox *picture = i < 3 ? m_bands[i] : m_composites[i - 3];
        m_embeddedTexts[i] = {picture->source(), picture->accessibleName(),
                              picture->accessibleDescription()};
    }
    m_compositeWatch = std::make_unique<CompositeWatch>(
        m_composites, [this](std::size_t i, bool shown) { compositeShownOrHidden(i, shown); });
    for (int i = 0; i < 3; ++i)
        QObject::connect(m_bands[i], &PictureBox::doubleClicked, m_bands[i],
                         [this, i] { openLargeView(i); });
    for (PictureBox *composite : m_composites)
        QObject::connect(composite, &PictureBox::doubleClicked, composite,
                         [this] { openLargeView(kLargeComposite); });
}

CompositionArea::~CompositionArea() = default;

template <typename Fn> void CompositionArea::forEachGunButton(Fn fn) const
{
    for (const auto &gun : m_guns)
        for (OptionButton *button : gun)
            fn(button);
}

template <typename Read> GunGrid CompositionArea::readGuns(Read read) const
{
    GunGrid grid{};
    for (std::size_t g = 0; g < m_guns.size(); ++g)
        for (std::size_t b = 0; b < m_guns[g].size(); ++b)
            grid[g][b] = read(m_guns[g][b]);
    return grid;
}

void CompositionArea::enter()
{
    ui.LblSim->setTitleStyle(0);
    ui.LblSim->setBackColor(kLightGreen);
    for (PictureBox *band : m_bands)
        band->setVisible(true);
    startAssignment();
    hideComposites();
}

// The empty assignment: every pairing open, none chosen, nothing to press.
void CompositionArea::startAssignment()
{
    forEachGunButton([](OptionButton *b) { b->setEnabled(true); });
    forEachGunButton([](OptionButton *b) { b->setValue(false); });
    ui.BotCompSim->setEnabled(false);
    ui.BotNewSim->setEnabled(false);
}

void CompositionArea::hideComposites()
{
    for (PictureBox *composite : m_composites)
        composite->setVisible(false);
}

void CompositionArea::leave()
{
    ui.LblSim->setTitleStyle(1);
    for (PictureBox *band : m_bands)
        band->setVisible(false);
    forEachGunButton([](OptionButton *b) { b->setEnabled(false); });
    ui.BotCompSim->setEnabled(false);
    ui.BotNewSim->setEnabled(false);
    hideComposites();
}

void CompositionArea::gunClick(Gun gun, int band)
{
    if (band < 0 || band > 2)
        return;
    // Lock the choice: this gun in the other bands, then the other guns in this band.
    for (int other = 0; other < 3; ++other) {
        if (other != band)
            m_guns[gunIndex(gun)][other]->setEnabled(false);
    }
    for (Gun otherGun : kGuns) {
        if (otherGun != gun)
            m_guns[gunIndex(otherGun)][band]->setEnabled(false);
    }
    ui.BotCompSim->setEnabled(isComplete(readGuns([](OptionButton *b) { return b->value(); })));
}

void CompositionArea::BotCompSim_Click()
{
    if (const auto code =
            recogniseComposite(readGuns([](OptionButton *b) { return b->isEnabled(); })))
        Comp = static_cast<qint16>(*code);
    // Show the picture named by Comp and hide the other five; an unknown
    // code (no assignment recognised) leaves the pictures as they are.
    if (std::find(kCompositeCodes.begin(), kCompositeCodes.end(), Comp) != kCompositeCodes.end()) {
        for (std::size_t i = 0; i < m_composites.size(); ++i)
            m_composites[i]->setVisible(kCompositeCodes[i] == Comp);
    }
    ui.BotCompSim->setEnabled(false);
    ui.BotNewSim->setEnabled(true);
}

void CompositionArea::BotNewSim_Click()
{
    hideComposites();
    startAssignment();
}

void CompositionArea::setCompositeShownListener(std::function<void(bool)> listener)
{
    m_compositeShownListener = std::move(listener);
}

QImage CompositionArea::shownComposite() const
{
    for (PictureBox *composite : m_composites) {
        if (!composite->isHidden())
            return composite->picture();
    }
    return {};
}

// An opened scene's composite is made when it is shown; when it is hidden its
// memory is kept for the next one made, so one composite's worth is held
// beside the three bands, and it is written once.
void CompositionArea::compositeShownOrHidden(std::size_t index, bool shown)
{
    if (m_scene) {
        PictureBox *composite = m_composites[index];
        if (shown && !composite->isDecoded()) {
            const Assignment assignment = assignmentOfCode(kCompositeCodes[index]);
            const bool made =
                m_drawing.compositeCode == kCompositeCodes[index] && !m_drawing.composite.isNull();
            const bool scaled = !m_drawing.inCompositeBox[0].isNull();
            composite->setPicture(
                made ? m_drawing.composite
                     : assignedComposite(m_scene->images(), assignment,
                                     std::exchange(m_compositeMemory, {})),
                true, scaled ? assignedComposite(m_drawing.inCompositeBox, assignment) : QImage());
            m_drawing.composite = QImage(); // the box holds it now
        } else if (!shown && composite->isDecoded()) {
            m_compositeMemory = composite->picture();
            composite->setPicture(QImage(), true);
        }
    }
    if (m_compositeShownListener)
        m_compositeShownListener(shown);
    followInLargeViews();
}

DrawingTargets CompositionArea::drawingTargets() const
{
    int shown = 0;
    for (std::size_t i = 0; i < m_composites.size(); ++i)
        if (!m_composites[i]->isHidden())
            shown = kCompositeCodes[i];
    return {.bandBox = m_bands[0]->size(),
            .compositeBox = m_composites[0]->size(),
            .ratio = m_composites[0]->devicePixelRatioF(),
            .compositeCode = shown};
}

void CompositionArea::showScene(std::shared_ptr<const Scene> scene, SceneDrawing drawing)
{
    m_scene = std::move(scene);
    m_drawing = m_scene ? std::move(drawing) : SceneDrawing{};
    m_compositeMemory = std::exchange(m_drawing.compositeMemory, {});
    if (!m_scene) {
        showEmbeddedScene();
        return;
    }
    const Scene &shown = *m_scene;
    std::array<QString, 3> given;
    for (BandRole role : kRoles)
        if (const SceneBand *band = shown.band(role))
            given[int(role)] = band->number;
    const std::array<QString, 3> numbers = captionNumbers(given);
    const BandCaptions captions = sceneCaptions(numbers);
    const std::array<QImage, 3> images = shown.images();
    const std::array<CaptionLabel *, 3> labels{ui.LblGC_3, ui.LblGC_4, ui.LblGC_5};
    for (std::size_t i = 0; i < m_bands.size(); ++i) {
        labels[i]->setCaption(captions[i]);
        m_bands[i]->setPicture(images[i], true, m_drawing.inBandBox[i]);
        m_bands[i]->setAccessibleName(captions[i]);
        m_bands[i]->setAccessibleDescription(sceneBandDescription(numbers[i], shown.name));
    }
    for (std::size_t i = 0; i < m_composites.size(); ++i) {
        PictureBox *composite = m_composites[i];
        const Assignment assignment = assignmentOfCode(kCompositeCodes[i]);
        composite->setAccessibleDescription(
            sceneCompositeDescription(assignment, numbers, shown.name));
        // A composite on screen shows the same composite of the new scene.
        composite->setPicture(QImage(), true);
        if (!composite->isHidden())
            compositeShownOrHidden(i, true);
    }

    ProbeScene probe{.name = shown.name,
                     .captions = captions,
                     .nearInfraredNumber = numbers[1],
                     .value = {},
                     .widestValue = QStringLiteral("-8888888888")};
    probe.value = [scene = m_scene](int band, QPoint pixel) {
        const SceneBand *b = scene->band(BandRole(band));
        return b ? probeValueText(b->valueAt(pixel.x(), pixel.y()), b->isInteger())
                 : probeValueText(std::nullopt, false);
    };
    m_probe->setScene(probe);
    followInLargeViews();
}

void CompositionArea::showEmbeddedScene()
{
    const std::array<CaptionLabel *, 3> labels{ui.LblGC_3, ui.LblGC_4, ui.LblGC_5};
    for (std::size_t i = 0; i < m_embeddedTexts.size(); ++i) {
        PictureBox *picture = i < 3 ? m_bands[i] : m_composites[i - 3];
        picture->setSource(m_embeddedTexts[i].source);
        picture->setAccessibleName(m_embeddedTexts[i].name);
        picture->setAccessibleDescription(m_embeddedTexts[i].description);
        if (i < 3)
            labels[i]->setCaption(m_embeddedCaptions[i]);
    }
    m_probe->setScene(ProbeScene{.name = {},
                                 .captions = m_embeddedCaptions,
                                 .nearInfraredNumber = embeddedBandNumber(BandRole::NearInfrared),
                                 .value = {},
                                 .widestValue = {}});
    followInLargeViews();
}

LargePicture CompositionArea::largePicture(int picture)
{
    const QString scene = m_scene ? m_scene->name : QString();
    if (picture == kLargeComposite) {
        const QImage composite = shownComposite();
        return {
            .image = composite,
            .title =
                LargeView::title(scene, LargeView::compositeName(composite.isNull() ? 0 : Comp)),
            .scene = m_scene,
            .probeScene = m_probe->scene(),
            .probed = {.band = 0,
                       .composite = composite.isNull() ? std::nullopt
                                                       : std::optional(assignmentOfCode(Comp))}};
    }
    const std::array<CaptionLabel *, 3> labels{ui.LblGC_3, ui.LblGC_4, ui.LblGC_5};
    return {.image = m_bands[picture]->picture(),
            .title = LargeView::title(scene, labels[picture]->caption()),
            .scene = m_scene,
            .probeScene = m_probe->scene(),
            .probed = {.band = picture, .composite = std::nullopt}};
}

int CompositionArea::largeViewTargetAt(QPoint globalPos) const
{
    for (int i = 0; i < 3; ++i)
        if (m_bands[i]->isVisible() &&
            m_bands[i]->rect().contains(m_bands[i]->mapFromGlobal(globalPos)))
            return i;
    return shownComposite().isNull() ? 0 : kLargeComposite;
}

LargeView *CompositionArea::openLargeView(int picture)
{
    if (picture < 0 || picture > kLargeComposite)
        return nullptr;
    auto *view =
        new LargeView([this, picture] { return largePicture(picture); }, ui.LblSim->window());
    // The pointer over the view marks the same scene pixel here, as over a
    // picture of the area, while the view shows the scene the area shows.
    QObject::connect(view, &LargeView::probing, m_probe.get(), [this, view](QPoint scenePixel) {
        m_probe->markFromElsewhere(view->scene() == m_scene ? std::optional(scenePixel)
                                                            : std::nullopt);
    });
    QObject::connect(view, &LargeView::probeEnded, m_probe.get(),
                     [this] { m_probe->markFromElsewhere(std::nullopt); });
    std::erase_if(m_largeViews, [](const QPointer<LargeView> &v) { return v.isNull(); });
    m_largeViews.emplace_back(view);
    view->show();
    view->activateWindow();
    return view;
}

// A view that follows the composite shows the next one made (nothing while
// none is shown); a view of a band shows that band of a newly opened scene.
void CompositionArea::followInLargeViews()
{
    for (const QPointer<LargeView> &view : m_largeViews)
        if (view)
            view->follow();
}
