#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

// Tells a single click from the first of a double click, which opens
// something else: a click is told only once the double-click interval has
// passed without another press, and a press while it runs makes both part of
// a double click, told as neither.
class SingleClick : public QObject
{
public:
    explicit SingleClick(std::function<void(QPoint)> clicked);

    // A press of the left button; `secondOfDouble` where the system says so.
    void pressed(bool secondOfDouble);
    // Its release, on the pixel it counts for; none where it is no click
    // (off the picture, the end of a drag).
    void released(std::optional<QPoint> pixel);
    // The picture went: no click is told.
    void cancel();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    std::function<void(QPoint)> m_clicked;
    QBasicTimer m_wait; // from a click's release, for the double-click interval
    QPoint m_pixel;
    bool m_secondPress = false;
};
