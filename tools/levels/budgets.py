#!/usr/bin/env python3
"""Sets every level's moves, in the designs, from how often a person aiming by eye clears it. Run build.py afterwards.

The person is playtest's `--bot person`: it taps the middle of something that it can see, a few pixels off, and never
leads a moving target. It plays every level with moves to spare, and a level's budget is what lets a share of its
attempts win that falls with the difficulty.
"""

import argparse
import json
import math
import re
import statistics
import subprocess
import tempfile
from collections import defaultdict
from pathlib import Path

from build import DESIGNS, HERE, build_collection, collection_files

PLAYTEST = HERE.parents[1] / "build" / "release" / "bin" / "playtest"
PLENTY = 60
# (seed, tier, attempts) of each measuring run.
RUNS = ((1, "High", 4), (2, "Low", 3), (3, "Mid", 3))
# By difficulty: the share of a person's attempts that the budget lets win, and the balls given on top of that.
WIN_RATES = (0.95, 0.7, 0.45)
SPARE = (1, 0, 0)
DIFFICULTIES = ("Normal", "Hard", "SuperHard")


def play(collection, seed, tier, attempts, jobs):
    """Yields (level, the moves that each attempt needed, None for one that never cleared it)."""
    command = [PLAYTEST, "levels", "--collection", collection, "--seed", str(seed), "--tier", tier, "--bot", "person",
               "--attempts", str(attempts), "--jobs", str(jobs)]
    output = subprocess.run(command, stdout=subprocess.PIPE, text=True, check=True).stdout
    yield from read_reports(output)


def read_reports(text):
    for line in text.splitlines():
        report = json.loads(line)
        yield report["level"], [a["movesUsed"] if a["won"] else None for a in report["attempts"]]


def measure(levels, jobs):
    needs = defaultdict(list)
    with tempfile.TemporaryDirectory() as folder:
        for name, text in collection_files(levels).items():
            Path(folder, name).write_text(re.sub(r'"moveCount":\d+', f'"moveCount":{PLENTY}', text))
        for seed, tier, attempts in RUNS:
            for level, moves in play(folder, seed, tier, attempts, jobs):
                needs[level] += moves
    return needs


def win_rate(moves, needs):
    return sum(need is not None and need <= moves for need in needs) / len(needs)


def typical(needs):
    return statistics.median(math.inf if need is None else need for need in needs)


def budget(difficulty, needs):
    """The fewest moves that let the share of attempts win, with the spare, and less than three times what they
    typically need."""
    ranked = sorted(math.inf if need is None else need for need in needs)
    wanted = ranked[max(math.ceil(WIN_RATES[difficulty] * len(ranked)) - 1, 0)] + SPARE[difficulty]
    most = 3 * typical(needs) - 1
    moves = min(wanted, most)
    if math.isinf(moves):
        raise ValueError("a person hardly ever clears it")
    return int(moves)


def write_budgets(budgets):
    for path in DESIGNS.glob("*.txt"):
        text = re.sub(r"(?m)^(level (\d+) .*moves=)\d+", lambda m: f"{m[1]}{budgets[int(m[2])]}",
                      path.read_text(encoding="utf-8"))
        path.write_text(text, encoding="utf-8")


def print_table(levels, needs, budgets):
    by_difficulty = defaultdict(list)
    for level in levels:
        found = needs[level.number]
        rate = win_rate(budgets[level.number], found)
        by_difficulty[level.difficulty].append(rate)
        cleared = sorted(need for need in found if need is not None)
        print(f"level {level.number:3} {DIFFICULTIES[level.difficulty]:9} {budgets[level.number]:2} moves: "
              f"{100 * rate:3.0f} % of {len(found)} won; typically needs {typical(found):g}, cleared in",
              *cleared, f"and {found.count(None)} never" if None in found else "")
    for difficulty, rates in sorted(by_difficulty.items()):
        print(f"{DIFFICULTIES[difficulty]:9} {len(rates):3} levels: {100 * statistics.mean(rates):3.0f} % of attempts won "
              f"(level median {100 * statistics.median(rates):.0f} %, lowest {100 * min(rates):.0f} %)")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--jobs", type=int, default=3, help="levels played at once")
    parser.add_argument("--reports", nargs="*", type=Path, default=[],
                        help="playtest's lines from runs with moves to spare, in place of playing")
    parser.add_argument("--keep", action="store_true", help="report the win rates of today's budgets and change nothing")
    options = parser.parse_args()
    levels = build_collection()
    needs = defaultdict(list)
    if options.reports:
        for report in options.reports:
            for level, moves in read_reports(report.read_text(encoding="utf-8")):
                needs[level] += moves
    else:
        needs = measure(levels, options.jobs)
    # A level that no report covers keeps its budget.
    budgets = {level.number: budget(level.difficulty, needs[level.number])
               if needs[level.number] and not options.keep else level.moves for level in levels}
    print_table([level for level in levels if needs[level.number]], needs, budgets)
    if not options.keep:
        write_budgets(budgets)


if __name__ == "__main__":
    main()
