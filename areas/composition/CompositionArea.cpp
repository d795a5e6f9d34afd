#include "CompositionArea.h"

#include "EmbeddedValues.h"
#include "LargeView.h"
#include "PixelProbe.h"
#include "ProbeText.h"
#include "SceneTexts.h"
#include "SignatureProbe.h"
#include "areas/HandlerHost.h"
#include "controls/CaptionLabel.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"
#include "controls/PictureGeometry.h"
#include "scene/Scene.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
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

// The embedded scene's six bands, as its pictures are compiled in.
std::vector<OfferedBand> embeddedBands()
{
    std::vector<OfferedBand> bands;
    for (const char *number : kEmbeddedBandNumbers) {
        const QString name = QString::fromLatin1(number);
        const SensorBand *band = findSensorBand(kEmbeddedSceneSensor, name);
        bands.push_back({name, band ? band->role : BandRole::None});
    }
    return bands;
}

QString embeddedBandSource(const QString &number)
{
    return QStringLiteral(":/scene/band%1.jpg").arg(number);
}

// The embedded scene's prepared composite of three bands on red, green, blue.
QString embeddedCompositeSource(const std::array<QString, 3> &onGuns)
{
    return QStringLiteral(":/scene/composite%1%2%3.jpg").arg(onGuns[0], onGuns[1], onGuns[2]);
}

std::array<QString, 3> onGuns(const std::array<QString, 3> &byBox, const Assignment &assignment)
{
    return {byBox[std::size_t(assignment.redBand)], byBox[std::size_t(assignment.greenBand)],
            byBox[std::size_t(assignment.blueBand)]};
}

} // namespace

CompositionArea::CompositionArea(const CompositionWidgets &widgets, HandlerHost &host)
    : ui(widgets), m_guns{ui.OptBaRoj, ui.OptBaVer, ui.OptBaAzu}, m_bands{ui.Image3, ui.Image4,
                                                                          ui.Image5},
      m_composites{ui.Img345, ui.Img354, ui.Img435, ui.Img453, ui.Img534, ui.Img543}, m_host(host),
      m_embeddedValues(std::make_shared<EmbeddedValues>())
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
    m_probe->signatures().setChanged([this] { showSignaturesInLargeViews(); });
    // After the pictures, which are queued as the window is built.
    EmbeddedValues::decodeWhenIdle(m_embeddedValues, ui.LblSim->window());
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
    for (Gun gun : kGuns)
        for (std::size_t box = 0; box < 3; ++box)
            m_embeddedGunTexts[gunIndex(gun)][box] =
                m_guns[gunIndex(gun)][box]->accessibleDescription();
    m_boxes.setOffered(kEmbeddedSceneSensor, embeddedBands());
    showSignatureScene();
    showProbeScene(captions);
    // The lesson's own composites that a recipe names say their key from the start.
    for (std::size_t i = 0; i < m_composites.size(); ++i)
        if (const CompositeKey key = keyOf(i); !key.isEmpty())
            m_composites[i]->setAccessibleDescription(m_composites[i]->accessibleDescription() +
                                                      QLatin1Char(' ') + key.description());
    for (std::size_t i = 0; i < m_composites.size(); ++i)
        m_composites[i]->setOverlay([this, i](QPainter &painter, const QRect &drawn) {
            if (m_keyShown)
                paintKey(painter, drawn, keyOf(i), m_composites[i]->font());
        });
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
    m_active = true;
    if (!m_boxes.isLesson()) { // each entry starts from the lesson's bands
        m_boxes.reset();
        showBoxBands();
    }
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
    hideIndex();
}

