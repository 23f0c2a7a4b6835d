#!/usr/bin/env python3
"""Plays at random over many seeds, from a new, a mid-tutorial and a late save, and fails on an uncaught exception, a
body out of the world, a run that does not end, or a steady growth in what the game holds.

random-play.py AUTOPLAY [--seeds N] [--minutes M] [--jobs J] [--work DIR]
"""

import argparse
import itertools
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import autoplay_runs  # noqa: E402

# A late save takes several minutes to fill its streets; a count is judged only on a run long enough to show a trend
# after that.
SHORTEST_WARM_UP_SECONDS = 120
FEWEST_JUDGED_COUNTS = 9

# How much a count must have grown from the first count after the warm-up to the last before steady growth is a leak.
SMALLEST_LEAK = {"objects": 20, "listeners": 10, "tweens": 5, "routines": 5, "memory_mb": 8}


def judged_samples(counts):
    """The counts past the warm-up, or none if they are too few to show a trend."""
    warm_up = max(SHORTEST_WARM_UP_SECONDS, counts[-1][0] / 4 if counts else 0)
    samples = [(time, count) for time, count in counts if time >= warm_up]
    return samples if len(samples) >= FEWEST_JUDGED_COUNTS else []


def floor_of(values):
    """The lower quartile: what a count comes back to between the windows, sheets and effects that raise it for a
    while, and a leak raises with it; one low count in four does not move it."""
    return sorted(values)[len(values) // 4]


def trend(samples):
    """The Theil-Sen slope, per second: the median of the slopes between every two samples, which spikes in up to a
    quarter of them leave where it is."""
    pairs = itertools.combinations(samples, 2)
    return statistics.median((later - earlier) / (then - now) for (now, earlier), (then, later) in pairs if then > now)


def steady_growth(counts, names):
    """The counts that grew steadily past the warm-up: their trend over those samples adds up to at least the smallest
    leak, and the floor of each third of them lies above the one before by at least a quarter of it (a leak of the
    smallest size puts a third of it between them). A spike moves neither. A count that steps up once and stays there,
    as when a window is left open, rises at one border between thirds, unless it steps in the middle of the middle
    third."""
    samples = judged_samples(counts)
    if not samples:
        return []
    third = len(samples) // 3
    parts = [samples[:third], samples[third : 2 * third], samples[2 * third :]]
    span = samples[-1][0] - samples[0][0]
    grown = []
    for name in names:
        least = SMALLEST_LEAK[name]
        floors = [floor_of([count[name] for _, count in part]) for part in parts]
        rising = all(later - earlier >= least / 4 for earlier, later in zip(floors, floors[1:]))
        if rising and trend([(time, count[name]) for time, count in samples]) * span >= least:
            grown.append(f"{name} {floors[0]} -> {floors[-1]}")
    return grown


def judge(run, names):
    if run.status != 0 or not run.last.get("reached") or run.last.get("errors", 1) != 0:
        return "failed: " + run.describe()
    if grown := steady_growth(run.counts, names):
        return "grew steadily: " + ", ".join(grown) + "\n" + run.describe()
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("autoplay")
    parser.add_argument("--seeds", type=int, default=2, help="for each save")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--minutes", type=float, default=1, help="of game time in each run")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--work", help="a folder to keep the saves in")
    parser.add_argument("--saves", help="a folder of saves made before, to play from")
    options = parser.parse_args()
    os.nice(5)

    # AddressSanitizer holds freed memory back for a while, so that memory grows through a run of any length.
    libraries = subprocess.run(["ldd", options.autoplay], capture_output=True, text=True).stdout
    judged = [name for name in SMALLEST_LEAK if name != "memory_mb" or "libasan" not in libraries]
    work = Path(options.work or tempfile.mkdtemp(prefix="random-play-"))
    saves = autoplay_runs.make_saves(options.autoplay, work / "saves", options.saves)
    plays = [(name, seed) for seed in range(options.first_seed, options.first_seed + options.seeds) for name in saves]

    def play(plan):
        name, seed = plan
        folder = work / "runs" / f"{name}-{seed}"
        autoplay_runs.copy_save(saves[name], folder)
        # Each seed also has its own way with ads, language and screen shape, so that their paths are played too.
        ads = ("watch", "close", "none")[seed % 3]
        language = ("en", "ru", "th", "tr", "pt")[seed % 5]
        size = ("540x960", "450x1050", "768x1024", "1200x900")[seed % 4]
        run = autoplay_runs.autoplay(
            options.autoplay, folder, "--seed", seed, "--random", "--minutes", options.minutes, "--ads", ads,
            "--language", language, "--size", size,
        )
        return plan, run, judge(run, judged)

    passed = failed = long_enough = 0
    game_seconds = wall_seconds = 0.0
    peaks = {name: 0 for name in SMALLEST_LEAK}
    with ThreadPoolExecutor(options.jobs) as pool:
        for (name, seed), run, fault in pool.map(play, plays):
            long_enough += bool(judged_samples(run.counts))
            game_seconds += run.last.get("game_seconds", 0)
            wall_seconds += run.last.get("wall_seconds", 0)
            for count_name in peaks:
                peaks[count_name] = max([peaks[count_name]] + [count[count_name] for _, count in run.counts])
            if fault:
                failed += 1
                print(f"FAILED {name} save, seed {seed}: {fault}", flush=True)
            else:
                passed += 1
                shutil.rmtree(work / "runs" / f"{name}-{seed}", ignore_errors=True)
    print(
        f"random play: {len(plays)} runs over {options.seeds} seeds and {len(saves)} saves, "
        f"{game_seconds / 3600:.2f} hours of game time in {wall_seconds / 60:.1f} minutes; "
        f"peaks: " + ", ".join(f"{value} {name}" for name, value in peaks.items())
    )
    print(f"{passed} passed, {failed} failed; growth judged in {long_enough} of {len(plays)} runs")
    if not options.work and not failed:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
