#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite
# and the brief fuzz runs, then prints how long each step took.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
export ZEV_BUILD_DIR="${ZEV_BUILD_DIR:-$ROOT/build}"

timings=()
# Runs a step and records its wall-clock time; a failing step ends the script
# after printing the times so far.
step() {
  local name=$1
  shift
  local start=$SECONDS status=0
  "$@" || status=$?
  timings+=("$(printf '%-7s %4d s' "$name" $((SECONDS - start)))")
  if [ "$status" -ne 0 ]; then
    report
    exit "$status"
  fi
}
report() {
  echo "== Times"
  printf '%s\n' "${timings[@]}"
  printf '%-7s %4d s\n' total $((SECONDS - started))
  if [ -d "$ZEV_BUILD_DIR" ]; then
    echo "== Build folder: $(du -sh "$ZEV_BUILD_DIR" | cut -f1)"
  fi
  if [ -s "$CCACHE_STATSLOG" ]; then
    echo "== Compiler cache this run: $(ccache --show-log-stats 2>/dev/null | grep -m1 -E '^ *Hits:' | sed 's/^ *//')"
  fi
}
started=$SECONDS
# Whether a build was cold or warm: this run's own compiler-cache counts.
mkdir -p "$ZEV_BUILD_DIR"
export CCACHE_STATSLOG="$ZEV_BUILD_DIR/ccache-stats.log"
rm -f "$CCACHE_STATSLOG"

step deps bash "$ROOT/scripts/install-deps.sh"
step build bash "$ROOT/scripts/build.sh"
step tests ctest --test-dir "$ZEV_BUILD_DIR" -j"$(nproc)" --output-on-failure --timeout 300
if [ -x "$ROOT/fuzz/run-brief.sh" ]; then
  step fuzz "$ROOT/fuzz/run-brief.sh" 15
fi
report
