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
# The stages: create (the chroot), deps (the build dependencies), build+test,
# tools (what the check and the smoke test install), lintian+appstream,
# smoke. Each one's duration is printed at the end (on failure, up to the
# stage that failed) with what happened; the exit status says it too:
#   0  passed
#   1  failed: the code or the package (a warning in the project's code,
#      a test, the build, the check, the smoke test)
#   3  not judged: the chroot could not be made, or the packages a stage
#      needs could not be installed together (an archive mid-transition)
set -euo pipefail

if [[ ${1:-} == --inside ]]; then
    # ----------------------------------------------------- inside the chroot
    # Runs as root in the chroot, with the source at /build/vistral.
    stage=$2
    export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
    apt_install=(apt-get -o APT::Get::Assume-Yes=true install -q --no-install-recommends)
    cd /build/vistral
    deb=/build/vistral_$(dpkg-parsechangelog -SVersion)_$(dpkg-architecture -qDEB_HOST_ARCH).deb
    case $stage in
        deps)
            # Alone, so that an archive whose packages cannot be installed
            # together (caught mid-transition) is told from a failed build.
            apt-get -q -y --no-install-recommends build-dep ./
            ;;
        build)
            # As a user, as the buildds do: a test that only passes as root,
            # or a build that writes outside its tree, shows up here.
            id builder >/dev/null 2>&1 || useradd --create-home builder
            chown -R builder: /build
            runuser -u builder -- dpkg-buildpackage -us -uc -b
            ;;
        tools)
            # What the check and the smoke test take from the archive, the
            # package's own dependencies included, installed before them for
            # the same reason as the build dependencies: they then install
            # nothing more. apt-get satisfy reads dependency fields as they
            # are written, alternatives and versions included.
            wanted=(lintian desktop-file-utils appstream)
            while read -r dep; do
                if [[ -n $dep && $dep != vistral ]]; then wanted+=("$dep"); fi
            done < <(sed -n 's/^Depends: *//p' debian/tests/control | tr ',' '\n' | sed 's/^ *//; s/ *$//')
            apt-get -q -y --no-install-recommends satisfy \
                "$(IFS=,; echo "${wanted[*]}"), $(dpkg-deb -f "$deb" Depends)"
            ;;
        check)
            # The release's lintian and appstreamcli, which check-package.sh
            # would install itself, as on the host, are there since "tools".
            packaging/check-package.sh "${deb%.deb}.changes"
            ;;
        smoke)
            # The installed program on a virtual X server, as the
            # autopkgtest does: the release's own Qt plugins and fonts. What
            # the package and the test need is there since "tools".
            "${apt_install[@]}" "$deb"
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
    # Notes in STAMPS when the stage ended, and how it failed if it did, for
    # the summary.
    stage=$2 mark=$3 stamps=$4 outdir=$5 root=$6
    status=0
    chroot "$root" /build/vistral/packaging/build-in-chroot.sh --inside "$stage" 2>&1 |
        tee "$outdir/$stage.log" || status=$?
    echo "$mark $(date +%s)" >>"$stamps"
    if [[ $stage == build ]]; then
        cp "$root"/build/*.deb "$root"/build/*.changes "$root"/build/*.buildinfo "$outdir"/ 2>/dev/null || true
        # Warnings fail the run in the summary, not here, so that the check
        # and the smoke test still say what they find.
        warned=0
        "$(dirname "$0")/build-warnings.sh" "$outdir/build.log" /build/vistral \
            >"$outdir/warnings.log" 2>"$outdir/warnings-elsewhere.log" || warned=$?
        # Those in system headers do not fail, but the summary counts them.
        elsewhere=$(grep -c "^not in the project's code: " "$outdir/warnings-elsewhere.log" || true)
        if ((elsewhere > 0)); then
            echo "elsewhere $elsewhere" >>"$stamps"
        fi
        case $warned in
            0) ;;
            1)
                echo "The build in the chroot warns:"
                cat "$outdir/warnings.log"
                echo "warnings $(wc -l <"$outdir/warnings.log")" >>"$stamps"
                ;;
            *) status=1 ;;
        esac
    fi
    if ((status != 0)); then
        echo "failed $stage $status" >>"$stamps"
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

# The mirror the host's apt uses for its own release (apt reads
# /etc/apt/sources.list and sources.list.d for us, in either format), and
# the security archive beside it; Debian's redirector if there is none.
# shellcheck source=/dev/null
host_codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
# shellcheck disable=SC2016 # apt's own fields, for apt to fill in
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

# What happened goes to OUTDIR/summary: what each stage took, then one line
# "chroot RELEASE result: ...". deps and tools only install from the
# archive, so their failure is not judged: a fault of debian/control itself
# fails on Debian 13, which reads the same file.
work=$(mktemp -d)
stamps=$work/stamps
echo "start $(date +%s)" >"$stamps"
rm -f "$outdir"/{summary,warnings.log,warnings-elsewhere.log,deps.log,build.log,tools.log,check.log,smoke.log}
interrupted=
report() {
    local status=$?
    local -a names=(create deps build+test tools lintian+appstream smoke)
    local -a marks=(start created deps-installed built tools-installed checked smoked)
    local line="chroot $release:" i t0 t1
    for i in "${!names[@]}"; do
        t0=$(awk -v k="${marks[$i]}" '$1 == k { print $2 }' "$stamps")
        t1=$(awk -v k="${marks[$((i + 1))]}" '$1 == k { print $2 }' "$stamps")
        [[ -n $t0 && -n $t1 ]] && line+=" ${names[$i]} $((t1 - t0)) s,"
    done
    t0=$(awk '$1 == "start" { print $2 }' "$stamps")
    line+=" total $(($(date +%s) - t0)) s"

    local stage failed_status warnings result
    stage=$(awk '$1 == "failed" { print $2; exit }' "$stamps")
    failed_status=$(awk '$1 == "failed" { print $3; exit }' "$stamps")
    warnings=$(awk '$1 == "warnings" { print $2; exit }' "$stamps")
    if [[ -n $interrupted ]]; then
        result="interrupted"
    elif ! grep -q '^created ' "$stamps"; then
        result="not judged: chroot could not be made"
    else
        case $stage in
            deps) result="not judged: build dependencies not installable (archive mid-transition)" ;;
            build)
                # ctest lists failures as "  12 - tst_x (SEGFAULT)".
                local failed
                failed=$(sed -n '/^The following tests FAILED:/,/^[^[:space:]]/s/^[[:space:]]*[0-9]* - //p' \
                    "$outdir/build.log" 2>/dev/null | paste -sd, - | sed 's/,/, /g')
                if [[ -n $failed ]]; then
                    result="failed: tests ($failed)"
                else
                    result="failed: build (status $failed_status, see build.log)"
                fi
                ;;
            tools) result="not judged: check and smoke test tools not installable (archive mid-transition)" ;;
            check) result="failed: package check (see check.log)" ;;
            smoke) result="failed: smoke test (see smoke.log)" ;;
            *) if [[ $status -ne 0 ]]; then result="failed: mmdebstrap ended with status $status"; fi ;;
        esac
    fi
    if [[ -n $warnings ]]; then
        result="${result:+$result; }failed: warnings in the project's code ($warnings, see warnings.log)"
    fi
    result=${result:-passed}
    local elsewhere
    elsewhere=$(awk '$1 == "elsewhere" { print $2; exit }' "$stamps")
    if [[ -n $elsewhere ]]; then
        result+=" (warnings outside the project's code, not counted: $elsewhere, see warnings-elsewhere.log)"
    fi
    local verdict=0
    if [[ -n $interrupted ]]; then
        verdict=$status
    elif [[ $result == *"failed:"* ]]; then
        verdict=1
    elif [[ $result == *"not judged:"* ]]; then
        verdict=3
    fi
    printf '%s\nchroot %s result: %s\n' "$line" "$release" "$result" >"$outdir/summary"
    echo "$line (packages and logs in $outdir)"
    echo "chroot $release result: $result"
    rm -rf "$work"
    exit "$verdict"
}
trap report EXIT
# A run stopped from outside (timeout, Ctrl-C) says so, not what a stage
# that was cut short seemed to do.
trap 'interrupted=1; exit 143' INT TERM

# shellcheck source=/dev/null # checked on its own
source scripts/packages.sh
install_missing mmdebstrap

# The source as git sees it (tracked files, and new ones not ignored), so
# that build trees and earlier package builds stay out of the copy.
git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf "$work/source.tar"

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
    --customize-hook="$(hook deps deps-installed)" \
    --customize-hook="$(hook build built)" \
    --customize-hook="$(hook tools tools-installed)" \
    --customize-hook="$(hook check checked)" \
    --customize-hook="$(hook smoke smoked)" \
    "$release" /dev/null "${sources[@]}"
