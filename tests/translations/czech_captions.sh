#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Under the Czech locale each program lists its controls with Czech captions:
# every program has a Czech Exit button and rows in the table "PROGRAM LINE",
# and each row's line appears in `snapshot PROGRAM list:`.
# Usage: czech_captions.sh SNAPSHOT TABLE PROGRAM...
set -u
snapshot="$1"
table="$2"
shift 2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for program in "$@"; do
  grep -q "^$program " "$table" || fail "$program: no row in $(basename "$table")"
  listing=$("$snapshot" "$program" list: 2>/dev/null) || { fail "$program: list: failed"; continue; }
  echo "$listing" | grep -Eq '^button (Exit_Button|Button1) Konec$' || fail "$program: no button \"Konec\""
  grep -v '^#' "$table" | awk -v p="$program" '$1 == p { sub(/^[^ ]+ /, ""); print }' |
    while IFS= read -r line; do
      echo "$listing" | grep -Fqx "$line" || echo "$program: missing \"$line\""
    done >"${TMPDIR:-/tmp}/czech_captions.$$"
  if [ -s "${TMPDIR:-/tmp}/czech_captions.$$" ]; then
    sed 's/^/FAIL: /' "${TMPDIR:-/tmp}/czech_captions.$$"
    failures=$((failures + 1))
  fi
  rm -f "${TMPDIR:-/tmp}/czech_captions.$$"
done
[ "$failures" -eq 0 ] && echo "$# programs in Czech"
[ "$failures" -eq 0 ]
