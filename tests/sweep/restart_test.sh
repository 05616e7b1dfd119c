#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# snapshot's "restart:" starts the program afresh in the same process, as the
# bad-input sweep relies on: for every program, a run after a restart shows
# the untouched panel's texts and draws the picture of a run in a new process,
# whatever the run before it typed, pressed and drew.
# Usage: restart_test.sh SNAPSHOT PROGRAM...
set -u
. "$(dirname "$0")/../support/runs.sh"
snapshot="$1"
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Qt warns on standard error, once per process, without a runtime folder.
mkdir -m 700 "$dir/run" && export XDG_RUNTIME_DIR="$dir/run"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for program in "$@"; do
  listing=$("$snapshot" "$program" list: 2>/dev/null) || { fail "$program: list: failed"; continue; }
  fields=$(echo "$listing" | awk '$1 == "field" { print "print:" $2 }')
  first=$(echo "$listing" | awk '$1 == "field" && NF == 2 { print $2; exit }')
  track=$(echo "$listing" | grep -q '^track ' && echo track:1 || true)
  # Where "Setting" draws the start position, "Start" moves on from it.
  setting=$(echo "$listing" | grep -qx 'button Button1 Setting' && echo press:Button1 || true)
  "$snapshot" "$program" $fields $track $setting press:Start_Button "save:$dir/fresh.ppm" >"$dir/fresh.txt" 2>&1
  # The run before the restart changes a field, draws and leaves an error box.
  "$snapshot" "$program" "$first=7" "leave:$first" $track $setting press:Start_Button \
    "save:$dir/before.ppm" restart: $fields $track $setting press:Start_Button "save:$dir/after.ppm" \
    >"$dir/both.txt" 2>&1
  run_lines 2 "$dir/both.txt" >"$dir/after.txt"
  grep -qx restart "$dir/both.txt" || fail "$program: no restart line"
  cmp -s "$dir/fresh.txt" "$dir/after.txt" || fail "$program: other texts after a restart"
  cmp -s "$dir/fresh.ppm" "$dir/after.ppm" || fail "$program: another picture after a restart"
  # The run before has to differ, or the test shows nothing.
  cmp -s "$dir/fresh.ppm" "$dir/before.ppm" && fail "$program: the run before drew the same picture"
done
echo "$# program(s), $failures failure(s)"
[ "$failures" -eq 0 ]
