#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up and builds everything, then starts one program (default: PerspectiveCuboid).
set -eu
cd "$(dirname "$0")/.."
program="${1:-PerspectiveCuboid}"
# Only a program's own name: letters, one of the twenty-one.
names=$(sed -n 's/^\([A-Za-z]*\)|.*/\1/p' packaging/programs.txt)
case "$program" in
  "" | *[!A-Za-z]*) known=no ;;
  *) if echo "$names" | grep -qx "$program"; then known=yes; else known=no; fi ;;
esac
if [ "$known" = no ]; then
  echo "run.sh: no program named '$program'; the programs are:" >&2
  echo "$names" | sed 's/^/  /' >&2
  exit 2
fi
./scripts/setup.sh
exec "build/bin/$program"
