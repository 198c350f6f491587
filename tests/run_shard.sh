#!/bin/sh
# Runs every COUNT-th test suite of a GoogleTest binary, starting at INDEX, in one process.
# A sanitizer build starts slowly (millions of relocations and registered globals), so it pays
# that start once per shard rather than once per test. Usage: run_shard.sh BINARY INDEX COUNT
set -eu
bin=$1 index=$2 count=$3
# Suite lines are the unindented ones ("Suite." or "Suite.  # TypeParam = ...").
filter=$("$bin" --gtest_list_tests | awk -v i="$index" -v n="$count" \
  '/^[^ ]/ { if (k++ % n == i) printf "%s%s*", (s++ ? ":" : ""), $1 }')
# An empty filter would run every test: a shard without suites has nothing to do.
[ -n "$filter" ] || exit 0
exec "$bin" --gtest_filter="$filter"
