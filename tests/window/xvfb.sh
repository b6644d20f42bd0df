# Sourced by the window tests, which set $work (a scratch folder), $xvfb and $game and call
# `trap cleanup EXIT`. `start_xvfb WORK` starts Xvfb on a free display (its log in WORK/xvfb.log),
# exports DISPLAY and the SDL drivers for it, and sets $xvfb to its process id.

# Stops the game and Xvfb and removes the scratch folder.
cleanup() {
  [[ -n $game ]] && kill "$game" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}

# fail MESSAGE: says why, with the tail of every log the test wrote, and exits 1.
fail() {
  echo "FAIL: $*"
  for f in xvfb.log out.txt err.txt; do
    [[ -s $work/$f ]] && { echo "--- $f"; tail -n 30 "$work/$f"; }
  done
  exit 1
}

start_xvfb() {
  local work=$1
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
}
