#include "ShownIndex.h"

#include "BoxBands.h"
#include "ProbeText.h"
#include "controls/PictureBox.h"
#include "controls/PictureGeometry.h"
#include "scene/Scene.h"

#include <QPainter>
#include <utility>

ShownIndex::ShownIndex(const PictureBox *place, const BoxBands &boxes,
                       std::function<const Scene &()> scene)
    : m_place(place), m_boxes(boxes), m_scene(std::move(scene))
{
}

std::array<std::optional<int>, 2> ShownIndex::bands(IndexKind kind) const
{
    const SpectralIndex &index = spectralIndex(kind);
    const BoxBands &boxes = m_boxes;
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

QStringList ShownIndex::missing(IndexKind kind) const
{
    const SpectralIndex &index = spectralIndex(kind);
    const std::array<QString, 2> numbers = index.bands(m_boxes.sensor(), m_boxes.available());
    const std::array<std::optional<int>, 2> found = bands(kind);
    QStringList missing;
    for (std::size_t i = 0; i < 2; ++i)
        if (!found[i])
            missing << (numbers[i].isEmpty() ? sentenceWord(index.kinds[i]) : numbers[i]);
    return missing;
}

std::optional<IndexInput> ShownIndex::input(IndexKind kind) const
{
    const std::array<std::optional<int>, 2> found = bands(kind);
    if (!found[0] || !found[1])
        return std::nullopt;
    const Scene &scene = m_scene();
    const SceneBand &a = scene.bands[std::size_t(*found[0])];
    const SceneBand &b = scene.bands[std::size_t(*found[1])];
    return IndexInput{kind, {a.values, a.reflectance}, {b.values, b.reflectance}};
}

bool ShownIndex::show(IndexKind kind)
{
    std::optional<IndexInput> input = this->input(kind);
    if (!input || input->size().isEmpty())
        return false;
    m_kind = kind;
    m_input = std::move(input);
    m_colouring = indexColouring(*m_input);
    showPicture();
    return true;
}

PictureBox *ShownIndex::makeBox()
{
    if (m_box)
        return m_box;
    // Made on first use, so that nothing of it is built before the area is.
    m_box = new PictureBox(m_place->parentWidget());
    m_box->setObjectName(QStringLiteral("ImgIndice"));
    m_box->setGeometry(m_place->geometry());
    m_box->hide();
    m_box->setOverlay([this](QPainter &painter, const QRect &drawn) {
        if (m_legendShown && m_kind)
            paintLegend(painter, drawn, legend(), m_box->font());
    });
    emit boxMade(m_box);
    return m_box;
}

// Made at the size the box draws it, from the values the pixels drawn stand
// for; the working grid's picture waits for a save, a copy or a large view.
void ShownIndex::showPicture()
{
    PictureBox *box = makeBox();
    const QSize grid = m_input->size();
    const bool keep = !m_scene().picturesFillBoxes;
    const QImage picture = indexPicture(
        *m_input, m_colouring, drawnDeviceSize(box->size(), box->devicePixelRatioF(), grid, keep));
    box->setPicture(picture, keep, picture, grid);
    m_full = QImage();
    box->setAccessibleName(QString::fromLatin1(spectralIndex(*m_kind).name));
    box->setAccessibleDescription(legend().description());
    const bool wasHidden = box->isHidden();
    box->setVisible(true);
    if (!wasHidden)
        box->update();
    emit changed(true);
}

std::function<QString(QPoint, bool)> ShownIndex::probe() const
{
    if (!m_kind)
        return nullptr;
    return [input = *m_input,
            name = QString::fromLatin1(spectralIndex(*m_kind).name)](QPoint pixel, bool widest) {
        if (!widest)
            return indexProbeText(name, input.valueAt(pixel));
        const QString number = indexProbeText(name, -0.88);
        const QString none = indexProbeText(name, std::nullopt);
        return number.size() > none.size() ? number : none;
    };
}

void ShownIndex::hide()
{
    if (!m_kind)
        return;
    m_kind.reset();
    m_input.reset();
    m_full = QImage();
    m_box->setVisible(false);
    emit changed(false);
}

bool ShownIndex::refresh()
{
    if (!m_kind)
        return true;
    std::optional<IndexInput> input = this->input(*m_kind);
    if (!input)
        return false;
    m_input = std::move(input);
    m_colouring = indexColouring(*m_input);
    showPicture();
    return true;
}

QImage ShownIndex::picture() const
{
    if (!m_kind)
        return {};
    if (m_full.isNull())
        m_full = indexPicture(*m_input, m_colouring, m_input->size());
    return m_full;
}

IndexLegend ShownIndex::legend() const
{
    if (!m_kind)
        return {};
    return indexLegend(m_colouring, m_boxes.sensor(), m_boxes.available(), m_scene().name);
}

void ShownIndex::setLegendShown(bool shown)
{
    m_legendShown = shown;
    if (m_box && !m_box->isHidden())
        m_box->update();
}
