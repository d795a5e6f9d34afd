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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using probe::Clock;
using probe::ignoreXErrors;
using probe::median;
using probe::msSince;
using probe::statusKiB;

struct Run {
    double mappedMs = -1, exposedMs = -1, drawnMs = -1;
    long hwmExposedKiB = -1, hwmDrawnKiB = -1;
    bool ok = false;
    std::string error;
};

class Probe
{
public:
    explicit Probe(Display *dpy) : m_dpy(dpy), m_damageEvent(probe::watchTopLevels(dpy)) {}

    Run run(const std::string &path)
    {
        probe::drainEvents(m_dpy);
        Run result;
        const auto start = Clock::now();
        probe::ProgramWindow program(probe::launch({path}));
        const pid_t pid = program.pid;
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
                result.mappedMs = program.mappedMs;
                probe::endProgram(pid, true);
                return result;
            }
            if (!XPending(m_dpy)) {
                pollfd p{fd, POLLIN, 0};
                poll(&p, 1, 50);
                continue;
            }
            XEvent ev;
            XNextEvent(m_dpy, &ev);
            if (const Window w = program.follow(m_dpy, ev, msSince(start)); w != None) {
                XSelectInput(m_dpy, w, ExposureMask | StructureNotifyMask);
                XDamageCreate(m_dpy, w, XDamageReportNonEmpty);
                XFlush(m_dpy);
            } else if (ev.type == Expose && program.window != None &&
                       ev.xexpose.window == program.window && result.exposedMs < 0) {
                result.exposedMs = msSince(start);
                result.hwmExposedKiB = statusKiB(pid, "VmHWM");
            } else if (ev.type == m_damageEvent + XDamageNotify) {
                const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(ev);
                if (program.window != None && damage.drawable == program.window &&
                    result.drawnMs < 0) {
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
        result.mappedMs = program.mappedMs;
        result.ok = result.exposedMs >= 0 && result.drawnMs >= 0;
        probe::endProgram(pid, false);
        return result;
    }

private:
    Display *m_dpy;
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
