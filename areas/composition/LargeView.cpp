#include "LargeView.h"

#include "controls/ZoomView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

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
    : QWidget(mainWindow, Qt::Window), m_source(std::move(source)), m_view(new ZoomView(this))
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

    m_actualSize = addShortcutAction(tr("1:1"), QKeySequence(Qt::Key_1));
    connect(m_actualSize, &QAction::triggered, m_view, &ZoomView::actualSize);
    m_fit = addShortcutAction(tr("Ajustar"), QKeySequence(Qt::Key_0));
    connect(m_fit, &QAction::triggered, m_view, &ZoomView::fit);
    m_hold = addShortcutAction(tr("Fijar"), QKeySequence(Qt::Key_F));
    m_hold->setCheckable(true);
    connect(m_hold, &QAction::toggled, this, [this](bool held) {
        if (!held)
            follow();
    });
    m_fullScreen = addShortcutAction(tr("Pantalla completa"), QKeySequence(Qt::Key_F11));
    m_fullScreen->setCheckable(true);
    connect(m_fullScreen, &QAction::toggled, this, [this](bool full) {
        if (full != isFullScreen())
            full ? showFullScreen() : showNormal();
    });
    m_close = addShortcutAction(tr("Cerrar"), QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(m_close, &QAction::triggered, this, &QWidget::close);

    // Most of the screen it opens on, the picture fitted in it.
    if (const QScreen *screen =
            mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 3 / 4);
    follow();
}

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

QString LargeView::compositeName(int code)
{
    return code ? tr("Composición %1").arg(code) : tr("Composición");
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
    m_view->setImage(picture.image);
    m_view->setEmptyText(tr("Sin imagen: la composición se muestra al pulsar «Composición RGB»."));
    setWindowTitle(picture.title);
    setAccessibleName(picture.title);
    setAccessibleDescription((picture.image.isNull()
                                  ? tr("%1, sin imagen: la composición se muestra al pulsar "
                                       "«Composición RGB».")
                                  : tr("%1, ampliada. La rueda o + y − acercan y alejan; las "
                                       "flechas desplazan; F11, pantalla completa."))
                                 .arg(picture.title));
    m_view->setAccessibleName(picture.title);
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

void LargeView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(m_actualSize);
    menu.addAction(m_fit);
    menu.addSeparator();
    menu.addAction(m_hold);
    menu.addAction(m_fullScreen);
    menu.addSeparator();
    menu.addAction(m_close);
    menu.exec(event->globalPos());
}

void LargeView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_fullScreen->setChecked(isFullScreen());
}
