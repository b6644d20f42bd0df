#!/usr/bin/env bash
# long.sh [EVENTS] [SEEDS] [FUZZ_SECONDS] [DEEP_SEEDS]: the long form of the reliability and speed
# checks.
#  - the monkey test on every built level with EVENTS events (default 50000) for SEEDS seeds
#    (default 20); a failing run leaves its events as a script in build/monkey-long/;
#  - the deep monkey on every level that has a walkthrough, for DEEP_SEEDS seeds (default 100,
#    so that many prefix lengths are drawn), with EVENTS/10 events each;
#  - each libFuzzer target for FUZZ_SECONDS (default 120) in build-fuzz/ (clang);
#  - the benchmarks of bench/ (Release build in build-bench/) and the start-up measure
#    (bench/startup.sh, against a bare SDL2 window);
#  - peak memory of each level's walkthrough run (/usr/bin/time -v).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
events=${1:-50000}
seeds=${2:-20}
fuzz_seconds=${3:-120}
deep_seeds=${4:-100}

"$root/scripts/build.sh" "$root/build"
levels=$(cd "$root/build/levels" && ls level*.so 2>/dev/null | sed 's/level\([0-9]*\)\.so/\1/' | sort -n)

echo "== monkey: $events events, seeds 1..$seeds"
mkdir -p "$root/build/monkey-long"
failed=0
for level in $levels; do
  for seed in $(seq 1 "$seeds"); do
    store=$(mktemp -d)
    if ! "$root/build/lockbox" --headless --monkey "$events" --seed "$seed" --level "$level" --store "$store" \
        --replay "$root/build/monkey-long/level$level-seed$seed.lbs" | tail -n 2; then
      failed=1
    fi
    rm -rf "$store"
  done
done

deep_events=$(( events / 10 > 0 ? events / 10 : 1 ))
echo "== deep monkey: $deep_events events after a walkthrough prefix, seeds 1..$deep_seeds"
for level in $levels; do
  walkthrough="$root/tests/scripts/levels/level$(printf %02d "$level")_walkthrough.lbs"
  [ -f "$walkthrough" ] || continue
  # The walkthrough's own options (its date), apart from its seed.
  args=$(sed -n '1s/^# args://p' "$walkthrough" | sed 's/--seed [0-9]*//')
  for seed in $(seq 1 "$deep_seeds"); do
    store=$(mktemp -d)
    # shellcheck disable=SC2086
    if ! out=$("$root/build/lockbox" --headless --monkey "$deep_events" --seed "$seed" --deep "$walkthrough" \
        --store "$store" --replay "$root/build/monkey-long/deep-level$level-seed$seed.lbs" $args); then
      echo "$out" | tail -n 3
      failed=1
    fi
    rm -rf "$store"
  done
  echo "level $level: $deep_seeds deep runs done"
done

echo "== fuzzing: $fuzz_seconds s per target"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DLOCKBOX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
ninja -C "$root/build-fuzz" store_reader_fuzz script_reader_fuzz
for target in store_reader_fuzz script_reader_fuzz; do
  corpus="$root/build-fuzz/corpus-$target"
  mkdir -p "$corpus"
  cp "$root"/tests/scripts/levels/*.lbs "$corpus"/ 2>/dev/null || true
  cp "$root"/fuzz/seeds/"$target"/* "$corpus"/ 2>/dev/null || true
  (cd "$root/build-fuzz" && "./$target" -max_total_time="$fuzz_seconds" "$corpus") 2>&1 | tail -n 2 || failed=1
done

echo "== benchmarks"
cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
ninja -C "$root/build-bench"
for b in "$root"/build-bench/*_bench; do "$b"; done

echo "== start to the first presented frame, against a bare SDL2 window"
"$root/bench/startup.sh" "$root/build-bench" || failed=1

echo "== peak memory of the walkthroughs"
for script in "$root"/tests/scripts/levels/level*_walkthrough.lbs; do
  store=$(mktemp -d)
  /usr/bin/time -v "$root/build/lockbox" --headless --script "$script" --store "$store" 2> "$store/time.txt" | tail -n 1
  echo "$(basename "$script"): $(grep 'Maximum resident' "$store/time.txt")"
  rm -rf "$store"
done
exit "$failed"
