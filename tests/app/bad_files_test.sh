#!/usr/bin/env bash
# bad_files_test.sh LOCKBOX LEVELS TEST_LEVELS: files that are not what they claim, through the
# executable.
# A level module cut short or holding another level takes the load-error path (the trace line, the
# loading animation stays, the player leaves as always); a record that is no regular file or is too
# large is kept aside and the game starts fresh, but one in a store folder that cannot be searched
# is left as it stands and never saved over; a number too large for a double refuses its key alone;
# a script that is no regular file or too large is refused with exit 2 and leaves the store as it
# stands; a failing line of 10 MB is shown short; a byte-order mark is skipped; a balance at the
# largest the game keeps is saved so and read back; a save that cannot reach the disk fails `expect
# saved`. Every run must end by itself (a time limit catches a hang) and without a signal.
set -uo pipefail
exe=$1; levels=$2; test_levels=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

skipped=""
as_user=()  # the command a run is started through: see run_bound

# run NAME WANTED_STATUS ARGS...: lockbox --headless ARGS with a time limit; output in $work/NAME.out.
run() {
  local name=$1 wanted=$2; shift 2
  timeout 60 "${as_user[@]}" "$exe" --headless "$@" >"$work/$name.out" 2>&1
  local status=$?
  if ((status != wanted)); then
    local how="exit $status"
    ((status == 124)) && how="still running after 60 s"
    ((status > 128 && status != 124)) && how="killed by signal $((status - 128))"
    fail "$name: $how, not exit $wanted:"; head -c 3000 "$work/$name.out"; echo
    return 1
  fi
}

said() {  # said NAME TEXT: the run's output holds TEXT
  grep -qF -- "$2" "$work/$1.out" || { fail "$1: no line with '$2':"; head -c 3000 "$work/$1.out"; echo; }
}

# --- the level folder ------------------------------------------------------------------------
# The game screen waits on its loading animation, and the back key leaves it as always.
cat >"$work/stays.lbs" <<'LBS'
expect screen game
wait 2s
expect visible LoaderAnim yes
expect visible mc2 no
key back
tap yes_btn
expect screen level
LBS
# From the strip: the same, after a tap on the level's cell.
{ printf 'tap play_btnm\ntap S2\n'; cat "$work/stays.lbs"; } >"$work/strip.lbs"

level_case() {  # level_case NAME NUMBER SCRIPT ERROR: the module in $work/NAME-levels/
  local name=$1 number=$2 script=$3 error=$4
  mkdir -p "$work/$name-store"
  run "$name" 0 --script "$work/$script" --levels "$work/$name-levels" --store "$work/$name-store" --trace \
    $([[ $script == stays.lbs ]] && echo --level "$number") &&
    said "$name" "level load error: level $number: $work/$name-levels/level$number.so $error"
}

for bytes in 1000 4096 20000 100000; do
  mkdir -p "$work/cut$bytes-levels"
  head -c "$bytes" "$levels/level5.so" >"$work/cut$bytes-levels/level5.so"
  level_case "cut$bytes" 5 stays.lbs "is cut short: "
done
mkdir -p "$work/strip-levels"
head -c 20000 "$levels/level2.so" >"$work/strip-levels/level2.so"
level_case strip 2 strip.lbs "is cut short: "
mkdir -p "$work/other-levels"
cp "$levels/level3.so" "$work/other-levels/level5.so"
level_case other 5 stays.lbs "holds level 3, not level 5"

# --- the store -------------------------------------------------------------------------------
# A record that is no record by its kind or size: kept aside as it stands, the game starts fresh
# (1000 coins) and saves a new record.
printf 'expect screen mainpage\nexpect coins 1000\n' >"$work/fresh.lbs"
padded=$(printf '{"coinPoint": 5%2000000s}' '')

