#!/usr/bin/env bash
# Installs the Debian packages vistral needs to build, run and test, skipping
# those already present, then configures and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/packages.sh

# The font the window is drawn with; the X server, its clients and the
# accessibility bus serve the tests that check the window as a desktop shows it.
install_missing "${build_packages[@]}" fonts-liberation2 \
    xvfb xdotool x11-utils dbus-daemon dbus-bin at-spi2-core python3-pyatspi

cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j"$(nproc)"
