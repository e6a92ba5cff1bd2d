#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz build for a bounded time, all targets side by side, each
# from its seed corpus, its past findings and what earlier runs found. Fails on any crash, hang
# (an input running over 10 s), leak or sanitizer report, and names the input that caused it.
#   tools/fuzz.sh [seconds per target]    (default: $FUZZ_SECONDS, else 60)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build/fuzz}
seconds=${1:-${FUZZ_SECONDS:-60}}
list=$build/fuzz-targets.txt

if [ ! -s "$list" ]; then
  echo "fuzz: no target listed in $list; configure and build the fuzz preset first" >&2
  exit 1
fi

names=() pids=()
while read -r name program seeds regressions dictionary; do
  run=$build/fuzz-runs/$name
  rm -rf "$run/artifacts" "$run/log"
  mkdir -p "$run/corpus" "$run/artifacts"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$run/artifacts/")
  if [ "$dictionary" != - ]; then
    args+=(-dict="$dictionary")
  fi
  # New inputs go to the first folder; the others are only read.
  IFS=: read -r -a seed_folders <<<"$seeds"
  folders=("$run/corpus" "${seed_folders[@]}")
  if [ -d "$regressions" ]; then
    folders+=("$regressions")
  fi
  "$program" "${args[@]}" "${folders[@]}" >"$run/log" 2>&1 &
  names+=("$name") pids+=($!)
done <"$list"

failed=0
for i in "${!names[@]}"; do
  name=${names[$i]} run=$build/fuzz-runs/${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log")
    echo "fuzz: $name: ${runs:-?} inputs in ${seconds} s, no finding"
  else
    failed=1
    echo "fuzz: $name: FINDING (log: $run/log)"
    tail -n 40 "$run/log"
    for input in "$run"/artifacts/*; do
      [ -e "$input" ] && echo "fuzz: $name: input $input"
    done
    echo "fuzz: keep the input in fuzz/regressions/$name/, add a unit test to the component, mend the fault"
  fi
done
exit $failed
