#!/usr/bin/env python3
"""Writes the scripted battle the window benchmark replays: a seeded player tapping board cells (twice, as a group
is chosen and then cleared) for the given minutes, at the 1080 x 1920 design screen. Taps that land while a window
is open (the skill shop) answer it the way a hurried player would.

usage: battle_script.py [MINUTES] [SEED] > battle.script
"""
import random
import sys

minutes = float(sys.argv[1]) if len(sys.argv) > 1 else 10
seed = int(sys.argv[2]) if len(sys.argv) > 2 else 7
rng = random.Random(seed)
frames_left = int(minutes * 60 * 60)
print("# a scripted battle for the window benchmark")
print(f"seed {seed}")
print("frames 300")  # the opening banners
frames_left -= 300
while frames_left > 0:
    column, row = rng.randrange(8), rng.randrange(5)
    x, y = 120 + column * 120, 980 + row * 120
    wait = rng.randrange(30, 90)
    print(f"tap {x} {y}\nframes 2\ntap {x} {y}\nframes {wait}")
    frames_left -= 2 + wait
print("quit")
