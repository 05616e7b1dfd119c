#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Time from process start to both windows shown, under a private Xvfb:
# PerspectiveCuboid next to a bare Qt program with two windows.
# Usage: bench/startup.sh BIN_DIR [RUNS]
#
# Each program is started once first and not counted (the first start reads
# the libraries from disk); every run waits until the windows of the run
# before are gone, so that they are never taken for the new ones; a run whose
# program ends or whose windows never show is reported, not averaged.
set -u
bin="$1"
runs="${2:-10}"
. "$(dirname "$0")/../tests/support/xvfb.sh"
xvfb_start || exit 1
trap xvfb_stop EXIT

now_ms() { date +%s%3N; }

# measure PROGRAM VIEW PANEL: milliseconds until both titles are visible
# windows, or "fail: REASON".
measure() {
  pattern="^($2|$3)\$"
  tries=0
  while [ "$(count_windows "$pattern")" -gt 0 ] && [ $tries -lt 500 ]; do
    sleep 0.01
    tries=$((tries + 1))
  done
  start=$(now_ms)
  "$bin/$1" >/dev/null 2>&1 &
  pid=$!
  result=""
  while [ -z "$result" ]; do
    if [ "$(count_windows "$pattern")" -ge 2 ]; then
      result=$(($(now_ms) - start))
    elif ! kill -0 $pid 2>/dev/null; then
      result="fail: the program ended"
    elif [ $(($(now_ms) - start)) -gt 15000 ]; then
      result="fail: no windows within 15 s"
    else
      sleep 0.005
    fi
  done
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
  echo "$result"
}

for pair in "startup_bare|BareView|BarePanel" \
            "PerspectiveCuboid|PerspectiveCuboid|Center Projection - Control Panel"; do
  IFS='|' read -r program view panel <<EOT
$pair
EOT
  measure "$program" "$view" "$panel" >/dev/null  # warm-up, not counted
  total=0
  counted=0
  times=""
  i=0
  while [ $i -lt "$runs" ]; do
    ms=$(measure "$program" "$view" "$panel")
    case "$ms" in
      fail*) echo "$program run $((i + 1)): $ms" >&2 ;;
      *) total=$((total + ms)); counted=$((counted + 1)); times="$times $ms" ;;
    esac
    i=$((i + 1))
  done
  if [ $counted -eq 0 ]; then
    echo "$program: no run showed both windows"
    continue
  fi
  median=$(echo "$times" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  echo "$program: $((total / counted)) ms to both windows (mean of $counted, median $median ms)"
done
