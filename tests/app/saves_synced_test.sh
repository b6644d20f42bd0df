#!/usr/bin/env bash
# saves_synced_test.sh LOCKBOX SYNC_LOG_LIBRARY LEVELS: the real executable plays a new install
# that enters the strip and buys a level, with the library that logs its fsync and rename calls
# preloaded. Every save of the record must sync its temporary file before renaming it over
# room1.json, and sync the folder right after: a sync that does nothing fails here, though the
# file on the disk looks the same.
set -uo pipefail
exe=$1; shim=$2; levels=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/store"
store=$(realpath "$work/store")
cat >"$work/buy.lbs" <<'LBS'
tap play_btnm
tap S3
expect saved levelopen_3 true
expect saved coinPoint 700
LBS
# An address-sanitizer build wants its runtime first among the libraries; the preloaded one comes
# before it here.
LD_PRELOAD=$shim LOCKBOX_SYNC_LOG=$work/log ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$exe" --headless --script "$work/buy.lbs" --store "$store" --levels "$levels" --date 2026-03-05 \
  >"$work/out" 2>&1 || { echo "FAIL: the run failed"; cat "$work/out"; exit 1; }
[[ -f $work/log ]] || { echo "FAIL: nothing was logged: the library was not preloaded"; exit 1; }

mapfile -t log <"$work/log"
tmp="$store/room1.json.tmp" file="$store/room1.json"
saves=0 failures=0
for ((i = 0; i < ${#log[@]}; ++i)); do
  [[ ${log[i]} == "rename $tmp $file" ]] || continue
  saves=$((saves + 1))
  before=${log[i - 1]:-} after=${log[i + 1]:-}
  [[ $i -gt 0 && $before == "sync $tmp" ]] ||
    { echo "FAIL: save $saves: renamed without syncing $tmp first (before it: '$before')"; failures=$((failures + 1)); }
  [[ $after == "sync $store" ]] ||
    { echo "FAIL: save $saves: the folder was not synced after the rename (after it: '$after')"; failures=$((failures + 1)); }
done
# Start-up, the strip's first entry and the purchase each save.
((saves >= 3)) || { echo "FAIL: $saves saves of room1.json seen, fewer than 3"; failures=$((failures + 1)); }
if ((failures > 0)); then
  echo "the calls logged:"; printf '  %s\n' "${log[@]}"
  exit 1
fi
echo "$saves saves, each synced before its rename and its folder synced after it"
