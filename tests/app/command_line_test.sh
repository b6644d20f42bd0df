#!/usr/bin/env bash
# command_line_test.sh LOCKBOX: every bad command line exits 2 naming the fault and printing the
# usage, and a script that is refused exits 2, before any window opens or anything is stored
# (neither in the work folder nor in the default store folder, under $XDG_DATA_HOME or under $HOME
# when it is unset); --help prints the options and exits 0.
set -uo pipefail
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# The default store folder is the test's own: a run that stores anything shows there.
export HOME=$work/home XDG_DATA_HOME=$work/data
mkdir -p "$HOME" "$XDG_DATA_HOME" "$work/malformed"
printf 'expect screen mainpage\ntap\n' >"$work/malformed/bad.lbs"

expect_error() {  # expect_error TEXT ARGS...
  local text=$1; shift
  "$exe" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if ((status != 2)) || ! grep -qF -- "$text" "$work/err" || ! grep -q '^usage: lockbox' "$work/err"; then
    echo "FAIL: lockbox $*: exit $status, stderr:"; cat "$work/err"; failures=$((failures + 1))
  fi
}

bad_command_lines() {
  expect_error "unknown option '--bogus'" --bogus
  expect_error "--level: '36'" --level 36
  expect_error "--date: '2023-02-30'" --date 2023-02-30
  expect_error "--seed needs a value" --seed
  expect_error "--headless needs --script" --headless
  expect_error "--store: '' is not a folder name" --store ""
  expect_error "--least-in-game goes with --monkey" --headless --script x --least-in-game 5
  expect_error "--least-interruptions goes with --interrupt" --headless --script x --least-interruptions 1
  expect_error "--levels: '$work/none' is not a folder" --levels "$work/none" --headless --script x
  expect_error "--levels: '$work/err' is not a folder" --levels "$work/err" --headless --script x
  # A script that is refused (missing, malformed) is no option error, but stores nothing either.
  local script
  for script in "$work/missing.lbs" "$work/malformed/bad.lbs"; do
    "$exe" --headless --script "$script" >"$work/out" 2>&1
    local status=$?
    if ((status != 2)); then echo "FAIL: --script $script: exit $status"; cat "$work/out"; failures=$((failures + 1)); fi
  done
}

nothing_stored() {  # nothing_stored WHEN
  if [[ -n $(find "$HOME" "$XDG_DATA_HOME" -mindepth 1 -print -quit) ]] ||
     [[ -n $(ls -A "$work" | grep -v '^out$\|^err$\|^home$\|^data$\|^script.lbs$\|^malformed$') ]]; then
    echo "FAIL: something was written $1:"; find "$work" -mindepth 1; failures=$((failures + 1))
  fi
}

bad_command_lines
nothing_stored "with XDG_DATA_HOME set"
(unset XDG_DATA_HOME; bad_command_lines; nothing_stored "with only HOME set"; exit "$failures") || failures=$?

# A good run does store there: the folders looked at above are the default store folders.
printf 'expect screen mainpage\n' >"$work/script.lbs"
"$exe" --headless --script "$work/script.lbs" >"$work/out" 2>&1 || { echo "FAIL: a good run:"; cat "$work/out"; failures=$((failures + 1)); }
[[ -f $XDG_DATA_HOME/lockbox/room1.json ]] || { echo "FAIL: a good run stored nothing in \$XDG_DATA_HOME/lockbox"; failures=$((failures + 1)); }
(unset XDG_DATA_HOME; "$exe" --headless --script "$work/script.lbs" >/dev/null 2>&1)
[[ -f $HOME/.local/share/lockbox/room1.json ]] || { echo "FAIL: a good run stored nothing in \$HOME/.local/share/lockbox"; failures=$((failures + 1)); }

"$exe" --help >"$work/out" 2>&1
status=$?
if ((status != 0)) || ! grep -q -- '--levels DIR' "$work/out"; then
  echo "FAIL: --help: exit $status"; cat "$work/out"; failures=$((failures + 1))
fi
((failures == 0)) && echo "ok" || exit 1
