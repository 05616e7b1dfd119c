#!/bin/sh
# Time from process start to both windows shown, under a private Xvfb:
# PerspectiveCuboid next to a bare Qt program with two windows.
# Usage: bench/startup.sh BIN_DIR [RUNS]
set -u
bin="$1"
runs="${2:-10}"
# Xvfb picks a free display itself and writes its number to fd 3.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
i=0
while [ ! -s "$displayfile" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
display=":$(cat "$displayfile")"
rm -f "$displayfile"
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
sleep 2

now_ms() { date +%s%3N; }

# measure PROGRAM VIEW PANEL: milliseconds until both titles are visible windows.
measure() {
  start=$(now_ms)
  "$bin/$1" >/dev/null 2>&1 &
  pid=$!
  tries=0
  until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1 &&
        xdotool search --onlyvisible --name "^$3\$" >/dev/null 2>&1; do
    sleep 0.005
    tries=$((tries + 1))
    [ $tries -lt 2000 ] || { echo "no windows for $1" >&2; break; }
  done
  end=$(now_ms)
  kill $pid
  wait $pid 2>/dev/null
  echo $((end - start))
}

for pair in "startup_bare|BareView|BarePanel" \
            "PerspectiveCuboid|PerspectiveCuboid|Center Projection - Control Panel"; do
  IFS='|' read -r program view panel <<EOT
$pair
EOT
  total=0
  i=0
  while [ $i -lt "$runs" ]; do
    total=$((total + $(measure "$program" "$view" "$panel")))
    i=$((i + 1))
  done
  echo "$program: $((total / runs)) ms to both windows (mean of $runs)"
done
