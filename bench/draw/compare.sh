#!/usr/bin/env bash
# Draw costs beside SDL's testsprite2, in one run on one machine: for each video back end
# (SDL dummy video, and x11 into a private Xvfb), ROUNDS rounds of testsprite2 (the anchor
# script, one 16-s run per sprite count) then build/bench/draw_bench, so that both see the same
# load. Prints one JSON line per case with the medians and the ratio game / testsprite2; the
# battle frame is set beside testsprite2's cost for as many pixels (a line through its 1,000
# and 10,000 sprite figures at the battle's 32 x 32-sprite equivalent).
#   bash bench/draw/compare.sh [BUILD_DIR]        (a build with QB_BENCH=ON; default build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"
# The anchors sit in the shared folder beside the repository.
anchor="${ANCHOR:-$here/../../../shared/anchors/run-testsprite.sh}"
ROUNDS="${ROUNDS:-3}" GEOMETRY=621x1344
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
command -v Xvfb >/dev/null || { echo "Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }

for r in $(seq 1 "$ROUNDS"); do
  for video in dummy xvfb; do
    VIDEO=$video RUNS=1 GEOMETRY=$GEOMETRY bash "$anchor" 2>/dev/null | sed "s/^/{\"round\": $r, \"who\": \"testsprite2\", \"row\": /; s/\$/}/" >>"$work/rows.jsonl"
    if [ "$video" = xvfb ]; then
      Xvfb -displayfd 3 -screen 0 685x1408x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
      xvfb_pid=$!
      for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
      env_video=(SDL_VIDEODRIVER=x11 "DISPLAY=:$(head -n1 "$work/display")")
    else
      env_video=(SDL_VIDEODRIVER=dummy)
    fi
    env "${env_video[@]}" SDL_RENDER_DRIVER=software SDL_RENDER_VSYNC=0 \
      "$build/bench/draw_bench" --benchmark_format=json 2>/dev/null >"$work/bench.json"
    python3 - "$work/bench.json" "$video" "$r" >>"$work/rows.jsonl" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
for b in data["benchmarks"]:
    print(json.dumps({"round": int(sys.argv[3]), "who": "game", "row": dict(b, video=sys.argv[2])}))
PY
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=""; fi
  done
done

python3 - "$work/rows.jsonl" <<'PY'
import json, statistics, sys
rows = [json.loads(l) for l in open(sys.argv[1]) if l.strip()]
def med(xs):
    return statistics.median(xs)
for video in ("dummy", "xvfb"):
    ts = {}
    for r in rows:
        if r["who"] == "testsprite2" and r["row"]["video"] == video:
            ts.setdefault(r["row"]["sprites"], []).append(r["row"]["ms_per_frame_median"])
    ref = {n: med(v) for n, v in ts.items()}
    for n in (1000, 10000):
        game = [r["row"]["real_time"] for r in rows if r["who"] == "game" and r["row"]["video"] == video
                and r["row"]["name"].startswith(f"BM_Sprites/{n}/")]
        print(json.dumps({"case": f"sprites_{n}", "video": video, "geometry": "621x1344", "rounds": len(game),
                          "game_ms_per_frame": [round(g, 3) for g in game], "game_ms_median": round(med(game), 3),
                          "testsprite2_ms_per_frame": ts[n], "testsprite2_ms_median": round(ref[n], 3),
                          "ratio": round(med(game) / ref[n], 3)}))
    battle = [r["row"] for r in rows if r["who"] == "game" and r["row"]["video"] == video
              and r["row"]["name"].startswith("BM_BattleFrame/")]
    eq = battle[0]["sprites32_equivalent"]
    slope = (ref[10000] - ref[1000]) / 9000
    same_pixels = ref[1000] + slope * (eq - 1000)
    ms = [b["real_time"] for b in battle]
    print(json.dumps({"case": "battle_frame", "video": video, "geometry": "621x1344", "rounds": len(ms),
                      "draws_per_frame": battle[0]["draws_per_frame"], "sprites32_equivalent": round(eq),
                      "game_ms_per_frame": [round(m, 3) for m in ms], "game_ms_median": round(med(ms), 3),
                      "testsprite2_ms_same_pixels": round(same_pixels, 3),
                      "ratio": round(med(ms) / same_pixels, 3)}))
PY
