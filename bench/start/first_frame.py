#!/usr/bin/env python3
"""Time from process start to the first picture a program shows, side by side with testsprite2.

Windowed (SDL dummy video): SDL_VIDEO_DUMMY_SAVE_FRAMES=1 makes the dummy driver write each
presented frame as a BMP into the working folder; a file's appearance is that frame's present.
The same is done to testsprite2 (one sprite: its first frame). Headless: the game's first frame
written as a screenshot (`screenshot` then `quit`); the PNG's appearance is the first written
picture (the PNG written in full). Each case runs RUNS times, interleaved; min and median are printed as one JSON line
per case.

    python3 bench/start/first_frame.py build    # the build folder (QB_BENCH=ON)

The windowed case runs build/bench/window_start, the game's windowed start at 621 x 1344
(the game itself sizes its window to the display); the headless one the game itself.
"""
import json, os, signal, statistics, subprocess, sys, tempfile, time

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


def first_bmps(argv, count):
    """Seconds from launching argv until the dummy video driver writes each of its first `count`
    frames (a frame's BMP is named when its writing begins, after the present)."""
    with tempfile.TemporaryDirectory() as work:
        full = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_VIDEO_DUMMY_SAVE_FRAMES="1",
                    SDL_RENDER_DRIVER="software", SDL_RENDER_VSYNC="0", SDL_AUDIODRIVER="dummy")
        t0 = time.perf_counter()
        proc = subprocess.Popen(argv, cwd=work, env=full, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times = []
        try:
            for n in range(1, count + 1):
                wait_for(lambda: sum(f.endswith(".bmp") for f in os.listdir(work)) >= n, proc)
                times.append(time.perf_counter() - t0)
            return times
        finally:
            proc.send_signal(signal.SIGINT)
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()


def complete_png(path):
    try:
        with open(path, "rb") as f:
            f.seek(-8, os.SEEK_END)
            return f.read() == b"IEND\xaeB`\x82"
    except OSError:
        return False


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
        # Written in full: the file ends with the PNG's closing chunk.
        wait_for(lambda: complete_png(shot), proc)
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
    build = os.path.abspath(sys.argv[1])
    game = os.path.join(build, "src", "app", "quellbarrow")
    window = os.path.join(build, "bench", "window_start")
    rows = {}
    # Interleaved, so that both programs see the same machine load. The game's window presents
    # the cleared canvas first, then the title's first frame.
    for _ in range(RUNS):
        rows.setdefault("testsprite2_first_frame", []).extend(
            first_bmps([TESTSPRITE, "--geometry", GEOMETRY, "--iterations", "1000000000", "1",
                        os.path.join(os.path.dirname(TESTSPRITE), "icon.bmp")], 1))
        cleared, title = first_bmps([window, tempfile.mkdtemp()], 2)
        rows.setdefault("game_window_first_frame", []).append(cleared)
        rows.setdefault("game_window_title_frame", []).append(title)
        rows.setdefault("game_headless_first_picture", []).append(first_png(game))
    ref = statistics.median(rows["testsprite2_first_frame"])
    for name, secs in rows.items():
        extra = {"video": "dummy"} if "window" in name or "testsprite" in name else {}
        if "game_window" in name:
            extra["ratio_to_testsprite2_median"] = round(statistics.median(secs) / ref, 3)
        print(json.dumps(summary(name, secs, geometry=GEOMETRY, **extra)))


if __name__ == "__main__":
    main()
