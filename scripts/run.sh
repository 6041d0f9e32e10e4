#!/usr/bin/env bash
# Installs what is missing, builds ZEV-PC and runs it on the virtual instrument.
#
# The virtual instrument (zev-sim) is reached through a symbolic link that is
# offered to ZEV-PC as an extra serial port (COM225). ZEV-PC keeps its
# settings for this demonstration in .run/ inside the work tree, so the
# user's own settings stay untouched.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
export ZEV_BUILD_DIR="${ZEV_BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/install-deps.sh"
bash "$ROOT/scripts/build.sh"

RUN_DIR="$ROOT/.run"
mkdir -p "$RUN_DIR/config"
LINK="$RUN_DIR/zev-sim-port"
"$ZEV_BUILD_DIR/tools/zev-sim/zev-sim" --link "$LINK" "$@" > "$RUN_DIR/zev-sim.out" 2>&1 &
SIM_PID=$!
trap 'kill $SIM_PID 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$LINK" ] && break; sleep 0.1; done
echo "Virtual instrument on $(head -1 "$RUN_DIR/zev-sim.out") (linked as $LINK, port COM225)"

export ZEVPC_EXTRA_PORTS="$LINK"
export XDG_CONFIG_HOME="$RUN_DIR/config"
SETTINGS="$XDG_CONFIG_HOME/Tavomi Instruments GmbH/ZEVPC.ini"
if [ ! -f "$SETTINGS" ]; then
  # Start in "Remote & Data Analysis" with the live signal, on COM225.
  mkdir -p "$(dirname "$SETTINGS")"
  cat > "$SETTINGS" <<'INI'
[Communication%20Parameters]
Automatic%20Search=false
Port=225
High%20Baud%20Rate=true
Always%20Show%20Dialog=false
Timeout=5000
Wait%20Time%20After%20Write%20Command=5
Repeat%20Count=1

[General%20Settings]
Default%20Mode=2
Default%20Mode%20Selected=1
Live%20Signal=true
Automatic%20Connection=true
INI
fi
CLI="$ZEV_BUILD_DIR/src/cli/zevpc-cli"
echo "Instrument identity: $("$CLI" send --port "$LINK" DEV_ID?)"
echo "Instrument information: $("$CLI" send --port "$LINK" DEV_INFO?)"

GUI="$ZEV_BUILD_DIR/src/app/zevpc"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "$GUI"
else
  echo "No display found: running ZEV-PC on a virtual X server (xvfb-run)."
  xvfb-run -a "$GUI"
fi
