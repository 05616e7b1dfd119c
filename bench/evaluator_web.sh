#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The parts of one evaluation in the browser's engine: builds
# evaluator_phases_plain.cpp with the evaluator and the plain platform core
# by emscripten (as the web build compiles them) into OUT_DIR and runs it
# with node; with --desktop the same program by the host's compiler.
#   bench/evaluator_web.sh OUT_DIR [--desktop]
set -eu
out=$1
cd "$(dirname "$0")/.."
sources="bench/evaluator_phases_plain.cpp evaluator/Calcul.cpp evaluator/Formula.cpp
  evaluator/OperationSequence.cpp
  evaluator/Encode.cpp evaluator/Syntax.cpp evaluator/Reduce.cpp evaluator/Circular.cpp
  evaluator/NameReading.cpp platform/core/Fault.cpp platform/core/NumberText.cpp
  platform/core/DecimalText.cpp platform/core/ExtendedMath.cpp platform/core/QuarterTurns.cpp"
# Both builds keep every product rounded on its own.
flags="-std=c++20 -O3 -DNDEBUG -ffp-contract=off -I."
mkdir -p "$out"
if [ "${2:-}" = "--desktop" ]; then
  # shellcheck disable=SC2086
  c++ $flags $sources -o "$out/evaluator_phases_plain"
  exec "$out/evaluator_phases_plain"
fi
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
# The module holds its code (SINGLE_FILE): node's fetch does not read a file path.
# shellcheck disable=SC2086
em++ $flags -fexceptions $sources -sENVIRONMENT=node \
  -sSINGLE_FILE=1 -o "$out/evaluator_phases_plain.js"
exec node "$out/evaluator_phases_plain.js"