void CompositionArea::leave()
{
    m_active = false;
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

void CompositionArea::endComposite()
{
    if (ui.BotNewSim->isEnabled()) // a composite is on screen
        BotNewSim_Click();
}

void CompositionArea::putBand(int box, int offeredIndex)
{
    m_host.runHandler([&] {
        if (!m_boxes.put(box, offeredIndex))
            return;
        endComposite();
        showBoxBands();
    });
}

void CompositionArea::showLessonBands()
{
    m_host.runHandler([&] {
        endComposite();
        if (m_boxes.isLesson())
            return;
        m_boxes.reset();
        showBoxBands();
    });
}

bool CompositionArea::chooseRecipe(const BandRecipe &recipe)
{
    const BandTriple bands = recipe.bands(m_boxes.sensor());
    if (bands.isEmpty() || !m_boxes.missing(bands).isEmpty() || !m_active)
        return false;
    m_host.runHandler([&] {
        // "Nueva"'s steps, also where the student had begun an assignment: the
        // recipe's clicks need every gun button free.
        BotNewSim_Click();
        setKeyShown(true);
        const std::array<QString, 3> before = m_boxes.numbers();
        m_boxes.putAscending(bands);
        if (m_boxes.numbers() != before)
            showBoxBands();
        const std::array<QString, 3> onGun{bands.red, bands.green, bands.blue};
        for (Gun gun : kGuns)
            m_guns[gunIndex(gun)][std::size_t(*m_boxes.boxHolding(onGun[gunIndex(gun)]))]->click();
        if (ui.BotCompSim->isEnabled())
            ui.BotCompSim->click();
    });
    return true;
}

BandTriple CompositionArea::shownBands() const
{
    for (std::size_t i = 0; i < m_composites.size(); ++i) {
        if (!m_composites[i]->isHidden()) {
            const auto bands = onGuns(m_boxes.numbers(), assignmentOfCode(kCompositeCodes[i]));
            return {bands[0], bands[1], bands[2]};
        }
    }
    return {};
}

QString CompositionArea::shownBandsLabel() const
{
    const BandTriple bands = shownBands();
    return bands.isEmpty() ? QString() : gunBandsLabel({bands.red, bands.green, bands.blue});
}

CompositeKey CompositionArea::keyOf(std::size_t composite) const
{
    const auto bands = onGuns(m_boxes.numbers(), assignmentOfCode(kCompositeCodes[composite]));
    const BandRecipe *recipe =
        bandRecipeMatching(m_boxes.sensor(), BandTriple{bands[0], bands[1], bands[2]});
    return recipe ? compositeKey(*recipe, m_boxes.sensor(), m_scene ? m_scene->name : QString())
                  : CompositeKey{};
}

void CompositionArea::setKeyShown(bool shown)
{
    if (m_keyShown == shown)
        return;
    m_keyShown = shown;
    for (PictureBox *composite : m_composites)
        if (!composite->isHidden())
            composite->update();
    if (m_indexBox && !m_indexBox->isHidden())
        m_indexBox->update();
    for (const QPointer<LargeView> &view : m_largeViews)
        if (view)
            view->setKeyShown(shown);
}

CompositeKey CompositionArea::shownKey() const
{
    for (std::size_t i = 0; i < m_composites.size(); ++i)
        if (!m_composites[i]->isHidden())
            return keyOf(i);
    return {};
}

const BandRecipe *CompositionArea::shownRecipe() const
{
    return bandRecipeMatching(m_boxes.sensor(), shownBands());
}

QList<std::pair<QString, QString>> CompositionArea::shownCompositeFields() const
{
    const QString scene = m_scene ? m_scene->name : QStringLiteral("Olinda");
    if (m_index) {
        const SpectralIndex &index = spectralIndex(*m_index);
        QList<std::pair<QString, QString>> fields{
            {QStringLiteral("Title"), LargeView::title(m_scene ? m_scene->name : QString(),
                                                       QString::fromLatin1(index.name))},
            {QStringLiteral("Description"), shownLegend().description()},
            {QStringLiteral("Source"), sensorName(m_boxes.sensor())},
            {QStringLiteral("Software"), QStringLiteral("Vistral")},
            {QStringLiteral("Scene"), scene},
            {QStringLiteral("Index"), index.formula(m_boxes.sensor())},
        };
        fields.removeIf([](const auto &field) { return field.second.isEmpty(); });
        return fields;
    }
    const BandTriple bands = shownBands();
    if (bands.isEmpty())
        return {};
    QString description;
    for (const PictureBox *composite : m_composites)
        if (!composite->isHidden())
            description = composite->accessibleDescription();
    QList<std::pair<QString, QString>> fields{
        {QStringLiteral("Title"), LargeView::title(m_scene ? m_scene->name : QString(),
                                                   LargeView::compositeName(shownBandsLabel()))},
        {QStringLiteral("Description"), description},
        {QStringLiteral("Source"), sensorName(m_boxes.sensor())},
        {QStringLiteral("Software"), QStringLiteral("Vistral")},
        {QStringLiteral("Scene"), scene},
        {QStringLiteral("Red"), bands.red},
        {QStringLiteral("Green"), bands.green},
        {QStringLiteral("Blue"), bands.blue},
    };
    if (const BandRecipe *recipe = shownRecipe())
        fields.append({QStringLiteral("Recipe"), recipe->name()});
    // A sensor the names did not tell has no name to give.
    fields.removeIf([](const auto &field) { return field.second.isEmpty(); });
    return fields;
}

QImage CompositionArea::shownCompositeAsDrawn() const
{
    if (m_index) {
        const QImage index = shownIndexPicture();
        if (!m_keyShown)
            return index;
        const int drawnWidth = m_indexBox->keepsProportions()
                                   ? fittedRect(m_indexBox->size(), index.size()).width()
                                   : m_indexBox->width();
        return withLegend(index, shownLegend(), m_indexBox->font(), drawnWidth);
    }
    const QImage composite = shownComposite();
    const CompositeKey key = shownKey();
    if (composite.isNull() || !m_keyShown || key.isEmpty())
        return composite;
    const PictureBox *box = m_composites[0];
    const int drawnWidth =
        box->keepsProportions() ? fittedRect(box->size(), composite.size()).width() : box->width();
    return withKey(composite, key, box->font(), drawnWidth);
}

std::array<QString, 3> CompositionArea::boxCaptions() const
{
    return {ui.LblGC_3->caption(), ui.LblGC_4->caption(), ui.LblGC_5->caption()};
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
    if (makesComposites()) {
        PictureBox *composite = m_composites[index];
        if (shown && !composite->isDecoded()) {
            const Assignment assignment = assignmentOfCode(kCompositeCodes[index]);
            // What the loading thread made was made for the lesson's bands.
            const bool lesson = m_scene && m_boxes.isLesson();
            const bool made = lesson && m_drawing.compositeCode == kCompositeCodes[index] &&
                              !m_drawing.composite.isNull();
            const std::array<BandDrawing, 3> drawn = heldDrawings();
            const bool scaled = std::none_of(drawn.begin(), drawn.end(), [](const BandDrawing &d) {
                return d.inCompositeBox.isNull();
            });
            composite->setPicture(
                made ? m_drawing.composite
                     : assignedComposite(boxImages(), assignment,
                                         std::exchange(m_compositeMemory, {})),
                // The embedded scene's pictures fill their boxes, as its prepared ones do.
                m_scene != nullptr,
                scaled ? assignedComposite({drawn[0].inCompositeBox, drawn[1].inCompositeBox,
                                            drawn[2].inCompositeBox},
                                           assignment)
                       : QImage());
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
    showSignatureScene();
    if (!m_scene) {
        showEmbeddedScene();
        refreshIndex();
        return;
    }
    std::vector<OfferedBand> offered;
    std::array<QString, 3> given;
    for (const SceneBand &band : m_scene->bands)
        if (band.role != BandRole::None)
            given[std::size_t(band.role)] = band.number;
    // A band the teacher left unnumbered takes the embedded scene's number for its role.
    const std::array<QString, 3> numbers = captionNumbers(given);
    for (const SceneBand &band : m_scene->bands)
        offered.push_back({band.role == BandRole::None || !band.number.trimmed().isEmpty()
                               ? band.number
                               : numbers[std::size_t(band.role)],
                           band.role});
    m_boxes.setOffered(m_scene->sensor, std::move(offered));
    showBoxBands();
    refreshIndex();
}

void CompositionArea::setBandsComing(const QStringList &numbers)
{
    m_boxes.setComing(numbers);
}

void CompositionArea::addSceneBand(const SceneBand &band, BandDrawing drawing)
{
    if (!m_scene)
        return;
    // A copy shares the bands' pictures and values; the band goes at the end,
    // so that what the boxes, the probe and a large view hold by index stays.
    auto grown = std::make_shared<Scene>(*m_scene);
    grown->bands.push_back(band);
    m_drawing.bands.resize(m_scene->bands.size());
    m_drawing.bands.push_back(std::move(drawing));
    m_scene = std::move(grown);
    m_boxes.addOffered({band.number, band.role});
    showSignatureScene();
}

void CompositionArea::showSignatureScene()
{
    m_probe->signatures().setSignature(m_scene ? PixelSignature::of(m_scene)
                                               : PixelSignature::embedded(m_embeddedValues));
}

void CompositionArea::dropComingBand(const QString &number)
{
    m_boxes.dropComing(number);
}

void CompositionArea::showEmbeddedScene()
{
    m_boxes.setOffered(kEmbeddedSceneSensor, embeddedBands());
    showBoxBands();
}

bool CompositionArea::makesComposites() const
{
    return m_scene || !m_boxes.holdsLessonBands();
}

std::array<QImage, 3> CompositionArea::boxImages()
{
    std::array<QImage, 3> images;
    for (int box = 0; box < 3; ++box) {
        if (m_scene) {
            images[std::size_t(box)] = m_scene->bands[std::size_t(m_boxes.held(box))].image;
        } else {
            // The embedded band's picture, as its box decoded it.
            const QImage &picture = m_bands[std::size_t(box)]->picture();
            images[std::size_t(box)] = picture.format() == QImage::Format_Grayscale8
                                           ? picture
                                           : picture.convertToFormat(QImage::Format_Grayscale8);
        }
    }
    return images;
}

std::array<BandDrawing, 3> CompositionArea::heldDrawings() const
{
    std::array<BandDrawing, 3> held;
    for (int box = 0; box < 3; ++box)
        held[std::size_t(box)] = m_drawing.band(std::size_t(m_boxes.held(box)));
    return held;
}

void CompositionArea::showBoxBands()
{
    // The embedded scene with the lesson's bands shows the window's own texts.
    const bool embeddedLesson = !m_scene && m_boxes.isLesson();
    std::array<QString, 3> captions = m_embeddedCaptions;
    if (!embeddedLesson)
        for (int box = 0; box < 3; ++box)
            captions[std::size_t(box)] =
                boxCaption(m_boxes.sensor(), m_boxes.offered()[std::size_t(m_boxes.held(box))]);
    const std::array<CaptionLabel *, 3> labels{ui.LblGC_3, ui.LblGC_4, ui.LblGC_5};
    for (std::size_t box = 0; box < 3; ++box) {
        labels[box]->setCaption(captions[box]);
        for (Gun gun : kGuns)
            m_guns[gunIndex(gun)][box]->setAccessibleDescription(
                embeddedLesson ? m_embeddedGunTexts[gunIndex(gun)][box]
                               : gunDescription(captions[box], gun));
    }
    showBandPictures(captions);
    showCompositePictures();
    showProbeScene(captions);
    followInLargeViews();
}

void CompositionArea::showBandPictures(const std::array<QString, 3> &captions)
{
    const std::array<BandDrawing, 3> drawn = heldDrawings();
    for (int box = 0; box < 3; ++box) {
        PictureBox *picture = m_bands[std::size_t(box)];
        const QString &number = m_boxes.number(box);
        if (m_scene) {
            picture->setPicture(m_scene->bands[std::size_t(m_boxes.held(box))].image, true,
                                drawn[std::size_t(box)].inBandBox);
            picture->setAccessibleDescription(
                sceneBandDescription(number, m_scene->name, m_boxes.missingLesson()));
        } else if (m_boxes.isLesson()) {
            const PictureTexts &texts = m_embeddedTexts[std::size_t(box)];
            if (picture->source() != texts.source)
                picture->setSource(texts.source);
            picture->setAccessibleDescription(texts.description);
        } else {
            if (picture->source() != embeddedBandSource(number))
                picture->setSource(embeddedBandSource(number));
            picture->setAccessibleDescription(embeddedBandDescription(number));
        }
        picture->setAccessibleName(captions[std::size_t(box)]);
    }
}

void CompositionArea::showCompositePictures()
{
    const std::array<QString, 3> numbers = m_boxes.numbers();
    std::optional<NearInfrared> nearInfrared;
    if (const auto box = m_boxes.boxOfRole(BandRole::NearInfrared))
        nearInfrared = NearInfrared{*box, m_boxes.number(*box)};
    const bool made = makesComposites();
    for (std::size_t i = 0; i < m_composites.size(); ++i) {
        PictureBox *composite = m_composites[i];
        const Assignment assignment = assignmentOfCode(kCompositeCodes[i]);
        QString description =
            !m_scene && m_boxes.isLesson()
                ? m_embeddedTexts[3 + i].description
                : sceneCompositeDescription(assignment, numbers,
                                            m_scene ? m_scene->name : QString(), nearInfrared);
        if (const CompositeKey key = keyOf(i); !key.isEmpty())
            description += QLatin1Char(' ') + key.description();
        composite->setAccessibleDescription(description);
        if (made) {
            // Made from the boxes' bands when shown; one on screen now is made again.
            composite->setPicture(QImage(), true);
            if (!composite->isHidden())
                compositeShownOrHidden(i, true);
        } else {
            // The embedded scene's prepared picture of these three bands on the guns.
            const QString source = embeddedCompositeSource(onGuns(numbers, assignment));
            if (composite->source() != source)
                composite->setSource(source);
        }
    }
}

void CompositionArea::showProbeScene(const std::array<QString, 3> &captions)
{
    ProbeScene probe{.name = m_scene ? m_scene->name : QString(),
                     .captions = captions,
                     .nearInfrared = std::nullopt,
                     .value = {},
                     .widestValue = QStringLiteral("255"),
                     .index = m_probe->scene().index};
    if (const auto box = m_boxes.boxOfRole(BandRole::NearInfrared))
        probe.nearInfrared = NearInfrared{*box, m_boxes.number(*box)};
    if (m_scene) {
        const std::array<int, 3> held{m_boxes.held(0), m_boxes.held(1), m_boxes.held(2)};
        probe.value = [scene = m_scene, held](int box, QPoint pixel) {
            const SceneBand &b = scene->bands[std::size_t(held[std::size_t(box)])];
            return probeValueText(b.valueAt(pixel.x(), pixel.y()), b.isInteger(), b.reflectance);
        };
        const bool reflectance = std::any_of(held.begin(), held.end(), [this](int band) {
            return m_scene->bands[std::size_t(band)].reflectance.isKnown();
        });
        probe.widestValue = widestProbeValueText(reflectance);
    } else {
        // The file's values, not the stretched pictures' pixels.
        probe.value = [values = m_embeddedValues, numbers = m_boxes.numbers()](int box,
                                                                               QPoint pixel) {
            const std::optional<int> value = values->valueAt(numbers[std::size_t(box)], pixel);
            return probeValueText(value ? std::optional<double>(*value) : std::nullopt, true);
        };
    }
    m_probe->setScene(probe);
    m_probe->signatures().setHeldBands({m_boxes.held(0), m_boxes.held(1), m_boxes.held(2)});
}

LargePicture CompositionArea::largePicture(int picture)
{
    const QString scene = m_scene ? m_scene->name : QString();
    const SignatureProbe &signatures = m_probe->signatures();
    LargePicture large;
    large.scene = m_scene;
    large.probeScene = m_probe->scene();
    large.signature = signatures.signature();
    large.heldBands = signatures.heldBands();
    if (picture == kLargeComposite && m_index) {
        const IndexLegend legend = shownLegend();
        large.image = shownIndexPicture();
        large.title = LargeView::title(scene, QString::fromLatin1(spectralIndex(*m_index).name));
        large.probed = {.band = 0, .composite = std::nullopt, .index = true};
        large.key = [legend](QPainter &painter, const QRect &rect, const QFont &font) {
            paintLegend(painter, rect, legend, font);
        };
        large.keyDescription = legend.description();
    } else if (picture == kLargeComposite) {
        const QImage composite = shownComposite();
        const CompositeKey key = shownKey();
        large.image = composite;
        large.title = LargeView::title(
            scene, LargeView::compositeName(composite.isNull() ? QString() : shownBandsLabel()));
        large.probed = {.band = 0,
                        .composite = composite.isNull() ? std::nullopt
                                                        : std::optional(assignmentOfCode(Comp))};
        if (!key.isEmpty()) {
            large.key = [key](QPainter &painter, const QRect &rect, const QFont &font) {
                paintKey(painter, rect, key, font);
            };
            large.keyDescription = key.description();
        }
    } else {
        const std::array<CaptionLabel *, 3> labels{ui.LblGC_3, ui.LblGC_4, ui.LblGC_5};
        large.image = m_bands[picture]->picture();
        large.title = LargeView::title(scene, labels[picture]->caption());
        large.probed = {.band = picture, .composite = std::nullopt};
    }
    return large;
}

int CompositionArea::largeViewTargetAt(QPoint globalPos) const
{
    for (int i = 0; i < 3; ++i)
        if (m_bands[i]->isVisible() &&
            m_bands[i]->rect().contains(m_bands[i]->mapFromGlobal(globalPos)))
            return i;
    return shownComposite().isNull() && !m_index ? 0 : kLargeComposite;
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
        m_probe->markFromElsewhere(showsSceneShown(*view) ? std::optional(scenePixel)
                                                          : std::nullopt);
    });
    QObject::connect(view, &LargeView::probeEnded, m_probe.get(),
                     [this] { m_probe->markFromElsewhere(std::nullopt); });
    // A pixel of another scene (a view held on it) is not one of this scene's.
    QObject::connect(view, &LargeView::pinRequested, m_probe.get(), [this, view](QPoint pixel) {
        if (showsSceneShown(*view))
            m_probe->signatures().pin(pixel);
    });
    std::erase_if(m_largeViews, [](const QPointer<LargeView> &v) { return v.isNull(); });
    m_largeViews.emplace_back(view);
    view->setKeyShown(m_keyShown);
    showSignaturesInLargeViews();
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
    showSignaturesInLargeViews();
}

bool CompositionArea::showsSceneShown(const LargeView &view) const
{
    // A scene that grew a band since is still the one shown.
    const auto &shown = view.scene();
    return shown == m_scene || (shown && m_scene && shown->serial == m_scene->serial);
}

void CompositionArea::showSignaturesInLargeViews()
{
    const SignatureProbe &signatures = m_probe->signatures();
    const std::vector<NumberedMark> marks = signatures.pinMarks();
    for (const QPointer<LargeView> &view : m_largeViews) {
        if (!view)
            continue;
        view->setPinMarks(showsSceneShown(*view) ? marks : std::vector<NumberedMark>{});
        view->setReferencesShown(signatures.referencesShown());
    }
}

std::array<std::optional<int>, 2> CompositionArea::indexBands(IndexKind kind) const
{
    const SpectralIndex &index = spectralIndex(kind);
    const std::array<QString, 2> numbers = index.bands(m_boxes.sensor());
    std::array<std::optional<int>, 2> found;
    for (std::size_t i = 0; i < 2; ++i) {
        if (!numbers[i].isEmpty()) {
            found[i] = m_boxes.find(numbers[i]);
            continue;
        }
        // A sensor the names did not tell: the bands the teacher gave the
        // lesson's roles stand for red and near infrared.
        const auto &offered = m_boxes.offered();
        for (std::size_t o = 0; o < offered.size() && index.roles[i] != BandRole::None; ++o)
            if (offered[o].role == index.roles[i])
                found[i] = int(o);
    }
    return found;
}

QStringList CompositionArea::indexMissing(IndexKind kind) const
{
    const SpectralIndex &index = spectralIndex(kind);
    const std::array<QString, 2> numbers = index.bands(m_boxes.sensor());
    const std::array<std::optional<int>, 2> found = indexBands(kind);
    QStringList missing;
    for (std::size_t i = 0; i < 2; ++i)
        if (!found[i])
            missing << (numbers[i].isEmpty()
                            ? QCoreApplication::translate("SensorBands", index.words[i])
                            : numbers[i]);
    return missing;
}

std::optional<IndexInput> CompositionArea::indexInput(IndexKind kind) const
{
    const std::array<std::optional<int>, 2> found = indexBands(kind);
    if (!found[0] || !found[1])
        return std::nullopt;
    IndexInput input{kind, {}, {}};
    for (std::size_t i = 0; i < 2; ++i) {
        IndexBand &band = i == 0 ? input.a : input.b;
        const std::size_t offered = std::size_t(*found[i]);
        if (m_scene)
            band = {m_scene->bands[offered].values, m_scene->bands[offered].reflectance};
        else // the file's values, not the stretched pictures
            band.values = m_embeddedValues->bandValues(m_boxes.offered()[offered].number);
    }
    return input;
}

bool CompositionArea::chooseIndex(IndexKind kind)
{
    std::optional<IndexInput> input = m_active ? indexInput(kind) : std::nullopt;
    if (!input || input->size().isEmpty())
        return false;
    m_host.runHandler([&] {
        // "Nueva"'s steps end what is on screen; then, as in the Shown state, no
        // gun can be given until "Nueva".
        BotNewSim_Click();
        forEachGunButton([](OptionButton *b) { b->setEnabled(false); });
        setKeyShown(true);
        m_index = kind;
        m_indexInput = std::move(input);
        showIndexPicture();
        ui.BotCompSim->setEnabled(false);
        ui.BotNewSim->setEnabled(true);
    });
    return true;
}

PictureBox *CompositionArea::makeIndexBox()
{
    if (m_indexBox)
        return m_indexBox;
    // Made on first use, so that nothing of it is built before the area is.
    m_indexBox = new PictureBox(ui.Img345->parentWidget());
    m_indexBox->setObjectName(QStringLiteral("ImgIndice"));
    m_indexBox->setGeometry(ui.Img345->geometry());
    m_indexBox->hide();
    m_indexBox->setOverlay([this](QPainter &painter, const QRect &drawn) {
        if (m_keyShown && m_index)
            paintLegend(painter, drawn, shownLegend(), m_indexBox->font());
    });
    QObject::connect(m_indexBox, &PictureBox::doubleClicked, m_indexBox,
                     [this] { openLargeView(kLargeComposite); });
    m_probe->setIndexPicture(m_indexBox);
    return m_indexBox;
}

// Made at the size the box draws it, from the values the pixels drawn stand
// for; the working grid's picture waits for a save, a copy or a large view.
void CompositionArea::showIndexPicture()
{
    PictureBox *box = makeIndexBox();
    const QSize grid = m_indexInput->size();
    // The embedded scene's pictures fill their boxes, as its prepared ones do.
    const bool keep = m_scene != nullptr;
    const QImage picture = indexPicture(
        *m_indexInput, drawnDeviceSize(box->size(), box->devicePixelRatioF(), grid, keep));
    box->setPicture(picture, keep, picture, grid);
    m_indexFull = QImage();
    const SpectralIndex &index = spectralIndex(*m_index);
    box->setAccessibleName(QString::fromLatin1(index.name));
    box->setAccessibleDescription(shownLegend().description());
    ProbeScene probe = m_probe->scene();
    probe.index = [input = *m_indexInput, name = QString::fromLatin1(index.name)](QPoint pixel,
                                                                                  bool widest) {
        if (!widest)
            return indexProbeText(name, input.valueAt(pixel));
        const QString number = indexProbeText(name, -0.88);
        const QString none = indexProbeText(name, std::nullopt);
        return number.size() > none.size() ? number : none;
    };
    m_probe->setScene(probe);
    const bool wasHidden = box->isHidden();
    box->setVisible(true);
    if (!wasHidden)
        box->update();
    if (m_compositeShownListener)
        m_compositeShownListener(true);
    followInLargeViews();
}

void CompositionArea::hideIndex()
{
    if (!m_index)
        return;
    m_index.reset();
    m_indexInput.reset();
    m_indexFull = QImage();
    m_indexBox->setVisible(false);
    ProbeScene probe = m_probe->scene();
    probe.index = nullptr;
    m_probe->setScene(probe);
    if (m_compositeShownListener)
        m_compositeShownListener(false);
    followInLargeViews();
}

void CompositionArea::refreshIndex()
{
    if (!m_index)
        return;
    const IndexKind kind = *m_index;
    if (std::optional<IndexInput> input = indexInput(kind)) {
        m_indexInput = std::move(input);
        showIndexPicture();
    } else {
        BotNewSim_Click();
    }
}

QImage CompositionArea::shownIndexPicture() const
{
    if (!m_index)
        return {};
    if (m_indexFull.isNull())
        m_indexFull = indexPicture(*m_indexInput, m_indexInput->size());
    return m_indexFull;
}

IndexLegend CompositionArea::shownLegend() const
{
    if (!m_index)
        return {};
    return indexLegend(*m_index, m_boxes.sensor(), m_indexInput->usesReflectance(),
                       m_scene ? m_scene->name : QString());
}
