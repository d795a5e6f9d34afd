// Click to pixels on a real X server, measured from outside: for each session the probe starts
// the program, waits for its window's first drawing and then half a second more, and plays a
// classroom session of clicks with XTest at the places the window definition gives its
// controls. For each click it times from the button's release to the last drawing (X DAMAGE)
// into the window before the window stays quiet for 60 ms. Before every press the pointer is
// moved onto the control and the window left to settle, so the hover and press drawings are not
// counted. It reads the program's peak resident memory (VmHWM) just before the first click and
// at the end of the session. Nothing in the programs is changed or told that they are measured.
//
// usage: bench-click-probe [-n SESSIONS] NAME=PROGRAM [NAME=PROGRAM ...]
// Runs SESSIONS sessions of each program (default 5), alternating, and prints each action's
// median per program, the slowest action's median, and the memory figures. Needs DISPLAY.

#include "bench/XProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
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

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

constexpr double kQuietMs = 60;    // the window is settled after this long without drawing
constexpr double kSettleMs = 500;  // from the first drawing to the first click
constexpr double kGiveUpMs = 3000; // a click that draws nothing within this is reported

// A control's rectangle in twips, from the window's client area (15 twips to a pixel).
struct Twips {
    int left, top, width, height;
};

// The containers of the window definition, from the client area.
constexpr Twips kSel{0, -120, 10695, 615};
constexpr Twips kBas{0, 360, 4575, 4695};
constexpr Twips kMez{4560, 360, 6135, 2775};
constexpr Twips kJueg{0, 4920, 4575, 3495};
constexpr Twips kSimul{4560, 3000, 6135, 5415};

constexpr Twips in(const Twips &frame, Twips control)
{
    return {frame.left + control.left, frame.top + control.top, control.width, control.height};
}

// A band frame inside Frm_Simul, then a gun button (R, G, B row) inside it.
constexpr Twips gun(int band, int row)
{
    const Twips frame = in(kSimul, {1440, 840 + 1560 * band, 495, 975});
    return in(frame, {0, 240 + 240 * row, 375, 255});
}

struct Action {
    const char *name;
    Twips where;
    double xFraction = 0.5; // where in the control to click, across
};

// A classroom session: each area, the primaries and the complement, a mixer bar, a game round
// and a full composite, and back to the start; then the composition area once more, to set its
// first entry beside a later one.
const std::vector<Action> kSession = {
    {"Rojo", in(kBas, {240, 1800, 975, 375})},
    {"Complementario", in(kBas, {240, 3360, 1575, 375})},
    {"Verde", in(kBas, {1800, 1800, 975, 375})},
    {"Borrar Colores", in(kBas, {2400, 4080, 1695, 375})},
    {"Area de Mezcla", in(kSel, {5520, 240, 1815, 255})},
    {"mixer bar (track)", in(kMez, {960, 1560, 4095, 255}), 0.75},
    {"mixer bar again", in(kMez, {960, 1920, 4095, 255}), 0.75},
    {"Area de Juego", in(kSel, {3000, 240, 1815, 255})},
    {"Obtener un Color", in(kJueg, {240, 840, 1695, 375})},
    {"answer Rojo", in(kJueg, {240, 1800, 735, 255})},
    {"Volver a Jugar", in(kJueg, {1440, 2880, 1695, 375})},
    {"Area de Composicion (first)", in(kSel, {8160, 240, 2175, 255})},
    {"B for band 3", gun(0, 2)},
    {"G for band 4", gun(1, 1)},
    {"R for band 5", gun(2, 0)},
    {"Composicion RGB (first)", in(kSimul, {2160, 840, 1695, 375})},
    {"Nueva", in(kSimul, {4200, 840, 1695, 375})},
    {"Colores Basicos", in(kSel, {360, 240, 2055, 255})},
    {"Area de Composicion (again)", in(kSel, {8160, 240, 2175, 255})},
    {"Colores Basicos (again)", in(kSel, {360, 240, 2055, 255})},
};

struct Session {
    std::vector<double> clickMs; // by action; -1: nothing drawn
    long hwmBeforeKiB = -1, hwmEndKiB = -1;
    std::string error;
};

class Prober
{
public:
    explicit Prober(Display *dpy) : m_dpy(dpy), m_root(DefaultRootWindow(dpy))
    {
        int errorBase = 0, major = 0, minor = 0;
        if (!XDamageQueryExtension(dpy, &m_damageEvent, &errorBase) ||
            !XTestQueryExtension(dpy, &errorBase, &errorBase, &major, &minor)) {
            std::fprintf(stderr, "the X server lacks DAMAGE or XTEST\n");
            std::exit(2);
        }
        XSelectInput(dpy, m_root, SubstructureNotifyMask);
        XSync(dpy, False);
    }

