// A scene named on the command line, measured from outside as a teacher meets it: for each run the
// probe execs `PROGRAM PATH...` and follows the X server's events for the program's window. Each
// time the window is drawn into, it reads the pixels of one band box (a region of the window,
// by default the first band's box where the window definition puts it) and notes when they
// changed. Once the box has stayed the same for QUIET_MS, its last picture is the scene's: the
// run's figure is the time from exec to the first drawing that put that picture on screen.
// The program is not changed or told that it is measured.
//
// usage: bench-scene-startup [-n RUNS] [--region X,Y,W,H] [--quiet MS] NAME=PROGRAM... -- PATH...
// Runs each program once to warm up, then RUNS times each, alternating, and prints every run
// and the medians (exec to mapped, exec to the band picture of the scene). Needs DISPLAY.

#include "bench/XProbe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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

struct BoxRegion {
    int x = 320, y = 256, width = 81, height = 81; // the first band's box, window coordinates
};

struct Run {
    double mappedMs = -1, pictureMs = -1;
    int changes = 0; // how many different pictures the box showed
    bool ok = false;
    std::string error;
};

// FNV-1a over the region's pixels; zero when the region cannot be read. With
// VISTRAL_PROBE_DUMP set, the region is also written there as a PPM picture,
// to see that it is the box meant.
std::uint64_t regionHash(Display *dpy, Window w, const BoxRegion &r)
{
    XImage *image =
        XGetImage(dpy, w, r.x, r.y, unsigned(r.width), unsigned(r.height), AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const char *dumpPath = std::getenv("VISTRAL_PROBE_DUMP");
    FILE *dump = dumpPath ? std::fopen(dumpPath, "wb") : nullptr;
    if (dump)
        std::fprintf(dump, "P6\n%d %d\n255\n", r.width, r.height);
    std::uint64_t h = 1469598103934665603ULL;
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            h ^= pixel;
            h *= 1099511628211ULL;
            if (dump) {
                const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                              static_cast<unsigned char>(pixel >> 8),
                                              static_cast<unsigned char>(pixel)};
                std::fwrite(rgb, 1, 3, dump);
            }
        }
    if (dump)
        std::fclose(dump);
    XDestroyImage(image);
    return h;
}

class Probe
{
public:
    Probe(Display *dpy, BoxRegion region, double quietMs)
        : m_dpy(dpy), m_region(region), m_quietMs(quietMs),
          m_damageEvent(probe::watchTopLevels(dpy))
    {
    }

    Run run(const std::string &program, const std::vector<std::string> &paths)
    {
        probe::drainEvents(m_dpy);
        Run result;
        std::vector<std::string> args{program};
        args.insert(args.end(), paths.begin(), paths.end());
        const auto start = Clock::now();
        probe::ProgramWindow window(probe::launch(args));
        const pid_t pid = window.pid;
        std::vector<std::pair<Window, Damage>> damages;
        std::uint64_t shown = 0;  // the box's picture as last read
        double shownSinceMs = -1; // when that picture was first read
        double lastChangeMs = -1;
        const int fd = ConnectionNumber(m_dpy);
        for (;;) {
            const double now = msSince(start);
            if (now > 30000) {
                result.error = "no settled picture within 30 s";
                break;
            }
            if (lastChangeMs >= 0 && now - lastChangeMs > m_quietMs)
                break;
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                result.error = "the program ended";
                probe::endProgram(pid, true);
                return result;
            }
            if (!XPending(m_dpy)) {
                pollfd p{fd, POLLIN, 0};
                poll(&p, 1, 10);
                continue;
            }
            XEvent ev;
            XNextEvent(m_dpy, &ev);
            if (const Window w = window.follow(m_dpy, ev, msSince(start)); w != None) {
                damages.emplace_back(w, XDamageCreate(m_dpy, w, XDamageReportNonEmpty));
                XFlush(m_dpy);
            } else if (ev.type == m_damageEvent + XDamageNotify) {
                const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(ev);
                // Ask for the next drawing's report before reading, so none is missed.
                XDamageSubtract(m_dpy, damage.damage, None, None);
                if (window.window != None && damage.drawable == window.window) {
                    const double at = msSince(start);
                    const std::uint64_t h = regionHash(m_dpy, window.window, m_region);
                    if (h != 0 && h != shown) {
                        shown = h;
                        shownSinceMs = at;
                        lastChangeMs = at;
                        ++result.changes;
                    }
                }
            }
        }
        result.mappedMs = window.mappedMs;
        if (result.error.empty()) {
            result.pictureMs = shownSinceMs;
            result.ok = result.mappedMs >= 0 && result.pictureMs >= 0;
        }
        for (const auto &[w, d] : damages)
            XDamageDestroy(m_dpy, d);
        probe::endProgram(pid, false);
        return result;
    }

private:
    Display *m_dpy;
    BoxRegion m_region;
    double m_quietMs;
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
};

int usage(const char *self)
{
    std::fprintf(stderr,
                 "usage: %s [-n RUNS] [--region X,Y,W,H] [--quiet MS] NAME=PROGRAM... -- PATH...\n",
                 self);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 5;
    double quietMs = 4000;
    BoxRegion region;
    std::vector<Subject> subjects;
    std::vector<std::string> paths;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "-n" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--quiet" && i + 1 < argc) {
            quietMs = std::atof(argv[++i]);
        } else if (arg == "--region" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d,%d,%d,%d", &region.x, &region.y, &region.width,
                            &region.height) != 4)
                return usage(argv[0]);
        } else if (const auto eq = arg.find('='); eq != std::string::npos) {
            subjects.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}});
        } else {
            return usage(argv[0]);
        }
    }
    for (; i < argc; ++i)
        paths.emplace_back(argv[i]);
    if (subjects.empty() || paths.empty())
        return usage(argv[0]);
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
    Probe probe(dpy, region, quietMs);

    for (const Subject &s : subjects) { // warm-up: loaders, font caches, page cache
        const Run r = probe.run(s.program, paths);
        std::printf("warm-up %-8s %s\n", s.name.c_str(), r.ok ? "ok" : r.error.c_str());
    }
    std::printf("%-4s %-8s %10s %12s %8s\n", "run", "program", "mapped_ms", "picture_ms",
                "changes");
    for (int run = 0; run < runs; ++run) {
        for (Subject &s : subjects) {
            const Run r = probe.run(s.program, paths);
            s.runs.push_back(r);
            std::printf("%-4d %-8s %10.1f %12.1f %8d %s\n", run + 1, s.name.c_str(), r.mappedMs,
                        r.pictureMs, r.changes, r.error.c_str());
            std::fflush(stdout);
        }
    }
    std::printf("\n== scene from the command line (medians of %d runs each, alternated) ==\n",
                runs);
    for (const Subject &s : subjects)
        std::printf("%-8s mapped %.1f ms, the scene's band picture on screen %.1f ms\n",
                    s.name.c_str(), s.medianOf(&Run::mappedMs), s.medianOf(&Run::pictureMs));
    if (subjects.size() >= 2)
        std::printf("ratio %s/%s, exec to the band picture: %.3f\n", subjects[0].name.c_str(),
                    subjects[1].name.c_str(),
                    subjects[0].medianOf(&Run::pictureMs) / subjects[1].medianOf(&Run::pictureMs));
    std::printf("== end ==\n");
    XCloseDisplay(dpy);
    for (const Subject &s : subjects)
        for (const Run &r : s.runs)
            if (!r.ok)
                return 1;
    return 0;
}
