# Sourced by the benchmark scripts: a private X server for the probes.

# start_private_xvfb LOG: starts Xvfb on a free display number and waits until
# it listens; sets `display` (":N") and `xvfb_pid`. The caller stops it.
start_private_xvfb() {
    local n
    display=""
    for n in $(seq 90 130); do
        if [[ ! -e "/tmp/.X11-unix/X$n" && ! -e "/tmp/.X$n-lock" ]]; then
            display=":$n"
            break
        fi
    done
    [[ -n "$display" ]] || { echo "no free X display number" >&2; return 1; }
    Xvfb "$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >"$1" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [[ -S "/tmp/.X11-unix/X${display#:}" ]] && return 0
        sleep 0.1
    done
    echo "Xvfb did not start on $display (see $1)" >&2
    return 1
}
