#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The sweep finds a run that crashes inside a batch of runs, reports that run
# alone with the command that repeats it, counts every other run, and fails.
# Usage: sweep_finds_test.sh BAD_INPUT_SWEEP FAKE_SNAPSHOT
set -u
out=$("$1" "$2" --jobs 1 --batch 5 --random 3 FakeProgram 2>&1)
status=$?
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
[ "$(echo "$out" | grep -c '^FAIL FakeProgram')" -ge 1 ] || fail "no failure reported"
# Each failure is one run's: its repeat command holds no restart and sets "nan".
echo "$out" | grep '^  repeat:' | grep -q 'restart:' && fail "a repeat command holds a batch"
echo "$out" | grep '^  repeat:' | grep -vq "EditX1=nan" && fail "a run without nan reported"
echo "$out" | grep -q 'ended by signal 11' || fail "the crash is not reported"
if [ "$failures" -ne 0 ]; then
  echo "$out"
  exit 1
fi
echo "ok"
