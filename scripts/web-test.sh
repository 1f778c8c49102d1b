#!/usr/bin/env bash
# Builds the browser game and plays a run of it in headless Chromium through touch
# (tests/web/play.mjs, through CTest): screenshots and the figures go to build-web/, as
# web-battle.png, web-result.png and web-test.json. Then plays each stored replay in the page
# (tests/web/replay.mjs) against the summary the native headless replay prints, which this
# script writes first into build-web/replays-native/ from the native build in build/ (made
# when it is not there); the speeds go to build-web/web-replays.json.
set -euo pipefail
cd "$(dirname "$0")/.."
QB_WEB_TESTS=ON bash scripts/web.sh
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DQB_BENCH=OFF -DQB_WERROR="${QB_WERROR:-OFF}" >/dev/null
cmake --build build -j8 --target quellbarrow
rm -rf build-web/replays-native
mkdir -p build-web/replays-native
for replay in tests/app/replays/*.qbr; do
  build/src/app/quellbarrow --headless --replay "$replay" > "build-web/replays-native/$(basename "$replay" .qbr).json"
done
# The test's driver, at the version its lockfile pins; nothing of it runs at install.
(cd tests/web && npm ci --silent --ignore-scripts --no-audit --no-fund)
ctest --test-dir build-web --output-on-failure
