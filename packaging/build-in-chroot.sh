#!/usr/bin/env bash
# Builds the Debian package, with its test suite, in a fresh chroot of
# another Debian release and checks the result there with that release's
# own lintian and appstreamcli (packaging/check-package.sh). The chroot is
# made by mmdebstrap from the same mirror the host's apt uses and removed
# afterwards; the build dependencies come from debian/control, and the build
# works on a copy of the source, so the checkout stays as it was.
#
# Usage: packaging/build-in-chroot.sh RELEASE [OUTDIR]
#   RELEASE  a Debian suite or codename: trixie, unstable, ...
#   OUTDIR   where the packages and logs are kept (default: a fresh
#            directory under ${TMPDIR:-/tmp}, named at the end)
#
# Each stage's duration is printed at the end (and on failure, up to the
# stage that failed).
set -euo pipefail

if [[ ${1:-} == --inside ]]; then
    # ----------------------------------------------------- inside the chroot
    # Runs as root in the chroot, with the source at /build/vistral.
    stage=$2
    export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
    apt_install=(apt-get -o APT::Get::Assume-Yes=true install -q --no-install-recommends)
    cd /build/vistral
    case $stage in
        build)
            apt-get -q -y --no-install-recommends build-dep ./
            # As a user, as the buildds do: a test that only passes as root,
            # or a build that writes outside its tree, shows up here.
            id builder >/dev/null 2>&1 || useradd --create-home builder
            chown -R builder: /build
            runuser -u builder -- dpkg-buildpackage -us -uc -b
            ;;
        check)
            # check-package.sh installs the release's lintian and
            # appstreamcli itself, as on the host.
            packaging/check-package.sh \
                "../vistral_$(dpkg-parsechangelog -SVersion)_$(dpkg-architecture -qDEB_HOST_ARCH).changes"
            ;;
        smoke)
            # The installed program on a virtual X server, as the
            # autopkgtest does: the release's own Qt plugins and fonts.
            "${apt_install[@]}" "$(ls /build/vistral_*.deb | grep -v dbgsym)" \
                $(sed -n 's/^Depends: *//p' debian/tests/control | tr ',' ' ' | sed 's/\bvistral\b//')
            debian/tests/smoke
            ;;
        *)
            echo "unknown stage $stage" >&2
            exit 2
            ;;
    esac
    exit 0
fi

