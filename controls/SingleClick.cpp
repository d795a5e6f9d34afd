/*
 * Reports a left-button click only after the double-click interval passes with no further press;
 * pressed, released and cancel share the wait timer and the second-press flag.
 */
#include "SingleClick.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimerEvent>
#include <utility>

SingleClick::SingleClick(std::function<void(QPoint)> clicked) : m_clicked(std::move(clicked)) {}

void SingleClick::pressed(bool secondOfDouble)
{
    // A press during the wait makes both presses a double click, so the wait stops and this
    // release starts no new one.
    m_secondPress = secondOfDouble || m_wait.isActive();
    m_wait.stop();
}

void SingleClick::released(std::optional<QPoint> pixel)
{
    if (std::exchange(m_secondPress, false) || !pixel)
        return;
    m_pixel = *pixel;
    m_wait.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
}

void SingleClick::cancel()
{
    m_wait.stop();
    m_secondPress = false;
}

void SingleClick::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_wait.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_wait.stop();
    m_clicked(m_pixel);
}
