#!/usr/bin/env bash
# Checks the Debian package that dpkg-buildpackage made, as a user would get
# it: lintian, the files, the dependencies, and the desktop entry and
# AppStream metadata as installed.
#
# Usage: packaging/check-package.sh ../vistral_VERSION_ARCH.changes
set -euo pipefail

if [[ $# -ne 1 || $1 != *.changes || ! -f $1 ]]; then
    echo "usage: $0 PATH/vistral_VERSION_ARCH.changes (from dpkg-buildpackage)" >&2
    exit 2
fi
changes=$1
deb=${changes%.changes}.deb
if [[ ! -f $deb ]]; then
    echo "error: $deb, named after $changes, does not exist" >&2
    exit 2
fi

app_id=io.github.vistral.Vistral
# libtiff6 and libopenjp2-7 come from the band readers' module, which the
# program loads only when a scene is opened.
required_depends=(libqt6widgets6 libqt6gui6 fonts-liberation2 libtiff6 libopenjp2-7)
icon_sizes=(16 32 48 64 128 256)

# Install only the tools that are missing.
source "$(dirname "$0")/../scripts/packages.sh"
install_missing lintian desktop-file-utils appstream

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
pass() { echo "PASS: $*"; }
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# --------------------------------------------------------------- AppStream
# The findings, at any severity, that the metadata may draw from this
# release's appstreamcli (Debian 12's 0.16 or Debian 13's and unstable's
# 1.x), each with its reason. Any other finding fails, and the lintian
# override of appstream-metadata-validation-failed leans on this list.
declare -A appstream_allowed=(
    [url-homepage-missing]="the project has no public host yet, so no homepage to name"
    [developer-name-tag-deprecated]="<developer_name> is kept: Debian 12's appstreamcli does not know <developer> (unknown-tag)"
    [developer-info-missing]="the same: there is no <developer> block while Debian 12 is a target"
    [cid-contains-uppercase-letter]="the id is also the name of the desktop entry and the icon, and the program gives it as its desktop file name (the Wayland app id); it can only change together with the program"
)

# appstream_check DESCRIPTION validate|validate-tree PATH
appstream_check() {
    local what=$1 command=$2 path=$3 tag
    local -a unexpected=()
    appstreamcli "$command" --pedantic --no-net "$path" >"$work/as.log" 2>&1 || true
    appstreamcli "$command" --pedantic --no-net --format=yaml "$path" >"$work/as.yaml" 2>&1 || true
    sed 's/^/      /' "$work/as.log"
    # A run that produced no report (a crash, an unknown option) fails too.
    # appstreamcli 1.2 (Debian unstable) writes its report in JSON where YAML
    # is asked for; earlier ones write YAML. Either is read.
    if ! grep -qE '^Passed:|^ *"Passed":' "$work/as.yaml"; then
        sed 's/^/      /' "$work/as.yaml"
        fail "$what: appstreamcli $command gave no report"
        return
    fi
    while read -r tag; do
        if [[ -n ${appstream_allowed[$tag]+set} ]]; then
            echo "      allowed: $tag: ${appstream_allowed[$tag]}"
        else
            unexpected+=("$tag")
        fi
    done < <(sed -n -e 's/^- tag: *//p' -e 's/^ *"tag": *"\([^"]*\)".*/\1/p' "$work/as.yaml" |
        sort -u)
    if [[ ${#unexpected[@]} -eq 0 ]]; then
        pass "$what"
    else
        fail "$what: unexpected finding(s) ${unexpected[*]}"
    fi
}

# ---------------------------------------------------------------- lintian
# Info and pedantic tags are shown; errors and warnings fail. The tags the
# package overrides say why in debian/*lintian-overrides.
status=0
lintian --pedantic --display-info --display-experimental --info --fail-on error,warning "$changes" >"$work/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian.log" | sed 's/^/      /' || true
if [[ $status -eq 0 ]]; then
    pass "lintian reports no error or warning"
else
    fail "lintian reports errors or warnings"
fi

# --------------------------------------------------------------- contents
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||' >"$work/contents"
expected_files=(
    usr/bin/vistral
    "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/vistral/vistral-scene-readers.so"
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    usr/share/man/man1/vistral.1.gz
    usr/share/man/es/man1/vistral.1.gz
    usr/share/doc/vistral/copyright
    usr/share/doc/vistral/changelog.Debian.gz
    usr/share/doc/vistral/guia-docente.md
    usr/share/vistral/translations/vistral_es.qm
)
for language in ca@valencia ca pt_BR en; do
    expected_files+=("usr/share/vistral/translations/vistral_$language.qm"
                     "usr/share/doc/vistral/README.$language.md")
done
for size in "${icon_sizes[@]}"; do
    expected_files+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected_files[@]}"; do
    if grep -qxF "$file" "$work/contents"; then
        pass "package contains /$file"
    else
        fail "package lacks /$file"
    fi
done

# ------------------------------------------------------------ control data
package=$(dpkg-deb -f "$deb" Package)
if [[ $package == vistral ]]; then
    pass "package name is vistral"
else
    fail "package name is '$package', expected vistral"
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "      Depends: $depends"
for dep in "${required_depends[@]}"; do
    # Match whole package names in the comma-separated list.
    if tr ',' '\n' <<<"$depends" | sed 's/^ *//' | grep -qE "^$dep( |\$)"; then
        pass "Depends names $dep"
    else
        fail "Depends does not name $dep"
    fi
done

# apt resolves the dependencies against the configured archives without
# installing anything.
if apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1; then
    pass "apt can satisfy the dependencies on this system"
else
    sed 's/^/      /' "$work/apt.log"
    fail "apt cannot satisfy the dependencies on this system"
fi

# ------------------------------------------------- installed metadata files
root="$work/root"
dpkg-deb -x "$deb" "$root"

desktop="$root/usr/share/applications/$app_id.desktop"
if [[ -f $desktop ]]; then
    status=0
    desktop-file-validate "$desktop" >"$work/dfv.log" 2>&1 || status=$?
    sed 's/^/      /' "$work/dfv.log"
    # Hints count too: a clean entry makes the validator print nothing.
    if [[ $status -eq 0 && ! -s $work/dfv.log ]]; then
        pass "desktop-file-validate accepts the desktop entry"
    else
        fail "desktop-file-validate reports problems in the desktop entry"
    fi
else
    fail "no desktop entry to validate"
fi

metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
if [[ -f $metainfo ]]; then
    appstream_check "appstreamcli validate --pedantic accepts the metainfo" \
        validate "$metainfo"
    # The tree check also ties the metainfo to the installed desktop entry.
    appstream_check "appstreamcli validate-tree --pedantic accepts the installed tree" \
        validate-tree "$root"
else
    fail "no metainfo to validate"
fi

if [[ $failures -gt 0 ]]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "All package checks passed"
