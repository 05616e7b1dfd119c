# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=sh

# The runs of one snapshot process, separated by the line "restart" that
# each restart: prints, for sh scripts to source:
#   . "$(dirname "$0")/../support/runs.sh"
#   run_lines N FILE     the lines run N printed (runs count from 1)
#   split_runs FILE DIR  each run's lines into DIR/1.out, DIR/2.out, ...; a
#                        run that printed nothing gets an empty file

run_lines() {
  awk -v n="$1" '/^restart$/ { run++; next } run + 1 == n' "$2"
}

split_runs() {
  awk -v dir="$2" 'function start() { file = dir "/" ++run ".out"; printf "" > file }
    BEGIN { start() }
    /^restart$/ { close(file); start(); next }
    { print > file }' "$1"
}
