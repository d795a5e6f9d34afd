#include "ShownPicture.h"

#include "AreaScenes.h"
#include "ProbeText.h"
#include "SceneDrawing.h"
#include "SceneTexts.h"
#include "controls/PictureBox.h"
#include "controls/PictureGeometry.h"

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

std::optional<NearInfrared> nearInfraredIn(const BoxBands &boxes)
{
    if (const auto box = boxes.boxOfRole(BandRole::NearInfrared))
        return NearInfrared{*box, boxes.number(*box)};
    return std::nullopt;
}

} // namespace

ShownPicture::ShownPicture(const std::array<PictureBox *, 6> &composites, AreaScenes &scenes)
    : m_composites(composites), m_scenes(scenes)
{
    // A screen reader hears what the probe's tooltip ends with.
    for (std::size_t i = 0; i < m_composites.size(); ++i)
        m_windowTexts[i] = m_composites[i]->accessibleDescription() + QStringLiteral(". ") +
                           vegetationSentence(assignmentOfCode(kCompositeCodes[i]));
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
    for (std::size_t i = 0; i < m_composites.size(); ++i)
        m_composites[i]->setVisible(kCompositeCodes[i] == code);
}

void ShownPicture::hideAll()
{
    for (PictureBox *composite : m_composites)
        composite->setVisible(false);
    hideIndex();
}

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
        const QString prepared = m_scenes.preparedComposite(onGunsOf(i));
        if (!prepared.isEmpty()) {
            if (composite->source() != prepared)
                composite->setSource(prepared);
        } else {
            // Made from the boxes' bands when shown; one on screen now is made again.
            composite->setPicture(QImage(), true);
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
    if (m_scenes.preparedComposite(onGunsOf(index)).isEmpty()) {
        if (shown && !composite->isDecoded()) {
            const Assignment assignment = assignmentOfCode(kCompositeCodes[index]);
            const std::array<BandDrawing, 3> drawn = m_scenes.heldDrawings();
            const bool scaled = std::none_of(drawn.begin(), drawn.end(), [](const BandDrawing &d) {
                return d.inCompositeBox.isNull();
            });
            QImage made = m_scenes.takeDrawnComposite(kCompositeCodes[index]);
            if (made.isNull())
                made = assignedComposite({m_scenes.heldGreyImage(0), m_scenes.heldGreyImage(1),
                                          m_scenes.heldGreyImage(2)},
                                         assignment, m_scenes.takeCompositeMemory());
            composite->setPicture(
                made, !scene.picturesFillBoxes,
                scaled ? assignedComposite({drawn[0].inCompositeBox, drawn[1].inCompositeBox,
                                            drawn[2].inCompositeBox},
                                           assignment)
                       : QImage());
        } else if (!shown && composite->isDecoded()) {
            m_scenes.keepCompositeMemory(composite->picture());
            composite->setPicture(QImage(), true);
        }
    }
    emit changed(shown);
}

