#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# reopen.sh SNAPSHOT PROGRAM DRAW-ACTIONS [FOLDER]: the panel as created, and
# as each example of FOLDER leaves it, is saved and opened again by a fresh
# program. Every control must come back (the texts of all fields, enabled or
# not, the captions and enabled states that list: reports, the choices in the
# file saved again) and the drawing must give the same picture.
#
# Every run is a fresh program after snapshot's restart: in one process (the
# restart test holds such a run equal to one in a new process): a process of
# its own cost about as much again as the run itself under the sanitizers.
set -u
. "$(dirname "$0")/../support/runs.sh"
snapshot=$1 program=$2 draw=$3 folder=${4:-}
tmp=$(mktemp -d) && trap 'rm -rf "$tmp"' EXIT
# Qt warns on standard error without a runtime folder; settings stay in the test.
mkdir -m 700 "$tmp/run" && export XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/config"
status=0

"$snapshot" "$program" list: >"$tmp/list" || { echo "FAIL $program: list"; exit 1; }
state="list: $(awk '$1 == "field" { printf "print:%s ", $2 }' "$tmp/list")"

cases=defaults
if [ -n "$folder" ]; then
  for file in "$folder"/*.json; do cases="$cases $(basename "$file")"; done
fi

# Case N: run N.a brings a panel to its state (an example opened, or none),
# saves it, reports and draws; run N.b opens the file and does the same.
set --
n=0
for case in $cases; do
  n=$((n + 1))
  [ "$n" -gt 1 ] && set -- "$@" restart:
  [ "$case" = defaults ] || set -- "$@" "open:$folder/$case"
  # shellcheck disable=SC2086
  set -- "$@" "saveset:$tmp/$n.a.json" $state $draw "save:$tmp/$n.a.ppm" $state restart: \
    "open:$tmp/$n.a.json" "saveset:$tmp/$n.b.json" $state $draw "save:$tmp/$n.b.ppm" $state
done
"$snapshot" "$program" "$@" >"$tmp/out" 2>"$tmp/err" ||
  { echo "FAIL $program: snapshot: $(cat "$tmp/err")"; exit 1; }
# Run 2N-1 is case N's a, run 2N its b.
split_runs "$tmp/out" "$tmp"

n=0
for case in $cases; do
  n=$((n + 1))
  fail() { echo "FAIL $program $case: $*"; status=1; }
  a=$tmp/$n.a b=$tmp/$n.b
  a_out=$tmp/$((2 * n - 1)).out b_out=$tmp/$((2 * n)).out
  touch "$a_out" "$b_out"
  grep '^error:' "$a_out" "$b_out" && fail "an error box"
  diff "$a_out" "$b_out" >"$tmp/diff" || fail "controls differ: $(cat "$tmp/diff")"
  cmp -s "$a.json" "$b.json" || fail "settings differ: $(diff "$a.json" "$b.json")"
  cmp -s "$a.ppm" "$b.ppm" || fail "pictures differ"
done
[ $status -eq 0 ] && echo "ok $program"
exit $status
