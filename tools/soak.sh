#!/usr/bin/env bash
# Plays every deliverable's default random battle under many seeds in the asan build, through
# `mission-host play <deliverable> --seed N`, load to unload. A battle fails when the host exits
# non-zero (it does so unless the battle ended with every human team reported), when it does not
# end in time, or when a sanitizer reports; each failure names the seed that replays it.
#   tools/soak.sh [build folder [deliverable...]]    (default build/asan, every deliverable)
#   SOAK_SEEDS (20), SOAK_TIMEOUT seconds per battle (120), SOAK_JOBS parallel battles (8)
set -euo pipefail

# One battle: soak.sh --battle <host> <scripts folder> <log folder> <deliverable> <seed>
if [ "${1:-}" = --battle ]; then
  host=$2 scripts=$3 logs=$4 deliverable=$5 seed=$6
  log=$logs/$deliverable/seed$seed.log
  status=0
  (cd "$scripts" && exec timeout -k 10 "$SOAK_TIMEOUT" "$host" play "$deliverable" --seed "$seed") >"$log" 2>&1 ||
    status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    reason="did not end within $SOAK_TIMEOUT s"
  elif grep -q -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log"; then
    reason="sanitizer report"
  elif [ "$status" -ne 0 ]; then
    reason="host exited with $status"
  else
    rm -f "$log"   # only the logs of failed battles are kept
    exit 0
  fi
  # One write, so that reports of battles ending side by side do not interleave.
  printf 'soak: FAIL %s --seed %s: %s (log: %s)\nsoak:   replay: mission-host play %s --seed %s\n%s\n' \
    "$deliverable" "$seed" "$reason" "$log" "$deliverable" "$seed" "$(tail -n 20 "$log" | sed 's/^/soak:   | /')"
  exit 1
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/asan}
manifest=$build/soak-manifest.txt
if [ ! -f "$manifest" ]; then
  echo "soak: $manifest is missing; configure the asan preset first" >&2
  exit 1
fi

host=$(sed -n 's/^host *//p' "$manifest")
scripts=$(sed -n 's/^scripts *//p' "$manifest")
mapfile -t deliverables < <(sed -n 's/^deliverable *//p' "$manifest")
# Deliverables named on the command line: only those, each of which the build must list.
if [ $# -gt 1 ]; then
  shift
  for wanted in "$@"; do
    # Not a pipe: grep -q stops at the first match, and under pipefail the writer's broken pipe
    # would read as "not listed".
    if ! grep -qxF -- "$wanted" <<<"$(printf '%s\n' "${deliverables[@]}")"; then
      echo "soak: $wanted is not a deliverable of $build" >&2
      exit 1
    fi
  done
  deliverables=("$@")
fi

if [ ${#deliverables[@]} -eq 0 ]; then
  echo "soak: the build lists no deliverable yet; nothing to play"
  exit 0
fi
if [ -z "$host" ] || [ ! -x "$host" ]; then
  echo "soak: the host program '${host}' is not built; build the preset first" >&2
  exit 1
fi

export SOAK_TIMEOUT=${SOAK_TIMEOUT:-120}
seeds=${SOAK_SEEDS:-20}
jobs=${SOAK_JOBS:-8}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Each deliverable's logs in a folder of its own, so that soaks of different deliverables can run
# side by side.
logs=$build/soak-logs
for deliverable in "${deliverables[@]}"; do
  rm -rf "${logs:?}/$deliverable"
  mkdir -p "$logs/$deliverable"
done

battles=$((${#deliverables[@]} * seeds))
echo "soak: ${#deliverables[@]} deliverable(s) x $seeds seeds = $battles battles, $jobs at a time"
status=0
for deliverable in "${deliverables[@]}"; do
  for seed in $(seq 1 "$seeds"); do
    printf '%s\0%s\0' "$deliverable" "$seed"
  done
done | xargs -0 -n 2 -P "$jobs" "$root/tools/soak.sh" --battle "$host" "$scripts" "$logs" || status=$?
if [ "$status" -ne 0 ]; then
  echo "soak: failed (see the seeds above)"
  exit 1
fi
echo "soak: $battles battles ended cleanly"
