#!/usr/bin/env python3
"""Headless autoplay speed as game time over wall time: a cold one-run process (the run's own figure, and the whole
process from exec to exit) and a many-run process (every run's game seconds over their wall seconds), at each chaos
level asked for. Runs pinned with taskset when --cpu is given; prints the machine's load beside each figure."""
import argparse
import os
import re
import subprocess
import time

RUN = re.compile(r"frames (\d+) game (\d+)s wall (\d+)ms")


def load():
    return os.getloadavg()[0]


def play(game, chaos, runs, seed, cpu):
    command = [game, "--autoplay", "--runs", str(runs), "--seed", str(seed), "--store", ":memory:", "--chaos", str(chaos)]
    if cpu is not None:
        command = ["taskset", "-c", str(cpu)] + command
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    started = time.monotonic()
    out = subprocess.run(command, capture_output=True, text=True, check=True, env=env).stdout
    process = time.monotonic() - started
    frames = game_seconds = wall = 0.0
    for line in out.splitlines():
        m = RUN.search(line)
        if m:
            # The run line rounds game time to whole seconds; frames at 1/60 s are exact.
            frames += int(m.group(1))
            wall += int(m.group(3)) / 1000
    game_seconds = frames / 60
    return game_seconds / wall, game_seconds / process


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("game")
    parser.add_argument("--chaos", default="0,7,15")
    parser.add_argument("--runs", type=int, default=50, help="runs of the many-run process")
    parser.add_argument("--cold", type=int, default=5, help="one-run processes per chaos level (median taken)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--cpu", type=int)
    args = parser.parse_args()
    for chaos in (int(c) for c in args.chaos.split(",")):
        before = load()
        cold = sorted(play(args.game, chaos, 1, args.seed + i, args.cpu) for i in range(args.cold))
        run, whole = cold[len(cold) // 2]
        many, manyWhole = play(args.game, chaos, args.runs, args.seed, args.cpu)
        print("chaos %2d: cold one-run process %5.0f x (whole process %5.0f x, median of %d seeds from %d); "
              "%d-run process %5.0f x (whole process %5.0f x); load %.1f-%.1f"
              % (chaos, run, whole, args.cold, args.seed, args.runs, many, manyWhole, before, load()), flush=True)


if __name__ == "__main__":
    main()
