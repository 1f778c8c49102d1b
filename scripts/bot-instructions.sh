#!/usr/bin/env bash
# The bot's share of the instructions of ten-minute autoplay runs on a stage, seeds 1-5, counted by
# callgrind: the bot's decisions (Autoplay::beforeFrame, inclusive) against the whole run. Unlike
# wall time it does not move with the machine's load. Usage: scripts/bot-instructions.sh [STAGE]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${QB_EXE:-build/src/app/quellbarrow}   # a copy keeps a long measurement safe from rebuilds
stage=${1:-0}
command -v valgrind >/dev/null && command -v callgrind_annotate >/dev/null ||
    { echo "valgrind is needed: sudo apt-get install valgrind" >&2; exit 1; }
[ -x "$exe" ] || { echo "no game at $exe: build it first (scripts/test.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for seed in 1 2 3 4 5; do
    valgrind --tool=callgrind --callgrind-out-file="$work/$seed.out" "$exe" --headless --data "$work/d$seed" \
        --seed "$seed" --clock 2030-01-02T03:04:05Z --autoplay --stage "$stage" --seconds 600 >/dev/null 2>&1 &
done
wait
for seed in 1 2 3 4 5; do
    total=$(awk '/^totals:/ {print $2}' "$work/$seed.out")
    bot=$(callgrind_annotate --inclusive=yes "$work/$seed.out" 2>/dev/null |
          awk '/Autoplay::beforeFrame\(\) \[/ && !found {gsub(",", "", $1); print $1; found = 1}')
    echo "$seed $bot $total"
done | awk -v stage="$stage" '{ printf "seed %d: %.3f G of %.3f G\n", $1, $2 / 1e9, $3 / 1e9; b += $2; t += $3 }
    END { printf "stage %d, seeds 1-5: the bot %.3f G of %.3f G instructions, %.1f%%\n", stage, b / 1e9, t / 1e9, 100 * b / t }'
