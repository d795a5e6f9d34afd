#pragma once

// What the two X probes share: starting and ending the program, following
// its top-level window through the X server's events, its process as the
// X server and the kernel tell it, and the median they report.
#include "bench/ProcStatus.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace probe
{

// Windows can vanish between an event and the probe's request about them.
inline int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

// The process that owns a top-level window, from its _NET_WM_PID.
inline std::optional<pid_t> windowPid(Display *dpy, Window w)
{
    static const Atom netWmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(dpy, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) != Success ||
        !data)
        return std::nullopt;
    std::optional<pid_t> pid;
    if (type == XA_CARDINAL && format == 32 && items == 1)
        pid = pid_t(*reinterpret_cast<unsigned long *>(data));
    XFree(data);
    return pid;
}

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The DAMAGE extension's first event number, once the probe hears of every
// top-level window; ends the probe where the server has no DAMAGE.
inline int watchTopLevels(Display *dpy)
{
    int damageEvent = 0, errorBase = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &errorBase)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        std::exit(2);
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);
    return damageEvent;
}

// Drops what an earlier run left queued.
inline void drainEvents(Display *dpy)
{
    XSync(dpy, False);
    while (XPending(dpy)) {
        XEvent ev;
        XNextEvent(dpy, &ev);
    }
}

// Starts `argv[0]` with those arguments; the child's process id.
inline pid_t launch(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Ends the program, politely first; reaps it if it has already ended.
inline void endProgram(pid_t pid, bool alreadyEnded)
{
    if (alreadyEnded)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The program's top-level window, from its creation to its mapping.
struct ProgramWindow {
    explicit ProgramWindow(pid_t started) : pid(started) {}

    pid_t pid;
    Window window = None; // once mapped
    double mappedMs = -1;
    std::set<Window> created;

    // Takes the creation and mapping events of top-level windows; returns a
    // window just created, for the probe to select what it follows on it.
    Window follow(Display *dpy, const XEvent &ev, double nowMs)
    {
        if (ev.type == CreateNotify && ev.xcreatewindow.parent == DefaultRootWindow(dpy)) {
            created.insert(ev.xcreatewindow.window);
            return ev.xcreatewindow.window;
        }
        if (ev.type == MapNotify && ev.xmap.event == DefaultRootWindow(dpy) && window == None) {
            const Window w = ev.xmap.window;
            if (!ev.xmap.override_redirect && created.count(w) && windowPid(dpy, w) == pid) {
                window = w;
                mappedMs = nowMs;
            }
        }
        return None;
    }
};

// -1 for no values.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace probe
