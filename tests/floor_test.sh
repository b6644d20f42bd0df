#!/usr/bin/env bash
# floor_test.sh monkey|interrupt LOCKBOX OPTIONS...: a floor set from what a run actually reaches
# holds at that figure and fails one above it, with its message. The run is played three times,
# each with a fresh store: once to read its figure F, once with the floor F (it must pass), once
# with F + 1 (it must fail, naming F and F + 1).
#   monkey     OPTIONS are a monkey run's; F is G of "monkey: N events (G in the level's game
#              stage)", the floor --least-in-game
#   interrupt  OPTIONS are an interruption run's (--script FILE ... --interrupt); F is N of
#              "; N interruptions", the floor --least-interruptions
set -uo pipefail
kind=$1; exe=$2; shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case $kind in
  monkey)
    option=--least-in-game
    figure() { sed -nE "s/^monkey: [0-9]+ events \(([0-9]+) in the level's game stage\).*/\1/p" "$1"; }
    message() { echo "monkey: FAIL: seed [0-9]+: only $1 events in the level's game stage, fewer than the $2 the run must spend there"; } ;;
  interrupt)
    option=--least-interruptions
    figure() { sed -nE 's/^[0-9]+ passed, 0 failed.*; ([0-9]+) interruptions, .*/\1/p' "$1"; }
    message() { echo "FAIL at the end: $1 interruptions taken, fewer than the $2 this walkthrough must take"; } ;;
  *) echo "usage: floor_test.sh monkey|interrupt LOCKBOX OPTIONS..."; exit 2 ;;
esac

run() {  # run NAME [FLOOR OPTIONS...]: the exit status of one run, its output in $work/NAME.out
  local name=$1; shift
  mkdir -p "$work/store-$name"
  local replay=()
  [[ $kind == monkey ]] && replay=(--replay "$work/$name-replay.lbs")
  "$exe" --headless --store "$work/store-$name" "${replay[@]}" "$@" >"$work/$name.out" 2>&1
}

run plain "$@" || { echo "FAIL: the run itself fails"; cat "$work/plain.out"; exit 1; }
reached=$(figure "$work/plain.out")
[[ $reached =~ ^[0-9]+$ ]] || { echo "FAIL: the run printed no figure"; tail -5 "$work/plain.out"; exit 1; }
((reached > 0)) || { echo "FAIL: the run reached 0: a floor above it shows nothing"; exit 1; }
one_more=$((reached + 1))

run at "$@" "$option" "$reached" ||
  { echo "FAIL: $option $reached, what the run reaches, fails it"; tail -5 "$work/at.out"; exit 1; }
run above "$@" "$option" "$one_more"
status=$?
((status == 1)) || { echo "FAIL: $option $one_more exits $status, not 1"; tail -5 "$work/above.out"; exit 1; }
grep -qE "^$(message "$reached" "$one_more")" "$work/above.out" ||
  { echo "FAIL: $option $one_more fails without its message"; tail -5 "$work/above.out"; exit 1; }
echo "the run reaches $reached: $option $reached passes, $option $one_more fails with its message"
