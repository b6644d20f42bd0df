#!/usr/bin/env bash
# Runs one headless script with a fresh store folder: run_script.sh LOCKBOX SCRIPT [options...]
set -euo pipefail
exe=$1; script=$2; shift 2
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
exec "$exe" --headless --script "$script" --store "$store" "$@"
