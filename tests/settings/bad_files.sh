#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# bad_files.sh SNAPSHOT PROGRAM-EXECUTABLE: files that cannot be used, through
# the panel (an error box, the panel unchanged) and through the command line
# (one line on standard error, status 2, no window).
set -u
snapshot=$1 exe=$2
program=$(basename "$exe")
tmp=$(mktemp -d) && trap 'rm -rf "$tmp"' EXIT
# Qt warns on standard error without a runtime folder; settings stay in the test.
mkdir -m 700 "$tmp/run" && export XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/config"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

head='"program": "'$program'", "format": 1'
printf '' >"$tmp/empty.json"
printf 'not json' >"$tmp/text.json"
printf '[1, 2]' >"$tmp/array.json"
printf '{%s, "fields": {"EditX1": 5}}' "$head" >"$tmp/number.json"
printf '{%s, "fields": {"EditX1": {"a": "1"}}}' "$head" >"$tmp/nested.json"
printf '{"format": 1}' >"$tmp/noprogram.json"
printf '{"program": "TriangleTurn", "format": 1}' >"$tmp/other.json"
printf '{"program": "%s", "format": 9}' "$program" >"$tmp/newer.json"
# A known field first: nothing may be applied when the file is refused.
printf '{%s, "fields": {"EditX1": "-1", "EditNoSuch": "1"}}' "$head" >"$tmp/unknown.json"
printf '{%s, "fields": {"EditX1": "%s"}}' "$head" "$(head -c 10001 /dev/zero | tr '\0' 1)" >"$tmp/long.json"
printf '{%s, "title": "\307\377"}' "$head" >"$tmp/utf8.json"
printf '{%s, "choices": {"Visibility": 3}}' "$head" >"$tmp/visibility.json"
printf '{%s, "choices": {"Contour": 2}}' "$head" >"$tmp/contour.json"
{ printf '{%s, "title": "' "$head"; head -c 1100000 /dev/zero | tr '\0' a; printf '"}'; } >"$tmp/big.json"
mkdir "$tmp/folder.json"
mkfifo "$tmp/fifo.json"
printf '{%s}' "$head" >"$tmp/secret.json" && chmod 000 "$tmp/secret.json"
cases="empty:empty text:JSON array:object number:EditX1 nested:EditX1 noprogram:which
other:TriangleTurn newer:newer unknown:EditNoSuch long:10,000 utf8:UTF-8 big:large
visibility:Visibility contour:Contour
folder:folder fifo:ordinary missing:exist"
[ "$(id -u)" -ne 0 ] && cases="$cases secret:permission"

for c in $cases; do
  name=${c%%:*} says=${c#*:}
  file="$tmp/$name.json"
  out=$(timeout 20 "$snapshot" "$program" print:EditX1 "open:$file" print:EditX1 2>/dev/null)
  before=$(printf '%s\n' "$out" | sed -n 1p)
  after=$(printf '%s\n' "$out" | sed -n '$p')
  printf '%s\n' "$out" | grep '^error:' | grep -q -- "$says" || fail "panel $name: $out"
  [ "$before" = "$after" ] || fail "panel $name changed the panel: $out"
  err=$(DISPLAY= QT_QPA_PLATFORM=offscreen timeout 20 "$exe" "$file" 2>&1 >/dev/null)
  status=$?
  [ $status -eq 2 ] || fail "command line $name: status $status"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && printf '%s' "$err" | grep -q -- "$says" ||
    fail "command line $name: $err"
done

# Options.
DISPLAY= "$exe" --version | grep -qx "$program 1.0.0" || fail "--version"
DISPLAY= "$exe" --help | grep -q -- "--start" || fail "--help"
DISPLAY= "$exe" --bogus 2>"$tmp/err"; [ $? -eq 2 ] && [ "$(wc -l <"$tmp/err")" -eq 1 ] ||
  fail "--bogus: $(cat "$tmp/err")"
DISPLAY= "$exe" a.json b.json 2>/dev/null; [ $? -eq 2 ] || fail "two files"
exit $failed
