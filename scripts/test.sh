#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up and builds everything, then runs the whole test suite; then builds
# the Debian package and checks it (packaging/package_check.sh,
# packaging/reproducible_check.sh); then builds
# it once more with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the suite there too, leaving out what only needs to
# run once: the install check and the real-window smoke test under Xvfb.
# The bad-input sweep runs only there.
set -eu
cd "$(dirname "$0")/.."
started=$(date +%s)
# Marks each stage in the log with the seconds since the start.
stage() { echo "== $1 ($(($(date +%s) - started)) s)"; }

stage "set-up and build"
./scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
stage "tests"
# The bad-input sweep runs once, below in the sanitizer build, where it also
# catches what a release build lets pass.
ctest --test-dir build --output-on-failure -j "$jobs" -LE sweep

# The Debian package of build/: Debian's checks, installed, started and
# removed again; then built once more elsewhere and compared.
stage "package"
./scripts/package.sh build
deb=$(ls -t dist/descriptive-geometry_*.deb | head -n 1)
sh packaging/package_check.sh "$deb" build
stage "second build of the package"
sh packaging/reproducible_check.sh "$deb" build build-repro

stage "sanitizer build"
cmake -S . -B build-asan -DDG_SANITIZE=ON -DDG_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-asan -j "$jobs"
stage "sanitizer tests"
# Any report ends the process with a failure; Qt's own allocations that live
# until the process ends are not the programs' leaks.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:halt_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE install -E '^smoke_windows$'
stage "done"
