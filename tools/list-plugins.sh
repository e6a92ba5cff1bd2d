#!/usr/bin/env bash
# Lists the plug-ins of a native build with what each exports, deliverables and test-only ones.
#   tools/list-plugins.sh [build dir, default build/native]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/native}

shopt -s nullglob
plugins=("$build"/scripts/*.scr)
if [ ${#plugins[@]} -eq 0 ]; then
  echo "No plug-ins built in $build/scripts."
  exit 0
fi

deliverables=" $(tr '\n' ' ' < "$build/deliverables.txt" 2>/dev/null || true) "
echo "Plug-ins in $build/scripts:"
for plugin in "${plugins[@]}"; do
  name=$(basename "$plugin" .scr)
  kind=deliverable
  [[ $deliverables == *" $name "* ]] || kind="test only"
  # The export check prints "<plugin>: exports ..." (or what is wrong with the exports).
  report=$(cmake/check-exports.sh "$plugin" objdump nm 0 || true)
  printf '  %-24s %-13s %s\n' "$name.scr" "($kind)" "${report#"$plugin": }"
done
