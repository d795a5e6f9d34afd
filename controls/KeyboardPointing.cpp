#include "KeyboardPointing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

KeyboardPointing::KeyboardPointing(QWidget *window, Handlers handlers, QObject *parent)
    : QObject(parent), m_window(window), m_handlers(std::move(handlers))
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusChanged(now); });
}

void KeyboardPointing::start(QPoint pixel, QSize grid)
{
    if (grid.isEmpty())
        return;
    if (!m_active) {
        m_active = true;
        m_focus = QApplication::focusWidget();
        qApp->installEventFilter(this);
    }
    m_grid = grid;
    moveTo(pixel);
}

void KeyboardPointing::setGrid(QSize grid)
{
    if (!m_active || grid.isEmpty())
        return;
    m_grid = grid;
    moveTo(m_pixel);
}

void KeyboardPointing::end()
{
    if (!m_active)
        return;
    m_active = false;
    qApp->removeEventFilter(this);
    // The focus stayed where it was; should anything have taken it from a
    // control still there to take it, it goes back.
    if (m_focus && m_focus->isEnabled() && m_focus->isVisible() && m_window->isActiveWindow() &&
        QApplication::focusWidget() != m_focus)
        m_focus->setFocus(Qt::OtherFocusReason);
    if (m_handlers.ended)
        m_handlers.ended();
}

void KeyboardPointing::moveTo(QPoint pixel)
{
    m_pixel = QPoint(std::clamp(pixel.x(), 0, m_grid.width() - 1),
                     std::clamp(pixel.y(), 0, m_grid.height() - 1));
    if (m_handlers.moved)
        m_handlers.moved(m_pixel);
}

void KeyboardPointing::focusChanged(QWidget *now)
{
    if (m_active && now && now != m_focus)
        end();
}

bool KeyboardPointing::isOurs(QObject *watched) const
{
    return watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == m_window;
}

bool KeyboardPointing::handles(const QKeyEvent &key) const
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Backtab:
        return modifiers == Qt::ShiftModifier || modifiers == Qt::NoModifier;
    default:
        return false;
    }
}

void KeyboardPointing::act(const QKeyEvent &key)
{
    const int step = key.modifiers() & Qt::ShiftModifier ? kLongStep : 1;
    switch (key.key()) {
    case Qt::Key_Left:
        moveTo(m_pixel - QPoint(step, 0));
        break;
    case Qt::Key_Right:
        moveTo(m_pixel + QPoint(step, 0));
        break;
    case Qt::Key_Up:
        moveTo(m_pixel - QPoint(0, step));
        break;
    case Qt::Key_Down:
        moveTo(m_pixel + QPoint(0, step));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!key.isAutoRepeat() && m_handlers.pin) // one press, one pin
            m_handlers.pin(m_pixel);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (m_handlers.nextPicture)
            m_handlers.nextPicture(key.key() == Qt::Key_Tab);
        break;
    case Qt::Key_Escape:
        end();
        break;
    default:
        break;
    }
}

// Watched only while pointing. The keys it uses are taken before any control
// or shortcut sees them (an arrow would otherwise change the focused button,
// Space press it); their releases too, so that no button ends a press it never
// began.
bool KeyboardPointing::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_active)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!isOurs(watched) || !handles(*key))
            return false;
        key->accept();
        if (event->type() == QEvent::KeyPress)
            act(*key);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (isOurs(watched)) // the mouse takes over; the click goes on
            end();
        return false;
    case QEvent::Show: {
        const auto *widget = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
        if (widget && widget->isWindow() &&
            (widget->windowType() == Qt::Popup || widget->windowType() == Qt::Dialog ||
             widget->isModal()))
            end();
        return false;
    }
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
    case QEvent::Hide:
        if (watched == m_window)
            end();
        return false;
    default:
        return false;
    }
}
