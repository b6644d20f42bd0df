#!/usr/bin/env bash
# run.sh [LOCKBOX_OPTIONS...]: installs what is missing, builds build/ and starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build"
exec "$root/build/lockbox" "$@"
