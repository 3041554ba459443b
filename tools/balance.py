#!/usr/bin/env python3
"""Measures the difficulty curve: plays seeded autoplay runs at every chaos level and writes docs/balance.md.

Every run is its own process with a store in memory, so each starts from a fresh profile (gold 0, the starting
book page, the default shop draw mode) and one run's purchases never leak into the next. Runs go through the
autoplay bot of the game (`orbsiege --autoplay`, docs/headless.md), at most four at a time.

    python3 tools/balance.py                   # 50 runs per chaos level 0..15, writes docs/balance.md
    python3 tools/balance.py --runs 10 --chaos 0 5 10 15 --out /tmp/balance.md
"""

import argparse
import collections
import concurrent.futures
import json
import pathlib
import statistics
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[1]
MAX_JOBS = 4
RUN_SECONDS = 120  # wall seconds after which a run counts as stalled (a whole run takes about one)
BANDS = [(0, 3), (4, 7), (8, 11), (12, 15)]


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=50, help="runs per chaos level (default 50)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the first run of each level (default 1)")
    parser.add_argument("--chaos", type=int, nargs="+", default=list(range(16)), help="chaos levels (default 0..15)")
    parser.add_argument("--jobs", type=int, default=MAX_JOBS, help=f"parallel runs, 1..{MAX_JOBS} (default {MAX_JOBS})")
    parser.add_argument("--game", default=str(ROOT / "build" / "orbsiege"), help="the game binary")
    parser.add_argument("--out", default=str(ROOT / "docs" / "balance.md"), help="the report to write")
    args = parser.parse_args()
    if not 1 <= args.runs <= 10000:
        parser.error("--runs must be 1..10000")
    if not 1 <= args.jobs <= MAX_JOBS:
        parser.error(f"--jobs must be 1..{MAX_JOBS}")
    if not 0 <= args.seed < 2**63:
        parser.error("--seed must be 0 or more")
    for level in args.chaos:
        if not 0 <= level <= 15:
            parser.error(f"--chaos {level} is not a chaos level 0..15")
    return args


def parse_line(line):
    """One autoplay run line as a dict of its words: "run 1 seed 1 ... skills a,b" -> {"run": "1", ...}."""
    words = line.split()
    return {words[i]: words[i + 1] for i in range(0, len(words) - 1, 2)}


def play(game, chaos, seed):
    command = [game, "--autoplay", "--runs", "1", "--seed", str(seed), "--chaos", str(chaos), "--store", ":memory:"]
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=RUN_SECONDS, check=False)
    except subprocess.TimeoutExpired:
        return {"chaos": chaos, "seed": seed, "result": "stalled", "level": 0, "gold": 0.0, "bought": []}
    lines = [line for line in done.stdout.splitlines() if line.startswith("run ")]
    if not lines:
        raise RuntimeError(f"chaos {chaos} seed {seed}: no run line (exit {done.returncode}): {done.stderr[-500:]}")
    run = parse_line(lines[0])
    return {
        "chaos": chaos,
        "seed": seed,
        "result": run["result"],
        "level": int(run["level"]),
        "gold": float(run["gold"]),
        "bought": [] if run.get("bought", "-") == "-" else run["bought"].split(","),
    }


def ranked(counts):
    """Most first; a tie goes to the lower identifier, so the report is the same on every run."""
    return sorted(counts.items(), key=lambda item: (-item[1], item[0]))


def shop_skills(run):
    return run["bought"]


def skill_names():
    records = json.loads((ROOT / "assets" / "tables" / "skills.json").read_text(encoding="utf-8"))
    return {r["SID"]: r["Name"] for r in records}


def level_rows(runs, names):
    rows = []
    for chaos in sorted({r["chaos"] for r in runs}):
        mine = [r for r in runs if r["chaos"] == chaos]
        wins = [r for r in mine if r["result"] == "victory"]
        bought = collections.Counter(sid for r in mine for sid in set(shop_skills(r)))
        top = ", ".join(f"{sid} {names.get(sid, '?')} ({n})" for sid, n in ranked(bought)[:3]) or "-"
        rows.append({
            "chaos": chaos,
            "runs": len(mine),
            "wins": len(wins),
            "stalled": sum(r["result"] == "stalled" for r in mine),
            "rate": len(wins) / len(mine),
            "level": statistics.median(r["level"] for r in mine),
            "gold": statistics.median(r["gold"] for r in mine),
            "top": top,
        })
    return rows


def band_rows(runs, names):
    rows = []
    for first, last in BANDS:
        mine = [r for r in runs if first <= r["chaos"] <= last]
        wins = [r for r in mine if r["result"] == "victory"]
        counts = collections.Counter(s for r in wins for s in set(shop_skills(r)))
        sid, n = ranked(counts)[0] if counts else ("-", 0)
        rows.append((f"{first}-{last}", len(mine), len(wins), f"{sid} {names.get(sid, '')}".strip(), n))
    return rows


def dominant_skills(runs):
    """Skills bought in more than half of the victories of every band that has victories."""
    shares = []
    for first, last in BANDS:
        wins = [r for r in runs if first <= r["chaos"] <= last and r["result"] == "victory"]
        if wins:
            counts = collections.Counter(s for r in wins for s in set(shop_skills(r)))
            shares.append({sid: n / len(wins) for sid, n in counts.items()})
    if not shares:
        return []
    common = set.intersection(*(set(sid for sid, share in band.items() if share > 0.5) for band in shares))
    return sorted(common)


