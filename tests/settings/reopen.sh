#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# reopen.sh SNAPSHOT PROGRAM DRAW-ACTIONS [FOLDER]: the panel as created, and
# as each example of FOLDER leaves it, is saved and opened again by a fresh
# process. Every control must come back (the texts of all fields, enabled or
# not, the captions and enabled states that list: reports, the choices in the
# file saved again) and the drawing must give the same picture.
set -u
snapshot=$1 program=$2 draw=$3 folder=${4:-}
tmp=$(mktemp -d) && trap 'rm -rf "$tmp"' EXIT
# Qt warns on standard error without a runtime folder; settings stay in the test.
mkdir -m 700 "$tmp/run" && export XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/config"
status=0
fail() { echo "FAIL $program $case: $*"; status=1; }

"$snapshot" "$program" list: >"$tmp/list" || { echo "FAIL $program: list"; exit 1; }
state="list: $(awk '$1 == "field" { printf "print:%s ", $2 }' "$tmp/list")"

# reopen CASE ACTION...: brings a panel to its state by the actions, saves it,
# reports and draws; then opens the file in a new panel and does the same.
reopen() {
  case=$1
  shift
  # shellcheck disable=SC2086
  "$snapshot" "$program" "$@" "saveset:$tmp/a.json" $state $draw "save:$tmp/a.ppm" $state \
    >"$tmp/a.out" 2>"$tmp/a.err" || { fail "snapshot: $(cat "$tmp/a.err")"; return; }
  # shellcheck disable=SC2086
  "$snapshot" "$program" "open:$tmp/a.json" "saveset:$tmp/b.json" $state $draw "save:$tmp/b.ppm" \
    $state >"$tmp/b.out" 2>"$tmp/b.err" || { fail "snapshot: $(cat "$tmp/b.err")"; return; }
  grep '^error:' "$tmp/a.out" "$tmp/b.out" && fail "an error box"
  diff "$tmp/a.out" "$tmp/b.out" >"$tmp/diff" || fail "controls differ: $(cat "$tmp/diff")"
  cmp -s "$tmp/a.json" "$tmp/b.json" || fail "settings differ: $(diff "$tmp/a.json" "$tmp/b.json")"
  cmp -s "$tmp/a.ppm" "$tmp/b.ppm" || fail "pictures differ"
}

reopen defaults
if [ -n "$folder" ]; then
  for file in "$folder"/*.json; do reopen "$(basename "$file")" "open:$file"; done
fi
[ $status -eq 0 ] && echo "ok $program"
exit $status
