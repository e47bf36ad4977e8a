#!/usr/bin/env python3
"""Sets every level's moves from how many the bot needs, in the designs. Run build.py afterwards."""

import argparse
import json
import re
import statistics
import subprocess
import tempfile
from collections import defaultdict
from pathlib import Path

from build import DESIGNS, HERE, build_collection, collection_files

PLAYTEST = HERE.parents[1] / "build" / "release" / "bin" / "playtest"
TIERS = ("High", "Low", "Mid")
PLENTY = 60
# By difficulty: the moves given for each one that the bot typically needs, and the moves added to those.
SLACK = ((1.5, 3), (1.35, 1), (1.2, 1))


def play(collection, seed, tier):
    """Yields (level, moves used) for one attempt at every level."""
    command = [PLAYTEST, "levels", "--collection", collection, "--seed", str(seed), "--tier", tier,
               "--attempts", "1"]
    for line in subprocess.run(command, stdout=subprocess.PIPE, text=True, check=True).stdout.splitlines():
        report = json.loads(line)
        yield report["level"], report["movesUsed"]


def measure(levels, seeds):
    """Returns each level's needs. The first three are those of playtest's own seed on each tier."""
    runs = [(1, tier) for tier in TIERS] + [(seed, TIERS[seed % 2]) for seed in range(2, seeds + 1)]
    needs = defaultdict(list)
    with tempfile.TemporaryDirectory() as folder:
        for name, text in collection_files(levels).items():
            Path(folder, name).write_text(re.sub(r'"moveCount":\d+', f'"moveCount":{PLENTY}', text))
        for seed, tier in runs:
            for level, moves in play(folder, seed, tier):
                needs[level].append(moves)
    return needs


def budget(difficulty, needs):
    """Enough for all but the bot's worst run, and at most twice what a good run needs plus two."""
    ranked = sorted(needs)
    most = 2 * min(ranked[len(ranked) // 4], *needs[:len(TIERS)]) + 2
    factor, spare = SLACK[difficulty]
    wanted = round(factor * statistics.median(needs)) + spare
    return min(most, max(wanted, ranked[-2]))


def write_budgets(budgets):
    for path in DESIGNS.glob("*.txt"):
        text = re.sub(r"(?m)^(level (\d+) .*moves=)\d+", lambda m: f"{m[1]}{budgets[int(m[2])]}",
                      path.read_text(encoding="utf-8"))
        path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seeds", type=int, default=10, help="how many seeds to play")
    levels = build_collection()
    needs = measure(levels, parser.parse_args().seeds)
    budgets = {level.number: budget(level.difficulty, needs[level.number]) for level in levels}
    for number, moves in budgets.items():
        print(f"level {number}: {moves} moves; the bot needed", *sorted(needs[number]))
    write_budgets(budgets)


if __name__ == "__main__":
    main()
