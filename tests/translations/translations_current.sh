#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Running lupdate over the code changes no translation source: every text in
# the code has its message, none is unfinished, none has left the code.
# Usage: translations_current.sh UPDATE_SCRIPT LUPDATE TRANSLATIONS_DIR
set -u
update="$1"
lupdate="$2"
sources="$3"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
for ts in "$sources"/*.ts; do
  copy="$dir/$(basename "$ts")"
  cp "$ts" "$copy"
  LUPDATE="$lupdate" sh "$update" "$copy" >"$dir/log" 2>&1 || { cat "$dir/log"; exit 1; }
  if ! cmp -s "$ts" "$copy"; then
    echo "FAIL: lupdate changes $(basename "$ts"); run scripts/update-translations.sh"
    diff -u "$ts" "$copy" | head -40
    failures=$((failures + 1))
  fi
  for kind in unfinished vanished obsolete; do
    count=$(grep -c "type=\"$kind\"" "$copy")
    [ "$count" -eq 0 ] || { echo "FAIL: $(basename "$ts"): $count $kind message(s)"; failures=$((failures + 1)); }
  done
done
[ "$failures" -eq 0 ] && echo "translations up to date"
[ "$failures" -eq 0 ]
