#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws one picture per shipped example into docs/examples/ and writes the
# examples gallery between the markers of README.md. Needs build/bin/snapshot.
set -eu
cd "$(dirname "$0")/.."
out=docs/examples
mkdir -p "$out"
table=$(mktemp) && trap 'rm -f "$table"' EXIT
export QT_QPA_PLATFORM=offscreen
printf '| Program | Example | Picture |\n|---|---|---|\n' >"$table"
for folder in examples/*/; do
  program=$(basename "$folder")
  draw=$(awk -F'|' -v p="$program" '$1 == p { print $2 }' packaging/programs.txt)
  for file in "$folder"*.json; do
    name=$(basename "$file" .json)
    picture="$out/$program-$name.png"
    # shellcheck disable=SC2086
    build/bin/snapshot "$program" "open:$file" $draw "icon:$picture" 2>/dev/null
    title=$(sed -n 's/^ *"title": "\(.*\)",*$/\1/p' "$file")
    printf '| %s | `%s` %s | <img src="%s" width="128" alt="%s"> |\n' \
      "$program" "$file" "$title" "$picture" "$title" >>"$table"
  done
done
awk -v table="$table" '
  /<!-- examples begin -->/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
  /<!-- examples end -->/ { skip = 0 }
  !skip' README.md >README.md.new
mv README.md.new README.md
