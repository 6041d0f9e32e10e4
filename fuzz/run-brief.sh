#!/bin/sh
# Builds the libFuzzer targets with clang in their own build directory and
# runs each briefly from its committed seed corpus (fuzz/corpus/TARGET).
# Usage: fuzz/run-brief.sh [SECONDS_PER_TARGET]
# Environment: ZEV_FUZZ_BUILD_DIR (default build-fuzz in the source tree).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEV_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-20}
targets="config_file config_text data_index data_file data_text text_import zip_import"

if ! command -v clang++ >/dev/null 2>&1; then
    echo "run-brief.sh: clang++ not found, fuzz targets skipped"
    exit 0
fi

# Through ccache when present, with the same settings as scripts/build.sh, so
# a second run (or a fresh clone) reuses the objects of the first.
launcher=""
if command -v ccache >/dev/null 2>&1; then
    launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
    export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo $launcher \
    -DZEV_FUZZ=ON -DZEV_BUILD_TESTS=OFF -DZEV_BUILD_BENCH=OFF -DZEV_BUILD_GUI=OFF >/dev/null
build_targets=""
for target in $targets; do
    build_targets="$build_targets zev_fuzz_$target"
done
# shellcheck disable=SC2086
cmake --build "$build" -j2 --target $build_targets

status=0
for target in $targets; do
    corpus="$build/fuzz/corpus-$target"
    mkdir -p "$corpus"
    # Start from the committed seeds; what the run finds stays in the build dir.
    cp -n "$root/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true
    echo "== zev_fuzz_$target (${seconds}s)"
    # A huge count in a small input must fail on the data, not allocate:
    # the malloc limit turns any such allocation into a reported crash.
    if ! "$build/fuzz/zev_fuzz_$target" -max_total_time="$seconds" -malloc_limit_mb=256 -rss_limit_mb=2048 \
        -timeout=10 -artifact_prefix="$build/fuzz/$target-" -print_final_stats=1 "$corpus"; then
        status=1
    fi
done
exit $status
