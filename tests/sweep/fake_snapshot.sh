#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A stand-in for snapshot that lets the sweep's own checks be tested: one
# field and a Start button; every run prints an error box, "restart:" prints
# the restart line, and the text "nan" in the field ends the process with a
# crash.
shift
for action in "$@"; do
  case "$action" in
    list:) printf 'field EditX1\nbutton Start_Button Start\n' ;;
    restart:) echo restart ;;
    EditX1=nan) kill -SEGV $$ ;;
    press:*) echo "error: Floating point overflow" ;;
  esac
done
exit 0
