"""Runs the test player and reads what it leaves: its last line, its counts and the stored game."""

import json
import os
import re
import shutil
import sqlite3
import subprocess
from pathlib import Path

COUNT_LINE = re.compile(
    r"^\s*(\d+):(\d\d) count: (\d+) objects, (\d+) listeners, (\d+) tweens, (\d+) routines, (\d+) MB$"
)
COUNT_NAMES = ("objects", "listeners", "tweens", "routines", "memory_mb")


class Run:
    """One finished run of the test player."""

    def __init__(self, args, completed):
        self.args = args
        self.status = completed.returncode
        self.output = completed.stdout
        self.errors = completed.stderr
        lines = self.output.strip().splitlines()
        try:
            self.last = json.loads(lines[-1]) if lines else {}
        except json.JSONDecodeError:
            self.last = {}
        self.counts = []
        for line in lines:
            if match := COUNT_LINE.match(line):
                numbers = [int(group) for group in match.groups()]
                self.counts.append((numbers[0] * 60 + numbers[1], dict(zip(COUNT_NAMES, numbers[2:]))))

    def describe(self):
        tail = "\n".join(self.output.strip().splitlines()[-6:])
        return f"{' '.join(map(str, self.args))}\nstatus {self.status}\n{tail}\n{self.errors[-3000:]}"


def autoplay(program, data_dir, *options, timeout=None):
    args = [str(program), "--data-dir", str(data_dir), *map(str, options)]
    completed = subprocess.run(args, capture_output=True, text=True, timeout=timeout, stdin=subprocess.DEVNULL)
    return Run(args, completed)


def copy_save(source, target):
    """A copy of a data folder, or an empty one for a new player."""
    shutil.rmtree(target, ignore_errors=True)
    if source is None:
        os.makedirs(target)
    else:
        shutil.copytree(source, target)


def make_saves(program, folder, made=None):
    """A new player, one in the middle of the tutorial and one who has put out the whole city; those in `made`, if it is
    given, are taken as they are."""
    folder = Path(folder)
    mid = folder / "mid-tutorial"
    late = folder / "late"
    if made and (Path(made) / "late" / "preferences.db").exists():
        return {"new": None, "mid-tutorial": Path(made) / "mid-tutorial", "late": Path(made) / "late"}
    plans = {mid: ["--seed", 11, "--minutes", 1.5], late: ["--seed", 12, "--until", "city", "--minutes", 60]}
    for save, plan in plans.items():
        shutil.rmtree(save, ignore_errors=True)
        run = autoplay(program, save, *plan)
        if run.status != 0:
            raise RuntimeError(f"could not make the save {save.name}:\n{run.describe()}")
    tutorial = stored_game(mid / "preferences.db")["TutorialData"]
    if tutorial["tutorialCompleteness"] or tutorial["currentStateIndex"] == 0:
        raise RuntimeError(f"the mid-tutorial save is not in the middle of the tutorial: {tutorial}")
    return {"new": None, "mid-tutorial": mid, "late": late}


def integrity(database):
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as connection:
        return connection.execute("PRAGMA integrity_check").fetchone()[0]


def stored_game(database):
    """The player's record as it stands in the store, or None if there is none."""
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as connection:
        row = connection.execute("SELECT value FROM preferences WHERE key = 'saveKey'").fetchone()
    return json.loads(row[0]) if row else None


if __name__ == "__main__":
    # autoplay_runs.py AUTOPLAY FOLDER makes the saves there, for the runs that take them with --saves.
    import sys

    shutil.rmtree(sys.argv[2], ignore_errors=True)
    make_saves(sys.argv[1], sys.argv[2])
