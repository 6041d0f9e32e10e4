#!/usr/bin/env bash
# Installs every Debian package that building, testing and running ZEV-PC needs.
# Idempotent: when all packages are present it changes nothing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libqt6opengl6-dev libgl-dev
  libqcustomplot-dev libqcustomplot2.1-qt6
  zlib1g-dev libminizip-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth python3-openpyxl
  # Desktop integration: icon pictures, the manual page, the checks of the
  # installed desktop files and file types.
  librsvg2-bin help2man desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin
  # The build adds the shared context to the translations before compiling them.
  python3
  # The report tests read the written PDF back as text; the exchange journey
  # lists the written ZIP file with an outside reader.
  poppler-utils unzip
  # A second build reuses the compiled objects of the first; Ninja and mold
  # keep the build and the many test programs' links short.
  ccache ninja-build mold
  # The fuzz runs: clang with its libFuzzer and sanitizer runtimes.
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
