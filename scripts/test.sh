#!/usr/bin/env bash
# test.sh [CTEST_OPTIONS...]: installs what is missing, builds build/ and runs every test there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)" "$@"
