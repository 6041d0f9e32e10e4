#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
export ZEV_BUILD_DIR="${ZEV_BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/install-deps.sh"
bash "$ROOT/scripts/build.sh"
cd "$ZEV_BUILD_DIR"
ctest -j"$(nproc)" --output-on-failure --timeout 300
if [ -x "$ROOT/fuzz/run-brief.sh" ]; then
  "$ROOT/fuzz/run-brief.sh" 15
fi
