#!/usr/bin/env bash
# Builds, without running them, the benchmarks (bench/) and the scene
# readers' fuzzer (tools/fuzz/), so that a change cannot break them unseen.
# The benchmarks reuse the test command's build/ (only their own targets are
# added); the fuzzer needs clang and its own sanitizer build of the scene
# floor, which holds no widgets and builds quickly.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/packages.sh
install_missing "${build_packages[@]}" libbenchmark-dev libx11-dev libxdamage-dev libxtst-dev clang
# libFuzzer's runtime comes with the release's own clang version.
clang_major=$(clang++ -dumpversion | cut -d. -f1)
install_missing "libclang-rt-$clang_major-dev"

cmake -S . -B build -DVISTRAL_BENCH=ON -DVISTRAL_SCENE_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
# The test command's build goes back to what it builds by itself.
cmake -S . -B build -DVISTRAL_BENCH=OFF -DVISTRAL_SCENE_BENCH=OFF >/dev/null

CXX=clang++ cmake -S . -B build-fuzz -DVISTRAL_FUZZ=ON -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target scene_fuzzer scene_fuzz_seeds
