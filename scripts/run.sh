#!/bin/sh
# Sets up and builds everything, then starts one program (default: PerspectiveCuboid).
set -eu
cd "$(dirname "$0")/.."
program="${1:-PerspectiveCuboid}"
./scripts/setup.sh
exec "build/bin/$program"
