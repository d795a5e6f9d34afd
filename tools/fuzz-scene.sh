#!/usr/bin/env bash
# Fuzzes the scene readers and the products' metadata readers (a Landsat
# MTL, Sentinel-2 MTD files) with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, seeded with the tests' fixtures. Run by hand.
#
#   tools/fuzz-scene.sh [SECONDS]      default 600
#
# Environment: VISTRAL_FUZZ_DIR keeps the build, corpus and findings there
# (default build-fuzz/ in the source tree). Findings are crash-*, leak-*,
# timeout-* and oom-* files in its findings/ folder.
set -euo pipefail
seconds="${1:-600}"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="${VISTRAL_FUZZ_DIR:-$source_dir/build-fuzz}"

# The build, and clang with its libFuzzer where no clang has one yet.
source "$source_dir/scripts/packages.sh"
fuzzer=()
command -v clang++ >/dev/null || fuzzer+=(clang)
compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null ||
    fuzzer+=(libclang-rt-14-dev)
install_missing "${build_packages[@]}" "${fuzzer[@]}"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$source_dir" -B "$work/build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVISTRAL_FUZZ=ON -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
cmake --build "$work/build" -j2 --target scene_fuzzer scene_fuzz_seeds

mkdir -p "$work/corpus" "$work/findings"
"$work/build/scene_fuzz_seeds" "$work/seeds"
export ASAN_OPTIONS="intercept_tls_get_addr=0:detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
cd "$work/findings"
"$work/build/scene_fuzzer" "$work/corpus" "$work/seeds" \
    -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" 2>&1 | tee "$work/fuzz.log"
