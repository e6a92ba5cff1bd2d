#!/usr/bin/env bash
# The soak script against a stand-in host: it is a no-op while the build lists no deliverable,
# refuses to pass without a host, passes clean battles, plays only the deliverables it is given,
# and fails naming deliverable and seed for a battle that hangs, a sanitizer report and a battle
# that ends unreported.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
soak=$here/../soak.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case_of <label> <expected exit> <expected text> <host> <deliverables listed> [-- <soak arguments>]
case_of() {
  local label=$1 want_status=$2 want_text=$3 host=$4
  shift 4
  local build=$work/$label
  mkdir -p "$build/scripts"
  {
    echo "host $host"
    echo "scripts $build/scripts"
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
      echo "deliverable $1"
      shift
    done
  } >"$build/soak-manifest.txt"
  [ $# -gt 0 ] && shift   # the --
  local output status
  output=$(SOAK_SEEDS=6 SOAK_TIMEOUT=2 SOAK_JOBS=4 "$soak" "$build" "$@" 2>&1)
  status=$?
  if [ "$status" -ne "$want_status" ] || ! grep -q -F -- "$want_text" <<<"$output"; then
    echo "FAIL $label: exit $status (want $want_status), output lacks [$want_text]:"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok   $label"
  fi
}

fake=$here/FakeMissionHost.sh
case_of no-deliverable 0 "no deliverable yet" "$fake"
case_of no-host        1 "is not built" "" Calm Other
case_of clean          0 "12 battles ended cleanly" "$fake" Calm Other
case_of only-one       0 "1 deliverable(s) x 6 seeds = 6 battles" "$fake" Calm Hangs -- Calm
case_of not-listed     1 "soak: Hangs is not a deliverable" "$fake" Calm -- Hangs
case_of hang           1 "FAIL Hangs --seed 3: did not end within 2 s" "$fake" Calm Hangs
case_of sanitizer      1 "FAIL Faulty --seed 5: sanitizer report" "$fake" Faulty
case_of unreported     1 "replay: mission-host play Unfinished --seed 2" "$fake" Unfinished

# Only the logs of failed battles stay.
logs=$(find "$work/hang/soak-logs" -type f -printf '%P\n' | sort | tr '\n' ' ')
if [ "$logs" != "Hangs/seed3.log " ]; then
  echo "FAIL kept logs: [$logs] (want only Hangs/seed3.log)"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "soak script: every case passed" || exit 1
