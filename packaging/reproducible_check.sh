#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the package a second time from the same sources in another build
# directory (only what the package holds, Release, the same flags) and
# compares it with the first: the same files with the same modes and sizes.
# Usage: reproducible_check.sh DEB BUILD_DIR SECOND_BUILD_DIR
set -eu
deb=$(realpath "$1")
build=$(realpath "$2")
second="$3"
here=$(cd "$(dirname "$0")" && pwd)
source=$(realpath "$here/..")
[ "$(realpath -m "$second")" != "$build" ] || { echo "the second build needs its own directory" >&2; exit 2; }
rm -rf "$second"
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

cmake -G "$(cache CMAKE_GENERATOR)" -S "$source" -B "$second" -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" \
  -DCMAKE_CXX_FLAGS="$(cache CMAKE_CXX_FLAGS)" -DDG_BENCHMARKS=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$second" -j "$(nproc 2>/dev/null || echo 2)" --target package_contents >/dev/null
"$here/../scripts/package.sh" "$second" "$second/dist" >/dev/null 2>&1
again=$(ls "$second"/dist/*.deb)

# listing DEB: the control fields, then mode, size and path of every entry
# (no owners' names or times).
listing() {
  dpkg-deb -f "$1"
  dpkg-deb -c "$1" | awk '{ print $1, $3, $6 }'
}
listing "$deb" >"$second/first.list"
listing "$again" >"$second/second.list"
if ! diff -u "$second/first.list" "$second/second.list"; then
  echo "FAIL: the second build's package differs"
  exit 1
fi
echo "reproducible: $(wc -l <"$second/first.list") entries agree in mode and size"
# The bytes too, when the compiler and the tools allow it; only reported.
mkdir -p "$second/first.control" "$second/second.control"
dpkg-deb -e "$deb" "$second/first.control"
dpkg-deb -e "$again" "$second/second.control"
if cmp -s "$deb" "$again"; then
  echo "reproducible: the two packages are identical byte for byte"
elif cmp -s "$second/first.control/md5sums" "$second/second.control/md5sums"; then
  echo "reproducible: every file agrees byte for byte (the archives differ, e.g. in times)"
else
  echo "note: files whose bytes differ:"
  diff "$second/first.control/md5sums" "$second/second.control/md5sums" |
    sed -n 's/^> [0-9a-f]*  /  /p'
fi
