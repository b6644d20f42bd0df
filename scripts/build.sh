#!/usr/bin/env bash
# build.sh [BUILD_DIR [CMAKE_OPTIONS...]]: installs what is missing, configures BUILD_DIR (default
# build/) with Ninja and builds everything in it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja "$@"
cmake --build "$build"
