#!/usr/bin/env bash
# bench_parts.sh BUILD [PAGES]: every part of scripts/bench, once and at its
# smallest (scripts/bench-parts --quick), so that none can break unseen; it
# checks that each runs and prints its figures, not what they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$root/scripts/bench-parts" --quick "$@" >"$out" 2>&1 || { cat "$out"; exit 1; }
for figure in "computeCoefficientsOfOneTarget" "BM_Export" "the 60 PNGs:" \
    "the whole export, one (taskset):" "sdlPresentOfOneFrame" ${2:+"navigation to the first frame:"} \
    ${2:+"slow phone"}; do
    grep -q -- "$figure" "$out" || { cat "$out"; echo "FAIL: no '$figure' among the figures"; exit 1; }
done
echo "every part of scripts/bench ran"
