#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the README's pictures of the View menu's three modes: the default
# box of PerspectiveCuboid and the default sphere of NormalSphere, each with
# all lines, hidden lines dashed and hidden lines removed, into
# docs/visibility/<Program>-<mode>.png; and the whole torus of NormalSheet
# and the sphere with the contour and hidden lines removed, into
# docs/visibility/<Program>-contour.png.
# Usage: scripts/visibility-pictures.sh [BUILD_DIR]   (default build/)
set -eu
cd "$(dirname "$0")/.."
build="${1:-build}"
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target snapshot -j "$(nproc 2>/dev/null || echo 2)"

mkdir -p docs/visibility
for program in PerspectiveCuboid NormalSphere; do
  for mode in all dashed hidden; do
    picture="docs/visibility/$program-$mode.png"
    QT_QPA_PLATFORM=offscreen "$build/bin/snapshot" "$program" "visibility:$mode" \
      press:Start_Button "save:$picture" >/dev/null 2>&1
    echo "drew $picture"
  done
done
for program in NormalSheet NormalSphere; do
  picture="docs/visibility/$program-contour.png"
  whole=""
  [ "$program" = NormalSheet ] && whole="EditS1=0 EditS2=6.3 EditR2=6.3"
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=offscreen "$build/bin/snapshot" "$program" $whole visibility:hidden contour:on \
    press:Start_Button "save:$picture" >/dev/null 2>&1
  echo "drew $picture"
done
