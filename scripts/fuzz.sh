#!/usr/bin/env bash
# Builds the tree and the libFuzzer targets (fuzz/) with clang 14, runs the tests of the clang
# build, then runs each target for SECONDS (default 30) from its corpus in fuzz/corpus/:
#   bash scripts/fuzz.sh 3600
# What a target finds is written as crash-*, leak-* or timeout-* into build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
QB_FUZZ=ON bash scripts/setup.sh
export CC=clang-14 CXX=clang++-14
jobs="$(nproc)"
cmake -S . -B build-clang -DQB_BENCH=OFF > /dev/null
cmake --build build-clang -j "$jobs"
ctest --test-dir build-clang --output-on-failure -j "$jobs"
cmake -S . -B build-fuzz -DQB_FUZZ=ON -DQB_TESTS=OFF -DQB_BENCH=OFF > /dev/null
cmake --build build-fuzz -j "$jobs" --target store_loader_fuzz script_reader_fuzz replay_file_fuzz
mkdir -p build-fuzz/findings
for target in store_loader script_reader replay_file; do
  # New inputs go to a scratch corpus: the one in the repository stays a small seed.
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  log="build-fuzz/findings/$target.log"
  echo "fuzz: $target for $seconds s"
  if ! "build-fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$target-" "$work" "fuzz/corpus/$target" > "$log" 2>&1; then
    cat "$log"
    echo "fuzz: $target found a fault; the input is in build-fuzz/findings/"
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|^Done" "$log" || true
done
