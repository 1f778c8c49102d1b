#!/usr/bin/env bash
# The long durability run, kept out of the test suite: KILLS kill -9s (default 1,000) of a child
# saving through the store, each followed by a check that every save that had returned is there.
# The suite runs the same test with 30 kills.   scripts/durability.sh [kills]   (build first)
set -euo pipefail

kills="${1:-1000}"
if ! [[ "$kills" =~ ^[0-9]+$ ]] || [ "$kills" -lt 1 ] || [ "$kills" -gt 100000 ]; then
  echo "durability: kills must be a whole number from 1 to 100000, not '$kills'" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
tests="$root/build/tests/platform/platform_tests"
if [ ! -x "$tests" ]; then
  echo "durability: $tests is missing; build first (cmake --build build)" >&2
  exit 2
fi
QB_KILLS="$kills" "$tests" --gtest_filter='KillDuringSaves.*'
