#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the Debian package as Debian's tools and an administrator see it:
# lintian (errors fail; a warning fails unless packaging/README.md accepts it
# with its reason), desktop-file-validate on every menu entry, appstreamcli on
# the metainfo; then installs it with apt, starts three programs from /usr/bin
# under a private Xvfb and checks that each draws a picture, removes it and
# checks that none of its files is left. Runs as root; changes / of the machine.
# Usage: package_check.sh DEB BUILD_DIR
set -u
deb=$(realpath "$1")
build=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
table="$here/../tests/smoke/programs.txt"
package=$(dpkg-deb -f "$deb" Package)
# How a program is started for the picture check: "command-line" (the default)
# starts it as PROGRAM FILE --start, FILE the program's first example under
# /usr/share/$package/examples/ or, for a program without examples, its
# default panel saved by the build's snapshot tool; "click" starts it bare and
# clicks "Start" in its panel.
start_mode="${DG_START_MODE:-command-line}"
checked_programs="PerspectiveSheet NormalCuboid TriangleMirror"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
. "$here/../tests/support/xvfb.sh"
cleanup() {
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

# 1. Debian's own checks on the file.
accepted=$(sed -n 's/^- `\([a-z0-9-]*\)`:.*/\1/p' "$here/README.md" | paste -sd, -)
echo "lintian accepts: ${accepted:-nothing}"
lintian --fail-on error,warning ${accepted:+--suppress-tags "$accepted"} "$deb" ||
  fail "lintian"
dpkg-deb -x "$deb" "$work/root"
for desktop in "$work"/root/usr/share/applications/*.desktop; do
  out=$(desktop-file-validate "$desktop" 2>&1)
  [ -z "$out" ] || fail "desktop-file-validate $(basename "$desktop"): $out"
done
for metainfo in "$work"/root/usr/share/metainfo/*.xml; do
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $(basename "$metainfo")"
done

# 2. Installed: the programs start from /usr/bin and draw.
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get install"; exit 1; }
dpkg -L "$package" >"$work/files"

# Xvfb keeps its screen in the file $screen.
xvfb_start "$work" || fail "Xvfb did not start"
screen="$work/Xvfb_screen0"

# drawn WINDOW: how many pixels of the window are not white on the screen
# (the XWD file Xvfb keeps of its framebuffer, 32 bits a pixel).
drawn() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  set -- $(od -An -tu4 --endian=big -N 80 "$screen")
  # header size, width, bytes per line, number of colours
  header=$1 width=$5 colours=${20}
  od -An -v -tx4 -w4 -j $((header + colours * 12)) "$screen" |
    awk -v w="$width" -v x0="$X" -v y0="$Y" -v x1=$((X + WIDTH)) -v y1=$((Y + HEIGHT)) '
      { i = NR - 1; x = i % w; y = (i - x) / w }
      y >= y1 { exit }
      y >= y0 && x >= x0 && x < x1 && substr($1, 3, 6) != "ffffff" { n++ }
      END { print n + 0 }'
}

for program in $checked_programs; do
  row=$(grep "^$program|" "$table")
  view=$(echo "$row" | cut -d'|' -f2)
  panel=$(echo "$row" | cut -d'|' -f3)
  if [ "$start_mode" = command-line ]; then
    example=$(find "/usr/share/$package/examples/$program" -name '*.json' -type f 2>/dev/null |
      sort | head -n 1)
    if [ -z "$example" ]; then
      example="$work/$program.json"
      QT_QPA_PLATFORM=offscreen "$build/bin/snapshot" "$program" "saveset:$example" \
        >/dev/null 2>&1 || { fail "$program: no settings file to start with"; continue; }
    fi
    echo "$program: starting with $example"
    "/usr/bin/$program" "$example" --start >"$work/$program.log" 2>&1 &
  else
    "/usr/bin/$program" >"$work/$program.log" 2>&1 &
  fi
  pid=$!
  viewid=$(wait_window "$view") && panelid=$(wait_window "$panel") || {
    fail "$program: its windows did not appear"
    # Whether it still runs, what it printed, and which windows there are.
    kill -0 "$pid" 2>/dev/null && echo "$program: still running" || echo "$program: ended"
    sed 's/^/  /' "$work/$program.log"
    xdotool search --onlyvisible --name . 2>/dev/null | while read -r id; do
      echo "  window: $(xdotool getwindowname "$id" 2>/dev/null)"
    done
    kill "$pid" 2>/dev/null
    continue
  }
  sleep 1
  before=0
  if [ "$start_mode" != command-line ]; then
    before=$(drawn "$viewid")
    set -- $(QT_QPA_PLATFORM=offscreen "$build/bin/snapshot" "$program" where:Start_Button 2>/dev/null |
      awk '{ print $2, $3 }')
    xdotool mousemove --window "$panelid" "$1" "$2" click 1
  fi
  # The figure grows for a while; wait until it has at least 300 new pixels.
  i=0
  after=$before
  while [ $((after - before)) -lt 300 ] && [ $i -lt 20 ]; do
    sleep 0.5
    after=$(drawn "$viewid")
    i=$((i + 1))
  done
  echo "$program: $((after - before)) pixels drawn"
  [ $((after - before)) -ge 300 ] || fail "$program: no picture drawn"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done

# 3. Removed: none of the package's files is left.
DEBIAN_FRONTEND=noninteractive apt-get remove -y --purge "$package" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get remove"; }
while read -r path; do
  [ -d "$path" ] || [ ! -e "$path" ] || fail "left after removal: $path"
done <"$work/files"
for dir in "/usr/share/$package" "/usr/share/doc/$package"; do
  [ ! -e "$dir" ] || fail "left after removal: $dir"
done
echo "package check: $failures failure(s)"
[ "$failures" -eq 0 ]
