#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary prefix and checks each program there:
# the executable in bin/, its menu entry (desktop-file-validate where it is
# installed), its 128 x 128 PNG icon and its manual page; then the Czech translation.
# Usage: install_test.sh BUILD_DIR PROJECT_ID PROGRAM...
set -u
build="$1"
project="$2"
shift 2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log"
  rm -f "$prefix.log"
  echo "FAIL: cmake --install"
  exit 1
fi
rm -f "$prefix.log"

validate=$(command -v desktop-file-validate || true)
[ -n "$validate" ] || echo "note: desktop-file-validate not found; checking the keys only"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# png_size FILE: "WIDTH HEIGHT" from the PNG header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

for program in "$@"; do
  id="$project.$program"
  desktop="$prefix/share/applications/$id.desktop"
  icon="$prefix/share/icons/hicolor/128x128/apps/$id.png"
  [ -x "$prefix/bin/$program" ] || fail "$program: no executable bin/$program"
  if [ -f "$desktop" ]; then
    if [ -n "$validate" ]; then
      # Silence is a pass: errors fail the run, hints and warnings count too.
      out=$("$validate" "$desktop" 2>&1)
      [ -z "$out" ] || fail "$program: desktop-file-validate: $out"
    fi
    # The entry passes a file it is given on (PROGRAM FILE opens a settings file).
    for line in "Type=Application" "Exec=$program %f" "Icon=$id" "Categories=Education;Math;"; do
      grep -qx "$line" "$desktop" || fail "$program: no line $line in $id.desktop"
    done
    grep -q '^Comment=..' "$desktop" || fail "$program: no comment"
    grep -q '^Comment\[cs\]=..' "$desktop" || fail "$program: no Czech comment"
  else
    fail "$program: no share/applications/$id.desktop"
  fi
  if [ -f "$icon" ]; then
    [ "$(od -An -c -j1 -N3 "$icon" | tr -d ' ')" = "PNG" ] || fail "$program: icon is not a PNG"
    [ "$(png_size "$icon")" = "128 128" ] || fail "$program: icon is $(png_size "$icon"), not 128 128"
  else
    fail "$program: no icon $id.png"
  fi
  scalable="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
  grep -q "<svg" "$scalable" 2>/dev/null || fail "$program: no scalable icon $id.svg"
  man="$prefix/share/man/man1/$program.1.gz"
  if [ -f "$man" ]; then
    gzip -dc "$man" | grep -q "^$program \\\\- .." || fail "$program: manual page without NAME line"
  else
    fail "$program: no manual page man1/$program.1.gz"
  fi
done
# The interface's translations, beside the programs' data.
[ -s "$prefix/share/descriptive-geometry/translations/descriptive-geometry_cs.qm" ] ||
  fail "no share/descriptive-geometry/translations/descriptive-geometry_cs.qm"
echo "$# program(s) checked, $failures failure(s)"
[ "$failures" -eq 0 ]
