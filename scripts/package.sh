#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package dist/descriptive-geometry_<version>_<arch>.deb from
# a Release build: sets up and builds build/ as setup.sh does, installs the
# packaging tools that are missing, then lets CPack package the build.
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
