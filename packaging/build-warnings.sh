#!/usr/bin/env bash
# Prints the compiler's and the linker's warnings in a package build's log;
# fails if there are any. The code builds quietly on every release it
# targets, newer Qt's deprecations included. Tools about the system itself,
# such as dpkg-shlibdeps on Debian 13's usr-merge diversions, are not the
# code's business.
#
# Usage: packaging/build-warnings.sh BUILD.LOG
set -euo pipefail
found=0
grep -E '^[^ ]+:[0-9]+:([0-9]+:)? warning: |(^|/)ld(\.[a-z]+)?: warning: ' "$1" || found=$?
case $found in
    0) exit 1 ;; # warnings, printed above
    1) exit 0 ;; # none
    *) exit 2 ;; # the log could not be read
esac
