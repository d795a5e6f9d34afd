#include "PixelProbe.h"

#include "ProbeSession.h"
#include "SignatureProbe.h"
#include "controls/PictureBox.h"
#include "controls/PointerTip.h"

#include <QApplication>
#include <QEvent>

PixelProbe::PixelProbe(const std::array<PictureBox *, 3> &bands, const BandCaptions &bandCaptions,
                       const std::array<PictureBox *, 6> &composites,
                       const std::array<int, 6> &codes, QObject *parent)
    : QObject(parent)
{
    m_scene.captions = bandCaptions;
    for (int i = 0; i < kBands; ++i)
        m_pictures[i] = bands[i];
    for (std::size_t i = 0; i < composites.size(); ++i) {
        m_pictures[kBands + i] = composites[i];
        m_assignments[i] = assignmentOfCode(codes[i]);
    }
    m_session = std::make_unique<ProbeSession>(
        bands[0]->window(),
        std::vector<PictureBox *>(m_pictures.begin(), m_pictures.begin() + kIndex),
        int(m_pictures.size()));
    for (int i = 0; i < kIndex; ++i)
        watch(i);
}

void PixelProbe::setIndexPicture(PictureBox *picture)
{
    m_pictures[kIndex] = picture;
    watch(kIndex);
    m_session->signatures().addPicture(picture);
}

void PixelProbe::watch(int i)
{
    PictureBox *picture = m_pictures[i];
    picture->setMouseTracking(true);
    connect(picture, &PictureBox::pointerAt, this, [this, i](QPoint scenePixel, QPoint globalPos) {
        pointerAt(i, scenePixel, globalPos);
    });
    connect(picture, &PictureBox::pointerLeft, this, [this, i] { pointerLeft(i); });
    connect(picture, &PictureBox::clickedOnce, this,
            [this](QPoint scenePixel) { m_session->signatures().pin(scenePixel); });
}

PixelProbe::~PixelProbe() = default;

SignatureProbe &PixelProbe::signatures() const
{
    return m_session->signatures();
}

void PixelProbe::setScene(const ProbeScene &scene)
{
    m_scene = scene;
    m_session->forgetSizes(); // the widest texts changed
    if (m_source >= 0)
        pointerLeft(m_source);
}

ProbedPicture PixelProbe::probed(int source) const
{
    if (source == kIndex)
        return {.band = 0, .composite = std::nullopt, .index = true};
    if (source < kBands)
        return {.band = source, .composite = std::nullopt};
    return {.band = 0, .composite = m_assignments[source - kBands]};
}

void PixelProbe::pointerAt(int source, QPoint scenePixel, QPoint globalPos)
{
    const auto pixel = m_pictures[source]->decodedPixel(scenePixel);
    if (!pixel)
        return;
    if (m_source < 0) // the tip comes up: watch for what should take it down
        qApp->installEventFilter(this);
    m_source = source;
    // The composite's guns mark their bands on the chart: the one under the
    // pointer, else the one shown.
    std::optional<Assignment> assignment = probed(source).composite;
    for (int i = kBands; !assignment && i < kIndex; ++i)
        if (m_pictures[i]->isVisible())
            assignment = m_assignments[i - kBands];
    m_session->showAt(source, m_scene, probed(source), scenePixel, *pixel, assignment, globalPos);
    markAllBut(source, scenePixel);
}

void PixelProbe::markAllBut(int source, std::optional<QPoint> scenePixel)
{
    for (int i = 0; i < int(m_pictures.size()); ++i) {
        if (!m_pictures[i])
            continue;
        const bool marked = i != source && m_pictures[i]->isVisible();
        m_pictures[i]->setMark(marked ? scenePixel : std::nullopt);
    }
}

void PixelProbe::markFromElsewhere(std::optional<QPoint> scenePixel)
{
    if (m_source < 0)
        markAllBut(-1, scenePixel);
}

void PixelProbe::pointerLeft(int source)
{
    if (source != m_source)
        return; // the pointer already moved on to another picture
    withdraw();
}

void PixelProbe::withdraw()
{
    qApp->removeEventFilter(this);
    m_source = -1;
    m_session->hide();
    for (PictureBox *picture : m_pictures)
        if (picture)
            picture->setMark(std::nullopt);
}

// Watched only while the tip is up. A menu or a modal dialog takes the
// pointer without the picture hearing that it left: without this the tip
// would show over the dialog, under the menu, and stay after either closed.
bool PixelProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (m_source < 0)
        return false;
    switch (event->type()) {
    case QEvent::Show: {
        if (!watched->isWidgetType())
            break;
        const auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && (widget->windowType() == Qt::Popup ||
                                   widget->windowType() == Qt::Dialog || widget->isModal()))
            withdraw();
        break;
    }
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        if (watched == m_session->tip()->parentWidget())
            withdraw();
        break;
    default:
        break;
    }
    return false;
}
