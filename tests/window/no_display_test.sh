#!/usr/bin/env bash
# no_display_test.sh LOCKBOX: with no display, lockbox prints one line and exits non-zero.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Once with SDL choosing a driver itself (it would fall back to one that shows nothing), once
# with the X11 driver asked for.
for driver in "" x11; do
  SDL_VIDEODRIVER=$driver timeout 20 "$1" --store "$work/store" 2>"$work/err" >/dev/null
  status=$?
  if ((status == 0 || status == 124)); then
    echo "FAIL: SDL_VIDEODRIVER='$driver': lockbox ran without a display (exit $status)"; exit 1
  fi
  if [[ $(wc -l <"$work/err") -ne 1 ]] || ! grep -q '^lockbox: cannot open a window: ' "$work/err"; then
    echo "FAIL: SDL_VIDEODRIVER='$driver': expected one line 'lockbox: cannot open a window: ...', got:"
    cat "$work/err"; exit 1
  fi
  echo "ok: SDL_VIDEODRIVER='$driver': exit $status: $(cat "$work/err")"
done
[[ ! -e $work/store ]] || { echo "FAIL: the store was touched"; exit 1; }
