#!/usr/bin/env bash
# Sets up, builds and opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "vistral: no display here (DISPLAY and WAYLAND_DISPLAY are unset); built build/vistral, run it on a desktop." >&2
    exit 1
fi
exec build/vistral
