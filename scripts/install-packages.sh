#!/bin/sh

# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs those of the named Debian packages that are missing (as root).
# Usage: scripts/install-packages.sh PACKAGE...
set -eu
missing=""
for p in "$@"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -n "$missing" ] || exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages:$missing; run this script as root to install them." >&2
  exit 1
fi
apt-get update
# shellcheck disable=SC2086  # the names are words
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
