#pragma once

// What the two X probes share: the program's process as the X server and
// the kernel tell it, and the median they report.
#include "bench/ProcStatus.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <optional>
#include <sys/types.h>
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
