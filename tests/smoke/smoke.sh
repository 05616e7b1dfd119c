#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Real windows under a private Xvfb with a window manager: every program
# starts, shows its two windows (seen from outside the process), ends when
# "Exit" is clicked and ends when its view window is closed.
# Usage: smoke.sh BIN_DIR PROGRAM_TABLE
set -u
bin="$1"
table="$2"
. "$(dirname "$0")/../support/xvfb.sh"
xvfb_start || exit 1
trap xvfb_stop EXIT
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; xvfb_stop' EXIT
sleep 1

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# wait_exit PID: 0 when the process ended with status 0 within 10 s.
wait_exit() {
  i=0
  while [ $i -lt 100 ]; do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1"
      return $?
    fi
    sleep 0.1
    i=$((i + 1))
  done
  kill -9 "$1" 2>/dev/null
  return 1
}

list=$(mktemp)
grep -v '^#' "$table" > "$list"
while IFS='|' read -r program view panel exitname; do
  [ -n "$program" ] || continue
  # Where "Exit" lies in the panel, from the program's own layout.
  exitxy=$(QT_QPA_PLATFORM=offscreen "$bin/snapshot" "$program" "where:$exitname" 2>/dev/null |
    awk '{ print $2, $3 }')
  # 1. both windows appear; Exit ends the program
  "$bin/$program" >/dev/null 2>&1 &
  pid=$!
  viewid=$(wait_window "$view") || fail "$program: no view window '$view'"
  panelid=$(wait_window "$panel") || fail "$program: no panel '$panel'"
  if [ -n "${panelid:-}" ]; then
    set -- $exitxy
    xdotool mousemove --window "$panelid" "$1" "$2" click 1
  fi
  wait_exit $pid || fail "$program: did not end on Exit"
  # 2. closing the view window ends the program
  "$bin/$program" >/dev/null 2>&1 &
  pid=$!
  if wait_window "$view" >/dev/null && wait_window "$panel" >/dev/null; then
    wmctrl -F -c "$view"
  else
    fail "$program: windows missing on second start"
  fi
  wait_exit $pid || fail "$program: did not end when its view window was closed"
  echo "done: $program"
done < "$list"
rm -f "$list"
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
