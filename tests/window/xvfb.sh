# Sourced by the window tests: `start_xvfb WORK` starts Xvfb on a free display (its log in
# WORK/xvfb.log), exports DISPLAY and the SDL drivers for it, and sets $xvfb to its process id.
# The caller stops it (kill "$xvfb") and defines fail().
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
