# Sourced by the project's scripts: what building vistral takes from Debian,
# and the one way they install what is missing.

# The build: compiler and CMake; Qt, with lupdate and lrelease for the
# translations (qt6-l10n-tools, their CMake commands in qt6-tools-dev);
# libtiff and OpenJPEG for the scene readers.
build_packages=(cmake g++ make pkgconf qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev
                libtiff-dev libopenjp2-7-dev)

# install_missing PACKAGE...: installs those not installed yet, through sudo
# when not root, waiting for another apt to finish if one runs.
install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "installing: ${missing[*]}" >&2
    local sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 \
        install -y -qq --no-install-recommends "${missing[@]}"
}
