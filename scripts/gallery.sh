#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders every program's default picture with the snapshot harness into
# docs/gallery/<Program>.png and rewrites the README's gallery table. The
# presses that draw each picture and the line on what it shows come from
# packaging/programs.txt (the same table gives the desktop icons).
# Usage: scripts/gallery.sh [BUILD_DIR]   (default build/, configured if missing)
set -eu
cd "$(dirname "$0")/.."
build="${1:-build}"
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target snapshot -j "$(nproc 2>/dev/null || echo 2)"

mkdir -p docs/gallery
rows=$(mktemp)
trap 'rm -f "$rows" "$rows.readme"' EXIT
grep -v '^#' packaging/programs.txt | while IFS='|' read -r program actions comment _; do
  [ -n "$program" ] || continue
  picture="docs/gallery/$program.png"
  # shellcheck disable=SC2086  # the actions are words
  if QT_QPA_PLATFORM=offscreen "$build/bin/snapshot" "$program" $actions "save:$picture" \
       >/dev/null 2>&1; then
    echo "| $program | $comment | <img src=\"$picture\" width=\"160\" alt=\"$program\"> |" >>"$rows"
    echo "drew $picture"
  else
    echo "skipped $program: the snapshot harness cannot run it (not built yet?)" >&2
  fi
done

# The table goes between the gallery markers at the end of the README.
begin='<!-- gallery begin -->'
end='<!-- gallery end -->'
if ! grep -qx "$begin" README.md; then
  printf '\n## Gallery\n\nEach program'"'"'s default picture, drawn by `scripts/gallery.sh`.\n\n%s\n%s\n' \
    "$begin" "$end" >>README.md
fi
awk -v begin="$begin" -v end="$end" -v rows="$rows" '
  $0 == begin {
    print
    print "| Program | What it shows | Default picture |"
    print "|---|---|---|"
    while ((getline line < rows) > 0) print line
    skip = 1
    next
  }
  $0 == end { skip = 0 }
  !skip { print }
' README.md >"$rows.readme"
cat "$rows.readme" >README.md
echo "README.md: gallery table with $(wc -l <"$rows") program(s)"