# --------------------------------------------- a stage, run by mmdebstrap
if [[ ${1:-} == --hook ]]; then
    # --hook STAGE MARK STAMPS OUTDIR CHROOT
    stage=$2 mark=$3 stamps=$4 outdir=$5 root=$6
    status=0
    chroot "$root" /build/vistral/packaging/build-in-chroot.sh --inside "$stage" 2>&1 |
        tee "$outdir/$stage.log" || status=$?
    echo "$mark $(date +%s)" >>"$stamps"
    if [[ $stage == build ]]; then
        cp "$root"/build/*.deb "$root"/build/*.changes "$root"/build/*.buildinfo "$outdir"/ 2>/dev/null || true
        if ! "$(dirname "$0")/build-warnings.sh" "$outdir/build.log" >"$outdir/warnings.log"; then
            echo "The $stage in the chroot warns:"
            cat "$outdir/warnings.log"
            status=1
        fi
    fi
    exit "$status"
fi

# ------------------------------------------------------------- on the host
if [[ $# -lt 1 || $# -gt 2 || $1 == -* ]]; then
    echo "usage: $0 RELEASE [OUTDIR]" >&2
    exit 2
fi
release=$1
cd "$(dirname "$0")/.."
source_dir=$PWD
outdir=${2:-$(mktemp -d "${TMPDIR:-/tmp}/vistral-$release.XXXXXX")}
mkdir -p "$outdir"
outdir=$(cd "$outdir" && pwd)

source scripts/packages.sh
install_missing mmdebstrap

# The mirror the host's apt uses for its own release (apt reads
# /etc/apt/sources.list and sources.list.d for us, in either format), and
# the security archive beside it; Debian's redirector if there is none.
host_codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
apt_targets=$(apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 'Created-By: Packages' | sort -u)
mirror=$(awk -v s="$host_codename" '$1 == s { print $2; exit }' <<<"$apt_targets")
security=$(awk -v s="$host_codename-security" '$1 == s { print $2; exit }' <<<"$apt_targets")
mirror=${mirror:-http://deb.debian.org/debian/}
security=${security:-${mirror%/debian/}/debian-security/}

sources=("deb $mirror $release main")
aptopts=()
case $release in
    unstable | sid | experimental)
        # The unstable archive here is a snapshot whose Release file has
        # outlived its Valid-Until date.
        aptopts+=(--aptopt='Acquire::Check-Valid-Until "false"')
        ;;
    *)
        # A stable release as a school installs it: with its point
        # updates and security fixes.
        sources+=("deb $mirror $release-updates main" "deb $security $release-security main")
        ;;
esac

# The source as git sees it (tracked files, and new ones not ignored), so
# that build trees and earlier package builds stay out of the copy.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf "$work/source.tar"

stamps=$work/stamps
echo "start $(date +%s)" >"$stamps"
report() {
    local status=$?
    local -a names=(create build+test lintian+appstream smoke)
    local -a marks=(start created built checked smoked)
    local line="chroot $release:" i t0 t1
    for i in "${!names[@]}"; do
        t0=$(awk -v k="${marks[$i]}" '$1 == k { print $2 }' "$stamps")
        t1=$(awk -v k="${marks[$((i + 1))]}" '$1 == k { print $2 }' "$stamps")
        [[ -n $t0 && -n $t1 ]] && line+=" ${names[$i]} $((t1 - t0)) s,"
    done
    t0=$(awk '$1 == "start" { print $2 }' "$stamps")
    line+=" total $(($(date +%s) - t0)) s"
    if [[ $status -eq 0 ]]; then
        line+=": passed"
    else
        line+=": FAILED"
        # Which tests failed, and whether the compiler warned, so the summary
        # alone shows a regression (ctest lists failures as "  12 - tst_x (SEGFAULT)").
        local failed
        failed=$(sed -n '/The following tests FAILED:/,/^[^[:space:]]/s/^[[:space:]]*[0-9]* - //p' \
            "$outdir/build.log" 2>/dev/null | paste -sd, - | sed 's/,/, /g')
        [[ -n $failed ]] && line+=" (tests failed: $failed)"
        [[ -s $outdir/warnings.log ]] &&
            line+=" (compiler warnings: $(grep -c 'warning:' "$outdir/warnings.log"))"
    fi
    echo "$line" >"$outdir/summary"
    echo "$line (packages and logs in $outdir)"
    rm -rf "$work"
    exit "$status"
}
trap report EXIT

echo "Building in a fresh $release chroot from $mirror"
# Each stage runs in a customize hook, while mmdebstrap keeps /proc, /sys
# and /dev mounted in the chroot. The hooks run on the host, so each
# stage's log goes straight to OUTDIR. The chroot holds the release's
# buildd set (build-essential) and what the stages install, nothing else.
hook() { # STAGE MARK
    printf '%q ' "$source_dir/packaging/build-in-chroot.sh" --hook "$1" "$2" "$stamps" "$outdir"
    # shellcheck disable=SC2016 # the chroot's path, for the hook's shell
    printf '%s' '"$1"'
}
# shellcheck disable=SC2016
mmdebstrap --variant=buildd "${aptopts[@]}" \
    --customize-hook="echo created \$(date +%s) >>'$stamps'" \
    --customize-hook='mkdir -p "$1/build/vistral"' \
    --customize-hook="tar-in '$work/source.tar' /build/vistral" \
    --customize-hook="$(hook build built)" \
    --customize-hook="$(hook check checked)" \
    --customize-hook="$(hook smoke smoked)" \
    "$release" /dev/null "${sources[@]}"
