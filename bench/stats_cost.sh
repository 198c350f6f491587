#!/usr/bin/env bash
# The cost of polling the system figures from outside: the whole `vornix call get_system_stats`
# process (start-up included) against procps `top`, which also samples the CPU over 200 ms, then
# the in-process cost of 100 calls (bench program stats_cost). Pass --quick for short runs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
runs=20
[ "${1:-}" = "--quick" ] && runs=5
farm-bench -n "$runs" --timeout 300 --vs 'top -b -n 2 -d 0.2' -- "$build/vornix" call get_system_stats
"$build/stats_cost" "$@"
