#!/usr/bin/env python3
"""Measures the difficulty ladder: plays seeded autoplay runs at every chaos level and writes docs/balance.md.

Every run is its own process with a store of its own, so one run's purchases and rewards never leak into the next.
Two profiles are measured:

  fresh      a new profile: gold 0, the starting book page S000 equipped (a store in memory);
  returning  the pages a player holds after about twenty victories, S000, S014, S025, S033 and S036 equipped, and
             gold 0 so that only the book differs: imported with --import-profile into a temporary store per run.

Runs go through the autoplay bot of the game (`orbsiege --autoplay`, docs/headless.md) with an exploring purchase
every --explore purchases, so that the per-band skill table covers skills the bot's scoring never prefers.

    python3 tools/balance.py                   # 200 runs per chaos level and profile, writes docs/balance.md
    python3 tools/balance.py --runs 10 --chaos 0 5 10 15 --profile fresh --out /tmp/balance.md
"""

import argparse
import collections
import concurrent.futures
import json
import math
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[1]
MAX_JOBS = max(1, os.cpu_count() or 1)
DEFAULT_JOBS = max(1, min(8, MAX_JOBS // 2))  # others share the machine
RUN_SECONDS = 120  # wall seconds after which a run counts as stalled (a whole run takes under one)
BANDS = [(0, 3), (4, 7), (8, 11), (12, 15)]
EARLY_PURCHASES = 4  # a skill "among the first four purchases" shapes the whole run
MIN_SKILL_RUNS = 50  # fewer runs than this say too little about a skill's lift
MAX_LIFT = 0.25
MAX_STEP_FALL = 0.20
RETURNING_PAGES = ["S000", "S014", "S025", "S033", "S036"]
PROFILES = ("fresh", "returning")


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=200, help="runs per chaos level and profile (default 200)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the first run of each level (default 1)")
    parser.add_argument("--chaos", type=int, nargs="+", default=list(range(16)), help="chaos levels (default 0..15)")
    parser.add_argument("--profile", choices=PROFILES + ("both",), default="both", help="profiles (default both)")
    parser.add_argument("--explore", type=int, default=5,
                        help="every N-th purchase takes a random offer, 0..100, 0 never (default 5)")
    parser.add_argument("--jobs", type=int, default=DEFAULT_JOBS,
                        help=f"parallel runs, 1..{MAX_JOBS} (default {DEFAULT_JOBS})")
    parser.add_argument("--game", default=str(ROOT / "build" / "orbsiege"), help="the game binary")
    parser.add_argument("--out", default=str(ROOT / "docs" / "balance.md"), help="the report to write")
    args = parser.parse_args()
    if not 1 <= args.runs <= 10000:
        parser.error("--runs must be 1..10000")
    if not 1 <= args.jobs <= MAX_JOBS:
        parser.error(f"--jobs must be 1..{MAX_JOBS}")
    if not 0 <= args.explore <= 100:
        parser.error("--explore must be 0..100")
    if not 0 <= args.seed <= 2000000000 - args.runs:
        parser.error("--seed must be 0 or more, and the last run's seed at most 2000000000")
    for level in args.chaos:
        if not 0 <= level <= 15:
            parser.error(f"--chaos {level} is not a chaos level 0..15")
    args.chaos = sorted(set(args.chaos))
    return args


def parse_line(line):
    """One autoplay run line as a dict of its words: "run 1 seed 1 ... skills a,b" -> {"run": "1", ...}."""
    words = line.split()
    return {words[i]: words[i + 1] for i in range(0, len(words) - 1, 2)}


def returning_profile(folder):
    """The returning player's profile as an import file, written once into folder."""
    path = pathlib.Path(folder) / "returning.json"
    owned = ["S000", "S001", "S002"] + [p for p in RETURNING_PAGES if p != "S000"]
    store = {"HaveData": "yes", "EquipBookSkill": ",".join(RETURNING_PAGES), "OwnedBookSkillID": ",".join(owned)}
    path.write_text(json.dumps({"format": "orbsiege-profile", "formatVersion": 1, "store": store}), encoding="utf-8")
    return path


def prepare_store(game, profile_file, folder):
    """A store holding the imported profile; the game checks the file and says why when it refuses it."""
    store = pathlib.Path(folder) / "store.db"
    done = subprocess.run([game, "--store", str(store), "--import-profile", str(profile_file)],
                          capture_output=True, text=True, timeout=RUN_SECONDS, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"importing {profile_file} failed (exit {done.returncode}): {done.stderr.strip()}")
    return store


def play(args, profile, profile_file, chaos, seed):
    command = [args.game, "--autoplay", "--runs", "1", "--seed", str(seed), "--chaos", str(chaos),
               "--explore", str(args.explore)]
    with tempfile.TemporaryDirectory(prefix="balance-") as folder:
        store = prepare_store(args.game, profile_file, folder) if profile_file else ":memory:"
        try:
            done = subprocess.run(command + ["--store", str(store)], capture_output=True, text=True,
                                  timeout=RUN_SECONDS, check=False)
        except subprocess.TimeoutExpired:
            return {"profile": profile, "chaos": chaos, "seed": seed, "result": "stalled", "level": 0, "gold": 0.0,
                    "bought": []}
    lines = [line for line in done.stdout.splitlines() if line.startswith("run ")]
    if not lines:
        raise RuntimeError(f"chaos {chaos} seed {seed}: no run line (exit {done.returncode}): {done.stderr[-500:]}")
    run = parse_line(lines[0])
    return {
        "profile": profile,
        "chaos": chaos,
        "seed": seed,
        "result": run["result"],
        "level": int(run["level"]),
        "gold": float(run["gold"]),
        "bought": [] if run.get("bought", "-") == "-" else run["bought"].split(","),
    }


def skill_names():
    records = json.loads((ROOT / "assets" / "tables" / "skills.json").read_text(encoding="utf-8"))
    return {r["SID"]: r["Name"] for r in records}


def rate_and_error(wins, total):
    """The victory rate and its standard error (binomial)."""
    rate = wins / total
    return rate, math.sqrt(rate * (1 - rate) / total)


def level_rows(runs):
    rows = []
    for chaos in sorted({r["chaos"] for r in runs}):
        mine = [r for r in runs if r["chaos"] == chaos]
        wins = sum(r["result"] == "victory" for r in mine)
        rate, error = rate_and_error(wins, len(mine))
        rows.append({
            "chaos": chaos,
            "runs": len(mine),
            "wins": wins,
            "stalled": sum(r["result"] == "stalled" for r in mine),
            "rate": rate,
            "error": error,
            "level": statistics.median(r["level"] for r in mine),
            "gold": statistics.median(r["gold"] for r in mine),
        })
    return rows


def ladder_checks(rows, shifted_against=None):
    """The ladder's goals as (goal, passed, detail). With shifted_against (the fresh rows), the curve may sit one
    chaos level above the fresh one, but no further: at every level it does no better than fresh does a level below."""
    by_chaos = {r["chaos"]: r for r in rows}
    checks = []
    steps = [(by_chaos[c], by_chaos[c + 1]) for c in sorted(by_chaos) if c + 1 in by_chaos]
    rises = [(a, b) for a, b in steps if b["rate"] - a["rate"] > 2 * math.hypot(a["error"], b["error"])]
    checks.append(("falls at every step (within two standard errors)", not rises,
                   ", ".join(f"{a['chaos']}→{b['chaos']} +{(b['rate'] - a['rate']) * 100:.1f}" for a, b in rises)
                   or f"{len(steps)} steps"))
    drops = [(a, b) for a, b in steps if a["rate"] - b["rate"] > MAX_STEP_FALL]
    steepest = max(steps, key=lambda s: s[0]["rate"] - s[1]["rate"], default=None)
    checks.append((f"no step falls more than {MAX_STEP_FALL * 100:.0f} points", not drops,
                   f"steepest {steepest[0]['chaos']}→{steepest[1]['chaos']} "
                   f"{(steepest[0]['rate'] - steepest[1]['rate']) * 100:.1f}" if steepest else "-"))
    if 0 in by_chaos:
        checks.append(("chaos 0 at 90 % or more", by_chaos[0]["rate"] >= 0.90, f"{by_chaos[0]['rate']:.1%}"))
    if shifted_against is None and 15 in by_chaos:
        top = by_chaos[15]["rate"]
        checks.append(("chaos 15 between 3 % and 15 %", 0.03 <= top <= 0.15, f"{top:.1%}"))
    if shifted_against is not None:
        fresh = {r["chaos"]: r for r in shifted_against}
        above = [c for c in by_chaos if c - 1 in fresh and by_chaos[c]["rate"] - fresh[c - 1]["rate"] >
                 2 * math.hypot(by_chaos[c]["error"], fresh[c - 1]["error"])]
        checks.append(("at most one chaos level above the fresh curve", not above,
                       ", ".join(f"{c}: {by_chaos[c]['rate']:.0%} vs fresh {c - 1}: {fresh[c - 1]['rate']:.0%}"
                                 for c in sorted(above)) or "every level"))
    return checks


def lift_rows(runs):
    """Per band, every skill bought among the first purchases in enough runs: its runs, its band's win rate with it,
    the band's overall win rate and the lift in points, the greatest lift first."""
    rows = []
    for first, last in BANDS:
        mine = [r for r in runs if first <= r["chaos"] <= last]
        if not mine:
            continue
        overall = sum(r["result"] == "victory" for r in mine) / len(mine)
        early = collections.defaultdict(list)
        for r in mine:
            for sid in set(r["bought"][:EARLY_PURCHASES]):
                early[sid].append(r)
        for sid, with_it in early.items():
            if len(with_it) < MIN_SKILL_RUNS:
                continue
            rate = sum(r["result"] == "victory" for r in with_it) / len(with_it)
            rows.append({"band": f"{first}-{last}", "sid": sid, "runs": len(with_it), "rate": rate,
                         "overall": overall, "lift": rate - overall})
    return sorted(rows, key=lambda r: (-r["lift"], r["band"], r["sid"]))


def never_bought(runs, names):
    bought = {sid for r in runs for sid in r["bought"]}
    return sorted(sid for sid in names if sid.isdigit() and sid not in bought)


def chart(curves):
    """An SVG line chart of the victory rate against chaos, one line per profile, with two-standard-error bars."""
    width, height, left, right, top, bottom = 720, 360, 60, 30, 30, 50
    plot_w, plot_h = width - left - right, height - top - bottom

    def x(chaos):
        return left + plot_w * chaos / 15

    def y(rate):
        return top + plot_h * (1 - min(1.0, max(0.0, rate)))

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="12">',
           f'<rect width="{width}" height="{height}" fill="#ffffff"/>']
    for i in range(0, 11, 2):
        out.append(f'<line x1="{left}" y1="{y(i / 10):.1f}" x2="{left + plot_w}" y2="{y(i / 10):.1f}" '
                   f'stroke="#e4e4e4"/>')
        out.append(f'<text x="{left - 8}" y="{y(i / 10) + 4:.1f}" text-anchor="end">{i * 10}%</text>')
    for chaos in range(16):
        out.append(f'<text x="{x(chaos):.1f}" y="{top + plot_h + 18}" text-anchor="middle">{chaos}</text>')
    out.append(f'<text x="{left + plot_w / 2}" y="{height - 10}" text-anchor="middle">chaos level</text>')
    out.append(f'<rect x="{left}" y="{top}" width="{plot_w}" height="{plot_h}" fill="none" stroke="#888"/>')
    colours = {"fresh": "#1f6fb2", "returning": "#c2571a"}
    for n, (profile, rows) in enumerate(curves.items()):
        colour = colours[profile]
        points = " ".join(f"{x(r['chaos']):.1f},{y(r['rate']):.1f}" for r in rows)
        out.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2.5"/>')
        for r in rows:
            out.append(f'<line x1="{x(r["chaos"]):.1f}" y1="{y(r["rate"] - 2 * r["error"]):.1f}" '
                       f'x2="{x(r["chaos"]):.1f}" y2="{y(r["rate"] + 2 * r["error"]):.1f}" stroke="{colour}"/>')
            out.append(f'<circle cx="{x(r["chaos"]):.1f}" cy="{y(r["rate"]):.1f}" r="3.5" fill="{colour}"/>')
        out.append(f'<text x="{left + n * 200}" y="18" fill="{colour}">victory rate, {profile} profile</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def command_line(args):
    return (f"python3 tools/balance.py --runs {args.runs} --seed {args.seed} --profile {args.profile} "
            f"--explore {args.explore} --chaos {' '.join(map(str, args.chaos))}")


def check_lines(checks):
    return [f"- {'pass' if ok else 'FAIL'}: {goal} ({detail})" for goal, ok, detail in checks]


def report(results, names, args, svg_name):
    lines = [
        "# Balance",
        "",
        "The autoplay bot's results at every chaos level, for a fresh profile (the starting page S000 equipped, no",
        "gold) and a returning one (pages " + ", ".join(RETURNING_PAGES) + " equipped, no gold), each run in a",
        "store of its own. The bot is the one of docs/headless.md with an exploring purchase every "
        f"{args.explore} purchases",
        "(0: none), so the skill table below covers skills its scoring never prefers. A standard error is the",
        "binomial one, √(p(1−p)/n); two of them are the margin the ladder's checks allow.",
        "",
        "Measured with:",
        "",
        "```",
        command_line(args),
        "```",
        "",
        f"![victory rate against chaos]({svg_name})",
    ]
    for profile, data in results.items():
        lines += ["", f"## The {profile} profile", "",
                  "| Chaos | Runs | Victories | Victory rate | Standard error | Median level | Median gold |",
                  "|---:|---:|---:|---:|---:|---:|---:|"]
        for r in data["rows"]:
            stalled = f" ({r['stalled']} stalled)" if r["stalled"] else ""
            lines.append(f"| {r['chaos']} | {r['runs']}{stalled} | {r['wins']} | {r['rate']:.1%} | "
                         f"{r['error'] * 100:.1f} | {r['level']:g} | {r['gold']:g} |")
        lines += ["", "Ladder checks:", ""] + check_lines(data["checks"])
        lifts = data["lifts"]
        over = [r for r in lifts if r["lift"] > MAX_LIFT]
        lines += ["", f"Skills among the first {EARLY_PURCHASES} purchases in at least {MIN_SKILL_RUNS} runs of a band, "
                  "by their band's victory rate with them against the band's overall rate "
                  f"({len(lifts)} rows; the top 20 shown; {len(over)} lift more than {MAX_LIFT * 100:.0f} points):", "",
                  "| Band | Skill | Runs with it | Victory rate with it | Band overall | Lift (points) |",
                  "|---|---|---:|---:|---:|---:|"]
        for r in lifts[:20]:
            lines.append(f"| {r['band']} | {r['sid']} {names.get(r['sid'], '?')} | {r['runs']} | {r['rate']:.0%} | "
                         f"{r['overall']:.0%} | {r['lift'] * 100:+.1f} |")
        missing = never_bought(data["runs"], names)
        lines += ["", f"Shop skills never bought in these runs: {', '.join(missing) or 'none'}."]
    return "\n".join(lines) + "\n"


def measure(args, profile, profile_file):
    jobs = [(chaos, args.seed + i) for chaos in args.chaos for i in range(args.runs)]
    runs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for n, run in enumerate(pool.map(lambda job: play(args, profile, profile_file, *job), jobs), 1):
            runs.append(run)
            if n % 200 == 0 or n == len(jobs):
                print(f"{profile}: {n}/{len(jobs)} runs", file=sys.stderr)
    return runs


def main():
    args = parse_args()
    if not pathlib.Path(args.game).exists():
        sys.exit(f"{args.game} does not exist: build the game first (cmake --build build)")
    profiles = PROFILES if args.profile == "both" else (args.profile,)
    names = skill_names()
    results = {}
    with tempfile.TemporaryDirectory(prefix="balance-profile-") as folder:
        for profile in profiles:
            runs = measure(args, profile, returning_profile(folder) if profile == "returning" else None)
            rows = level_rows(runs)
            fresh = results.get("fresh", {}).get("rows") if profile == "returning" else None
            results[profile] = {"runs": runs, "rows": rows, "checks": ladder_checks(rows, fresh),
                                "lifts": lift_rows(runs)}
    out = pathlib.Path(args.out)
    out.parent.mkdir(parents=True, exist_ok=True)
    svg = out.with_suffix(".svg")
    svg.write_text(chart({p: d["rows"] for p, d in results.items()}), encoding="utf-8")
    out.write_text(report(results, names, args, svg.name), encoding="utf-8")
    for profile, data in results.items():
        print(f"{profile} profile:")
        for r in data["rows"]:
            print(f"  chaos {r['chaos']:2}: {r['wins']:4}/{r['runs']} won, {r['rate']:6.1%} ± {r['error']:.1%}, "
                  f"median level {r['level']:g}")
        print("\n".join("  " + line[2:] for line in check_lines(data["checks"])))
        for r in data["lifts"][:5]:
            print(f"  lift {r['band']:>5} {r['sid']} {r['runs']:4} runs {r['rate']:.0%} vs {r['overall']:.0%} "
                  f"{r['lift'] * 100:+.1f}")
    print(f"wrote {out} and {svg}")


if __name__ == "__main__":
    main()
