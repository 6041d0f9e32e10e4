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

generator=""
if command -v ninja >/dev/null 2>&1 && ! grep -qs '^CMAKE_GENERATOR:INTERNAL=' "$build/CMakeCache.txt"; then
    generator="-G Ninja"
fi
# Line tables are all a sanitizer report needs to name file and line; the
# full debug information would only make the compiles slower.
# shellcheck disable=SC2086
CC=clang CXX=clang++ cmake $generator -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo $launcher \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
    -DZEV_FUZZ=ON -DZEV_BUILD_TESTS=OFF -DZEV_BUILD_BENCH=OFF -DZEV_BUILD_GUI=OFF >/dev/null
build_targets=""
for target in $targets; do
    build_targets="$build_targets zev_fuzz_$target"
done
# shellcheck disable=SC2086
cmake --build "$build" -j2 --target $build_targets

# One target per core at a time: each still gets a core of its own for its
# whole run, so it tries as many inputs as when they ran one after another.
run_target() {
    target=$1
    corpus="$build/fuzz/corpus-$target"
    mkdir -p "$corpus"
    # Start from the committed seeds; what the run finds stays in the build dir.
    cp -n "$root/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true
    # A huge count in a small input must fail on the data, not allocate:
    # the malloc limit turns any such allocation into a reported crash.
    "$build/fuzz/zev_fuzz_$target" -max_total_time="$seconds" -malloc_limit_mb=256 -rss_limit_mb=2048 \
        -timeout=10 -artifact_prefix="$build/fuzz/$target-" -print_final_stats=1 "$corpus" \
        > "$build/fuzz/$target.log" 2>&1
}

jobs=$(nproc 2>/dev/null || echo 1)
status=0
set -- $targets
while [ $# -gt 0 ]; do
    batch=""
    pids=""
    while [ $# -gt 0 ] && [ "$(echo $batch | wc -w)" -lt "$jobs" ]; do
        run_target "$1" &
        pids="$pids $!"
        batch="$batch $1"
        shift
    done
    i=0
    for pid in $pids; do
        i=$((i + 1))
        target=$(echo $batch | cut -d' ' -f$i)
        if wait "$pid"; then result=passed; else result=FAILED; status=1; fi
        echo "== zev_fuzz_$target (${seconds}s): $result"
        # The stats and, on a failure, the crash report with its input.
        if [ $result = FAILED ]; then cat "$build/fuzz/$target.log"; else grep '^stat::' "$build/fuzz/$target.log" || true; fi
    done
done
exit $status
