// Start-up of windowed programs on a real X server, measured from outside: for each run the probe
// forks and execs the program, then follows the X server's own events until the program's
// top-level window is mapped, first exposed and first drawn, reads the program's peak resident
// memory (VmHWM in /proc/<pid>/status) at the expose and at the first drawing, and ends the
// program. Nothing in the programs is changed or told that they are measured.
//
// How the window is followed: the probe selects SubstructureNotify on the root window, so it
// hears of every top-level window created (CreateNotify) and mapped (MapNotify). On creation it
// selects Expose on the new window and attaches a Damage object to it (reports the first drawing
// into it); on mapping it checks _NET_WM_PID against the child it started. With no window
// manager the server exposes a window as soon as it is mapped, and Qt draws on that expose.
//
// usage: bench-startup-probe [-n RUNS] NAME=PROGRAM NAME=PROGRAM ...
// Runs each program once to warm up, then RUNS times each, alternating (A B A B ...), and prints
// every run, the medians and the ratios of the first program to the second. Needs DISPLAY.

#include "bench/XProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using probe::ignoreXErrors;
using probe::median;
using probe::statusKiB;
using probe::windowPid;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Run {
    double mappedMs = -1, exposedMs = -1, drawnMs = -1;
    long hwmExposedKiB = -1, hwmDrawnKiB = -1;
    bool ok = false;
    std::string error;
};

