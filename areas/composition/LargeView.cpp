#include "LargeView.h"

#include "PointingTexts.h"
#include "ProbeSession.h"
#include "SignatureProbe.h"

#include "controls/KeyboardPointing.h"
#include "controls/PointerTip.h"
#include "controls/SpokenLine.h"
#include "controls/ZoomView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// A window of its own to a screen reader: a frame, as a desktop's windows are, named by the
// scene and the picture, not a nameless part of the program's window.
QAccessibleInterface *largeViewInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("LargeView") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

LargeView::LargeView(std::function<LargePicture()> source, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window), m_source(std::move(source)), m_view(new ZoomView(this)),
      m_labels(this, m_view),
      m_probe(std::make_unique<ProbeSession>(this, std::vector<PictureBox *>{}, 1))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(largeViewInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends when its own window closes, whatever views are open.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    // The tip and its chart as large as the view's key, for the same back row.
    QFont tipFont = QToolTip::font();
    tipFont.setPointSizeF(tipFont.pointSizeF() * ZoomView::kClassroomScale);
    m_probe->tip()->setFont(tipFont);
    // At that size the sentence on the pixel's colour alone would make the tip wider than
    // half a projector's picture, mostly empty beside the chart: it wraps at the chart.
    m_probe->tip()->setWrapAtSide(true);

    m_keys = std::make_unique<KeyboardPointing>(
        this, KeyboardPointing::Handlers{.moved = [this](QPoint pixel) { keysAt(pixel); },
                                         .pin = [this](QPoint pixel) { keysPin(pixel); },
                                         .nextPicture = nullptr,
                                         .ended = [this] { keysEnded(); }});
    m_spoken = new SpokenLine(this);
    connect(m_view, &ZoomView::pointerAt, this, [this](QPoint scenePixel, QPoint globalPos) {
        m_keys->end(); // the mouse takes over from the keys
        probeAt(scenePixel, globalPos);
    });
    connect(m_view, &ZoomView::pointerLeft, this, [this] {
        if (!m_keys->isActive())
            withdrawProbe();
    });
    connect(m_view, &ZoomView::clickedOnce, this, &LargeView::pinRequested);
    // A zoom or a pan from the keyboard moves the picture under a resting
    // pointer: the tip tells what is under it now.
    connect(m_view, &ZoomView::zoomChanged, this, [this] {
        if (m_keys->isActive()) { // the tip stays beside the cross
            const QPoint pixel = m_keys->pixel();
            probeAt(pixel, m_view->mapToGlobal(m_view->viewPointOf(pixel).toPoint()));
            return;
        }
        if (!m_probedFrom)
            return;
        const QPoint at = m_view->mapFromGlobal(*m_probedFrom);
        const auto pixel = m_view->rect().contains(at) ? m_view->pixelAt(at) : std::nullopt;
        if (pixel)
            probeAt(*pixel, *m_probedFrom);
        else
            withdrawProbe();
    });

    m_actualSize = addShortcutAction(tr("1:1"), QKeySequence(Qt::Key_1));
    connect(m_actualSize, &QAction::triggered, m_view, &ZoomView::actualSize);
    m_fit = addShortcutAction(tr("Ajustar"), QKeySequence(Qt::Key_0));
    connect(m_fit, &QAction::triggered, m_view, &ZoomView::fit);
    // The keys the picture already zooms with, so the menu shows them; whichever takes the
    // key, the action or the picture, the zoom is the same step around the view's centre.
    m_zoomIn = addShortcutAction(tr("Acercar"), QKeySequence(Qt::Key_Plus));
    connect(m_zoomIn, &QAction::triggered, m_view, &ZoomView::zoomIn);
    m_zoomOut = addShortcutAction(tr("Alejar"), QKeySequence(Qt::Key_Minus));
    connect(m_zoomOut, &QAction::triggered, m_view, &ZoomView::zoomOut);
    m_hold = addShortcutAction(tr("Congelar"), QKeySequence(Qt::Key_F));
    m_hold->setCheckable(true);
    connect(m_hold, &QAction::toggled, this, [this](bool held) {
        if (!held)
            follow();
        m_labels.setHeld(held);
    });
    m_fullScreen = addShortcutAction(tr("Pantalla completa"), QKeySequence(Qt::Key_F11));
    m_fullScreen->setCheckable(true);
    connect(m_fullScreen, &QAction::toggled, this, [this](bool full) {
        if (full != isFullScreen())
            full ? showFullScreen() : showNormal();
    });
    m_close = addShortcutAction(tr("Cerrar"), QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(m_close, &QAction::triggered, this, &QWidget::close);
    m_point = addShortcutAction(PointingTexts::entry(), PointingTexts::key());
    connect(m_point, &QAction::triggered, this,
            [this] { m_keys->isActive() ? m_keys->end() : void(startPointing()); });

    // Most of the screen it opens on, the picture fitted in it.
    if (const QScreen *screen =
            mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 3 / 4);
    follow();
}

SignatureProbe &LargeView::signatures() const
{
    return m_probe->signatures();
}

LargeView::~LargeView() = default;

QAction *LargeView::addShortcutAction(const QString &text, const QKeySequence &key)
{
    auto *action = new QAction(text, this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

QString LargeView::title(const QString &scene, const QString &picture)
{
    return tr("%1 — %2").arg(scene.isEmpty() ? tr("Olinda") : scene, picture);
}

QString LargeView::compositeName(const QString &bands)
{
    return bands.isEmpty() ? tr("Composición") : tr("Composición %1").arg(bands);
}

bool LargeView::isHeld() const
{
    return m_hold->isChecked();
}

void LargeView::follow()
{
    if (!isHeld())
        showPicture(m_source());
}

void LargeView::showPicture(const LargePicture &picture)
{
    // The tip spoke of the picture before; the probe reads this one from now.
    withdrawProbe();
    m_probe->forgetSizes();
    m_scene = picture.scene;
    m_probeScene = picture.probeScene;
    m_probed = picture.probed;
    m_view->setImage(picture.image);
    m_view->setEmptyText(tr("Sin imagen: la composición se muestra al pulsar «Composición RGB»."));
    setWindowTitle(picture.title);
    setAccessibleName(picture.title);
    m_view->setAccessibleName(picture.title);
    m_labels.setPicture(picture.title, picture.image.isNull(), picture.key, picture.keyDescription,
                        isHeld());
    m_probe->signatures().setSignature(picture.signature);
    m_probe->signatures().setHeldBands(picture.heldBands);
}

void LargeView::setPinMarks(std::vector<NumberedMark> marks)
{
    std::vector<QPoint> pins;
    for (const NumberedMark &mark : marks)
        pins.push_back(mark.pixel);
    m_probe->signatures().setPins(std::move(pins));
    m_view->setNumberedMarks(std::move(marks));
}

void LargeView::setReferencesShown(bool shown)
{
    m_probe->signatures().setReferencesShown(shown);
}

void LargeView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Out of full screen first; a view in a window closes.
        if (isFullScreen())
            m_fullScreen->setChecked(false);
        else
            close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString LargeView::probeAt(QPoint scenePixel, QPoint globalPos)
{
    const QImage &image = m_view->image();
    if (!image.valid(scenePixel))
        return {};
    m_probedFrom = globalPos;
    m_lastPixel = scenePixel;
    const QString spoken = m_probe->showAt(0, m_probeScene, m_probed, scenePixel,
                                           image.pixel(scenePixel), m_probed.composite, globalPos);
    emit probing(scenePixel);
    return spoken;
}

bool LargeView::startPointing()
{
    const QImage &image = m_view->image();
    if (image.isNull())
        return false;
    std::optional<QPoint> start = m_lastPixel;
    if (!start || !image.valid(*start))
        start = m_view->pixelAt(QPointF(m_view->width() / 2.0, m_view->height() / 2.0));
    withdrawProbe();
    m_keysSaidHow = false;
    m_keys->start(start.value_or(QPoint(image.width() / 2, image.height() / 2)), image.size());
    return m_keys->isActive();
}

bool LargeView::isPointing() const
{
    return m_keys->isActive();
}

std::optional<QPoint> LargeView::pointedPixel() const
{
    return m_keys->isActive() ? std::optional(m_keys->pixel()) : std::nullopt;
}

void LargeView::keysAt(QPoint scenePixel)
{
    m_view->setCrossHair(scenePixel);
    m_view->bringIntoView(scenePixel);
    const QPoint globalPos = m_view->mapToGlobal(m_view->viewPointOf(scenePixel).toPoint());
    QString said = PointingTexts::at(scenePixel, probeAt(scenePixel, globalPos));
    if (!m_keysSaidHow) {
        said = PointingTexts::started(false) + QLatin1Char('\n') + said;
        m_keysSaidHow = true;
    }
    m_spoken->say(said);
}

// Pinned as a click pins, through the area's probe, whose pins come back to the view.
void LargeView::keysPin(QPoint scenePixel)
{
    const std::vector<QPoint> before = m_probe->signatures().pins();
    emit pinRequested(scenePixel);
    const QString said = PointingTexts::pinned(before, m_probe->signatures().pins(), scenePixel);
    if (!said.isEmpty())
        m_spoken->say(said);
}

void LargeView::keysEnded()
{
    m_view->setCrossHair(std::nullopt);
    withdrawProbe();
    m_spoken->say(PointingTexts::ended());
}

void LargeView::withdrawProbe()
{
    if (m_keys->isActive()) {
        m_keys->end(); // which comes back here
        return;
    }
    if (!m_probedFrom)
        return;
    m_probedFrom.reset();
    m_probe->hide();
    emit probeEnded();
}

void LargeView::contextMenuEvent(QContextMenuEvent *event)
{
    withdrawProbe(); // it would stay under the menu, and after it
    QMenu menu(this);
    menu.addAction(m_actualSize);
    menu.addAction(m_fit);
    menu.addAction(m_zoomIn);
    menu.addAction(m_zoomOut);
    menu.addAction(m_point);
    menu.addSeparator();
    menu.addAction(m_hold);
    menu.addAction(m_fullScreen);
    menu.addSeparator();
    for (QAction *action : std::as_const(m_menuActions))
        if (action)
            menu.addAction(action);
    if (!m_menuActions.isEmpty())
        menu.addSeparator();
    menu.addAction(m_close);
    menu.exec(event->globalPos());
}

void LargeView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_fullScreen->setChecked(isFullScreen());
    else if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        withdrawProbe();
}

void LargeView::hideEvent(QHideEvent *event)
{
    withdrawProbe();
    QWidget::hideEvent(event);
}

// A modal dialog of the program takes the pointer without the view hearing that it left.
bool LargeView::event(QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked)
        withdrawProbe();
    return QWidget::event(event);
}
