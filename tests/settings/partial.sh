#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# partial.sh SNAPSHOT: a file that holds only some fields does what typing and
# leaving those fields does. For each row the fields are typed and left by
# hand (a field the panel derives only gets its text, as a user cannot type
# into it) and "Start" is pressed; a fresh panel opens the same fields as a
# file and presses "Start". The texts of every field, the controls and the
# picture must be the same, and the picture must differ from the untouched
# panel's, or the row shows nothing. Each run is a fresh program after
# snapshot's restart: (the restart test holds it equal to a new process).
set -u
. "$(dirname "$0")/../support/runs.sh"
snapshot=$1
tmp=$(mktemp -d) && trap 'rm -rf "$tmp"' EXIT
# Qt warns on standard error without a runtime folder; settings stay in the test.
mkdir -m 700 "$tmp/run" && export XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/config"
status=0

# PROGRAM|what the file holds|FIELD=TEXT ... (texts without blanks or quotes)
rows='PerspectiveSheet|a formula only|EditRovZ=s*sin(r)/2
PerspectiveSheet|parameter limits only|EditR1=1 EditR2=5 EditS1=0 EditS2=2
PerspectiveSheet|a window edge only|EditX2=10
NormalRelief|a formula only|EditRov=x*y/4
NormalRelief|function limits only|EditBoundX1=-3 EditBoundX2=3 EditBoundY1=-1 EditBoundY2=1
NormalRelief|a window edge only|EditX1=-4
NormalRelief|a window edge and the derived top|EditX1=-4 EditY2=3.00
ObliqueRelief|a typed top edge only|EditY2=4
NormalSphere|a window edge only|EditY1=-5
NormalSphere|parameter limits only|EditFi1=0 EditFi2=3
NormalCuboid|a window edge only|EditX1=-9
TriangleTurn|a window edge only|EditX2=9'

printf '%s\n' "$rows" | while IFS='|' read -r program what assignments; do
  fail() { echo "FAIL $program, $what: $*"; echo 1 >"$tmp/failed"; }
  "$snapshot" "$program" list: >"$tmp/list" 2>/dev/null </dev/null || { fail "list"; continue; }
  state="list: $(awk '$1 == "field" { printf "print:%s ", $2 }' "$tmp/list")"
  hand="" json=""
  for assignment in $assignments; do
    field=${assignment%%=*} text=${assignment#*=}
    hand="$hand $assignment"
    grep -qx "field $field" "$tmp/list" && hand="$hand leave:$field"
    json="$json${json:+, }\"$field\": \"$text\""
  done
  printf '{"program": "%s", "format": 1, "fields": {%s}}\n' "$program" "$json" >"$tmp/file.json"
  # By hand, with the file and untouched: three fresh programs in one process.
  # shellcheck disable=SC2086
  "$snapshot" "$program" $hand $state press:Start_Button "save:$tmp/hand.ppm" $state restart: \
    "open:$tmp/file.json" $state press:Start_Button "save:$tmp/file.ppm" $state restart: \
    press:Start_Button "save:$tmp/none.ppm" >"$tmp/out" 2>/dev/null </dev/null || fail "snapshot"
  run_lines 1 "$tmp/out" >"$tmp/hand.out"
  run_lines 2 "$tmp/out" >"$tmp/file.out"
  grep '^error:' "$tmp/hand.out" "$tmp/file.out" && fail "an error box"
  diff "$tmp/hand.out" "$tmp/file.out" >"$tmp/diff" || fail "controls differ: $(cat "$tmp/diff")"
  cmp -s "$tmp/hand.ppm" "$tmp/file.ppm" || fail "pictures differ"
  cmp -s "$tmp/hand.ppm" "$tmp/none.ppm" && fail "the picture is the untouched panel's"
done
[ -e "$tmp/failed" ] && status=1
exit $status
