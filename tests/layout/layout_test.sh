#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every program's panel as it opens: each control inside the client area,
# no two controls on top of each other, no caption cut short.
# Usage: layout_test.sh SNAPSHOT PROGRAM...
set -u
snapshot="$1"
shift
failures=0
for program in "$@"; do
  report=$("$snapshot" "$program" layout: 2>/dev/null)
  if [ "$report" != "layout ok" ]; then
    echo "FAIL: $program"
    echo "$report" | sed 's/^/  /'
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "all $# panels laid out"
[ "$failures" -eq 0 ]
