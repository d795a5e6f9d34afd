#!/usr/bin/env bash
# Builds the program and its benchmarks in a Release build of their own and runs them all:
# in-process costs (window, pictures, handlers) off screen, then on a private Xvfb server:
# whole-process start-up and peak memory against a bare Qt window, a pointer move with a screen
# reader listening, and click to pixels over classroom sessions. Prints the summaries first
# (start-up ratios, then the goals), then every figure. Works from any directory; installs what
# is missing.
#
#   bench/run.sh [-n RUNS]        RUNS start-up runs of each program (default 9)
#
# Environment: VISTRAL_BENCH_DIR keeps the build there instead of a temporary directory;
# VISTRAL_BENCH_BASE=COMMIT also builds that commit of the program and sets it beside this one:
# start-up paired and alternated (15 runs each), and the click sessions.
set -euo pipefail

runs=9
if [[ "${1:-}" == "-n" && -n "${2:-}" ]]; then
    runs="$2"
fi

source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# --- what the build and the runs need, from Debian's packages: the window's font, Google
# Benchmark, the X server with the client libraries the probes use, and the screen reader's
# stand-in (a session bus, the accessibility bus and Python's AT-SPI)
source "$source_dir/scripts/packages.sh"
install_missing "${build_packages[@]}" fonts-liberation2 libbenchmark-dev xvfb \
    libx11-dev libxdamage-dev libxtst-dev dbus-daemon at-spi2-core python3-pyatspi

# --- build
if [[ -n "${VISTRAL_BENCH_DIR:-}" ]]; then
    work="$VISTRAL_BENCH_DIR"
    mkdir -p "$work"
else
    work="$(mktemp -d -t vistral-bench.XXXXXX)"
fi
build="$work/build"
# Qt wants a private runtime directory; without one it warns on every start.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
echo "building in $build"
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVISTRAL_BENCH=ON \
    -DBUILD_TESTING=OFF >"$work/configure.log"
cmake --build "$build" -j"$(nproc)" \
    --target vistral vistral-bench bench-large-view bench-bare-window bench-startup-probe \
    bench-click-probe \
    >"$work/build.log"
if [[ -n "${VISTRAL_BENCH_BASE:-}" ]]; then
    echo "building $VISTRAL_BENCH_BASE for comparison in $work/base"
    rm -rf "$work/base-src"
    mkdir -p "$work/base-src"
    git -C "$source_dir" archive "$VISTRAL_BENCH_BASE" | tar -x -C "$work/base-src"
    cmake -S "$work/base-src" -B "$work/base" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        >>"$work/configure.log"
    cmake --build "$work/base" -j"$(nproc)" --target vistral >>"$work/build.log"
fi

# --- in-process, off screen
echo "running the in-process benchmarks (about two minutes)"
QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8 \
    "$build/bench/vistral-bench" --benchmark_counters_tabular=true >"$work/in-process.txt" 2>&1
# The pictures again with glibc keeping freed memory instead of unmapping it: each decode then
# reuses pages already faulted in, which leaves the decoding and scaling work alone. The
# difference is the kernel's page-fault time, large and variable on virtual machines.
MALLOC_MMAP_THRESHOLD_=4194304 MALLOC_TRIM_THRESHOLD_=67108864 \
    QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8 \
    "$build/bench/vistral-bench" --benchmark_filter='^BM_(NinePictures|PictureDecode|PictureScale)' \
    >"$work/pictures-warm.txt" 2>&1

# The picture in large: opening a view, frames while it moves, at device pixel ratios 1 and 2.
for dpr in 1 2; do
    QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8 \
        "$build/bench/bench-large-view" --dpr="$dpr" --benchmark_counters_tabular=true \
        >"$work/large-view-$dpr.txt" 2>&1
done

# --- start-up on a private X server
source "$source_dir/bench/xvfb.sh"
bus_pid=""
listener_pid=""
xvfb_pid=""
trap 'kill $listener_pid $bus_pid $xvfb_pid 2>/dev/null || true' EXIT
start_private_xvfb "$work/xvfb.log"
echo "running the start-up probe on Xvfb $display ($runs runs each)"
DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8 \
    "$build/bench/bench-startup-probe" -n "$runs" \
    vistral="$build/vistral" bare="$build/bench/bench-bare-window" >"$work/startup.txt" 2>&1 ||
    { cat "$work/startup.txt"; exit 1; }

