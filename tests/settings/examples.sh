#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# examples.sh SNAPSHOT PROGRAM DRAW-ACTIONS FOLDER: every example of the
# program opens and draws without an error box, and its picture is not blank
# (a window that misses the figure leaves the image white).
#
# Each example is a fresh program after snapshot's restart: in one process
# (the restart test holds such a run equal to one in a new process).
set -u
. "$(dirname "$0")/../support/runs.sh"
snapshot=$1 program=$2 draw=$3 folder=$4
tmp=$(mktemp -d) && trap 'rm -rf "$tmp"' EXIT
# Qt warns on standard error without a runtime folder; settings stay in the test.
mkdir -m 700 "$tmp/run" && export XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/config"
status=0
set --
n=0
for file in "$folder"/*.json; do
  n=$((n + 1))
  [ "$n" -gt 1 ] && set -- "$@" restart:
  # shellcheck disable=SC2086
  set -- "$@" "open:$file" $draw "save:$tmp/$n.ppm"
done
"$snapshot" "$program" "$@" >"$tmp/out" 2>/dev/null || { echo "FAIL $program: $(cat "$tmp/out")"; exit 1; }
# What each run printed, up to the next restart line, into N.out.
split_runs "$tmp/out" "$tmp"
n=0
for file in "$folder"/*.json; do
  n=$((n + 1))
  if [ -s "$tmp/$n.out" ]; then
    echo "FAIL $file: $(cat "$tmp/$n.out")"
    status=1
  elif [ "$(tail -n +4 "$tmp/$n.ppm" | tr -d '\377' | wc -c)" -eq 0 ]; then
    echo "FAIL $file: the picture is blank"
    status=1
  fi
done
exit $status
