#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the web edition (scripts/web.sh --build) and drives its pages in
# Debian's Chromium, Firefox ESR and WebKitGTK (web/tests/run.mjs): every
# default picture and example against the desktop's snapshot tool, SNAPSHOT
# (built by scripts/setup.sh), and what a user does through the pages'
# controls. FILTER runs only the cases whose names hold it; DG_ENGINES names
# the engines beside Chromium ("firefox webkit" by default, "none").
#   scripts/web-test.sh [SNAPSHOT [FILTER]]
set -eu
cd "$(dirname "$0")/.."
snapshot=${1:-build/bin/snapshot}
./scripts/install-packages.sh chromium firefox-esr webkit2gtk-driver xvfb
command -v npm >/dev/null || ./scripts/install-packages.sh npm
./scripts/web.sh --build
# The packages the lock file pins; no browser is downloaded.
(cd web/tests && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
node web/tests/run.mjs build-web/site . "$snapshot" ${2:+"$2"}
