#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with clang into build-fuzz/ (fuzz/FuzzBuild.cmake)
# and runs each for SECONDS (30 by default) over its committed corpus
# fuzz/corpus/NAME/, one after another. What a run adds to the corpus goes to
# build-fuzz/corpus/NAME/. A finding fails the run: its input is kept in
# build-fuzz/findings/NAME/ and the command that repeats it is printed.
# --minimise instead replaces each committed corpus with the smallest set of
# its inputs and the run's that keeps their coverage.
# Usage: scripts/fuzz.sh [SECONDS [NAME...]]
#        scripts/fuzz.sh --minimise [NAME...]
set -eu
cd "$(dirname "$0")/.."
./scripts/install-packages.sh clang-14 libclang-rt-14-dev cmake ninja-build nlohmann-json3-dev
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
# The sanitizers' reports end a run, leaks too, whatever the caller set.
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
cmake -S . -B build-fuzz -DDG_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-fuzz -j "$(nproc 2>/dev/null || echo 2)"
minimise=false
seconds=30
if [ "${1:-}" = "--minimise" ]; then
  minimise=true
  shift
elif [ $# -gt 0 ]; then
  seconds=$1
  shift
fi
status=0
while read -r name dict options; do
  if [ $# -gt 0 ] && ! echo " $* " | grep -q " $name "; then
    continue
  fi
  if "$minimise"; then
    merged=build-fuzz/merged/$name
    rm -rf "$merged"
    mkdir -p "$merged" "build-fuzz/corpus/$name"
    # shellcheck disable=SC2086  # the options are words
    "build-fuzz/bin/${name}_fuzz" -merge=1 $options "$merged" "fuzz/corpus/$name" \
      "build-fuzz/corpus/$name" </dev/null >"build-fuzz/merge-$name.log" 2>&1
    rm -rf "fuzz/corpus/$name"
    mv "$merged" "fuzz/corpus/$name"
    echo "fuzz/corpus/$name: $(ls "fuzz/corpus/$name" | wc -l) inputs"
    continue
  fi
  findings=build-fuzz/findings/$name
  rm -rf "$findings"
  mkdir -p "build-fuzz/corpus/$name" "$findings"
  log=build-fuzz/fuzz-$name.log
  echo "== fuzz $name ($seconds s)"
  # shellcheck disable=SC2086  # the options are words
  if "build-fuzz/bin/${name}_fuzz" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
    -dict="fuzz/$dict" $options -artifact_prefix="$findings/" \
    "build-fuzz/corpus/$name" "fuzz/corpus/$name" </dev/null >"$log" 2>&1; then
    grep -E '^#[0-9]+.*DONE' "$log" || true
  else
    tail -n 40 "$log"
    for input in "$findings"/*; do
      echo "fuzz: $name found a fault; its input is $input; repeat: build-fuzz/bin/${name}_fuzz $input"
    done
    status=1
  fi
done <build-fuzz/fuzz/targets.txt
exit "$status"
