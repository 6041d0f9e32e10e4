#!/usr/bin/env bash
# Builds the libraries without widgets, the CLI, zev-sim and their unit and
# integration tests with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build folder of their own, and runs those tests. The widget program and its
# tests are left out (ZEV_BUILD_GUI=OFF); the default build is untouched.
#
#   ZEV_SANITIZE_BUILD_DIR  build folder (default build-sanitize)
#   ZEV_SANITIZE_JOBS       parallel compile jobs (default 2)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZEV_SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}"
JOBS="${ZEV_SANITIZE_JOBS:-2}"

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# Every report fails the test that caused it: leaks, heap errors and
# undefined behaviour alike (the test listing at build time runs under the
# same options).
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DZEV_SANITIZE=ON -DZEV_BUILD_GUI=OFF -DZEV_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$JOBS"

cd "$BUILD"
ctest -j2 --output-on-failure --timeout 600
