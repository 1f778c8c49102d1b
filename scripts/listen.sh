#!/usr/bin/env bash
# Writes what a minute and a half of battle sounds like, the first stage's music, its boss warning,
# the boss fight and the stage music's return, to a WAV file (default build/boss-minute.wav).
# Needs a build (bash scripts/test.sh). With sox installed it also prints the mix's levels.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=build/src/app/quellbarrow
out="${1:-build/boss-minute.wav}"
if [ ! -x "$exe" ]; then
  echo "listen: no $exe yet; build first with: bash scripts/test.sh" >&2
  exit 1
fi
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$exe" --headless --data "$data" --seed 7 --clock 2030-01-02T03:04:05Z \
  --script scripts/boss-minute.txt --wav "$out" > /dev/null
echo "listen: wrote $out"
if command -v sox > /dev/null; then
  sox "$out" -n stats 2>&1 | grep -E "^(Pk lev dB|RMS lev dB|Length s)"
fi
