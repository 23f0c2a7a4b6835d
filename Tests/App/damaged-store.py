#!/usr/bin/env python3
"""Damages what a real store holds, a few values at a time, and plays on it: every reader of what is stored, the save,
the dates, the schedule and the counters, must take it without an uncaught exception, a crash or a hang.

damaged-store.py AUTOPLAY [--rounds N] [--seed S] [--work DIR]
"""

import argparse
import os
import random
import shutil
import sqlite3
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import autoplay_runs  # noqa: E402

AWKWARD = ["0", "-1", "2", "31", "0.5", "1e-40", "1e30", "1e300", "-1e300", "null", "true", "[]", "{}", '"text"',
           "2147483647", "-2147483649", "[{}]", "18446744073709551616", "", "9999-99-99", "2025-02-30T25:61:61"]
AWKWARD_VALUES = [0, -1, 1, 2, 2147483647, -2147483648, 1e300, -0.0, 0.5, "", "x", None, b"\x00\xff", "{}", "[]"]


def damage_text(text, rng):
    for _ in range(rng.randint(1, 4)):
        at = rng.randrange(len(text) + 1)
        kind = rng.randrange(6)
        if kind == 0 and text:
            text = text[:at] + chr(rng.randrange(1, 0x3000)) + text[at + 1 :]
        elif kind == 1:
            text = text[:at] + text[at + rng.randint(1, 40) :]
        elif kind == 2:
            text = text[:at] + rng.choice(AWKWARD) + text[at:]
        else:
            # Keeps the syntax whole, so that the damage gets past a parser to the code that reads the values.
            digits = [index for index, char in enumerate(text) if char.isdigit()]
            if digits:
                begin = rng.choice(digits)
                end = begin
                while end < len(text) and (text[end].isdigit() or text[end] == "."):
                    end += 1
                while begin > 0 and text[begin - 1].isdigit():
                    begin -= 1
                text = text[:begin] + rng.choice(AWKWARD) + text[end:]
    return text


def damage(database, rng):
    """Changes a few rows and says which, and how."""
    changes = []
    with sqlite3.connect(database) as connection:
        rows = connection.execute("SELECT key, value FROM preferences ORDER BY key").fetchall()
        for key, value in rng.sample(rows, k=min(len(rows), rng.randint(1, 3))):
            if isinstance(value, str) and rng.random() < 0.8:
                damaged = damage_text(value, rng)
            else:
                damaged = rng.choice(AWKWARD_VALUES)
            connection.execute("UPDATE preferences SET value = ? WHERE key = ?", (damaged, key))
            changes.append(f"{key}: {value!r:.200} -> {damaged!r:.300}")
    return changes


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("autoplay")
    parser.add_argument("--rounds", type=int, default=20)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--work", help="a folder to keep the saves in")
    parser.add_argument("--saves", help="a folder of saves made before, to play from")
    options = parser.parse_args()
    os.nice(5)

    work = Path(options.work or tempfile.mkdtemp(prefix="damaged-store-"))
    saves = [save for save in autoplay_runs.make_saves(options.autoplay, work / "saves", options.saves).values() if save]
    rng = random.Random(options.seed)
    passed = failed = 0
    for round_number in range(options.rounds):
        folder = work / "round"
        autoplay_runs.copy_save(rng.choice(saves), folder)
        for stale in folder.glob("preferences.db-*"):
            stale.unlink()
        changes = damage(folder / "preferences.db", rng)
        try:
            run = autoplay_runs.autoplay(options.autoplay, folder, "--seed", round_number, "--random", "--minutes", 0.3,
                                         timeout=600)
            fault = None if run.status == 0 and run.last.get("errors") == 0 else run.describe()
        except Exception as error:  # noqa: BLE001 - a hang is a fault like any other
            fault = f"{error}"
        if fault:
            failed += 1
            print(f"FAILED round {round_number}:\n  " + "\n  ".join(changes) + f"\n{fault}", flush=True)
        else:
            passed += 1
        shutil.rmtree(folder, ignore_errors=True)
    print(f"{passed} passed, {failed} failed")
    if not options.work and not failed:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
