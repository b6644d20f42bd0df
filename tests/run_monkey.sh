#!/usr/bin/env bash
# Runs the monkey test with a fresh store: run_monkey.sh LOCKBOX REPLAY_DIR [options...]
# A failing run leaves its events as a script in REPLAY_DIR.
set -euo pipefail
exe=$1; replays=$2; shift 2
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
mkdir -p "$replays"
exec "$exe" --headless --store "$store" --replay "$replays/monkey-$(echo "$*" | tr -c 'a-zA-Z0-9' '_').lbs" "$@"
