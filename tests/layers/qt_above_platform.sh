#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The layers, one way: programs -> frames -> features -> platform -> cores.
# The panel frames, the program folders and the view windows (view3d, view2d)
# speak only to platform/ and features/: their code names no Qt header,
# class, namespace or helper. The features' Qt side (features/, all but
# help/HelpMenu.h, the frames' one header of the help layer), tests and
# benchmarks may. Their targets compile without Qt's include directories;
# this reads the sources, so it holds also when such a target gains a Qt
# link. And the platform, which a second platform re-implements, includes
# nothing of features/, the frames or the programs. Lists every use found
# and fails on any.
# Usage: qt_above_platform.sh SOURCE_DIR
set -u
cd "$1" || exit 2
files=$(find programs view3d view2d -name '*.h' -o -name '*.cpp' | grep -v -e '_test\.cpp$' \
  -e '/tests/' -e '/bench/' | sort)
files="$files features/help/HelpMenu.h"
# A Qt header, a Qt class (QFont, QWidget, ...), the Qt namespace, a q helper
# or type (qBound, qint64, qsizetype), or tr(); QT_TRANSLATE_NOOP is our marker.
# shellcheck disable=SC2086
found=$(grep -n -E '#include <Q|\bQ[A-Z][a-z][A-Za-z]*\b|\bQt::|\bq[A-Z][a-z]*[0-9]*\b|\bq(int|uint|real|sizetype)[0-9]*\b|\btr\(' \
  $files)
below=$(grep -rn -E '#include "(features|programs)/' platform)
status=0
if [ -n "$found" ]; then
  echo "Qt used above the platform:"
  echo "$found"
  status=1
fi
if [ -n "$below" ]; then
  echo "The platform includes what is built on it:"
  echo "$below"
  status=1
fi
exit $status
