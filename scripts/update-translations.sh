#!/usr/bin/env bash
# Brings translations/zevpc_*.ts up to date with the texts in the sources
# (new texts are added as unfinished, removed ones dropped) and tells how many
# texts each file still lacks.
# usage: scripts/update-translations.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" > /dev/null
cmake --build "$BUILD" --target update_translations
for ts in translations/zevpc_*.ts; do
  total=$(grep -c '<message' "$ts" || true)
  unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
  echo "$ts: $total texts, $unfinished unfinished"
done
