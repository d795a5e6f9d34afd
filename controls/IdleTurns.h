#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QWidget;

// Work for one window done in idle turns of the event loop, one piece a turn,
// from a quarter of a second after the window's first frame: the window
// shows as soon as without it, and a student's click waits at most for one
// piece. Pieces run in the order they were added.
class IdleTurns : public QObject
{
public:
    // The queue of `window`, made on the first call.
    static IdleTurns *of(QWidget *window);

    // A piece returns whether it did any work: one that found nothing left to
    // do (its picture drawn already, its object gone) gives its turn to the next.
    void add(std::function<bool()> piece);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit IdleTurns(QWidget *window);
    void nextTurn();
    void runOne();

    QList<std::function<bool()>> m_waiting;
    bool m_started = false;
};
