#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# examples.sh SNAPSHOT PROGRAM DRAW-ACTIONS FOLDER: every example of the
# program opens and draws without an error box, and its picture is not blank
# (a window that misses the figure leaves the image white).
set -u
snapshot=$1 program=$2 draw=$3 folder=$4
tmp=$(mktemp -d) && trap 'rm -rf "$tmp"' EXIT
# Qt warns on standard error without a runtime folder; settings stay in the test.
mkdir -m 700 "$tmp/run" && export XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/config"
status=0
for file in "$folder"/*.json; do
  # shellcheck disable=SC2086
  out=$("$snapshot" "$program" "open:$file" $draw "save:$tmp/picture.ppm" 2>/dev/null)
  if [ $? -ne 0 ] || printf '%s\n' "$out" | grep -q .; then
    echo "FAIL $file: $out"
    status=1
  elif [ "$(tail -n +4 "$tmp/picture.ppm" | tr -d '\377' | wc -c)" -eq 0 ]; then
    echo "FAIL $file: the picture is blank"
    status=1
  fi
done
exit $status
