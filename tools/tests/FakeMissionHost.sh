#!/usr/bin/env bash
# A stand-in for `mission-host play <deliverable> --seed N` with one fault per deliverable name:
# Hangs never ends its battle under seed 3, Faulty reports a sanitizer finding under seed 5,
# Unfinished exits 1 under seed 2 (a battle that ended without every human team reported).
[ "$1" = play ] && [ "$3" = --seed ] || { echo "usage: play <deliverable> --seed N" >&2; exit 2; }
case "$2:$4" in
  Hangs:3) exec sleep 60 ;;
  Faulty:5) echo "==1==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x1"; exit 1 ;;
  Unfinished:2) echo "battle over; team 0 not reported"; exit 1 ;;
esac
echo "battle of $2 under seed $4 ended, every human team reported"
