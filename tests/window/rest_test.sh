#!/usr/bin/env bash
# rest_test.sh LOCKBOX PNG_COLOURS OUT_DIR
# A window presents a frame only when its picture changes. Under Xvfb, with every presented frame
# told on standard error ("present at tick N size WxH", LOCKBOX_TRACE_PRESENTS) and the game ended by
# itself after a number of ticks with a screenshot (LOCKBOX_SCREENSHOT_AFTER):
#  0. without a screenshot, LOCKBOX_SCREENSHOT_AFTER ends the game after that many presented frames;
#  1. the title page: its splash clip plays for 100 ticks and presents on (nearly) every one;
#     then the title page rests and presents nothing until the window is resized, which presents
#     once or twice at the new size, and nothing after;
#  2. a real level: a tap on the start button enters its first view, which then rests for
#     several seconds without presenting.
# Each screenshot, drawn afresh at the end, must show the picture at the window's size.
set -euo pipefail
exe=$1; checker=$2; out=$3
mkdir -p "$out"
source "$(dirname "$0")/xvfb.sh"
start_xvfb

# start TICKS SHOT [ARGS...]: starts the game, ending itself after TICKS ticks; sets $wid.
start() {
  local ticks=$1 shot=$2; shift 2
  rm -f "$shot"
  LOCKBOX_TRACE_PRESENTS=1 LOCKBOX_SCREENSHOT=$shot LOCKBOX_SCREENSHOT_AFTER=$ticks \
    "$exe" --store "$work/store" "$@" >/dev/null 2>"$work/err.txt" &
  game=$!
  await_window
}
# presents FROM TO: how many frames were presented on ticks FROM..TO.
presents() { awk -v a="$1" -v b="$2" '$1 == "present" && $4 >= a && $4 <= b' "$work/err.txt" | wc -l; }
# ticks_of FROM: the ticks from FROM on that presented, with the size presented.
ticks_of() { awk -v a="$1" '$1 == "present" && $4 >= a {print $4 "@" $6}' "$work/err.txt" | tr '\n' ' '; }

# 0. Without a screenshot, LOCKBOX_SCREENSHOT_AFTER=N ends the game once N frames are presented,
#    saving nothing; so too where the audio device cannot open (an ALSA device that does not exist).
for audio in dummy alsa; do
  rm -rf "$work/cwd"; mkdir -p "$work/cwd"
  (cd "$work/cwd" && SDL_AUDIODRIVER=$audio AUDIODEV=lockbox-no-such-device LOCKBOX_TRACE_PRESENTS=1 \
    LOCKBOX_SCREENSHOT_AFTER=3 "$exe" --store "$work/store" >/dev/null 2>"$work/err.txt") &
  game=$!
  await_exit 200 "after 3 presented frames (audio $audio)"
  shown=$(grep -c '^present at tick' "$work/err.txt" || true)
  ((shown == 3)) || fail "audio $audio: presented $shown frames before ending (expected 3)"
  [[ -z $(ls -A "$work/cwd") ]] || fail "audio $audio: a file was written: $(ls "$work/cwd")"
done
echo "ok: LOCKBOX_SCREENSHOT_AFTER=3 alone ended the game after 3 presented frames, with and without audio"

# 1. The splash plays, the title page rests, a resize redraws it. 264 ticks: 11 s.
start 264 "$out/rest-title.png"
for _ in $(seq 300); do                       # the splash (100 ticks) is over: its last frame
  [[ -n $(ticks_of 99) ]] && break; sleep 0.1
done
sleep 1.5                                     # the title rests
xdotool windowsize "$wid" 1000 600
await_exit 300 "by itself"
splash=$(presents 2 95)
((splash >= 85)) || fail "the playing splash presented $splash frames on ticks 2..95 (expected about 94)"
late=$(presents 110 264)
resized=$(ticks_of 110 | grep -o '@1000x600' | wc -l)
((late >= 1 && late <= 3 && resized == late)) ||
  fail "the title page at rest presented on ticks $(ticks_of 110)(expected 1 to 3 at the new size 1000x600)"
"$checker" "$out/rest-title.png" 1000 600 || fail "the title screenshot is blank or has the wrong size"
echo "ok: splash presented $splash of 94 frames; title at rest presented only on the resize (ticks $(ticks_of 110))"

# 2. Level 1: the start button, then its first view at rest. 168 ticks: 7 s.
start 168 "$out/rest-level.png" --level 1
sleep 1
xdotool mousemove --window "$wid" 400 275 click 1   # startbtn
await_exit 300 "by itself"
entered=$(presents 2 96)
((entered >= 1)) || fail "the tap on the start button presented nothing"
resting=$(presents 97 168)
((resting == 0)) || fail "the level view at rest presented on ticks $(ticks_of 97)"
"$checker" "$out/rest-level.png" 800 480 || fail "the level screenshot is blank or has the wrong size"
echo "ok: the level view presented on ticks $(ticks_of 1), then nothing for 3 s"
