#!/usr/bin/env bash
# Prints the compiler's and the linker's warnings about the project's own
# code in a package build's log; fails if there are any. The code builds
# quietly on every release it targets, newer Qt's deprecations included.
#
# A compiler warning counts when the file it names is in the source tree
# (an absolute path under SOURCE_DIR) or in the build tree (a relative
# path: the build directory, files generated there by moc and uic). One
# located in a file elsewhere, such as a system header of Qt or of the C++
# library under /usr/include, is printed on stderr and does not fail: it
# is that library's to fix, and a new compiler may bring one in any time.
# The linker's warnings count: what it links is the project's. Tools about
# the system itself, such as dpkg-shlibdeps on Debian 13's usr-merge
# diversions, are not the code's business.
#
# Usage: packaging/build-warnings.sh BUILD.LOG [SOURCE_DIR]
#   SOURCE_DIR  where the build's source tree was (default: the checkout
#               that holds this script); a chroot build passes its own.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 BUILD.LOG [SOURCE_DIR]" >&2
    exit 2
fi
log=$1
source_dir=${2:-$(cd "$(dirname "$0")/.." && pwd)}
source_dir=${source_dir%/}
if [[ ! -r $log ]]; then
    echo "error: cannot read $log" >&2
    exit 2
fi

compiler='^[^ ]+:[0-9]+:([0-9]+:)? warning: '
linker='(^|/)ld(\.[a-z]+)?: warning: '
ours=0
while IFS= read -r line; do
    file=${line%%:*}
    if [[ $line =~ $linker || $file != /* || $file == "$source_dir"/* ]]; then
        echo "$line"
        ours=$((ours + 1))
    else
        echo "not in the project's code: $line" >&2
    fi
done < <(grep -E "$compiler|$linker" "$log" || true)
((ours == 0))