class Probe
{
public:
    explicit Probe(Display *dpy) : m_dpy(dpy), m_root(DefaultRootWindow(dpy))
    {
        int errorBase = 0;
        if (!XDamageQueryExtension(dpy, &m_damageEvent, &errorBase)) {
            std::fprintf(stderr, "the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        XSelectInput(dpy, m_root, SubstructureNotifyMask);
        XSync(dpy, False);
    }

    Run run(const std::string &program)
    {
        drain();
        Run result;
        const auto start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        std::set<Window> created;
        Window ours = None;
        const int fd = ConnectionNumber(m_dpy);
        // Qt draws on the expose, so the expose is always queued before the first drawing.
        while (result.drawnMs < 0) {
            if (msSince(start) > 20000) {
                result.error = "no window within 20 s";
                break;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                result.error = "the program ended before its window was drawn";
                finish(pid, true);
                return result;
            }
            if (!XPending(m_dpy)) {
                pollfd p{fd, POLLIN, 0};
                poll(&p, 1, 50);
                continue;
            }
            XEvent ev;
            XNextEvent(m_dpy, &ev);
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == m_root) {
                const Window w = ev.xcreatewindow.window;
                created.insert(w);
                XSelectInput(m_dpy, w, ExposureMask | StructureNotifyMask);
                XDamageCreate(m_dpy, w, XDamageReportNonEmpty);
                XFlush(m_dpy);
            } else if (ev.type == MapNotify && ev.xmap.event == m_root && ours == None) {
                const Window w = ev.xmap.window;
                if (!ev.xmap.override_redirect && created.count(w) && windowPid(m_dpy, w) == pid) {
                    ours = w;
                    result.mappedMs = msSince(start);
                }
            } else if (ev.type == Expose && ours != None && ev.xexpose.window == ours &&
                       result.exposedMs < 0) {
                result.exposedMs = msSince(start);
                result.hwmExposedKiB = statusKiB(pid, "VmHWM");
            } else if (ev.type == m_damageEvent + XDamageNotify) {
                const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(ev);
                if (ours != None && damage.drawable == ours && result.drawnMs < 0) {
                    result.drawnMs = msSince(start);
                    result.hwmDrawnKiB = statusKiB(pid, "VmHWM");
                }
            }
        }
        // A window mapped before the probe could select Expose on it would never report one;
        // the first drawing then stands for the expose.
        if (result.exposedMs < 0 && result.drawnMs >= 0) {
            result.exposedMs = result.drawnMs;
            result.hwmExposedKiB = result.hwmDrawnKiB;
            result.error = "expose missed";
        }
        result.ok = result.exposedMs >= 0 && result.drawnMs >= 0;
        finish(pid, false);
        return result;
    }

private:
    void drain()
    {
        XSync(m_dpy, False);
        while (XPending(m_dpy)) {
            XEvent ev;
            XNextEvent(m_dpy, &ev);
        }
    }

    void finish(pid_t pid, bool alreadyEnded)
    {
        if (!alreadyEnded) {
            kill(pid, SIGTERM);
            for (int i = 0; i < 200; ++i) {
                if (waitpid(pid, nullptr, WNOHANG) == pid)
                    return;
                usleep(10000);
            }
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    Display *m_dpy;
    Window m_root;
    int m_damageEvent = 0;
};

struct Subject {
    std::string name, program;
    std::vector<Run> runs;

    double medianOf(double Run::*field) const
    {
        std::vector<double> v;
        for (const Run &r : runs)
            if (r.ok)
                v.push_back(r.*field);
        return median(v);
    }
    double medianKiB(long Run::*field) const
    {
        std::vector<double> v;
        for (const Run &r : runs)
            if (r.ok)
                v.push_back(double(r.*field));
        return median(v);
    }
};

} // namespace

int main(int argc, char **argv)
{
    int runs = 9;
    std::vector<Subject> subjects;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-n" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (const auto eq = arg.find('='); eq != std::string::npos) {
            subjects.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}});
        } else {
            std::fprintf(stderr, "usage: %s [-n RUNS] NAME=PROGRAM NAME=PROGRAM ...\n", argv[0]);
            return 2;
        }
    }
    if (subjects.size() < 2) {
        std::fprintf(stderr, "usage: %s [-n RUNS] NAME=PROGRAM NAME=PROGRAM ...\n", argv[0]);
        return 2;
    }
    Display *dpy = XOpenDisplay(nullptr);
    for (int tries = 0; !dpy && tries < 50; ++tries) { // the server may still be starting
        usleep(100000);
        dpy = XOpenDisplay(nullptr);
    }
    if (!dpy) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);
    Probe probe(dpy);

    for (const Subject &s : subjects) { // warm-up: loaders, font caches, page cache
        const Run r = probe.run(s.program);
        std::printf("warm-up %-8s %s\n", s.name.c_str(), r.ok ? "ok" : r.error.c_str());
    }
    std::printf("%-4s %-8s %10s %10s %10s %12s %12s\n", "run", "program", "mapped_ms", "exposed_ms",
                "drawn_ms", "hwm@expose", "hwm@drawn");
    for (int i = 0; i < runs; ++i) {
        for (Subject &s : subjects) {
            const Run r = probe.run(s.program);
            s.runs.push_back(r);
            std::printf("%-4d %-8s %10.1f %10.1f %10.1f %9ld KiB %9ld KiB %s\n", i + 1,
                        s.name.c_str(), r.mappedMs, r.exposedMs, r.drawnMs, r.hwmExposedKiB,
                        r.hwmDrawnKiB, r.error.c_str());
            std::fflush(stdout);
        }
    }

    const Subject &a = subjects[0], &b = subjects[1];
    std::printf("\n== start-up summary (medians of %d runs each, alternated, after a warm-up) ==\n",
                runs);
    const double aExposed = a.medianOf(&Run::exposedMs), bExposed = b.medianOf(&Run::exposedMs);
    const double aDrawn = a.medianOf(&Run::drawnMs), bDrawn = b.medianOf(&Run::drawnMs);
    const double aHwm = a.medianKiB(&Run::hwmExposedKiB), bHwm = b.medianKiB(&Run::hwmExposedKiB);
    const double aHwmDrawn = a.medianKiB(&Run::hwmDrawnKiB);
    const double bHwmDrawn = b.medianKiB(&Run::hwmDrawnKiB);
    std::printf("start-up ratio %s/%s, exec to mapped and exposed: %.3f  (goal <= 1.10: %s)\n",
                a.name.c_str(), b.name.c_str(), aExposed / bExposed,
                aExposed / bExposed <= 1.10 ? "met" : "MISSED");
    std::printf("start-up ratio %s/%s, exec to first drawn:        %.3f\n", a.name.c_str(),
                b.name.c_str(), aDrawn / bDrawn);
    std::printf("peak memory %s - %s at the expose: %+.2f MiB  (goal <= +6 MiB: %s)\n",
                a.name.c_str(), b.name.c_str(), (aHwm - bHwm) / 1024.0,
                (aHwm - bHwm) / 1024.0 <= 6.0 ? "met" : "MISSED");
    std::printf("peak memory %s - %s at the first drawing: %+.2f MiB\n", a.name.c_str(),
                b.name.c_str(), (aHwmDrawn - bHwmDrawn) / 1024.0);
    for (const Subject &s : subjects)
        std::printf("%-8s mapped %.1f ms, exposed %.1f ms, drawn %.1f ms, VmHWM %.1f MiB at the "
                    "expose, %.1f MiB at the first drawing\n",
                    s.name.c_str(), s.medianOf(&Run::mappedMs), s.medianOf(&Run::exposedMs),
                    s.medianOf(&Run::drawnMs), s.medianKiB(&Run::hwmExposedKiB) / 1024.0,
                    s.medianKiB(&Run::hwmDrawnKiB) / 1024.0);
    std::printf("== end of start-up summary ==\n");
    XCloseDisplay(dpy);
    for (const Subject &s : subjects)
        for (const Run &r : s.runs)
            if (!r.ok)
                return 1;
    return 0;
}
