# Sourced by the window tests. `start_xvfb` makes the scratch folder $work, starts Xvfb on a free
# display (its log in $work/xvfb.log, its process id in $xvfb) and exports DISPLAY and the SDL
# drivers for it; at exit the game started as $game and Xvfb are stopped and $work is removed.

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
  work=$(mktemp -d)
  xvfb=""; game=""
  trap cleanup EXIT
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

# await_window: sets $wid to the game's window once it shows (within 20 s).
await_window() {
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lockbox$' | head -n1) || true
  [[ -n $wid ]] || fail "the window did not open"
}

# await_exit TENTHS WHEN: waits up to TENTHS tenths of a second for the game to end ("the game did
# not end WHEN" otherwise), and fails unless it exited 0.
await_exit() {
  for _ in $(seq "$1"); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "the game did not end $2"
  local status=0; wait "$game" || status=$?
  game=""
  ((status == 0)) || fail "lockbox exited $status"
}
