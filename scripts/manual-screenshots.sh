#!/usr/bin/env bash
# Takes the user manual's screenshots from the program itself, on the virtual
# instrument, under a virtual X server: scripts/manual-screenshots.sh [OUT_DIR]
# (default docs/manual/images, where the manual's pages find them; commit the
# pictures with the pages, so the manual works without running this).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZEV_BUILD_DIR:-$ROOT/build}"
OUT="${1:-$ROOT/docs/manual/images}"
cmake --build "$BUILD" -j"$(nproc)" --target zevpc-manual-shots zev-sim >/dev/null
SHOTS="$BUILD/tools/manual-shots/zevpc-manual-shots"
SIM="$BUILD/tools/zev-sim/zev-sim"
# The pictures must not depend on the user's settings or real ports.
export XDG_CONFIG_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$SHOTS" "$OUT" "$SIM"
else
  echo "xvfb-run not found: using Qt's offscreen platform."
  QT_QPA_PLATFORM=offscreen "$SHOTS" "$OUT" "$SIM"
fi
