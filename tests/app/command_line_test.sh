#!/usr/bin/env bash
# command_line_test.sh LOCKBOX: every bad command line exits 2 naming the fault, before any
# window opens or anything is stored; --help prints the options and exits 0.
set -uo pipefail
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect_error() {  # expect_error TEXT ARGS...
  local text=$1; shift
  "$exe" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if ((status != 2)) || ! grep -qF -- "$text" "$work/err" || ! grep -q '^usage: lockbox' "$work/err"; then
    echo "FAIL: lockbox $*: exit $status, stderr:"; cat "$work/err"; failures=$((failures + 1))
  fi
}

expect_error "unknown option '--bogus'" --bogus
expect_error "--level: '36'" --level 36
expect_error "--date: '2023-02-30'" --date 2023-02-30
expect_error "--seed needs a value" --seed
expect_error "--headless needs --script" --headless
"$exe" --levels "$work/none" --headless --script x 2>"$work/err" >/dev/null
status=$?
if ((status != 2)) || ! grep -qF -- "--levels: '$work/none' is not a folder" "$work/err"; then
  echo "FAIL: a missing --levels folder: exit $status"; cat "$work/err"; failures=$((failures + 1))
fi
[[ -z $(ls -A "$work" | grep -v '^out$\|^err$') ]] || { echo "FAIL: something was written"; failures=$((failures + 1)); }

"$exe" --help >"$work/out" 2>&1
status=$?
if ((status != 0)) || ! grep -q -- '--levels DIR' "$work/out"; then
  echo "FAIL: --help: exit $status"; cat "$work/out"; failures=$((failures + 1))
fi
((failures == 0)) && echo "ok" || exit 1
