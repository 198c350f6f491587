#!/usr/bin/env bash
# Whole-process timings of dir_size against du and gdu on the benchmark tree, each pair run in
# turn by farm-bench (A/B ratios taken pair by pair). The tree is made first when missing.
# Usage: bench/dir_size.sh [build-dir] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
tree=/tmp/vornix-bench-tree-1m
"$build/dir_size_bench" --generate
echo "== dir_size vs du -s -B1 --count-links"
farm-bench -n "$runs" --timeout 1200 --vs "du -s -B1 --count-links $tree" -- "$build/dir_size_bench" --once
echo "== dir_size vs gdu -n -p -s"
farm-bench -n "$runs" --timeout 1200 --vs "gdu -n -p -s $tree" -- "$build/dir_size_bench" --once