    Session run(const std::string &program)
    {
        Session session;
        drain();
        const pid_t pid = fork();
        if (pid == 0) {
            execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        m_window = None;
        if (!waitForFirstDrawing(pid)) {
            session.error = "no window drawn";
            finish(pid);
            return session;
        }
        waitQuiet(kSettleMs);
        int x = 0, y = 0;
        Window child = None;
        XTranslateCoordinates(m_dpy, m_window, m_root, 0, 0, &x, &y, &child);
        session.hwmBeforeKiB = statusKiB(pid, "VmHWM");
        for (const Action &action : kSession) {
            const int px =
                x + (action.where.left + int(action.where.width * action.xFraction)) / 15;
            const int py = y + (action.where.top + action.where.height / 2) / 15;
            XTestFakeMotionEvent(m_dpy, -1, px, py, CurrentTime);
            XFlush(m_dpy);
            waitQuiet(kQuietMs);
            XTestFakeButtonEvent(m_dpy, 1, True, CurrentTime);
            XFlush(m_dpy);
            waitQuiet(kQuietMs);
            const auto released = Clock::now();
            XTestFakeButtonEvent(m_dpy, 1, False, CurrentTime);
            XFlush(m_dpy);
            const auto last = waitQuiet(kQuietMs);
            session.clickMs.push_back(last ? msBetween(released, *last) : -1);
            if (!last && session.error.empty())
                session.error = std::string("nothing drawn after ") + action.name;
        }
        session.hwmEndKiB = statusKiB(pid, "VmHWM");
        finish(pid);
        return session;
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

    // Waits for the next X event until `deadline`; false when none came.
    bool nextEvent(Clock::time_point deadline, XEvent *ev)
    {
        while (!XPending(m_dpy)) {
            const double left = msBetween(Clock::now(), deadline);
            if (left <= 0)
                return false;
            pollfd p{ConnectionNumber(m_dpy), POLLIN, 0};
            poll(&p, 1, int(left) + 1);
        }
        XNextEvent(m_dpy, ev);
        return true;
    }

    bool isOurDamage(const XEvent &ev) const
    {
        return ev.type == m_damageEvent + XDamageNotify &&
               reinterpret_cast<const XDamageNotifyEvent &>(ev).drawable == m_window;
    }

    bool waitForFirstDrawing(pid_t pid)
    {
        std::set<Window> created;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        XEvent ev;
        while (nextEvent(deadline, &ev)) {
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == m_root) {
                const Window w = ev.xcreatewindow.window;
                created.insert(w);
                XDamageCreate(m_dpy, w, XDamageReportRawRectangles);
                XFlush(m_dpy);
            } else if (ev.type == MapNotify && ev.xmap.event == m_root && m_window == None) {
                const Window w = ev.xmap.window;
                if (!ev.xmap.override_redirect && created.count(w) && windowPid(m_dpy, w) == pid)
                    m_window = w;
            } else if (m_window != None && isOurDamage(ev)) {
                return true;
            }
        }
        return false;
    }

    // Follows the window's drawing until it has been quiet for `quietMs` (or kGiveUpMs passed
    // with nothing drawn); returns when it last drew, if it did.
    std::optional<Clock::time_point> waitQuiet(double quietMs)
    {
        std::optional<Clock::time_point> last;
        const auto start = Clock::now();
        auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double, std::milli>(kGiveUpMs));
        XEvent ev;
        for (;;) {
            if (!nextEvent(deadline, &ev))
                return last;
            if (isOurDamage(ev)) {
                last = Clock::now();
                deadline = *last + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double, std::milli>(quietMs));
            }
        }
    }

    void finish(pid_t pid)
    {
        kill(pid, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return;
            usleep(10000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    Display *m_dpy;
    Window m_root;
    Window m_window = None;
    int m_damageEvent = 0;
};

struct Subject {
    std::string name, program;
    std::vector<Session> sessions;
};

} // namespace

int main(int argc, char **argv)
{
    int sessions = 5;
    std::vector<Subject> subjects;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-n" && i + 1 < argc) {
            sessions = std::max(1, std::atoi(argv[++i]));
        } else if (const auto eq = arg.find('='); eq != std::string::npos) {
            subjects.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}});
        } else {
            subjects.clear();
            break;
        }
    }
    if (subjects.empty()) {
        std::fprintf(stderr, "usage: %s [-n SESSIONS] NAME=PROGRAM [NAME=PROGRAM ...]\n", argv[0]);
        return 2;
    }
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);
    Prober prober(dpy);

    bool failed = false;
    for (int i = 0; i < sessions; ++i) {
        for (Subject &s : subjects) {
            s.sessions.push_back(prober.run(s.program));
            const Session &r = s.sessions.back();
            std::printf("session %d %-8s", i + 1, s.name.c_str());
            for (const double ms : r.clickMs)
                std::printf(" %6.2f", ms);
            std::printf("  hwm %ld -> %ld KiB %s\n", r.hwmBeforeKiB, r.hwmEndKiB, r.error.c_str());
            std::fflush(stdout);
            failed |= !r.error.empty();
        }
    }

    std::printf(
        "\n== click summary (click release to last drawing, median of %d sessions, ms) ==\n",
        sessions);
    std::printf("%-30s", "action");
    for (const Subject &s : subjects)
        std::printf(" %10s", s.name.c_str());
    std::printf("\n");
    std::map<std::string, double> slowest;
    std::map<std::string, std::string> slowestAction;
    for (std::size_t a = 0; a < kSession.size(); ++a) {
        std::printf("%-30s", kSession[a].name);
        for (const Subject &s : subjects) {
            std::vector<double> v;
            for (const Session &r : s.sessions)
                if (a < r.clickMs.size())
                    v.push_back(r.clickMs[a]);
            const double m = median(v);
            std::printf(" %10.2f", m);
            if (m > slowest[s.name]) {
                slowest[s.name] = m;
                slowestAction[s.name] = kSession[a].name;
            }
        }
        std::printf("\n");
    }
    for (const Subject &s : subjects) {
        std::vector<double> before, end;
        for (const Session &r : s.sessions) {
            before.push_back(double(r.hwmBeforeKiB));
            end.push_back(double(r.hwmEndKiB));
        }
        std::printf("%s: slowest action median %.2f ms (%s), goal <= 4.2 ms: %s; VmHWM %.2f MiB "
                    "before the first click, %.2f MiB at the end\n",
                    s.name.c_str(), slowest[s.name], slowestAction[s.name].c_str(),
                    slowest[s.name] <= 4.2 ? "met" : "MISSED", median(before) / 1024,
                    median(end) / 1024);
    }
    std::printf("== end of click summary ==\n");
    XCloseDisplay(dpy);
    return failed ? 1 : 0;
}
