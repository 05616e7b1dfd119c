#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The evaluator's tests in the browser's engine: builds evaluator/*_test.cpp
# with the evaluator and the plain platform core by emscripten (long double
# is binary128 in software there, as in the web build) and Debian's
# GoogleTest sources into OUT_DIR, and runs them with node. Two tests check
# the desktop's x87 extended precision and are left out.
#   scripts/evaluator-web-test.sh OUT_DIR [GTEST_FILTER]
set -eu
out=$1
cd "$(dirname "$0")/.."
gtest=/usr/src/googletest/googletest
./scripts/install-packages.sh emscripten node-acorn googletest
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
mkdir -p "$out"
sources=""
for f in evaluator/*.cpp; do
  case $f in *_test.cpp) ;; *) sources="$sources $f" ;; esac
done
# shellcheck disable=SC2086  # the names are words
em++ -std=c++20 -O2 -DNDEBUG -ffp-contract=off -fexceptions -I. -I"$gtest/include" -I"$gtest" \
  evaluator/*_test.cpp $sources platform/core/Fault.cpp \
  platform/core/NumberText.cpp platform/core/DecimalText.cpp platform/core/ExtendedMath.cpp \
  platform/core/QuarterTurns.cpp "$gtest/src/gtest-all.cc" "$gtest/src/gtest_main.cc" \
  -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=8MB \
  -o "$out/evaluator_test.js"
x87=Circular.AgreesWithTheLibraryOverManyArguments:EvaluateFormula.ExtendedIntermediatesAreRoundedOnceMore
exec node "$out/evaluator_test.js" --gtest_filter="${2:-*}-$x87"
