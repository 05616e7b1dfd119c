#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package dist/descriptive-geometry_<version>_<arch>.deb from
# a Release build: sets up and builds build/ as setup.sh does, installs the
# packaging tools that are missing, then lets CPack package the build; then
# builds the web edition (scripts/web.sh --build) and writes its site as
# dist/descriptive-geometry-web-<version>.tar.gz.
# Usage: package.sh [BUILD_DIR [OUT_DIR]]
# (default build and dist; a BUILD_DIR given must be built already)
set -eu
cd "$(dirname "$0")/.."
build="${1:-}"
out="${2:-dist}"
if [ -z "$build" ]; then
  ./scripts/setup.sh
  build=build
fi

# dpkg-shlibdeps and file for CPack; the checks of package_check.sh.
packages="dpkg-dev file lintian appstream desktop-file-utils"
./scripts/install-packages.sh $packages

# Time stamps from the last commit, so that two builds of it agree.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
fi
mkdir -p "$out"
# Files the install creates must not be writable by group or others.
umask 022
cpack --config "$build/CPackConfig.cmake" -B "$build/package" \
  -D CPACK_OUTPUT_FILE_PREFIX="$(realpath "$out")"

# The web edition as a static site for any web server: the same version,
# files in name order with the last commit's time, owned by root.
./scripts/web.sh --build
version=$(sed -n 's/^project(DescriptiveGeometry VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name="descriptive-geometry-web-$version"
tar --sort=name --mtime="@${SOURCE_DATE_EPOCH:-0}" --owner=0 --group=0 --numeric-owner \
  --transform "s,^site,$name," -C build-web -cf - site | gzip -n9 >"$out/$name.tar.gz"
