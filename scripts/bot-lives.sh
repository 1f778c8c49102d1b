#!/usr/bin/env bash
# How long the bot lives: the runs it plays in one simulated hour on each stage, summed over
# SESSIONS seeds from FIRST (fewer runs, longer lives), with the average phase reached. A change to
# the bot's decisions is measured with it on two seed sets. Usage: scripts/bot-lives.sh [SESSIONS] [FIRST]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${QB_EXE:-build/src/app/quellbarrow}   # a copy keeps a long measurement safe from rebuilds
sessions=${1:-42}
first=${2:-1}
[ -x "$exe" ] || { echo "no game at $exe: build it first (scripts/test.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for stage in 0 1 2 3; do
    seq "$first" $((first + sessions - 1)) | sed "s/^/$stage /"
done | xargs -P "$(nproc)" -n 2 sh -c "$exe --headless --data $work/d\$0-\$1 --seed \$1 --clock 2030-01-02T03:04:05Z \
    --autoplay --stage \$0 --seconds 3600 2>/dev/null | tail -n 1 > $work/\$0-\$1.json; rm -rf $work/d\$0-\$1"
python3 - "$work" <<'PY'
import glob, json, sys
for stage in range(4):
    runs, phases = 0, []
    for f in glob.glob(f"{sys.argv[1]}/{stage}-*.json"):
        s = json.load(open(f))["summary"]
        runs += s["runs"]
        phases += s["phases"]
    print(f"stage {stage}: {runs} runs, average phase {sum(phases) / max(1, len(phases)):.2f}")
PY