def chart(rows):
    """An SVG line chart: victory rate (left axis, %) and median level reached (right axis) against chaos."""
    width, height, left, right, top, bottom = 720, 360, 60, 60, 30, 50
    plot_w, plot_h = width - left - right, height - top - bottom
    max_level = max(12.5, max(r["level"] for r in rows))

    def x(chaos):
        return left + plot_w * chaos / 15

    def y_rate(rate):
        return top + plot_h * (1 - rate)

    def y_level(level):
        return top + plot_h * (1 - level / max_level)

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="12">',
           f'<rect width="{width}" height="{height}" fill="#ffffff"/>']
    for i in range(0, 11, 2):
        yy = y_rate(i / 10)
        out.append(f'<line x1="{left}" y1="{yy:.1f}" x2="{left + plot_w}" y2="{yy:.1f}" stroke="#e4e4e4"/>')
        out.append(f'<text x="{left - 8}" y="{yy + 4:.1f}" text-anchor="end" fill="#1f6fb2">{i * 10}%</text>')
        out.append(f'<text x="{left + plot_w + 8}" y="{yy + 4:.1f}" fill="#c2571a">{max_level * i / 10:g}</text>')
    for chaos in range(16):
        out.append(f'<text x="{x(chaos):.1f}" y="{top + plot_h + 18}" text-anchor="middle">{chaos}</text>')
    out.append(f'<text x="{left + plot_w / 2}" y="{height - 10}" text-anchor="middle">chaos level</text>')
    out.append(f'<rect x="{left}" y="{top}" width="{plot_w}" height="{plot_h}" fill="none" stroke="#888"/>')
    for key, colour, scale in (("rate", "#1f6fb2", y_rate), ("level", "#c2571a", y_level)):
        points = " ".join(f"{x(r['chaos']):.1f},{scale(r[key]):.1f}" for r in rows)
        out.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2.5"/>')
        for r in rows:
            out.append(f'<circle cx="{x(r["chaos"]):.1f}" cy="{scale(r[key]):.1f}" r="3.5" fill="{colour}"/>')
    out.append(f'<text x="{left}" y="18" fill="#1f6fb2">victory rate</text>')
    out.append(f'<text x="{left + plot_w}" y="18" text-anchor="end" fill="#c2571a">median level reached</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def report(rows, bands, dominant, names, args, svg_name):
    lines = [
        "# Balance",
        "",
        "The bot's results at every chaos level: each run is a fresh profile (the starting book page equipped, no",
        "gold), played by the autoplay bot of docs/headless.md with its shop policy. The curve should climb",
        "steadily: most runs won at chaos 0, fewer in each band above, some still won at chaos 15.",
        "",
        "Measured with:",
        "",
        "```",
        f"python3 tools/balance.py --runs {args.runs} --seed {args.seed} --chaos {' '.join(map(str, args.chaos))}",
        "```",
        "",
        f"![victory rate and level reached against chaos]({svg_name})",
        "",
        "| Chaos | Runs | Victories | Victory rate | Median level | Median gold | Most bought skills (runs) |",
        "|---:|---:|---:|---:|---:|---:|---|",
    ]
    for r in rows:
        stalled = f" ({r['stalled']} stalled)" if r["stalled"] else ""
        lines.append(f"| {r['chaos']} | {r['runs']}{stalled} | {r['wins']} | {r['rate']:.0%} | {r['level']:g} | "
                     f"{r['gold']:g} | {r['top']} |")
    lines += ["", "Each band of chaos levels, with the skill found in most of its victories:", "",
              "| Band | Runs | Victories | Victory rate | Skill in most victories | In victories |",
              "|---|---:|---:|---:|---|---:|"]
    for band, total, wins, skill, n in bands:
        share = f"{n} ({n / wins:.0%})" if wins else "-"
        rate = f"{wins / total:.0%}" if total else "-"
        lines.append(f"| {band} | {total} | {wins} | {rate} | {skill} | {share} |")
    lines += ["", "Skills bought in more than half of the victories of every band: " +
              (", ".join(f"{sid} {names.get(sid, '')}" for sid in dominant) or "none") + "."]
    return "\n".join(lines) + "\n"


def main():
    args = parse_args()
    if not pathlib.Path(args.game).exists():
        sys.exit(f"{args.game} does not exist: build the game first (cmake --build build)")
    jobs = [(chaos, args.seed + i) for chaos in args.chaos for i in range(args.runs)]
    runs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for n, run in enumerate(pool.map(lambda job: play(args.game, *job), jobs), 1):
            runs.append(run)
            if n % 50 == 0 or n == len(jobs):
                print(f"{n}/{len(jobs)} runs", file=sys.stderr)
    names = skill_names()
    rows = level_rows(runs, names)
    out = pathlib.Path(args.out)
    out.parent.mkdir(parents=True, exist_ok=True)
    svg = out.with_suffix(".svg")
    svg.write_text(chart(rows), encoding="utf-8")
    out.write_text(report(rows, band_rows(runs, names), dominant_skills(runs), names, args, svg.name), encoding="utf-8")
    for r in rows:
        print(f"chaos {r['chaos']:2}: {r['wins']:3}/{r['runs']} won, median level {r['level']:g}, "
              f"median gold {r['gold']:g}")
    print(f"wrote {out} and {svg}")


if __name__ == "__main__":
    main()
