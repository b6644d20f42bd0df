#!/usr/bin/env bash
# window_test.sh LOCKBOX PNG_COLOURS OUT_DIR
# Starts Xvfb on a free display and the game in its window (on the test level modules next to
# the executable), stretches the window, plays taps, a drag and the back key through xdotool:
# through the title page to the level strip, a drag of the strip, a paid level played to its end,
# then the back key's quit question. It checks that the game saw them (its trace lines), ended by
# itself on the last answer and saved a screenshot (OUT_DIR/screenshot.png) of the stretched
# window that is not blank.
set -euo pipefail
exe=$1; checker=$2; out=$3
mkdir -p "$out"
shot=$out/screenshot.png
rm -f "$shot"
source "$(dirname "$0")/xvfb.sh"
start_xvfb

levels=$(dirname "$exe")/tests/levels
LOCKBOX_SCREENSHOT=$shot "$exe" --trace --store "$work/store" --levels "$levels" >"$work/out.txt" 2>"$work/err.txt" &
game=$!
await_window

# Stretch the window unevenly: 1.5 times as wide, 1.25 times as high. The stage fits it exactly,
# so stage point (x, y) is at window point (1.5x, 1.25y).
xdotool windowsize "$wid" 1200 600
sleep 0.5
at() { xdotool mousemove --window "$wid" "$(($1 * 3 / 2))" "$(($2 * 5 / 4))"; }
tap() { at "$1" "$2"; xdotool click 1; sleep 0.25; }

sleep 5                                       # the splash: 100 frames
tap 400 240                                   # play_btnm: the level strip
at 400 165; xdotool mousedown 1; sleep 0.1    # drag the strip right from S2: it comes back
for x in 440 480 520 560 600; do at "$x" 165; sleep 0.05; done
xdotool mouseup 1; sleep 1.2
tap 400 165                                   # S2: paid for, the game screen loads level 2
sleep 0.5
tap 400 240                                   # the level's start button
tap 695 430                                   # its exit: the level ends, the award is paid
sleep 3.5                                     # the award animation
xdotool key Escape; sleep 0.3                 # the quit question
tap 305 300                                   # yes ends the game

await_exit 100 "on the back key"

for line in "level Opened" "level is Completed" "levelscore--->200"; do
  grep -qxF "$line" "$work/out.txt" || fail "missing trace line '$line'"
done
[[ -s $shot ]] || fail "no screenshot at $shot"
"$checker" "$shot" 1200 600 || fail "the screenshot is blank or has the wrong size"
echo "ok: $shot"
