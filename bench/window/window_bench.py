#!/usr/bin/env python3
"""The window benchmark: the game in a real window beside two programs built by the same project, as ratios: the
empty floor (build/empty_window: a window that only clears and presents) and the textured floor
(build/textured_window: the same window drawing a few textured quads with each blend mode, filter and render target
the game's frames use, so it pays the GL driver's shader compiler and the textures any textured game must). Run it
under an X server, for instance

    xvfb-run -a -s "-screen 0 1280x2048x24" python3 bench/window/window_bench.py build [--minutes 10]

It measures, for the battle scene and for both floors:
  - first frame: launch to the first presented frame (the programs' own log line, read as it arrives), each
    program with a disk cache of its own (the game's images, the GL driver's shaders) that starts empty: the first
    start, the median of the next few starts (while the driver's shader cache still fills), then the median of later
    starts, the three programs' starts taken in turn;
  - idle CPU: share of one core over 10 s, once settled, nothing touched;
  - peak RSS while idle (VmHWM), also with a sound device (SDL's dummy audio driver: the clips are synthesised and
    held as on a machine with a sound card, which Xvfb machines often lack);
  - a replayed battle (bench/window/battle_script.py) at 1080 x 1920 beside the floors showing as many frames:
    main-thread work per shown frame (p50/p99; the work of the pass that showed it) and with its present added (the
    present includes the wait for the display's refresh when the frame is on time), per pass whether it showed a
    frame or not (p99), and per shown frame with the still passes before it added in (p99, how it was once counted);
    every interval between shown frames, held frames included (a frame kept back while its rasters are made is a
    frame the player waits for; only a still screen, rightly not redrawn, ends an interval uncounted), how many
    were over 33 ms, the held passes, and the steps that ran late; the resident set once a second (peak, at minute
    2, and the rise from minute 2 to the end); on every core and again on two (taskset -c 0,1);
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


def first_frame_ms(cmd, env=None):
    started = time.monotonic()
    proc = subprocess.Popen(cmd, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True, env=env)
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


def median_first_frames(programs, runs):
    """The median start of each (command, environment), their starts taken in turn so that a change in the
    machine's load falls on all of them alike."""
    times = [[] for _ in programs]
    for _ in range(runs):
        for (cmd, env), seen in zip(programs, times):
            proc, ms = first_frame_ms(cmd, env)
            stop(proc)
            if ms is not None:
                seen.append(ms)
    return [statistics.median(seen) if seen else float("nan") for seen in times]


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def frame_stats(cmd, out):
    """Runs a program that writes its frame statistics, sampling its resident set once a second."""
    proc = subprocess.Popen(cmd + ["--frame-stats", out], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    samples = []
    while proc.poll() is None:
        try:
            samples.append(rss_kb(proc.pid))
        except (FileNotFoundError, ProcessLookupError):
            break
        time.sleep(1.0)
    if proc.wait() != 0:
        raise RuntimeError(f"{cmd[0]} failed")
    with open(out) as f:
        stats = json.load(f)
    stats["rssSamplesKb"] = samples
    return stats


def rss_rise(stats):
    """(MB at minute 2, MB at the end, rise from minute 2 to the end): flat means the caches stopped growing."""
    samples = [kb for kb in stats["rssSamplesKb"] if kb]
    if len(samples) <= 120:
        return float("nan"), float("nan"), float("nan")
    at2 = samples[120] / 1024
    end = samples[-1] / 1024
    return at2, end, max(samples[120:]) / 1024 - at2


def ratio(a, b):
    return a / b if b else float("inf")


def print_rows(rows):
    print(f"{'measure':40} {'game':>10} {'textured':>10} {'ratio':>7} {'empty':>10} {'ratio':>7}  goal")
    for label, g, t, e, goal in rows:
        print(f"{label:40} {g:10.1f} {t:10.1f} {ratio(g, t):7.2f} {e:10.1f} {ratio(g, e):7.2f}  "
              f"{'<= %.2f x the textured floor' % goal if goal else ''}")


def replay_rows(played, textured, empty):
    rows = []
    for key, label in [("workP50Us", "work per shown frame p50 (us)"), ("workP99Us", "work per shown frame p99 (us)"),
                       ("workPresentP50Us", "work + present per frame p50 (us)"),
                       ("workPresentP99Us", "work + present per frame p99 (us)"),
                       ("passWorkP99Us", "work per pass, shown or not, p99 (us)"),
                       ("workWithStillP99Us", "work p99, still passes added (us)"),
                       ("presentP50Us", "present p50 (us)"), ("presentP99Us", "present p99 (us)"),
                       ("intervalP50Ms", "frame interval p50 (ms)"), ("intervalP99Ms", "frame interval p99 (ms)"),
                       ("intervalMaxMs", "frame interval max (ms)")]:
        rows.append((label, played[key], textured[key], empty[key], 1.2 if key == "intervalP99Ms" else None))
    rows.append(("peak RSS in the replay (MB)", played["peakRssKb"] / 1024, textured["peakRssKb"] / 1024,
                 empty["peakRssKb"] / 1024, 1.3))
    return rows


def replay_line(name, stats):
    steps, late, shown, intervals = stats["steps"], stats["lateSteps"], stats["shown"], stats["intervals"]
    at2, end, rise = rss_rise(stats)
    return (f"{name}: {steps} steps, {late} late ({100.0 * late / max(steps, 1):.2f} %); {shown} frames shown, "
            f"{intervals} intervals counted, {stats['intervalsOver33Ms']} over 33 ms "
            f"({100.0 * stats['intervalsOver33Ms'] / max(intervals, 1):.2f} %); {stats['heldPasses']} held passes, "
            f"{stats['heldFrames']} frames held; interval p99 {stats['intervalP99Ms']:.1f} ms; work p99 "
            f"{stats['workP99Us']:.0f} us, with present {stats['workPresentP99Us']:.0f} us; RSS peak "
            f"{stats['peakRssKb'] / 1024:.1f} MB, at minute 2 {at2:.1f} MB, at the end {end:.1f} MB, "
            f"highest rise after minute 2 {rise:+.1f} MB")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", help="the build folder holding orbsiege, empty_window and textured_window")
    parser.add_argument("--minutes", type=float, default=10, help="length of the replayed battle")
    parser.add_argument("--floor-minutes", type=float, default=3,
                        help="how long each floor shows frames beside the replay (their figures are steady)")
    parser.add_argument("--runs", type=int, default=5, help="starts for the first-frame median")
    parser.add_argument("--warm-starts", type=int, default=4,
                        help="starts after the first one, counted apart, before the later starts")
    parser.add_argument("--no-replay", action="store_true", help="only the starts and the idle figures")
    args = parser.parse_args()
    game = [os.path.join(args.build, "orbsiege")] + GAME_ARGS
    textured = [os.path.join(args.build, "textured_window")]
    empty = [os.path.join(args.build, "empty_window")]
    tmp = tempfile.mkdtemp()
    script = os.path.join(tmp, "battle.script")
    with open(script, "w") as f:
        subprocess.run([sys.executable, os.path.join(HERE, "battle_script.py"), str(args.minutes)], stdout=f, check=True)
    floor_frames = int(args.floor_minutes * 3600)
    rows = []
    print(f"load average at the start {os.getloadavg()[0]:.1f}", flush=True)

    # Each program's disk caches (the game's images, the GL driver's shaders) start empty: the first start fills
    # them, starts 2-5 still add shaders, the later ones read them.
    programs = [(cmd, dict(os.environ, XDG_CACHE_HOME=os.path.join(tmp, name)))
                for cmd, name in [(game, "game"), (textured, "textured"), (empty, "empty")]]
    firsts = median_first_frames(programs, 1)
    warming = median_first_frames(programs, args.warm_starts)
    later = median_first_frames(programs, args.runs)
    rows.append(("first frame, first start (ms)", *firsts, 2.5))
    rows.append((f"first frame, starts 2-{args.warm_starts + 1} (ms)", *warming, 1.6))
    rows.append((f"first frame, later starts, median of {args.runs} (ms)", *later, 1.3))
    os.environ["XDG_CACHE_HOME"] = os.path.join(tmp, "game")
    idle_game = idle(game)
    idle_textured = idle(textured)
    idle_empty = idle(empty)
    rows.append(("idle CPU (% of a core)", idle_game[0], idle_textured[0], idle_empty[0], None))
    rows.append(("peak RSS idle at 540 x 960 (MB)", idle_game[1] / 1024, idle_textured[1] / 1024,
                 idle_empty[1] / 1024, 1.15))
    _, rss_sound = idle(["env", "SDL_AUDIODRIVER=dummy"] + game)
    rows.append(("peak RSS idle, sound device (MB)", rss_sound / 1024, idle_textured[1] / 1024,
                 idle_empty[1] / 1024, 1.15))
    print(f"load average after the starts {os.getloadavg()[0]:.1f}", flush=True)
    if args.no_replay:
        print_rows(rows)
        shutil.rmtree(tmp)
        return

    big = ["--screen", "1080x1920"]
    two = ["taskset", "-c", "0,1"]
    floor_run = big + ["--frames", str(floor_frames)]
    # Game and floors in turn, so that a change in the machine's load falls on both.
    played = frame_stats(game + big + ["--replay", script], os.path.join(tmp, "game.json"))
    textured_stats = frame_stats(textured + floor_run, os.path.join(tmp, "textured.json"))
    empty_stats = frame_stats(empty + floor_run, os.path.join(tmp, "empty.json"))
    played_two = frame_stats(two + game + big + ["--replay", script], os.path.join(tmp, "game2.json"))
    textured_two = frame_stats(two + textured + floor_run, os.path.join(tmp, "textured2.json"))
    print(f"load average after the replays {os.getloadavg()[0]:.1f}", flush=True)

    print_rows(rows + replay_rows(played, textured_stats, empty_stats))
    print("two cores (taskset -c 0,1):")
    print_rows(replay_rows(played_two, textured_two, empty_stats)[:-1])
    for name, stats in [("replay, all cores", played), ("textured floor, all cores", textured_stats),
                        ("empty floor, all cores", empty_stats), ("replay, two cores", played_two),
                        ("textured floor, two cores", textured_two)]:
        print(replay_line(name, stats))
    for peer in PEERS:
        path = shutil.which(peer) or shutil.which(peer, path="/usr/games")
        if path:
            cpu, rss = idle([path], wait_for_frame=False)
            print(f"peer {peer:12} idle CPU {cpu:5.2f} %  peak RSS {rss / 1024:6.1f} MB  "
                  f"({ratio(rss, idle_textured[1]):.2f} x the textured floor, {ratio(rss, idle_empty[1]):.2f} x the empty one)")
        else:
            print(f"peer {peer:12} not installed")
    print(f"load average at the end {os.getloadavg()[0]:.1f}")
    shutil.rmtree(tmp)


if __name__ == "__main__":
    main()