if [[ -n "${VISTRAL_BENCH_BASE:-}" ]]; then
    echo "running the start-up probe against $VISTRAL_BENCH_BASE (15 runs each, alternated)"
    DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8 \
        "$build/bench/bench-startup-probe" -n 15 \
        vistral="$build/vistral" base="$work/base/vistral" >"$work/startup-paired.txt" 2>&1 ||
        { cat "$work/startup-paired.txt"; exit 1; }
fi

# --- clicks of classroom sessions, release to the last drawing
echo "running the click probe on Xvfb $display (5 sessions of each program)"
click_subjects=(vistral="$build/vistral")
[[ -n "${VISTRAL_BENCH_BASE:-}" ]] && click_subjects+=(base="$work/base/vistral")
DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8 \
    DBUS_SESSION_BUS_ADDRESS= "$build/bench/bench-click-probe" -n 5 "${click_subjects[@]}" \
    >"$work/clicks.txt" 2>&1 || { cat "$work/clicks.txt"; exit 1; }

# --- a pointer move with a screen reader listening: a session bus with the accessibility bus on
# it, assistive tools said to be on, and a listener for every event a reader listens to
echo "running the pointer move with a screen reader listening"
bus="$(dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1)"
bus_address="$(sed -n 1p <<<"$bus")"
bus_pid="$(sed -n 2p <<<"$bus")"
DBUS_SESSION_BUS_ADDRESS="$bus_address" dbus-send --session --print-reply --dest=org.a11y.Bus \
    /org/a11y/bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:IsEnabled variant:boolean:true >/dev/null
DISPLAY="$display" DBUS_SESSION_BUS_ADDRESS="$bus_address" \
    /usr/bin/python3 "$source_dir/bench/reader_listener.py" >"$work/listener.log" 2>&1 &
listener_pid=$!
for _ in $(seq 100); do
    grep -q ready "$work/listener.log" && break
    sleep 0.1
done
DISPLAY="$display" DBUS_SESSION_BUS_ADDRESS="$bus_address" QT_QPA_PLATFORM=xcb \
    QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8 "$build/bench/vistral-bench" \
    --benchmark_filter='^BM_PointerMove' --benchmark_counters_tabular=true \
    >"$work/screen-reader.txt" 2>&1

# --- report: summaries first
summary() { sed -n "/^== $1/,/^== end of $1/p" "$2"; }
echo
summary "start-up summary" "$work/startup.txt"
if [[ -f "$work/startup-paired.txt" ]]; then
    echo "against $VISTRAL_BENCH_BASE:"
    summary "start-up summary" "$work/startup-paired.txt"
fi
echo
summary "click summary" "$work/clicks.txt"
echo
echo "on Xvfb, the accessibility bus on and a listener on it:"
# (the off-screen goal of a move, 100 us, is for the in-process run; here only the reader's applies)
grep -E '^(pointer move, screen reader|BM_PointerMove)' "$work/screen-reader.txt" || true
echo
summary "in-process summary" "$work/in-process.txt"
echo "with memory kept by the allocator (no page faults per decode):"
grep -E '^(nine pictures|BM_Picture)' "$work/pictures-warm.txt" || true
echo
echo "the picture in large, medians of 5 repetitions (goals: opening <= 100 ms, a frame while"
echo "moving <= 16.7 ms):"
grep -h '_median' "$work"/large-view-[12].txt || true
echo
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)," \
    "$(free -m | awk '/^Mem:/ {print $2}') MiB"
echo
echo "--- start-up runs"
sed -n '1,/^== start-up summary/p' "$work/startup.txt" | sed '$d'
echo
echo "--- in-process benchmarks"
sed -n '1,/^== in-process summary/p' "$work/in-process.txt" | sed '$d'
echo
echo "outputs kept in $work"
