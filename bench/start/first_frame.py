#!/usr/bin/env python3
"""Time from process start to the first picture a program shows, side by side with testsprite2.

Windowed (SDL dummy video): SDL_VIDEO_DUMMY_SAVE_FRAMES=1 makes the dummy driver write each
presented frame as a BMP into the working folder; the first file's appearance is the first
presented frame. Headless: the game writes a screenshot of its first frame; the PNG's complete
appearance (renamed into place is not assumed: the process's exit after `quit` is waited for
too) is the first written picture. Each case runs RUNS times; min and median are printed as
one JSON line per case.

    python3 bench/start/first_frame.py build/src/app/quellbarrow
"""
import json, os, shutil, signal, statistics, subprocess, sys, tempfile, time

TESTSPRITE = "/usr/libexec/installed-tests/SDL2/testsprite2"
GEOMETRY = os.environ.get("GEOMETRY", "621x1344")
RUNS = int(os.environ.get("RUNS", "7"))


def wait_for(pred, proc, limit=20.0):
    start = time.perf_counter()
    while not pred():
        if proc.poll() is not None and not pred():
            raise RuntimeError(f"exited with {proc.returncode} before its first picture")
        if time.perf_counter() - start > limit:
            raise RuntimeError("no picture within %.0f s" % limit)
        time.sleep(0.0002)


def first_bmp(argv, env):
    """Seconds from launching argv until the dummy video driver writes its first frame."""
    with tempfile.TemporaryDirectory() as work:
        full = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_VIDEO_DUMMY_SAVE_FRAMES="1",
                    SDL_RENDER_DRIVER="software", SDL_RENDER_VSYNC="0", SDL_AUDIODRIVER="dummy", **env)
        t0 = time.perf_counter()
        proc = subprocess.Popen(argv, cwd=work, env=full, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for(lambda: any(n.endswith(".bmp") for n in os.listdir(work)), proc)
            return time.perf_counter() - t0
        finally:
            proc.send_signal(signal.SIGINT)
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()


def first_png(game):
    """Seconds from launching a headless run until its first frame's screenshot is written."""
    with tempfile.TemporaryDirectory() as work:
        shot = os.path.join(work, "first.png")
        script = os.path.join(work, "first.txt")
        with open(script, "w") as f:
            f.write(f"screenshot {shot}\nquit\n")
        t0 = time.perf_counter()
        proc = subprocess.Popen([game, "--headless", "--data", os.path.join(work, "data"), "--script", script],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The file is complete once the run has gone on past it: its summary comes after the write.
        wait_for(lambda: os.path.exists(shot) and os.path.getsize(shot) > 0, proc)
        seen = time.perf_counter() - t0
        if proc.wait(20) != 0:
            raise RuntimeError(f"headless run failed with {proc.returncode}")
        return seen


def summary(name, secs, **extra):
    ms = sorted(s * 1000 for s in secs)
    return dict(bench=name, runs=len(ms), ms_min=round(ms[0], 2), ms_median=round(statistics.median(ms), 2),
                ms_per_run=[round(m, 2) for m in ms], **extra)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    game = os.path.abspath(sys.argv[1])
    w, h = GEOMETRY.split("x")
    rows = {}
    # Interleaved, so that both programs see the same machine load.
    for _ in range(RUNS):
        rows.setdefault("testsprite2", []).append(
            first_bmp([TESTSPRITE, "--geometry", GEOMETRY, "--iterations", "1000000000", "1",
                       os.path.join(os.path.dirname(TESTSPRITE), "icon.bmp")], {}))
        rows.setdefault("game_window", []).append(
            first_bmp([game, "--width", w, "--height", h, "--data", tempfile.mkdtemp()], {}))
        rows.setdefault("game_headless", []).append(first_png(game))
    ref = statistics.median(rows["testsprite2"])
    for name, secs in rows.items():
        extra = {"video": "dummy", "geometry": GEOMETRY} if name != "game_headless" else {"geometry": GEOMETRY}
        if name == "game_window":
            extra["ratio_to_testsprite2_median"] = round(statistics.median(secs) / ref, 3)
        print(json.dumps(summary(name, secs, **extra)))


if __name__ == "__main__":
    main()
