#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages the build and the tests need (only those
# missing), then configures and builds into build/ (Release).
set -eu
cd "$(dirname "$0")/.."

packages="g++ cmake make qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev libmuparser-dev \
  fonts-dejavu-core xvfb xdotool x11-utils openbox wmctrl desktop-file-utils"
packages="$packages qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"
packages="$packages qt6-svg-dev reuse nlohmann-json3-dev"
./scripts/install-packages.sh $packages

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
