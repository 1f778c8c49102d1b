#!/usr/bin/env bash
# Soak run: HOURS simulated hours of autoplay (default 8), one process per hour, the stages 0-3 in
# turn, all on one save folder so progress carries over. Prints one line per hour: the stage, the
# process's peak resident memory, the runs played and the pool sizes at the hour's end.
#   scripts/soak.sh [hours] [data folder]      (build first; the folder defaults to a fresh one)
set -euo pipefail

hours="${1:-8}"
if ! [[ "$hours" =~ ^[0-9]+$ ]] || [ "$hours" -lt 1 ] || [ "$hours" -gt 1000 ]; then
  echo "soak: hours must be a whole number from 1 to 1000, not '$hours'" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/src/app/quellbarrow"
if [ ! -x "$game" ]; then
  echo "soak: $game is missing; build first (cmake --build build)" >&2
  exit 2
fi
data="${2:-$(mktemp -d -t qb-soak-XXXXXX)}"
echo "soak: $hours simulated hours, save folder $data"

# Python measures the peak: wait4 gives each hour's process its own ru_maxrss, exact where
# sampling /proc would miss a late peak.
python3 - "$game" "$data" "$hours" <<'EOF'
import json, os, subprocess, sys, tempfile, time

game, data, hours = sys.argv[1], sys.argv[2], int(sys.argv[3])
worst = 0
for hour in range(hours):
    stage = hour % 4
    start = time.monotonic()
    with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
        child = subprocess.Popen([game, "--headless", "--autoplay", "--stage", str(stage),
                                  "--seconds", "3600", "--data", data], stdout=out, stderr=err)
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        stdout, stderr = out.read(), err.read()
    wall = time.monotonic() - start
    if child.returncode != 0:
        sys.exit(f"soak: hour {hour + 1} failed with exit code {child.returncode}:\n{stderr[-2000:]}")
    lines = [l for l in stdout.splitlines() if l.startswith('{"summary"')]
    if not lines:
        sys.exit(f"soak: hour {hour + 1} printed no summary:\n{stdout[-2000:]}")
    summary = json.loads(lines[-1])["summary"]
    peak_kb = usage.ru_maxrss
    worst = max(worst, peak_kb)
    pools = " ".join(f"{name}={size}" for name, size in summary["pools"].items())
    print(f"hour {hour + 1} stage {stage}: peak RSS {peak_kb / 1024:.1f} MB, "
          f"cpu {usage.ru_utime + usage.ru_stime:.1f} s, wall {wall:.1f} s, runs {summary['runs']}, "
          f"kills {summary['kills']}, max phase {summary['max_phase']}, pools {pools}", flush=True)
print(f"soak: peak RSS over {hours} hours {worst / 1024:.1f} MB")
EOF