store_case() {  # store_case NAME WHY MAKE_COMMAND...: MAKE_COMMAND makes room1.json from its path
  local name=$1 why=$2; shift 2
  local store=$work/$name-store
  mkdir -p "$store"
  "$@" "$store/room1.json"
  local kind; kind=$(stat -c %F "$store/room1.json")
  run "$name" 0 --script "$work/fresh.lbs" --store "$store" || return
  said "$name" "record file $store/room1.json could not be read ($why); moved it to $store/room1.corrupt"
  [[ $(stat -c %F "$store/room1.corrupt" 2>&1) == "$kind" ]] || fail "$name: room1.corrupt is not the $kind kept aside"
  [[ -f $store/room1.json && ! -L $store/room1.json ]] || fail "$name: no new record was saved"
}
make_fifo() { mkfifo "$1"; }
make_zero_link() { ln -s /dev/zero "$1"; }
make_folder() { mkdir -p "$1/inside"; }
make_large() { printf '%s' "$padded" >"$1"; }
store_case fifo "it is a FIFO, not a regular file" make_fifo
store_case dev-zero "it is a character device, not a regular file" make_zero_link
[[ $(readlink "$work/dev-zero-store/room1.corrupt") == /dev/zero ]] || fail "dev-zero: the link kept aside does not lead to /dev/zero"
store_case folder "it is a folder, not a regular file" make_folder
[[ -d $work/folder-store/room1.corrupt/inside ]] || fail "folder: what the folder held was lost"
store_case large "it holds ${#padded} bytes, more than the 1048576 a record may hold" make_large
cmp -s "$work/large-store/room1.corrupt" <(printf '%s' "$padded") || fail "large: the record kept aside is not whole"

# Whatever an earlier start kept aside stays: a link that leads nowhere, a file, a folder.
for standing in link file folder; do
  store=$work/standing-$standing-store
  mkdir -p "$store"
  printf 'garbage' >"$store/room1.json"
  case $standing in
    link) ln -s "$store/gone" "$store/room1.corrupt" ;;
    file) printf 'kept before' >"$store/room1.corrupt" ;;
    folder) mkdir -p "$store/room1.corrupt/inside" ;;
  esac
  before=$(stat -c '%F %s %N' "$store/room1.corrupt")
  run "standing-$standing" 0 --script "$work/fresh.lbs" --store "$store" &&
    said "standing-$standing" "moved it to $store/room1.corrupt.1"
  [[ $(stat -c '%F %s %N' "$store/room1.corrupt") == "$before" ]] || fail "standing-$standing: room1.corrupt was replaced"
  [[ $(cat "$store/room1.corrupt.1" 2>&1) == garbage ]] || fail "standing-$standing: the bad record was not kept as room1.corrupt.1"
done

# A FIFO that cannot be moved aside (folders stand in the way of every name) is left as it is, and
# the game starts fresh without saving over it.
mkdir -p "$work/stuck-store"
mkfifo "$work/stuck-store/room1.json"
mkdir -p "$work/stuck-store/room1.corrupt/full"
for n in $(seq 1 999); do mkdir -p "$work/stuck-store/room1.corrupt.$n/full"; done
if run stuck 0 --script "$work/fresh.lbs" --store "$work/stuck-store"; then
  said stuck "could not be read (it is a FIFO, not a regular file) nor moved to"
  [[ -p $work/stuck-store/room1.json ]] || fail "stuck: the FIFO that could not be moved aside was replaced"
fi

# A store folder the player may not search (no x permission, so no name in it can be looked at):
# nothing can be told free or taken there, so nothing is moved, written or replaced, and the line
# names what stopped it. Root is refused nothing while it may override file permissions: as root
# the game runs without those capabilities (it stays root, so it still reaches the build tree in a
# folder only root may enter, and the store's mode bits then apply to it as to its owner).
run_bound() {  # run_bound NAME WANTED_STATUS ARGS...: run, as a user whom file permissions refuse
  if ((EUID == 0)); then
    as_user=(setpriv --bounding-set -dac_override,-dac_read_search --inh-caps=-all)
    if ! "${as_user[@]}" true 2>/dev/null; then
      as_user=()
      echo "SKIP: $1: running as root, and setpriv cannot drop the capabilities that pass file permissions"
      skipped+=" $1"
      return 1
    fi
  fi
  run "$@"
  local status=$?
  as_user=()
  return $status
}
for mode in 0600 0000; do
  store=$work/unsearchable-$mode-store
  mkdir -p "$store"
  printf '{"coinPoint": 640, "levelopen_2": true}' >"$store/room1.json"
  chmod "$mode" "$store"
  if run_bound "unsearchable-$mode" 0 --script "$work/fresh.lbs" --store "$store"; then
    said "unsearchable-$mode" "record file $store/room1.json could not be read (Permission denied) nor moved to $store/room1.corrupt or $store/room1.corrupt.N (the folder $store could not be searched: Permission denied); started the record \"room1\" empty and will not save it"
    said "unsearchable-$mode" "not saving record \"room1\""
  fi
  chmod 0700 "$store"
  [[ $(ls -A "$store") == room1.json ]] || fail "unsearchable-$mode: the store changed: $(ls -A "$store")"
  [[ $(cat "$store/room1.json") == '{"coinPoint": 640, "levelopen_2": true}' ]] ||
    fail "unsearchable-$mode: room1.json changed"
