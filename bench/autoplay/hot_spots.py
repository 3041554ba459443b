#!/usr/bin/env python3
"""Shares of self time in a perf profile of headless autoplay, by the three hot spots the speed work follows:
look-ups by text (string compares, hashing and hash-table searches of names, tags and identifiers), HUD formatting
(the panels' refresh and float text), and the object passes (physics steps, the update pass, tag lists, component
casts). Everything else is printed by its largest symbols. Record first with
  perf record -o FILE -- build/orbsiege --autoplay --runs 20 --seed 1 --store :memory: --chaos N"""
import argparse
import re
import subprocess

SPOTS = {
    "look-ups by text": [r"memcmp", r"strcmp", r"_Hash_bytes", r"_Hashtable<std::__cxx11::basic_string",
                         r"_Rb_tree<std::__cxx11::basic_string", r"\(anonymous namespace\)::Has$",
                         r"JsonData::(Has|Get)Skill", r"World::Find$", r"__find_if<.*basic_string"],
    "HUD formatting": [r"PlayerUI::", r"TopUI::", r"BallNumUI::", r"decimal::", r"to_chars", r"NumberLabel",
                       r"printf", r"strtof"],
    "object passes": [r"Physics::", r"anonymous namespace\)::(WorldShape|BoxCircle|Overlap|Contains|ReportEnter)$",
                      r"World::(UpdatePass|UpdateObject|StartAndUpdateFrom|FindAllWithTag|CountWithTag|"
                      r"ActiveChanged|VisitChanged)", r"ListedAt<", r"ActiveInHierarchy", r"dynamic_cast",
                      r"__do_dyncast", r"SceneObject::Get<"],
}


def shares(data):
    out = subprocess.run(["perf", "report", "-i", data, "--no-children", "--sort", "symbol", "--stdio", "-g", "none"],
                         capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        m = re.match(r"\s*([\d.]+)%\s+\[[.k]\]\s+(.*?)\s*$", line)
        if m:
            yield float(m.group(1)), re.sub(r"\s+-\s+-$", "", m.group(2))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("data", nargs="+", help="perf.data files")
    args = parser.parse_args()
    for data in args.data:
        totals = {spot: 0.0 for spot in SPOTS}
        rest = []
        for share, symbol in shares(data):
            spot = next((s for s, patterns in SPOTS.items() if any(re.search(p, symbol) for p in patterns)), None)
            if spot:
                totals[spot] += share
            else:
                rest.append((share, symbol))
        print("%s: hot spots %.1f %% (%s); largest of the rest: %s" % (
            data, sum(totals.values()), ", ".join("%s %.1f" % kv for kv in totals.items()),
            ", ".join("%s %.1f" % (s[:40], v) for v, s in rest[:6])))


if __name__ == "__main__":
    main()
