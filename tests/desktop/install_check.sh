#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a Linux desktop
# reads from it: the programs, the menu entry, the AppStream description, the
# file types with their icons and the manual page.
# usage: install_check.sh BUILD_DIR
set -uo pipefail
BUILD=$1
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$BUILD" --prefix "$PREFIX" > "$PREFIX/install.log" 2>&1 || { cat "$PREFIX/install.log"; fail "cmake --install"; exit 1; }
SHARE=$PREFIX/share

for f in license.txt logo.svg; do [ -e "$PREFIX/bin/$f" ] && fail "$f in bin/"; done
for f in bin/zevpc bin/zevpc-cli bin/zev-sim \
         share/applications/zevpc.desktop share/metainfo/com.tavomi.zevpc.metainfo.xml \
         share/mime/packages/zevpc.xml share/man/man1/zevpc-cli.1 share/zevpc/manual/index.html share/zevpc/license.txt share/zevpc/logo.svg \
         share/icons/hicolor/scalable/apps/zevpc.svg share/zevpc/translations/zevpc_de.qm; do
  [ -e "$PREFIX/$f" ] || fail "missing $f"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -s "$SHARE/icons/hicolor/${size}x${size}/apps/zevpc.png" ] || fail "missing program icon ${size}x${size}"
done
for type in database configuration library; do
  [ -e "$SHARE/icons/hicolor/scalable/mimetypes/application-x-zevpc-$type.svg" ] || fail "missing $type file icon"
  [ -s "$SHARE/icons/hicolor/48x48/mimetypes/application-x-zevpc-$type.png" ] || fail "missing $type file icon 48x48"
done

desktop-file-validate "$SHARE/applications/zevpc.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$SHARE/metainfo/com.tavomi.zevpc.metainfo.xml" || fail "appstreamcli validate"
grep -qx 'Exec=zevpc %f' "$SHARE/applications/zevpc.desktop" || fail "the menu entry does not pass the file to zevpc"

# The prefix's MIME database maps the three extensions to our types.
update-mime-database "$SHARE/mime" > /dev/null 2>&1 || fail "update-mime-database"
FILES=$PREFIX/files
mkdir -p "$FILES"
"$PREFIX/bin/zevpc-cli" db create "$FILES/survey.zvd" > /dev/null || fail "zevpc-cli db create"
printf 'configuration\n' > "$FILES/unit.zvc"
printf 'library\n' > "$FILES/standards.zvl"
check_type() {
  local got
  got=$(XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$SHARE:/usr/share" XDG_DATA_HOME="$PREFIX/no-user-data" \
        xdg-mime query filetype "$1" 2>/dev/null)
  [ "$got" = "$2" ] || fail "$(basename "$1") is '$got', expected '$2'"
}
check_type "$FILES/survey.zvd" application/x-zevpc-database
check_type "$FILES/unit.zvc" application/x-zevpc-configuration
check_type "$FILES/standards.zvl" application/x-zevpc-library

# Opening a file from the desktop (what a file manager's double-click does)
# starts the program with the file's path, which chooses the working mode. A
# stand-in zevpc earlier on the PATH records the call instead of opening a window.
update-desktop-database "$SHARE/applications" || fail "update-desktop-database"
STANDIN=$PREFIX/standin
mkdir -p "$STANDIN"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s/launched"\n' "$PREFIX" > "$STANDIN/zevpc"
chmod +x "$STANDIN/zevpc"
for f in "$FILES/survey.zvd" "$FILES/unit.zvc" "$FILES/standards.zvl"; do
  rm -f "$PREFIX/launched"
  PATH="$STANDIN:$PREFIX/bin:$PATH" XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$SHARE:/usr/share" \
    XDG_DATA_HOME="$PREFIX/no-user-data" XDG_CONFIG_HOME="$PREFIX/no-user-config" gio open "$f" > /dev/null 2>&1 \
    || fail "gio open $(basename "$f")"
  for _ in $(seq 50); do [ -s "$PREFIX/launched" ] && break; sleep 0.1; done
  [ "$(cat "$PREFIX/launched" 2>/dev/null)" = "$f" ] || fail "opening $(basename "$f") did not start zevpc with it"
done

# Installed programs are stripped; gdb finds their debug information by build ID.
for program in zevpc zevpc-cli zev-sim; do
  sections=$(readelf -S "$PREFIX/bin/$program")
  grep -q '\.debug_info' <<< "$sections" && fail "$program installed with its debug information"
  grep -q '\.symtab' <<< "$sections" && fail "$program installed with its symbol table"
  id=$(readelf -n "$PREFIX/bin/$program" | sed -n 's/.*Build ID: //p')
  [ -n "$id" ] || { fail "$program has no build ID"; continue; }
  debug=$PREFIX/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  readelf -S "$debug" 2>/dev/null | grep -q '\.debug_info' || fail "no debug information for $program at $debug"
done

grep -q "db export" "$SHARE/man/man1/zevpc-cli.1" || fail "the manual page does not list the commands"
"$PREFIX/bin/zevpc-cli" --version | grep -q "ZEV-PC" || fail "zevpc-cli --version"

[ $failures -eq 0 ] && echo "install check passed"
exit $((failures > 0))
