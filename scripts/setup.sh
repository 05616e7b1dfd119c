#!/bin/sh
# Installs the Debian 12 packages the build and the tests need (only those
# missing), then configures and builds into build/ (Release).
set -eu
cd "$(dirname "$0")/.."

packages="g++ cmake make qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev libmuparser-dev \
  fonts-dejavu-core xvfb xdotool x11-utils openbox wmctrl desktop-file-utils"
packages="$packages qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"
packages="$packages qt6-svg-dev"
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages:$missing; run this script as root to install them." >&2
    exit 1
  fi
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
