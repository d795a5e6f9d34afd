#!/usr/bin/env bash
# Regenerates the scene pictures in assets/ (the six bands' grey pictures and
# the six composites) and the bands' values in assets/values/ from the
# Landsat 7 ETM+ subset (L7_ETMs.tif) that Debian ships in r-cran-stars. The package is only unpacked,
# not installed, so R and its libraries stay off the machine.
# Runs from any directory; installing missing build tools needs root or sudo.
set -euo pipefail

repo=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Only its own small build (tools/scene-pictures), not the program's.
source "$repo/scripts/packages.sh"
install_missing libtiff-dev qt6-base-dev cmake g++

# As root, apt drops to the _apt user, which cannot write into our private temp dir.
apt_opts=()
if [ "$(id -u)" -eq 0 ]; then
    apt_opts=(-o APT::Sandbox::User=root)
fi
mkdir "$work/deb"
if ! (cd "$work/deb" && apt-get "${apt_opts[@]}" download r-cran-stars); then
    echo "Download failed; refreshing the package lists and trying again"
    as_root apt-get update
    (cd "$work/deb" && apt-get "${apt_opts[@]}" download r-cran-stars)
fi
debs=("$work"/deb/r-cran-stars_*.deb)
dpkg-deb -x "${debs[0]}" "$work/stars"
scene="$work/stars/usr/lib/R/site-library/stars/tif/L7_ETMs.tif"
if [ ! -f "$scene" ]; then
    echo "error: ${debs[0]##*/} has no usr/lib/R/site-library/stars/tif/L7_ETMs.tif" >&2
    exit 1
fi

cmake -S "$repo/tools/scene-pictures" -B "$work/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$work/build" --parallel "$(nproc)"

mkdir -p "$repo/assets"
"$work/build/scene-pictures" "$scene" "$repo/assets"
(cd "$repo/assets" && sha256sum band?.jpg composite???.jpg values/band?.png)
