#!/usr/bin/env python3
"""Kills the game (SIGKILL) at random moments of play, over and over on the same saves, and fails if the store is
ever damaged, if the game does not start again on it, or if a zone, upgrade, helper or tutorial step that had been
stored is gone.

kill-play.py AUTOPLAY [--kills N] [--jobs J] [--seed S] [--work DIR]
"""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import autoplay_runs  # noqa: E402

EQUIPMENT = ("ExtinguishingRunningProperties", "ExtinguishingCarProperties", "ExtinguishingHelicopterProperties")


def progress(game):
    """What a player never loses once it is stored, as names of facts."""
    facts = set()
    if game is None:
        return facts
    tutorial = game["TutorialData"]
    if tutorial["tutorialCompleteness"]:
        facts.add("tutorial complete")
    facts |= {f"tutorial step {step}" for step in range(tutorial["currentStateIndex"] + 1)}
    facts |= {f"zone {zone} unlocked" for zone in game["UnlockedZonesData"]["unlockedZonesIDs"]}
    facts |= {f"zone {zone} liquidated" for zone in game["LiquidatedZonesData"]["liquidatedZonesIDs"]}
    facts |= {f"fire base level {level}" for level in range(1, game["ProgressInfo"]["fireBaseLevel"] + 1)}
    for number, helper in enumerate(game["HelpersData"]["helpersProperties"]):
        facts |= {f"helper {number} level {level}" for level in range(1, helper["<HelperLevel>BackingField"] + 1)}
        facts |= {f"helper {number} improvement {count}" for count in range(helper["improvesCount"] + 1)}
    for name in EQUIPMENT:
        equipment = game[name]
        if equipment.get("<IsBought>BackingField"):
            facts.add(f"{name} bought")
        for pair in equipment["CharactericticsList"]:
            facts |= {f"{name} {pair['Key']} improvement {count}" for count in range(pair["Value"]["improvesCount"] + 1)}
    return facts


def lost(before, after, ever):
    """What of `before` is missing from `after`, but for the one zone that is lit again once the whole city is out: all
    the zones ever liquidated in `ever` but that one are liquidated in `after`."""
    missing = before - after
    relit = {fact for fact in missing if fact.endswith(" liquidated")}
    liquidated = {fact for fact in ever if fact.endswith(" liquidated")}
    if len(relit) == 1 and liquidated - after == relit:
        missing -= relit
    return missing


class Chain:
    """One data folder, played on and killed again and again."""

    def __init__(self, program, folder, seed):
        self.program = program
        self.folder = Path(folder)
        self.random = random.Random(seed)
        self.stored = set()
        self.ever = set()
        self.kills = 0
        self.finished_city = False
        shutil.rmtree(self.folder, ignore_errors=True)
        self.folder.mkdir(parents=True)

    @property
    def database(self):
        return self.folder / "preferences.db"

    def kill_once(self):
        """Plays, kills and looks. Gives a fault or None."""
        seed = self.random.randrange(1 << 30)
        # Careful play gets on; random play presses what careful play never would.
        if self.finished_city or self.random.random() < 0.25:
            plan = ["--random", "--minutes", 30]
        else:
            plan = ["--until", "city", "--minutes", 30]
        args = [str(self.program), "--data-dir", str(self.folder), "--seed", str(seed), *map(str, plan)]
        game = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        deadline = time.monotonic() + self.random.uniform(0.05, 5.0)
        seen = self.stored
        while time.monotonic() < deadline and game.poll() is None:
            time.sleep(0.02)
            if self.database.exists():
                try:
                    seen = seen | progress(autoplay_runs.stored_game(self.database))
                except Exception:  # noqa: BLE001 - a store in the middle of being made
                    pass
        if game.poll() is not None:
            output = game.stdout.read().decode(errors="replace")
            if game.returncode == 0 and "city" in plan:
                self.finished_city = True
                self.stored = progress(autoplay_runs.stored_game(self.database))
                self.ever |= self.stored
                return None
            return f"the game ended by itself with status {game.returncode}:\n{output[-3000:]}"
        game.send_signal(signal.SIGKILL)
        game.communicate()
        self.kills += 1

        verdict = autoplay_runs.integrity(self.database)
        if verdict != "ok":
            return f"the store is damaged after kill {self.kills}: {verdict}"
        after = progress(autoplay_runs.stored_game(self.database))
        self.ever |= seen | after
        if gone := lost(seen, after, self.ever):
            return f"after kill {self.kills}, stored progress is gone: {sorted(gone)}"
        self.stored = after
        return None

    def starts_again(self):
        """The game starts on what the kills left, and keeps all of it."""
        run = autoplay_runs.autoplay(self.program, self.folder, "--minutes", 0)
        if run.status != 0:
            return "it does not start again: " + run.describe()
        if gone := lost(self.stored, progress(autoplay_runs.stored_game(self.database)), self.ever):
            return f"starting again lost {sorted(gone)}"
        return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("autoplay")
    parser.add_argument("--kills", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=1, help="data folders killed side by side")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--work", help="a folder to keep the saves in")
    options = parser.parse_args()
    os.nice(5)

    work = Path(options.work or tempfile.mkdtemp(prefix="kill-play-"))
    chains = [Chain(options.autoplay, work / f"chain-{number}", options.seed * 1000 + number) for number in range(options.jobs)]
    shares = [options.kills // options.jobs + (number < options.kills % options.jobs) for number in range(options.jobs)]

    def run_chain(chain_and_share):
        chain, share = chain_and_share
        faults = []
        while chain.kills < share and not faults:
            if fault := chain.kill_once():
                faults.append(f"{chain.folder.name}: {fault}")
        if not faults and (fault := chain.starts_again()):
            faults.append(f"{chain.folder.name}: {fault}")
        return chain, faults

    failed = 0
    with ThreadPoolExecutor(options.jobs) as pool:
        for chain, faults in pool.map(run_chain, zip(chains, shares)):
            failed += len(faults)
            for fault in faults:
                print("FAILED", fault, flush=True)
            print(f"{chain.folder.name}: {chain.kills} kills, {len(chain.stored)} facts of progress kept", flush=True)
    kills = sum(chain.kills for chain in chains)
    print(f"{kills} kills, {failed} faults")
    print(f"{kills - failed} passed, {failed} failed")
    if not options.work and not failed:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed or kills < options.kills else 0


if __name__ == "__main__":
    sys.exit(main())
