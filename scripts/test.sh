#!/usr/bin/env bash
# Sets up, checks every folder's includes, builds and runs every test. With QB_SANITIZE=ON in the
# environment, the build uses AddressSanitizer and UBSan in its own folder; with QB_WERROR=ON a
# warning in our own code fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
python3 scripts/checkdeps.py
sanitize="${QB_SANITIZE:-OFF}"
dir=build bench=ON
# The sanitized build skips the benchmarks: they are timed only in the plain build.
[ "$sanitize" = "ON" ] && dir=build-asan bench=OFF
cmake -S . -B "$dir" -DQB_TESTS=ON -DQB_SANITIZE="$sanitize" -DQB_BENCH="$bench" -DQB_WERROR="${QB_WERROR:-OFF}" > /dev/null
cmake --build "$dir" -j "$(nproc)"
# A build folder that play.sh configured without tests must not pass for finding none.
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$(nproc)"
