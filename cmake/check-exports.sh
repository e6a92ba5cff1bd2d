#!/usr/bin/env bash
# Checks that a plug-in exports exactly ScriptEntry and MissionSpecEntry and, when it is a
# Windows DLL, imports no DLL but the system's own.
#   check-exports.sh <plugin> <objdump> <nm> <win32: 1 or 0>
set -euo pipefail
plugin=$1 objdump=$2 nm=$3 win32=$4

if [ "$win32" = 1 ]; then
  dump=$("$objdump" -p "$plugin")
  exports=$(awk '/\[Ordinal\/Name Pointer\] Table/ {on=1; next} on && NF==0 {on=0} on {print $NF}' <<<"$dump" | sort | tr '\n' ' ')
  while read -r dll; do
    case "${dll^^}" in
      KERNEL32.DLL|MSVCRT.DLL|USER32.DLL|ADVAPI32.DLL|NTDLL.DLL) ;;
      *) echo "$plugin imports $dll, which is not a system DLL"; exit 1 ;;
    esac
  done < <(sed -n 's/^.*DLL Name: //p' <<<"$dump")
else
  exports=$("$nm" -D --defined-only "$plugin" | awk '{print $NF}' |
            grep -v -E '^(_init|_fini|_edata|_end|__bss_start)$' | sort | tr '\n' ' ')
fi

if [ "$exports" != "MissionSpecEntry ScriptEntry " ]; then
  echo "$plugin exports [$exports], expected exactly MissionSpecEntry and ScriptEntry"
  exit 1
fi
echo "$plugin: exports $exports"
