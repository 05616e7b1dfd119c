#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# roundtrip.sh SNAPSHOT PROGRAM DRAW-ACTIONS: changes every field a user can
# type into (numbers by a tenth, formulas by a term), the last radio button,
# the track bar and the View menu's choice; draws, saves the settings, resets
# the panel, opens the file and draws again. The texts, the choices and the
# picture must come back, and the reset must give back the panel's own texts.
set -u
snapshot=$1 program=$2 draw=$3
tmp=$(mktemp -d) && trap 'rm -rf "$tmp"' EXIT
# Qt warns on standard error without a runtime folder; settings stay in the test.
mkdir -m 700 "$tmp/run" && export XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/config"
fail() { echo "FAIL $program: $*"; exit 1; }

"$snapshot" "$program" list: >"$tmp/list" || fail "list"
fields=$(awk '$1 == "field" && NF == 2 { print $2 }' "$tmp/list")
radio=$(awk '$1 == "radio" { r = $2 } END { print r }' "$tmp/list")
prints=$(for f in $fields; do printf 'print:%s ' "$f"; done)
"$snapshot" "$program" $prints >"$tmp/defaults" || fail "print"

set --
for f in $fields; do
  text=$(sed -n "s/^$f=//p" "$tmp/defaults")
  case $text in
    *[a-zA-Z]*) new="$text+0.5" ;;  # a formula
    *) new=$(awk -v v="$text" 'BEGIN { printf "%.6g", (v == 0 ? 0.25 : v * 1.1) }') ;;
  esac
  set -- "$@" "$f=$new" "leave:$f"
done
[ -n "$radio" ] && set -- "$@" "check:$radio"
grep -q '^track TrackBar1$' "$tmp/list" && set -- "$@" track:3
"$snapshot" "$program" visibility:all 2>/dev/null && set -- "$@" visibility:hidden
"$snapshot" "$program" contour:off 2>/dev/null && contour=1 && set -- "$@" contour:on
# shellcheck disable=SC2086
"$snapshot" "$program" "$@" $draw "save:$tmp/a.ppm" "saveset:$tmp/a.json" reset: $prints \
  "open:$tmp/a.json" $draw "save:$tmp/b.ppm" "saveset:$tmp/b.json" >"$tmp/out" 2>"$tmp/err" ||
  fail "snapshot: $(cat "$tmp/out" "$tmp/err")"
grep '^error:' "$tmp/out" && fail "an error box"
grep -v '^error:' "$tmp/out" | diff "$tmp/defaults" - >/dev/null || fail "reset did not restore the texts"
cmp -s "$tmp/a.json" "$tmp/b.json" || fail "settings differ: $(diff "$tmp/a.json" "$tmp/b.json")"
cmp -s "$tmp/a.ppm" "$tmp/b.ppm" || fail "pictures differ"
grep -q '"program": "'"$program"'"' "$tmp/a.json" || fail "no program in the file"
[ -z "${contour:-}" ] || grep -q '"Contour": 1' "$tmp/a.json" || fail "no contour in the file"
echo "ok $program"
