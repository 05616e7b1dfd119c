#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Enter in a field presses "Start" after the field's OnExit: for every
# program, the panel names Start_Button as its Enter button, and Enter typed
# into the first field draws the same picture as leaving the field and
# clicking "Start". Each run is a fresh program after snapshot's restart:
# (the restart test holds it equal to a new process).
# Usage: enter_test.sh SNAPSHOT PROGRAM...
set -u
. "$(dirname "$0")/../support/runs.sh"
snapshot="$1"
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for program in "$@"; do
  listing=$("$snapshot" "$program" list: 2>/dev/null) || { fail "$program: list: failed"; continue; }
  echo "$listing" | grep -qx "enter Start_Button" || fail "$program: Enter does not press Start_Button"
  field=$(echo "$listing" | awk '$1 == "field" && NF == 2 { print $2; exit }')
  track=$(echo "$listing" | grep -q '^track ' && echo track:1 || true)
  # Where "Setting" draws the start position, "Start" moves on from it.
  setting=$(echo "$listing" | grep -qx 'button Button1 Setting' && echo press:Button1 || true)
  [ -n "$field" ] || { fail "$program: no field"; continue; }
  # Enter, a click and nothing: three fresh programs in one process.
  "$snapshot" "$program" $track $setting "enter:$field" "save:$dir/enter.ppm" restart: \
    $track $setting "leave:$field" press:Start_Button "save:$dir/click.ppm" restart: \
    $track $setting "save:$dir/none.ppm" >"$dir/all.txt" 2>/dev/null
  run_lines 1 "$dir/all.txt" >"$dir/enter.txt"
  run_lines 2 "$dir/all.txt" >"$dir/click.txt"
  [ "$(grep -cx restart "$dir/all.txt")" -eq 2 ] || fail "$program: the runs did not all end"
  cmp -s "$dir/enter.ppm" "$dir/click.ppm" || fail "$program: Enter in $field draws another picture than Start"
  cmp -s "$dir/enter.txt" "$dir/click.txt" || fail "$program: Enter in $field shows other error boxes than Start"
  # The picture has to differ from the untouched one, or the test shows nothing.
  cmp -s "$dir/none.ppm" "$dir/enter.ppm" && fail "$program: Enter in $field drew nothing"
done
echo "$# program(s), $failures failure(s)"
[ "$failures" -eq 0 ]
