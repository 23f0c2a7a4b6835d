#!/usr/bin/env python3
"""How random play judges steady growth, on the counts of real thirty-minute runs (random-play-counts.json: each
sample is the game time in seconds and what the game held then) and on the same counts with a leak added."""

import importlib.util
import json
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
spec = importlib.util.spec_from_file_location("random_play", HERE / "random-play.py")
random_play = importlib.util.module_from_spec(spec)
spec.loader.exec_module(random_play)

RUNS = json.loads((HERE / "random-play-counts.json").read_text())
NAMES = list(random_play.SMALLEST_LEAK)

# The leaks that must be found, per minute.
LEAKS = [("listeners", 2), ("objects", 4)]


def with_leak(counts, name, per_minute):
    return [[time, {**count, name: count[name] + round(per_minute * time / 60)}] for time, count in counts]


def with_spike(counts, name, at, amount):
    return [[time, {**count, name: count[name] + (amount if i == at else 0)}] for i, (time, count) in enumerate(counts)]


def grown_names(counts):
    return [line.split()[0] for line in random_play.steady_growth(counts, NAMES)]


class SteadyGrowth(unittest.TestCase):
    def test_the_runs_are_long_enough_to_be_judged(self):
        for run in RUNS:
            self.assertGreaterEqual(len(random_play.judged_samples(run["counts"])), 20, run["played"])

    def test_a_real_run_does_not_grow_steadily(self):
        for run in RUNS:
            self.assertEqual(random_play.steady_growth(run["counts"], NAMES), [], run["played"])

    def test_a_leak_added_to_a_real_run_is_found_in_that_count_alone(self):
        for run in RUNS:
            for name, per_minute in LEAKS:
                with self.subTest(run["played"], leak=name):
                    self.assertEqual(grown_names(with_leak(run["counts"], name, per_minute)), [name])

    def test_a_spike_anywhere_neither_hides_a_leak_nor_makes_one(self):
        for run in RUNS:
            counts = run["counts"]
            for name, per_minute in LEAKS:
                leaking = with_leak(counts, name, per_minute)
                spike = 3 * random_play.SMALLEST_LEAK[name]
                for at in range(len(counts)):
                    for amount in (spike, -spike):
                        with self.subTest(run["played"], count=name, at=counts[at][0], spike=amount):
                            self.assertEqual(grown_names(with_spike(leaking, name, at, amount)), [name])
                            self.assertEqual(grown_names(with_spike(counts, name, at, amount)), [])


if __name__ == "__main__":
    unittest.main()
