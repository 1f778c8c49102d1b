#!/usr/bin/env bash
# Records the stored replays that CI plays back (tests/app/replays/): a minute of the bot on each
# stage, and a hand-played script, all from the saved state of returning-player.txt. Run it after
# a deliberate change of the game's behaviour; the replay test then checks them against it.
#   bash scripts/record-replays.sh [path/to/quellbarrow]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/src/app/quellbarrow}
out=tests/app/replays
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clock=2030-01-02T03:04:05Z
export TZ=UTC   # the boards' dates are local dates: the tests replay in UTC
prepare() {   # a data folder holding the returning player's saved state, and no replays yet
    "$exe" --headless --data "$1" --clock "$clock" --script "$out/returning-player.txt" > /dev/null
    rm -rf "$1/replays"
}
for stage in 0 1 2 3; do
    prepare "$work/stage$stage"
    "$exe" --headless --data "$work/stage$stage" --seed $((stage + 11)) --clock "$clock" \
        --autoplay --stage "$stage" --seconds 60 > /dev/null
    cp "$work/stage$stage/replays/last-stage$stage.qbr" "$out/autoplay-stage$stage.qbr"
done
prepare "$work/scripted"
"$exe" --headless --data "$work/scripted" --seed 5 --clock "$clock" --script "$out/scripted.txt" > /dev/null
cp "$work/scripted/replays/last-stage1.qbr" "$out/scripted-stage1.qbr"
for f in "$out"/*.qbr; do
    printf '%s\t%s bytes\n' "$f" "$(stat -c %s "$f")"
done
