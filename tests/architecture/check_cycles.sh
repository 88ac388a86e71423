#!/usr/bin/env bash
# Fails when the #include lines of the program's folders make a circle between files: a
# file (its .h and .cpp taken as one) that comes back to itself through the files it
# includes. With the layer check (check_includes.cmake) every include then runs one way:
# down the folders, and inside a folder from the files that use to the files used.
#
#   check_cycles.sh <checkout>
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"
folders=(core platform console records search diet person builder pantry app tools)
edges=()
while IFS= read -r -d '' file; do
  from=${file%.*}
  while IFS= read -r included; do
    to=${included%.*}
    [ "$to" != "$from" ] && edges+=("$from $to")
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file")
done < <(find "${folders[@]}" \( -name '*.h' -o -name '*.cpp' \) -print0)
if ! report=$(printf '%s\n' "${edges[@]}" | tsort 2>&1 >/dev/null); then
  echo "check_cycles: includes that make a circle between files:"
  printf '%s\n' "$report" | grep -v 'input contains a loop' | sed 's/^tsort: /  /'
  exit 1
fi
echo "check_cycles: the includes of ${#folders[@]} folders make no circle between files"
