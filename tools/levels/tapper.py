#!/usr/bin/env python3
"""Plays every level as someone who taps at random spots over the stall, and prints how often that wins.

Hard and SuperHard levels should hardly ever fall to it. Needs a built playtest.
"""

import argparse
import json
import os
import random
import subprocess
import tempfile
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor

from budgets import PLAYTEST
from build import build_collection

# Fractions of the screen from the bottom left: the stall and what stands on it, below the top panel.
SPOTS = ((0.1, 0.9), (0.52, 0.7))
SECONDS_BETWEEN_TAPS = 2.5
DIFFICULTIES = ("Normal", "Hard", "SuperHard")


def run_script(lines, seed):
    """The game's state after each `state` line, in a save of its own."""
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "script.txt")
        with open(script, "w", encoding="utf-8") as file:
            file.write("\n".join(lines) + "\n")
        environment = dict(os.environ, **{f"XDG_{kind}_HOME": os.path.join(folder, kind)
                                         for kind in ("DATA", "CONFIG", "STATE")})
        output = subprocess.run([PLAYTEST, "script", "--seed", str(seed), script], env=environment,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=True).stdout
    return [json.loads(line) for line in output.splitlines() if line.startswith("{")]


def has_ended(state):
    return state["popups"] or state["moves"] == 0 or state["scene"] != "Gameplay"


def attempt(level, seed):
    """Whether random taps win the level: True, False, or None when the game had not decided."""
    whim = random.Random(f"{level.number}/{seed}")
    start = ["wait 5", f"option LevelIndex {level.number}", "option LoadLevel", "wait 3"]
    # Taps that land on a tutorial or that the cannon refuses cost no ball, so there are more than enough.
    taps = [f"tap {whim.uniform(*SPOTS[0]):.3f} {whim.uniform(*SPOTS[1]):.3f}\n"
            f"wait {SECONDS_BETWEEN_TAPS}\nstate" for _ in range(3 * level.moves + 12)]
    states = run_script(start + taps, seed)
    # Taps after the end would land on its popup, so play again up to the end and then only watch. A stage
    # cleared by the last ball may still show its tutorial, which a tap at the bottom edge sends away.
    used = next((index + 1 for index, state in enumerate(states) if has_ended(state)), len(taps))
    for state in run_script(start + taps[:used] + ["wait 1\nstate\ntap 0.5 0.03"] * 20, seed)[used:]:
        if "Win" in state["popups"] or state["scene"] == "Menu":
            return True
        if "Ego" in state["popups"]:
            return False
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--attempts", type=int, default=4, help="attempts at each level")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    options = parser.parse_args()
    levels = build_collection()
    jobs = [(level, seed) for level in levels for seed in range(1, options.attempts + 1)]
    with ThreadPoolExecutor(options.jobs) as pool:
        outcomes = list(pool.map(lambda job: attempt(*job), jobs))

    by_difficulty = defaultdict(list)
    won_levels = defaultdict(int)
    for (level, seed), won in zip(jobs, outcomes):
        by_difficulty[level.difficulty].append(won)
        if won:
            won_levels[level.number] += 1
        if won is None:
            print(f"level {level.number}, attempt {seed}: the game had not decided")
    for difficulty, results in sorted(by_difficulty.items()):
        print(f"{DIFFICULTIES[difficulty]:10} won {results.count(True)} of {len(results)} attempts "
              f"({100 * results.count(True) / len(results):.0f} %)")
    print("levels won:", ", ".join(f"{number} ({times}x)" for number, times in sorted(won_levels.items())) or "none")


if __name__ == "__main__":
    main()
