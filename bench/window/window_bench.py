#!/usr/bin/env python3
"""The window benchmark: the game in a real window beside an empty SDL window program built by the same project
(the floor), as ratios. Run it under an X server, for instance

    xvfb-run -a -s "-screen 0 1280x2048x24" python3 bench/window/window_bench.py build [--minutes 10]

It measures, for the battle scene and for the floor:
  - first frame: launch to the first presented frame (the programs' own log line, read as it arrives): the game's
    first start with an empty image cache, the median of the next few starts (while the GL driver's shader cache
    still fills: it gains about one shader a start), then the median of later starts; the floor's median;
  - idle CPU: share of one core over 10 s, once settled, nothing touched;
  - peak RSS while idle (VmHWM), also with a sound device (SDL's dummy audio driver: the clips are synthesised and
    held as on a machine with a sound card, which Xvfb machines often lack);
  - a replayed battle (bench/window/battle_script.py) at 1080 x 1920: main-thread work per shown frame (p50/p99; the
    work of the pass that showed it), per pass whether it showed a frame or not (p99), and per shown frame with the
    still passes before it added in (p99, how it was once counted),
    the intervals between shown frames and the steps that ran late, on every core and again on two;
and, when they are installed, the idle CPU and peak RSS of three small desktop games for comparison.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
GAME_ARGS = ["--scene", "GameScene", "--tutorial", "done", "--store", ":memory:", "--seed", "7"]
PEERS = ["gnome-mines", "swell-foop", "iagno"]
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def peak_rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def stop(proc):
    proc.terminate()
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def first_frame_ms(cmd):
    started = time.monotonic()
    proc = subprocess.Popen(cmd, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    ms = None
    for line in proc.stderr:
        if "first frame presented" in line:
            ms = (time.monotonic() - started) * 1000
            break
    return proc, ms


def idle(cmd, settle=4.0, seconds=10.0, wait_for_frame=True):
    """Starts the program, lets it settle, then measures its CPU share and peak memory."""
    if wait_for_frame:
        proc, _ = first_frame_ms(cmd)
    else:
        proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(settle)
    t0 = cpu_ticks(proc.pid)
    time.sleep(seconds)
    t1 = cpu_ticks(proc.pid)
    rss = peak_rss_kb(proc.pid)
    stop(proc)
    return 100.0 * (t1 - t0) / TICKS / seconds, rss


def median_first_frames(cmds, runs):
    """The median start of each program, their starts taken in turn so that a change in the machine's load falls
    on all of them alike."""
    times = [[] for _ in cmds]
    for _ in range(runs):
        for cmd, seen in zip(cmds, times):
            proc, ms = first_frame_ms(cmd)
            stop(proc)
            if ms is not None:
                seen.append(ms)
    return [statistics.median(seen) if seen else float("nan") for seen in times]


def frame_stats(cmd, out):
    subprocess.run(cmd + ["--frame-stats", out], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    with open(out) as f:
        return json.load(f)


def ratio(a, b):
    return a / b if b else float("inf")


def print_rows(rows):
    print(f"{'measure':34} {'game':>10} {'floor':>10} {'ratio':>8}  goal")
    for label, g, f, goal in rows:
        print(f"{label:34} {g:10.1f} {f:10.1f} {ratio(g, f):8.2f}  {'<= %.1f x' % goal if goal else ''}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", help="the build folder holding orbsiege and empty_window")
    parser.add_argument("--minutes", type=float, default=10, help="length of the replayed battle")
    parser.add_argument("--runs", type=int, default=5, help="starts for the first-frame median")
    parser.add_argument("--warm-starts", type=int, default=4,
                        help="starts after the first one, counted apart, before the later starts")
    parser.add_argument("--no-replay", action="store_true", help="only the starts and the idle figures")
    args = parser.parse_args()
    game = [os.path.join(args.build, "orbsiege")]
    floor = [os.path.join(args.build, "empty_window")]
    tmp = tempfile.mkdtemp()
    script = os.path.join(tmp, "battle.script")
    with open(script, "w") as f:
        subprocess.run([sys.executable, os.path.join(HERE, "battle_script.py"), str(args.minutes)], stdout=f, check=True)
    frames = int(args.minutes * 3600)
    rows = []

    # The game's own image cache starts empty: the first start fills it, the later ones read it.
    os.environ["XDG_CACHE_HOME"] = os.path.join(tmp, "cache")
    ff_cold, = median_first_frames([game + GAME_ARGS], 1)
    ff_warming, ff_floor_warming = median_first_frames([game + GAME_ARGS, floor], args.warm_starts)
    ff_game, ff_floor = median_first_frames([game + GAME_ARGS, floor], args.runs)
    rows.append(("first frame, first start (ms)", ff_cold, ff_floor, None))
    rows.append((f"first frame, starts 2-{args.warm_starts + 1} (ms)", ff_warming, ff_floor_warming, None))
    rows.append(("first frame, later starts (ms)", ff_game, ff_floor, 1.5))
    cpu_game, rss_game = idle(game + GAME_ARGS)
    cpu_floor, rss_floor = idle(floor)
    rows.append(("idle CPU (% of a core)", cpu_game, cpu_floor, None))
    rows.append(("peak RSS idle (MB)", rss_game / 1024, rss_floor / 1024, 1.2))
    _, rss_sound = idle(["env", "SDL_AUDIODRIVER=dummy"] + game + GAME_ARGS)
    rows.append(("peak RSS idle, sound device (MB)", rss_sound / 1024, rss_floor / 1024, 1.2))
    if args.no_replay:
        print_rows(rows)
        print(f"load average {os.getloadavg()[0]:.1f}")
        shutil.rmtree(tmp)
        return

    big = ["--screen", "1080x1920"]
    played = frame_stats(game + GAME_ARGS + big + ["--replay", script], os.path.join(tmp, "game.json"))
    empty = frame_stats(floor + big + ["--frames", str(frames)], os.path.join(tmp, "floor.json"))
    two = frame_stats(["taskset", "-c", "0,1"] + game + GAME_ARGS + big + ["--replay", script],
                      os.path.join(tmp, "game2.json"))
    for key, label in [("workP50Us", "work per shown frame p50 (us)"), ("workP99Us", "work per shown frame p99 (us)"),
                       ("passWorkP99Us", "work per pass, shown or not, p99 (us)"),
                       ("workWithStillP99Us", "work p99, still passes added (us)"),
                       ("intervalP50Ms", "frame interval p50 (ms)"), ("intervalP99Ms", "frame interval p99 (ms)"),
                       ("intervalMaxMs", "frame interval max (ms)")]:
        rows.append((label, played[key], empty[key], None))
    rows.append(("peak RSS in battle (MB)", played["peakRssKb"] / 1024, empty["peakRssKb"] / 1024, 1.2))

    print_rows(rows)
    for name, stats in [("all cores", played), ("two cores", two)]:
        steps, late, shown = stats["steps"], stats["lateSteps"], stats["shown"]
        print(f"replay on {name}: {steps} steps, {shown} frames shown, {late} steps late "
              f"({100.0 * late / max(steps, 1):.2f} %), work p99 {stats['workP99Us']:.0f} us, "
              f"interval p99 {stats['intervalP99Ms']:.1f} ms")
    print(f"goals: idle CPU {cpu_game:.2f} % (<= 1 %), p99 work {played['workP99Us'] / 1000:.2f} ms (<= 2 ms), "
          f"two cores late steps {two['lateSteps']}")
    for peer in PEERS:
        path = shutil.which(peer) or shutil.which(peer, path="/usr/games")
        if path:
            cpu, rss = idle([path], wait_for_frame=False)
            print(f"peer {peer:12} idle CPU {cpu:5.2f} %  peak RSS {rss / 1024:6.1f} MB  "
                  f"({ratio(rss, rss_floor):.2f} x the floor)")
        else:
            print(f"peer {peer:12} not installed")
    print(f"load average {os.getloadavg()[0]:.1f}")
    shutil.rmtree(tmp)


if __name__ == "__main__":
    main()