done

# --- numbers beyond a double's range -------------------------------------------------------------
# A number too large for a double is read as the infinity of its sign: only its key is refused,
# with its trace line, and the rest of the record is read (level 2 stays open, level 3 closed);
# nothing is kept aside.
overflow_case() {  # overflow_case NAME RECORD COINS TRACE
  local name=$1 record=$2 coins=$3 trace=$4
  local store=$work/$name-store
  mkdir -p "$store"
  printf '%s' "$record" >"$store/room1.json"
  printf 'expect screen mainpage\nexpect trace %s\nexpect coins %s\ntap play_btnm\nexpect frame S2 2\nexpect frame S3 1\n' \
    "$trace" "$coins" >"$work/$name.lbs"
  run "$name" 0 --script "$work/$name.lbs" --store "$store"
  [[ -e $store/room1.corrupt ]] && fail "$name: the record was kept aside as room1.corrupt"
  [[ -f $store/room1.json ]] || fail "$name: room1.json is gone"
}
overflow_case coins-overflow '{"coinPoint": 1e400, "levelopen_2": true}' 1000 \
  "store: coinPoint holds inf, not a coin count; its start value is kept"
overflow_case coins-overflow-negative '{"levelopen_2": true, "coinPoint": -1e400}' 1000 \
  "store: coinPoint holds -inf, not a coin count; its start value is kept"
overflow_case flag-overflow '{"coinPoint": 640, "levelopen_2": true, "levelopen_3": 1e400}' 640 \
  "store: levelopen_3 holds inf, not a Boolean; its start value is kept"

# --- the script ------------------------------------------------------------------------------
# A script that is refused is refused before the store is opened: a store folder that is not there
# is not created, and one that holds a valid record, a record that cannot be read, or one kept
# aside before is left exactly as it stands.
mkfifo "$work/fifo.lbs"
printf 'expect screen mainpage\n' >"$work/large.lbs"
truncate -s $((64 * 1024 * 1024 + 1)) "$work/large.lbs"
printf 'expect screen mainpage\ntap\n' >"$work/malformed.lbs"
printf '{"coinPoint": 640}' >"$work/valid.json"
store_listing() { (cd "$1" && find . -printf '%p %y %s %l\n' | sort && find . -type f -exec cat {} +); }
script_refused() {  # script_refused NAME WHY ARGS...: each refused run over each kind of store
  local name=$1 why=$2; shift 2
  local store=$work/$name-store/not/there
  run "$name" 2 "$@" --store "$store" && said "$name" "$why"
  [[ -e $work/$name-store ]] && fail "$name: the refused run created its store folder"
  for kind in valid corrupt aside; do
    store=$work/$name-$kind-store
    mkdir -p "$store"
    case $kind in
      valid) cp "$work/valid.json" "$store/room1.json" ;;
      corrupt) printf 'garbage' >"$store/room1.json" ;;
      aside) cp "$work/valid.json" "$store/room1.json"; printf 'garbage' >"$store/room1.corrupt"
             ln -s "$store/gone" "$store/room1.corrupt.1" ;;
    esac
    local before; before=$(store_listing "$store")
    run "$name-$kind" 2 "$@" --store "$store" && said "$name-$kind" "$why"
    [[ $(store_listing "$store") == "$before" ]] || fail "$name-$kind: the refused run changed the store:
