#!/usr/bin/env bash
# Installs the Debian packages vistral needs to build, run and test, skipping
# those already present, then configures and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# The X server, its clients and the accessibility bus serve the tests that
# check the window as a desktop shows it.
# lupdate and lrelease (qt6-l10n-tools, with their CMake commands in
# qt6-tools-dev) compile the translations at build time.
packages=(cmake g++ make pkgconf qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev
          libtiff-dev libopenjp2-7-dev fonts-liberation2
          xvfb xdotool x11-utils dbus-daemon dbus-bin at-spi2-core python3-pyatspi)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j"$(nproc)"
