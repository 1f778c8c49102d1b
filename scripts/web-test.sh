#!/usr/bin/env bash
# Builds the browser game and plays a run of it in headless Chromium through touch
# (tests/web/play.mjs, through CTest): screenshots and the figures go to build-web/, as
# web-battle.png, web-result.png and web-test.json.
set -euo pipefail
cd "$(dirname "$0")/.."
QB_WEB_TESTS=ON bash scripts/web.sh
# The test's driver, at the version its lockfile pins; nothing of it runs at install.
(cd tests/web && npm ci --silent --ignore-scripts --no-audit --no-fund)
ctest --test-dir build-web --output-on-failure
