#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, run and test.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang
  qt6-base-dev libgl-dev
  libxlsxwriter-dev libzip-dev libpugixml-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-mixer-dev
  libcups2-dev
  fonts-noto-cjk fonts-crosextra-carlito qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev xvfb
  python3-openpyxl
  cups printer-driver-cups-pdf poppler-utils
  libreoffice-calc-nogui
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
