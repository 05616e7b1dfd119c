#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every file that `reuse lint` finds without copyright and licence the
# header in the comment syntax of its kind. Data files that cannot carry a
# comment are covered by .reuse/dep5 instead. Run it after adding files; the
# test reuse_lint fails while a file has neither.
set -eu
cd "$(dirname "$0")/.."
missing=$(mktemp) && trap 'rm -f "$missing"' EXIT
reuse lint 2>/dev/null | awk '
  /^# MISSING COPYRIGHT AND LICENSING INFORMATION/ { on = 1; next }
  /^# / { on = 0 }
  on && /^\* / { print substr($0, 3) }' >"$missing"
while read -r file; do
  case $file in
    *.cpp.in) style="--style c" ;;  # a configured source keeps its product's syntax
    *.in | .ci/run | .clang-format) style="--style python" ;;
    *) style="" ;;
  esac
  # shellcheck disable=SC2086  # the style is one option or none
  reuse annotate --copyright "The Descriptive Geometry authors" --license GPL-3.0-or-later \
    --exclude-year $style "$file" >/dev/null
done <"$missing"
