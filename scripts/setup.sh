#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages the build and the tests need (only those
# missing), then configures and builds into build/ (Release).
set -eu
cd "$(dirname "$0")/.."

packages="g++ cmake make ninja-build qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev libmuparser-dev \
  fonts-dejavu-core xvfb xdotool x11-utils openbox wmctrl desktop-file-utils"
packages="$packages qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"
packages="$packages qt6-svg-dev reuse nlohmann-json3-dev"
# clang with libFuzzer for the fuzz targets (scripts/fuzz.sh); the build stays GCC's.
packages="$packages clang-14 libclang-rt-14-dev"
./scripts/install-packages.sh $packages

jobs=$(nproc 2>/dev/null || echo 2)
# Ninja builds with less work of its own than Make and checks a build that
# is up to date in a fraction of a second; a build directory made before
# keeps the generator it was made with.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
