#!/usr/bin/env bash
# services_provider_test.sh LOCKBOX LEVELS: LOCKBOX_SERVICES picks the advertising and sharing
# stand-in of the real executable. With "none" (and unset, and an unknown value, which says so on
# standard error) the rewarded video and the generic share pay nothing and show no notice; with
# "simulated" each pays 25 coins once its notice has gone.
set -uo pipefail
exe=$1; levels=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

script() {  # script COINS_AFTER_VIDEO COINS_AFTER_SHARE
  cat <<LBS
tap play_btnm
tap earn_bt
tap coinoption.mc2
wait 5s
expect coins $1
tap purchasepanel.bt2
tap coinoption.mc11
wait 5s
expect visible notsup no
expect coins $2
LBS
}

run() {  # run NAME COINS_AFTER_VIDEO COINS_AFTER_SHARE [LOCKBOX_SERVICES]
  local name=$1; shift
  script "$1" "$2" >"$work/$name.lbs"
  mkdir -p "$work/store-$name"
  (if (($# > 2)); then export LOCKBOX_SERVICES=$3; else unset LOCKBOX_SERVICES; fi
   "$exe" --headless --script "$work/$name.lbs" --store "$work/store-$name" --levels "$levels" \
     --date 2026-03-05 >"$work/$name.out" 2>"$work/$name.err")
  local status=$?
  if ((status != 0)); then
    echo "FAIL: $name: exit $status"; cat "$work/$name.out" "$work/$name.err"; failures=$((failures + 1))
  fi
}

run unset 1000 1000
run none 1000 1000 none
run unknown 1000 1000 bogus
run simulated 1025 1050 simulated
grep -qF "LOCKBOX_SERVICES: 'bogus' is neither 'none' nor 'simulated'; using 'none'" "$work/unknown.err" ||
  { echo "FAIL: an unknown LOCKBOX_SERVICES is not reported"; cat "$work/unknown.err"; failures=$((failures + 1)); }
for name in unset none simulated; do
  [[ -s $work/$name.err ]] && { echo "FAIL: $name: standard error:"; cat "$work/$name.err"; failures=$((failures + 1)); }
done
((failures == 0)) && echo "ok" || exit 1
