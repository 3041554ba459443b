#!/usr/bin/env python3
"""Checks tools/balance.py's ladder verdicts and skill lifts on small made-up curves and runs."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import balance  # noqa: E402


def rows(rates, runs=1000):
    """Level rows as balance.level_rows makes them, from a victory rate per chaos level starting at 0."""
    out = []
    for chaos, rate in enumerate(rates):
        wins = round(rate * runs)
        rate, error = balance.rate_and_error(wins, runs)
        out.append({"chaos": chaos, "runs": runs, "wins": wins, "rate": rate, "error": error})
    return out


def verdicts(curve, fresh=None):
    return {goal: ok for goal, ok, _ in balance.ladder_checks(curve, fresh)}


GOOD = [0.95, 0.90, 0.85, 0.80, 0.74, 0.68, 0.62, 0.56, 0.50, 0.44, 0.38, 0.32, 0.26, 0.20, 0.14, 0.08]


class LadderChecks(unittest.TestCase):
    def test_each_goal_fails_alone(self):
        cases = [
            ("a steady ladder", GOOD, None),
            ("a rise beyond noise", GOOD[:5] + [0.80] + GOOD[6:], "falls at every step (within two standard errors)"),
            ("a cliff", GOOD[:10] + [0.20] + [0.18] * 4 + [0.08], "no step falls more than 20 points"),
            ("an easy start missed", [0.88] + GOOD[1:], "chaos 0 at 90 % or more"),
            ("a top too easy", GOOD[:15] + [0.16], "chaos 15 between 3 % and 15 %"),
            ("a top too hard", GOOD[:14] + [0.12, 0.02], "chaos 15 between 3 % and 15 %"),
        ]
        for name, curve, failing in cases:
            with self.subTest(name):
                failed = {goal for goal, ok in verdicts(rows(curve)).items() if not ok}
                self.assertEqual(failed, {failing} if failing else set())

    def test_a_rise_within_noise_passes(self):
        curve = GOOD[:5] + [0.75] + GOOD[6:]
        self.assertTrue(verdicts(rows(curve, runs=100))["falls at every step (within two standard errors)"])

    def test_the_returning_curve_may_sit_one_level_above_the_fresh_one_but_no_further(self):
        fresh = rows(GOOD)
        one_above = rows([0.97] + GOOD[:15])
        two_above = rows([0.98, 0.97] + GOOD[:14])
        goal = "at most one chaos level above the fresh curve"
        self.assertTrue(verdicts(one_above, fresh)[goal])
        self.assertFalse(verdicts(two_above, fresh)[goal])
        self.assertNotIn("chaos 15 between 3 % and 15 %", verdicts(one_above, fresh))


class Lifts(unittest.TestCase):
    def test_only_early_purchases_in_enough_runs_count(self):
        def run(result, bought):
            return {"chaos": 12, "result": result, "bought": bought}
        runs = ([run("victory", ["0105", "0001"])] * 40 + [run("defeat", ["0105", "0001"])] * 10 +
                [run("defeat", ["0002", "0003", "0004", "0006", "0105"])] * 50 + [run("defeat", ["0007"])] * 49)
        lifts = {r["sid"]: r for r in balance.lift_rows(runs)}
        self.assertEqual(set(lifts), {"0105", "0001", "0002", "0003", "0004", "0006"})
        self.assertEqual(lifts["0105"]["runs"], 50, "a fifth purchase is not an early one")
        self.assertAlmostEqual(lifts["0105"]["rate"], 0.8)
        self.assertAlmostEqual(lifts["0105"]["lift"], 0.8 - 40 / 149)
        self.assertEqual(balance.lift_rows(runs)[0]["sid"], "0001", "ties go to the lower identifier")


if __name__ == "__main__":
    unittest.main()
