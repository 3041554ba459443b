#!/usr/bin/env python3
"""Seeded play gives the same results as it did when the references were taken: the browser test's scripted battle
on the native face (every dump, compared by digest) and twenty autoplay runs at chaos 0, 7 and 15 (their lines
without the wall-clock figures). A change meant to keep play byte for byte must leave these equal; a change that
alters seeded results on purpose rewrites the references with --write, in a commit that says so."""
import argparse
import concurrent.futures
import hashlib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "web"))
import web_test  # noqa: E402  (the scripted battle and the wall-clock filter are the browser test's own)

CHAOS_LEVELS = (0, 7, 15)


def autoplay_lines(game, chaos):
    run = subprocess.run([game, "--autoplay", "--runs", "20", "--seed", "1", "--store", ":memory:",
                          "--chaos", str(chaos)], capture_output=True, text=True, check=True,
                         env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
    return [web_test.without_wall(line) for line in run.stdout.splitlines() if line.startswith("run ")]


def battle_digest(game, out):
    shots = tempfile.mkdtemp(prefix="orbsiege-determinism-")
    _, dumps = web_test.battle_script(game, shots)
    if out:
        with open(os.path.join(out, "battle-dumps-full.txt"), "w") as f:
            f.write("\n".join(dumps) + "\n")
    return "%d dumps sha256 %s" % (len(dumps), hashlib.sha256("\n".join(dumps).encode()).hexdigest())


def current(game, out):
    with concurrent.futures.ThreadPoolExecutor(len(CHAOS_LEVELS) + 1) as pool:
        battle = pool.submit(battle_digest, game, out)
        runs = {chaos: pool.submit(autoplay_lines, game, chaos) for chaos in CHAOS_LEVELS}
        text = {"battle-dumps.txt": battle.result() + "\n"}
        for chaos in CHAOS_LEVELS:
            text["autoplay-chaos%d.txt" % chaos] = "\n".join(runs[chaos].result()) + "\n"
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--out", help="a folder for the whole dumps of the scripted battle, to compare by hand")
    parser.add_argument("--write", action="store_true", help="take the current results as the new references")
    args = parser.parse_args()
    failures = []
    for name, text in current(args.game, args.out).items():
        path = os.path.join(HERE, name)
        if args.write:
            with open(path, "w") as f:
                f.write(text)
            continue
        with open(path) as f:
            expected = f.read()
        if text != expected:
            got, want = text.splitlines(), expected.splitlines()
            first = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b), min(len(got), len(want)))
            failures.append("%s differs from its reference at line %d:\n  now:  %s\n  was:  %s" % (
                name, first + 1, got[first] if first < len(got) else "(nothing)",
                want[first] if first < len(want) else "(nothing)"))
    for failure in failures:
        print(failure)
    if not failures:
        print("seeded play equals its references" if not args.write else "references written")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
