#!/usr/bin/env bash
# Configures and builds ZEV-PC into build/ (or $ZEV_BUILD_DIR).
# With ccache installed every compile goes through it, so a second build on
# the same machine reuses the objects of the first.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZEV_BUILD_DIR:-$ROOT/build}"

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths relative to the checkout, and the build folder left out of the
  # hash of debug information: a fresh clone in another folder hits the same
  # cache entries.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
  # Precompiled headers: ccache may reuse an object built with one only when
  # it ignores the header's time stamp and the __DATE__/__TIME__ macros.
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
fi

# Ninja when present: it starts the next compile as soon as one ends and
# relinks only what changed. A build folder made earlier by another generator
# keeps that generator (CMake refuses to switch one).
generator=()
if command -v ninja >/dev/null 2>&1 && ! grep -qs '^CMAKE_GENERATOR:INTERNAL=' "$BUILD/CMakeCache.txt"; then
  generator=(-G Ninja)
fi

cmake "${generator[@]}" -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