QImage ShownPicture::shownComposite() const
{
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

CompositeKey ShownPicture::keyOf(std::size_t composite) const
{
    const auto bands = onGunsOf(composite);
    const BoxBands &boxes = m_scenes.boxes();
    const QStringList available = boxes.available();
    const BandRecipe *recipe =
        bandRecipeMatching(boxes.sensor(), BandTriple{bands[0], bands[1], bands[2]}, available);
    return recipe ? compositeKey(*recipe, recipe->bands(boxes.sensor(), available),
                                 m_scenes.scene().name)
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
    if (m_keyShown == shown)
        return;
    m_keyShown = shown;
    for (PictureBox *composite : m_composites)
        if (!composite->isHidden())
            composite->update();
    if (m_indexBox && !m_indexBox->isHidden())
        m_indexBox->update();
}

std::array<std::optional<int>, 2> ShownPicture::indexBands(IndexKind kind) const
{
    const SpectralIndex &index = spectralIndex(kind);
    const BoxBands &boxes = m_scenes.boxes();
    const std::array<QString, 2> numbers = index.bands(boxes.sensor(), boxes.available());
    std::array<std::optional<int>, 2> found;
    for (std::size_t i = 0; i < 2; ++i) {
        if (!numbers[i].isEmpty()) {
            found[i] = boxes.find(numbers[i]);
            continue;
        }
        // A sensor the names did not tell: the bands the teacher gave the
        // lesson's roles stand for red and near infrared.
        const auto &offered = boxes.offered();
        for (std::size_t o = 0; o < offered.size() && index.roles[i] != BandRole::None; ++o)
            if (offered[o].role == index.roles[i])
                found[i] = int(o);
    }
    return found;
}

QStringList ShownPicture::indexMissing(IndexKind kind) const
{
    const SpectralIndex &index = spectralIndex(kind);
    const std::array<QString, 2> numbers =
        index.bands(m_scenes.boxes().sensor(), m_scenes.boxes().available());
    const std::array<std::optional<int>, 2> found = indexBands(kind);
    QStringList missing;
    for (std::size_t i = 0; i < 2; ++i)
        if (!found[i])
            missing << (numbers[i].isEmpty() ? sentenceWord(index.kinds[i]) : numbers[i]);
    return missing;
}

std::optional<IndexInput> ShownPicture::indexInput(IndexKind kind) const
{
    const std::array<std::optional<int>, 2> found = indexBands(kind);
    if (!found[0] || !found[1])
        return std::nullopt;
    const Scene &scene = m_scenes.scene();
    const SceneBand &a = scene.bands[std::size_t(*found[0])];
    const SceneBand &b = scene.bands[std::size_t(*found[1])];
    return IndexInput{kind, {a.values, a.reflectance}, {b.values, b.reflectance}};
}

bool ShownPicture::showIndex(IndexKind kind)
{
    std::optional<IndexInput> input = indexInput(kind);
    if (!input || input->size().isEmpty())
        return false;
    m_index = kind;
    m_indexInput = std::move(input);
    m_indexColouring = indexColouring(*m_indexInput);
    showIndexPicture();
    return true;
}

PictureBox *ShownPicture::makeIndexBox()
{
    if (m_indexBox)
        return m_indexBox;
    // Made on first use, so that nothing of it is built before the area is.
    const PictureBox *place = m_composites[0];
    m_indexBox = new PictureBox(place->parentWidget());
    m_indexBox->setObjectName(QStringLiteral("ImgIndice"));
    m_indexBox->setGeometry(place->geometry());
    m_indexBox->hide();
    m_indexBox->setOverlay([this](QPainter &painter, const QRect &drawn) {
        if (m_keyShown && m_index)
            paintLegend(painter, drawn, shownLegend(), m_indexBox->font());
    });
    emit indexBoxMade(m_indexBox);
    return m_indexBox;
}

// Made at the size the box draws it, from the values the pixels drawn stand
// for; the working grid's picture waits for a save, a copy or a large view.
void ShownPicture::showIndexPicture()
{
    PictureBox *box = makeIndexBox();
    const QSize grid = m_indexInput->size();
    const bool keep = !m_scenes.scene().picturesFillBoxes;
    const QImage picture =
        indexPicture(*m_indexInput, m_indexColouring,
                     drawnDeviceSize(box->size(), box->devicePixelRatioF(), grid, keep));
    box->setPicture(picture, keep, picture, grid);
    m_indexFull = QImage();
    box->setAccessibleName(QString::fromLatin1(spectralIndex(*m_index).name));
    box->setAccessibleDescription(shownLegend().description());
    const bool wasHidden = box->isHidden();
    box->setVisible(true);
    if (!wasHidden)
        box->update();
    emit changed(true);
}

std::function<QString(QPoint, bool)> ShownPicture::indexProbe() const
{
    if (!m_index)
        return nullptr;
    return [input = *m_indexInput,
            name = QString::fromLatin1(spectralIndex(*m_index).name)](QPoint pixel, bool widest) {
        if (!widest)
            return indexProbeText(name, input.valueAt(pixel));
        const QString number = indexProbeText(name, -0.88);
        const QString none = indexProbeText(name, std::nullopt);
        return number.size() > none.size() ? number : none;
    };
}

void ShownPicture::hideIndex()
{
    if (!m_index)
        return;
    m_index.reset();
    m_indexInput.reset();
    m_indexFull = QImage();
    m_indexBox->setVisible(false);
    emit changed(false);
}

bool ShownPicture::refreshIndex()
{
    if (!m_index)
        return true;
    std::optional<IndexInput> input = indexInput(*m_index);
    if (!input)
        return false;
    m_indexInput = std::move(input);
    m_indexColouring = indexColouring(*m_indexInput);
    showIndexPicture();
    return true;
}

QImage ShownPicture::shownIndexPicture() const
{
    if (!m_index)
        return {};
    if (m_indexFull.isNull())
        m_indexFull = indexPicture(*m_indexInput, m_indexColouring, m_indexInput->size());
    return m_indexFull;
}

IndexLegend ShownPicture::shownLegend() const
{
    if (!m_index)
        return {};
    return indexLegend(m_indexColouring, m_scenes.boxes().sensor(), m_scenes.boxes().available(),
                       m_scenes.scene().name);
}
