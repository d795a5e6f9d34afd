#pragma once

#include <QObject>
#include <functional>

// What an area asks of the window it lives in: each of the area's handlers
// runs through the window, which keeps the keyboard focus on a usable
// control once the outermost handler has ended.
class HandlerHost
{
public:
    virtual ~HandlerHost() = default;

    virtual void runHandler(const std::function<void()> &handler) = 0;

    // Runs `handler` as one of the window's handlers each time `sender`
    // raises `signal`; the connection ends with the sender.
    template <typename Sender, typename Signal, typename Handler>
    void connectHandler(Sender *sender, Signal signal, Handler handler)
    {
        QObject::connect(sender, signal, sender, [this, handler] { runHandler(handler); });
    }
};
