#!/usr/bin/env bash
# The bot's average phase over 20 sessions of one simulated hour on a stage, with and without its
# visits home (upgrades bought between runs). Usage: scripts/bot-phases.sh [STAGE] [SESSIONS]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${QB_EXE:-build/src/app/quellbarrow}   # a copy keeps a long measurement safe from rebuilds
stage=${1:-0}
sessions=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for mode in retry home; do
    extra=""
    [ "$mode" = home ] && extra="--home"
    for seed in $(seq 1 "$sessions"); do
        echo "$seed"
    done | xargs -P 4 -I{} sh -c "$exe --headless --data $work/$mode-{} --seed {} --clock 2030-01-02T03:04:05Z \
        --autoplay --stage $stage --seconds 3600 $extra 2>/dev/null | tail -n 1 > $work/$mode-{}.json"
    python3 - "$work" "$mode" <<'PY'
import glob, json, sys
work, mode = sys.argv[1], sys.argv[2]
phases, runs = [], 0
for f in sorted(glob.glob(f"{work}/{mode}-*.json")):
    s = json.load(open(f))["summary"]
    phases += s["phases"]
    runs += s["runs"]
print(f"{mode}: {runs} runs, average phase {sum(phases) / max(len(phases), 1):.2f}, best {max(phases, default=0)}")
PY
done
