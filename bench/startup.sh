#!/usr/bin/env bash
# startup.sh [BUILD_DIR] [PAIRS] [ROUNDS]: the game's start to its first presented frame against the
# bare SDL2 window of bench/bare_window, under one Xvfb.
#
# Each run is a whole process, timed from its start to its exit: the game ends itself once it has
# presented its first frame (LOCKBOX_SCREENSHOT_AFTER=1 without LOCKBOX_SCREENSHOT), the bare
# program once it has presented its one frame, so the two end alike. Each round runs PAIRS pairs
# (bare, then game) and takes the medians; the figures are the medians over ROUNDS rounds: wall
# time, CPU time (user + system) and peak memory (maximum resident set), each with the game's ratio
# to the bare program. The bare program runs twice in each pair's turn: with SDL's default
# renderer (the yardstick) and with the renderer the game draws with (`bare_window software`), so
# that the figures show what the renderer choice is worth apart from the rest of the start.
# Audio is left to the machine (SDL_AUDIODRIVER as set, or SDL's own choice).
# Needs Xvfb and /usr/bin/time (scripts/setup.sh installs both). Defaults: build-bench, 15, 3.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}; pairs=${2:-15}; rounds=${3:-3}
game=$build/lockbox; bare=$build/bare_window
for exe in "$game" "$bare"; do
  [[ -x $exe ]] || { echo "startup: $exe is not built (cmake --build $build)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "startup: Xvfb is missing (./scripts/setup.sh)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "startup: /usr/bin/time is missing (./scripts/setup.sh)" >&2; exit 1; }

work=$(mktemp -d); xvfb=""
cleanup() { [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "startup: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")" SDL_VIDEODRIVER=x11

# run NAME CMD...: one timed run; appends "wall_ms cpu_ms peak_kib" to $work/NAME.
run() {
  local name=$1; shift
  local t0 t1
  t0=$(date +%s%N)
  /usr/bin/time -f "%U %S %M" -o "$work/one" "$@" >/dev/null 2>"$work/err" ||
    { echo "startup: $name failed:" >&2; cat "$work/err" >&2; exit 1; }
  t1=$(date +%s%N)
  read -r user sys peak <"$work/one"
  awk -v w=$(((t1 - t0) / 1000)) -v u="$user" -v s="$sys" -v p="$peak" \
    'BEGIN { printf "%.1f %.0f %d\n", w / 1000, (u + s) * 1000, p }' >>"$work/$name"
}
# median FILE COLUMN
median() { sort -g -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run bare "$bare"; run soft "$bare" software; run game env LOCKBOX_SCREENSHOT_AFTER=1 "$game" --store "$work/store"  # warm the caches
: >"$work/rounds"
for r in $(seq "$rounds"); do
  rm -f "$work/bare" "$work/soft" "$work/game"
  for _ in $(seq "$pairs"); do
    run bare "$bare"
    run soft "$bare" software
    rm -rf "$work/store"
    run game env LOCKBOX_SCREENSHOT_AFTER=1 "$game" --store "$work/store"
  done
  echo "$(median "$work/bare" 1) $(median "$work/game" 1) $(median "$work/bare" 2) $(median "$work/game" 2)" \
    "$(median "$work/bare" 3) $(median "$work/game" 3)" \
    "$(median "$work/soft" 1) $(median "$work/soft" 2) $(median "$work/soft" 3)" >>"$work/rounds"
done
cp "$work/rounds" "$work/all"
bw=$(median "$work/all" 1); gw=$(median "$work/all" 2); bc=$(median "$work/all" 3); gc=$(median "$work/all" 4)
bm=$(median "$work/all" 5); gm=$(median "$work/all" 6)
sw=$(median "$work/all" 7); sc=$(median "$work/all" 8); sm=$(median "$work/all" 9)
awk -v bw="$bw" -v gw="$gw" -v bc="$bc" -v gc="$gc" -v bm="$bm" -v gm="$gm" -v sw="$sw" -v sc="$sc" -v sm="$sm" \
  -v p="$pairs" -v r="$rounds" 'BEGIN {
  printf "start to first presented frame, medians of %d rounds of %d pairs (bare SDL2 window / lockbox)\n", r, p
  printf "  wall   %7.1f ms / %7.1f ms   ratio %.2f\n", bw, gw, gw / bw
  printf "  cpu    %7.0f ms / %7.0f ms   ratio %.2f\n", bc, gc, (bc > 0 ? gc / bc : 0)
  printf "  peak   %7.1f MiB / %5.1f MiB  ratio %.2f\n", bm / 1024, gm / 1024, gm / bm
  printf "against the bare window drawing with the game'"'"'s renderer (bare_window software / lockbox)\n"
  printf "  wall   %7.1f ms / %7.1f ms   ratio %.2f\n", sw, gw, gw / sw
  printf "  cpu    %7.0f ms / %7.0f ms   ratio %.2f\n", sc, gc, (sc > 0 ? gc / sc : 0)
  printf "  peak   %7.1f MiB / %5.1f MiB  ratio %.2f\n", sm / 1024, gm / 1024, gm / sm
}'
