#!/usr/bin/env bash
# window_test.sh LOCKBOX PNG_COLOURS OUT_DIR
# Starts Xvfb on a free display and the game in its window on the demo screen, stretches the
# window, plays taps, a drag, typing and the back key through xdotool, and checks that the game
# saw them (its trace lines), ended by itself on the last back key and saved a screenshot
# (OUT_DIR/screenshot.png) of the stretched window that is not blank.
set -euo pipefail
exe=$1; checker=$2; out=$3
mkdir -p "$out"
shot=$out/screenshot.png
rm -f "$shot"
work=$(mktemp -d)
xvfb=""; game=""
cleanup() {
  [[ -n $game ]] && kill "$game" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for f in xvfb.log out.txt err.txt; do
    [[ -s $work/$f ]] && { echo "--- $f"; tail -n 30 "$work/$f"; }
  done
  exit 1
}

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start"
  sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
echo "display $DISPLAY"

LOCKBOX_SCREENSHOT=$shot "$exe" --trace --store "$work/store" >"$work/out.txt" 2>"$work/err.txt" &
game=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lockbox$' | head -n1) || true
[[ -n $wid ]] || fail "the window did not open"

# Stretch the window unevenly: 1.5 times as wide, 1.25 times as high. The stage fits it exactly,
# so stage point (x, y) is at window point (1.5x, 1.25y).
xdotool windowsize "$wid" 1200 600
sleep 0.5
at() { xdotool mousemove --window "$wid" "$(($1 * 3 / 2))" "$(($2 * 5 / 4))"; }
tap() { at "$1" "$2"; xdotool click 1; sleep 0.25; }

tap 120 410                                   # toLevel
tap 400 220; tap 400 220                      # dial1 to frame 3
xdotool key Escape; sleep 0.3                 # back to mainpage
tap 120 110; tap 120 110; tap 120 110         # tapButton, three times
at 480 120; xdotool mousedown 1; sleep 0.1    # drag box down by 60
for y in 130 140 150 160 170 180; do at 480 "$y"; sleep 0.05; done
xdotool mouseup 1; sleep 0.25
tap 190 218; xdotool type --delay 50 "hi"; sleep 0.25   # entry
tap 650 120                                   # spinner plays
xdotool key Escape                            # back on mainpage ends the game

for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not end on the back key"
status=0; wait "$game" || status=$?
game=""
((status == 0)) || fail "lockbox exited $status"

for line in "demo: tap 3" "demo: box at 440 140" "demo: screen level" "demo: notice back" "demo: screen mainpage"; do
  grep -qxF "$line" "$work/out.txt" || fail "missing trace line '$line'"
done
[[ -s $shot ]] || fail "no screenshot at $shot"
"$checker" "$shot" 1200 600 || fail "the screenshot is blank or has the wrong size"
echo "ok: $shot"
