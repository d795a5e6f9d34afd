#include "IdleTurns.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace
{

constexpr int kFirstFrameMs = 250;

} // namespace

IdleTurns::IdleTurns(QWidget *window) : QObject(window)
{
    if (window->isVisible())
        m_started = true; // its first frame is drawn, or will be before any turn runs
    else
        window->installEventFilter(this);
}

IdleTurns *IdleTurns::of(QWidget *window)
{
    for (QObject *child : window->children()) {
        if (auto *turns = dynamic_cast<IdleTurns *>(child))
            return turns;
    }
    return new IdleTurns(window);
}

void IdleTurns::add(std::function<bool()> piece)
{
    m_waiting.append(std::move(piece));
    if (m_started && m_waiting.size() == 1)
        nextTurn();
}

bool IdleTurns::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_started) {
        watched->removeEventFilter(this);
        // The frame is handed to the windowing system when this paint is done; the
        // wait lets the system put it on screen with the processor to itself.
        QTimer::singleShot(kFirstFrameMs, this, [this] {
            m_started = true;
            if (!m_waiting.isEmpty())
                nextTurn();
        });
    }
    return false;
}

void IdleTurns::nextTurn()
{
    QTimer::singleShot(0, this, &IdleTurns::runOne);
}

void IdleTurns::runOne()
{
    while (!m_waiting.isEmpty()) {
        if (m_waiting.takeFirst()())
            break;
    }
    if (!m_waiting.isEmpty())
        nextTurn();
}
