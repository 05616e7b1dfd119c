#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up and builds everything, then runs the whole test suite, and beside
# it builds the web edition and the Debian package; then checks the package
# (packaging/package_check.sh) and, beside the checks, builds it a second
# time and compares the two (packaging/reproducible_check.sh); then builds
# it once more with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the suite there too, leaving out what only needs to
# run once: the install check and the real-window smoke test under Xvfb.
# The bad-input sweep runs only there. Beside the sanitizer suite, the web
# edition is tested in Chromium (scripts/web-test.sh) and the fuzz targets
# run (scripts/fuzz.sh).
set -eu
cd "$(dirname "$0")/.."
# Every build directory made here is built by Ninja (scripts/setup.sh).
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
started=$(date +%s)
# Marks each stage in the log with the seconds since the start and the
# processor seconds (user and system) of everything run so far, a measure of
# the work that a busy machine does not inflate.
cpu_times=$(mktemp)
# The jobs that run in the background beside a stage, each with its log.
logs=$(mktemp -d)
trap 'rm -rf "$cpu_times" "$logs"' EXIT
stage() {
  times >"$cpu_times"
  echo "== $1 ($(($(date +%s) - started)) s, CPU $(awk 'NR == 2 {
    for (i = 1; i <= 2; i++) { split($i, t, "m"); s += t[1] * 60 + t[2] }
    printf "%d", s }' "$cpu_times") s)"
}
# start_job NAME COMMAND...: runs COMMAND in the background, its output
# into a log of its own; finish_job NAME waits for it, prints the log and
# returns the command's status.
start_job() {
  name=$1
  shift
  "$@" >"$logs/$name" 2>&1 &
  echo $! >"$logs/$name.pid"
}
finish_job() {
  status=0
  wait "$(cat "$logs/$1.pid")" || status=$?
  cat "$logs/$1"
  return "$status"
}

stage "set-up and build"
./scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
# Most tests wait on timers, windows and child processes rather than compute,
# so twice as many run at once as there are processors; none depends on an
# idle machine.
test_jobs=$((2 * jobs))
stage "tests, and beside them the web edition's build and the package"
# The web edition compiles while the suite runs, which mostly waits on
# timers and windows; then the package of build/ is made, which holds the
# web edition's site too (cpack works one process at a time).
start_job web_and_package sh -c './scripts/web.sh --build && ./scripts/package.sh build'
# The bad-input sweep runs once, below in the sanitizer build, where it also
# catches what a release build lets pass.
ctest --test-dir build --output-on-failure -j "$test_jobs" -LE sweep
finish_job web_and_package

# The Debian package's checks: Debian's, installed, started and removed
# again; beside them it is built once more elsewhere and compared. The
# checks run one process at a time and mostly wait (apt, the programs'
# windows under Xvfb), so beside the compiling they take little time of
# their own.
stage "package checks, and beside them the second build of the package"
deb=$(ls -t dist/descriptive-geometry_*.deb | head -n 1)
start_job package_checks sh packaging/package_check.sh "$deb" build
repro=0
sh packaging/reproducible_check.sh "$deb" build build-repro || repro=$?
check_status=0
finish_job package_checks || check_status=$?
if [ "$repro" -ne 0 ] || [ "$check_status" -ne 0 ]; then
  stage "failed (package checks status $check_status, second build status $repro)"
  exit 1
fi

stage "sanitizer build"
# -O1 as the sanitizers' authors advise for checking, and line tables (-g1)
# for the reports' stack traces: about half the compile work of -O2 -g.
cmake -S . -B build-asan -DDG_SANITIZE=ON -DDG_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
cmake --build build-asan -j "$jobs"
# Any report ends the process with a failure; Qt's own allocations that live
# until the process ends are not the programs' leaks.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
stage "bad-input sweep"
# Alone: it keeps both processors busy, and beside the browser it took four
# times as long (146 s alone, 606 s beside the web edition's tests).
asan=0
ctest --test-dir build-asan --output-on-failure -L sweep || asan=$?
stage "sanitizer tests, and beside them the web edition's tests and the fuzz targets"
# The web edition's pages are driven in Chromium while the rest of the
# sanitizer suite runs: that suite mostly waits on timers and windows, and
# leaves a processor free for most of its time.
start_job web_tests ./scripts/web-test.sh build/bin/snapshot
# The fuzz targets are built and each runs 30 s over its corpus, one at a
# time, at the lowest priority: they take the time the two suites leave
# idle, and end well within this stage.
start_job fuzz nice -n 19 ./scripts/fuzz.sh 30
ctest --test-dir build-asan --output-on-failure -j "$test_jobs" -LE 'install|sweep' -E '^smoke_windows$' ||
  asan=$?
stage "sanitizer tests done"
web_status=0
finish_job web_tests || web_status=$?
fuzz_status=0
finish_job fuzz || fuzz_status=$?
# An explicit exit: under `set -e` a failing test inside an && list would
# not end the script, which then reported success.
if [ "$asan" -ne 0 ] || [ "$web_status" -ne 0 ] || [ "$fuzz_status" -ne 0 ]; then
  stage "failed (sanitizer suite status $asan, web tests status $web_status, fuzzing status $fuzz_status)"
  exit 1
fi
stage "done"