$(store_listing "$store")"
  done
}
script_refused script-missing "cannot read script $work/missing.lbs: No such file or directory" --script "$work/missing.lbs"
script_refused script-dev-zero "cannot read script /dev/zero: it is not a regular file" --script /dev/zero
script_refused script-fifo "cannot read script $work/fifo.lbs: it is not a regular file" --script "$work/fifo.lbs"
script_refused script-large "cannot read script $work/large.lbs: it holds 67108865 bytes, more than the 67108864 a script may hold" \
  --script "$work/large.lbs"
script_refused script-malformed "the script has 1 malformed line; nothing was run" --script "$work/malformed.lbs"
script_refused interrupt-malformed "the script has 1 malformed line; nothing was run" --script "$work/malformed.lbs" --interrupt
script_refused deep-missing "cannot read script $work/missing.lbs" --monkey 10 --deep "$work/missing.lbs"
script_refused deep-malformed "the script has 1 malformed line; nothing was run" --monkey 10 --deep "$work/malformed.lbs"

# A failing line of 10 MB: shown by its start and its length, as it runs and as it fails.
{ printf 'expect screen mainpage\ntap '; head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' n; printf '\n'; } >"$work/long.lbs"
mkdir -p "$work/long-store"
if run long 1 --script "$work/long.lbs" --store "$work/long-store"; then
  said long "FAIL line 2: tap nnnn"
  said long "... (10485764 bytes): no object named nnnn"
  size=$(stat -c %s "$work/long.out")
  ((size < 10000)) || fail "long: $size bytes of output for one failing line"
fi

# Saved with a byte-order mark, the script plays from its first line.
printf '\xef\xbb\xbfexpect screen mainpage\n' >"$work/bom.lbs"
mkdir -p "$work/bom-store"
run bom 0 --script "$work/bom.lbs" --store "$work/bom-store" && said bom "1 passed, 0 failed"

# --- the balance ------------------------------------------------------------------------------
# The largest balance the game keeps is 999999999999999: a prize or an award that would pass it
# stops there, is saved so, and the next start reads it back.
max=999999999999999
printf 'expect coins %s\n' "$max" >"$work/at-max.lbs"
balance_case() {  # balance_case NAME START_COINS SCRIPT ARGS...
  local name=$1 start=$2 script=$3; shift 3
  mkdir -p "$work/$name-store"
  printf '{"coinPoint": %s}' "$start" >"$work/$name-store/room1.json"
  run "$name" 0 --script "$work/$script" --store "$work/$name-store" "$@" &&
    run "$name-again" 0 --script "$work/at-max.lbs" --store "$work/$name-store" --trace &&
    ! grep -q 'not a coin count' "$work/$name-again.out" || fail "$name: the saved balance is not read back"
}
cat >"$work/spin.lbs" <<LBS
tap play_btnm
tap earn_bt
tap coinoption.mc1
tap spinbt
expect frame spinPanel.num 42
expect coins $max
expect saved coinPoint $max
LBS
balance_case spin-at-max 999999999999990 spin.lbs --date 2026-03-05 --seed 7
cat >"$work/award.lbs" <<LBS
tap play_btnm
tap S1
tap start_btn
wait 1
tap coin_btn
expect coins $max
tap exit_btn
expect stage gover
expect store levelCompletedPoints_1 true
expect coins $max
expect saved coinPoint $max
LBS
balance_case award-at-max 999999999999995 award.lbs --levels "$test_levels"

# A save that cannot reach the disk (a folder stands where the game writes its temporary file):
# the record the game holds has the new balance, the disk has none, and `expect saved` says so.
mkdir -p "$work/unsaved-store/room1.json.tmp"
head -n 4 "$work/spin.lbs" >"$work/unsaved.lbs"
printf 'expect coins 1075\nexpect store coinPoint 1075\nexpect saved coinPoint 1075\n' >>"$work/unsaved.lbs"
run unsaved 1 --script "$work/unsaved.lbs" --store "$work/unsaved-store" --date 2026-03-05 --seed 7 &&
  said unsaved "FAIL line 7: expect saved coinPoint 1075: nothing saved: no file $work/unsaved-store/room1.json"

((failures == 0)) || exit 1
# Skipped rows make the whole test show as skipped (exit 77), not as passed.
[[ -z $skipped ]] || { echo "skipped (see the SKIP lines):$skipped"; exit 77; }
echo "ok"
