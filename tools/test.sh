#!/usr/bin/env bash
# Builds everything and runs every test twice: a normal build, then an AddressSanitizer + UndefinedBehaviorSanitizer
# build (with the dummy video and audio drivers); between the two, a short run of each fuzz target (docs/fuzzing.md)
# and the browser build and its test (tools/web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
jobs=$(nproc)

[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")
# The fuzz targets, built with clang's libFuzzer when it is there, each run a few seconds from its seeds.
cmake --build build --target fuzz
bash tools/fuzz/smoke.sh build/fuzz
# The browser face against the native one; one line and no failure when emscripten or chromium cannot be installed.
JOBS="$jobs" bash tools/web.sh --test

[ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORBSIEGE_SANITIZE=ON
cmake --build build-asan -j "$jobs"
(cd build-asan && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$jobs")
