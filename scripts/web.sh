#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The web edition: installs what is missing from Debian (emscripten), builds
# the site into build-web/site and serves it at http://127.0.0.1:8000/ with
# python3's http.server, on this machine only, until Ctrl+C.
#   --build   only builds.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-packages.sh emscripten node-acorn cmake make ninja-build python3 nlohmann-json3-dev
# emscripten finds Debian's node modules (acorn) there when the node on the
# PATH is not Debian's own.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
jobs=$(nproc 2>/dev/null || echo 2)
# Ninja, as scripts/setup.sh builds.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j "$jobs"
[ "${1:-}" = "--build" ] && exit 0
echo "The programs: http://127.0.0.1:8000/"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/site
