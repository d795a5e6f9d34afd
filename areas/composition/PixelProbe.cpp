#include "PixelProbe.h"

#include "PointingTexts.h"
#include "ProbeSession.h"
#include "SignatureProbe.h"
#include "controls/KeyboardPointing.h"
#include "controls/PictureBox.h"
#include "controls/PointerTip.h"
#include "controls/SpokenLine.h"

#include <QApplication>
#include <QEvent>
#include <cmath>
#include <limits>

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
    m_keys = std::make_unique<KeyboardPointing>(
        bands[0]->window(), KeyboardPointing::Handlers{
                                .moved = [this](QPoint pixel) { keysAt(pixel); },
                                .pin = [this](QPoint pixel) { keysPin(pixel); },
                                .nextPicture = [this](bool forward) { keysToNextPicture(forward); },
                                .ended = [this] { keysEnded(); }});
    m_spoken = new SpokenLine(bands[0]->parentWidget());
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
        m_keys->end(); // the mouse takes over from the keys
        pointerAt(i, scenePixel, globalPos);
    });
    connect(picture, &PictureBox::pointerLeft, this, [this, i] {
        // A tip that comes up under a resting pointer takes it off the picture.
        if (!m_keys->isActive())
            pointerLeft(i);
    });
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

QString PixelProbe::pointerAt(int source, QPoint scenePixel, QPoint globalPos)
{
    const auto pixel = m_pictures[source]->decodedPixel(scenePixel);
    if (!pixel)
        return {};
    m_lastPixel = scenePixel;
    if (m_source < 0) // the tip comes up: watch for what should take it down
        qApp->installEventFilter(this);
    m_source = source;
    // The composite's guns mark their bands on the chart: the one under the
    // pointer, else the one shown.
    std::optional<Assignment> assignment = probed(source).composite;
    for (int i = kBands; !assignment && i < kIndex; ++i)
        if (m_pictures[i]->isVisible())
            assignment = m_assignments[i - kBands];
    const QString spoken = m_session->showAt(source, m_scene, probed(source), scenePixel, *pixel,
                                             assignment, globalPos);
    markAllBut(source, scenePixel);
    return spoken;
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
    if (m_keys->isActive()) {
        m_keys->end(); // which comes back here
        return;
    }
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

void PixelProbe::stopPointing()
{
    m_keys->end();
}

bool PixelProbe::isPointing() const
{
    return m_keys->isActive();
}

PictureBox *PixelProbe::pointedPicture() const
{
    return m_keys->isActive() && m_keySource >= 0 ? m_pictures[m_keySource] : nullptr;
}

std::optional<QPoint> PixelProbe::pointedPixel() const
{
    return m_keys->isActive() ? std::optional(m_keys->pixel()) : std::nullopt;
}

int PixelProbe::nearestToFocus() const
{
    QWidget *area = m_pictures[0]->parentWidget();
    const QWidget *focus = QApplication::focusWidget();
    if (!focus || !area->isAncestorOf(focus)) {
        for (int i = kBands; i < int(m_pictures.size()); ++i)
            if (m_pictures[i] && m_pictures[i]->isVisible())
                return i;
        for (int i = 0; i < kBands; ++i)
            if (m_pictures[i]->isVisible())
                return i;
        return -1;
    }
    // The gun buttons of a band lie beside its picture, "Composición RGB"
    // and "Nueva" over the composite's place.
    const QRect from(focus->mapTo(area, QPoint(0, 0)), focus->size());
    int nearest = -1;
    double least = std::numeric_limits<double>::max();
    for (int i = 0; i < int(m_pictures.size()); ++i) {
        const PictureBox *picture = m_pictures[i];
        if (!picture || !picture->isVisible())
            continue;
        const QRect to(picture->mapTo(area, QPoint(0, 0)), picture->size());
        const int dx = std::max({0, to.left() - from.right(), from.left() - to.right()});
        const int dy = std::max({0, to.top() - from.bottom(), from.top() - to.bottom()});
        const double distance = std::hypot(dx, dy);
        if (distance < least) {
            least = distance;
            nearest = i;
        }
    }
    return nearest;
}

bool PixelProbe::startPointing()
{
    const int source = nearestToFocus();
    if (source < 0)
        return false;
    PictureBox *picture = m_pictures[source];
    picture->picture(); // decoded now if its idle turn has not come yet
    const QSize grid = picture->gridSize();
    if (grid.isEmpty())
        return false;
    const QPoint start = m_lastPixel && QRect(QPoint(0, 0), grid).contains(*m_lastPixel)
                             ? *m_lastPixel
                             : QPoint(grid.width() / 2, grid.height() / 2);
    withdraw(); // the pointer's tip, or the keys on another picture
    m_keySource = source;
    m_keysSaidHow = false;
    m_keys->start(start, grid);
    return m_keys->isActive();
}

void PixelProbe::keysAt(QPoint scenePixel)
{
    PictureBox *picture = m_pictures[m_keySource];
    picture->setCrossHair(scenePixel);
    const QPoint globalPos = picture->mapToGlobal(picture->pointOf(scenePixel).toPoint());
    QString said = PointingTexts::at(scenePixel, pointerAt(m_keySource, scenePixel, globalPos));
    if (!m_keysSaidHow) {
        said = PointingTexts::started(true) + QLatin1Char('\n') + said;
        m_keysSaidHow = true;
    }
    m_spoken->say(said);
}

void PixelProbe::keysToNextPicture(bool forward)
{
    std::vector<int> shown;
    for (int i = 0; i < int(m_pictures.size()); ++i)
        if (m_pictures[i] && m_pictures[i]->isVisible())
            shown.push_back(i);
    const auto at = std::find(shown.begin(), shown.end(), m_keySource);
    if (shown.empty() || at == shown.end())
        return;
    const std::size_t here = std::size_t(at - shown.begin());
    const int next = shown[(here + (forward ? 1 : shown.size() - 1)) % shown.size()];
    m_pictures[m_keySource]->setCrossHair(std::nullopt);
    m_keySource = next;
    m_pictures[next]->picture();
    m_keys->setGrid(m_pictures[next]->gridSize());
}

void PixelProbe::keysPin(QPoint scenePixel)
{
    SignatureProbe &signatures = m_session->signatures();
    const std::vector<QPoint> before = signatures.pins();
    signatures.pin(scenePixel);
    const QString said = PointingTexts::pinned(before, signatures.pins(), scenePixel);
    if (!said.isEmpty())
        m_spoken->say(said);
}

void PixelProbe::keysEnded()
{
    if (m_keySource >= 0 && m_pictures[m_keySource])
        m_pictures[m_keySource]->setCrossHair(std::nullopt);
    m_keySource = -1;
    withdraw();
    m_spoken->say(PointingTexts::ended());
}
