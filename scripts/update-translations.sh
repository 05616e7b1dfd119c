#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings the translation sources up to date with the texts in the code.
# Usage: scripts/update-translations.sh [LUPDATE-OPTION...] [FILE.ts...]
#   with no file: every translations/*.ts; -no-obsolete drops the messages
#   whose text left the code. LUPDATE names the lupdate to run.
# A new language: scripts/update-translations.sh translations/descriptive-geometry_LANG.ts
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
options=""
files=""
for arg in "$@"; do
  case "$arg" in
    -*) options="$options $arg" ;;
    *) files="$files $(realpath "$arg")" ;;
  esac
done
[ -n "$files" ] || files=$(ls "$root"/translations/*.ts)
cd "$root"
# The folders that hold user-visible texts (-I . finds their headers, so that
# a class's own texts get its context); no line numbers, so that a change
# elsewhere in a file leaves the translation source alone.
# shellcheck disable=SC2086
"$lupdate" -silent -locations none -extensions cpp,h -I . $options \
  features platform programs settings tools view2d view3d -ts $files
