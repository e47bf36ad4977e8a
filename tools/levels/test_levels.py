"""Tests of the level builder, and of the pacing of the levels that it builds."""

import tempfile
import unittest
from pathlib import Path

from budgets import budget, win_rate
from build import build_collection, build_levels, level_record, stale_files
from design import KINDS, DesignError


def build(*lines):
    return build_levels("\n".join(('level 1 "Test" hard moves=5',) + lines))[0]


def lessons(level):
    """The things in a level that a player has to be taught."""
    found = {"stages"} if len(level.stages) > 1 else set()
    for stage in level.stages:
        found |= {"blocker"} if stage.blockers else set()
        for table in stage.tables:
            found |= {motion for motion in ("slide", "lift", "turn") if getattr(table, motion)}
            types = {piece.kind.type for piece in table.pieces}
            found |= {"barrel" if kind == 42 else kind // 10 for kind in types if kind > 10}
    return found


class BuilderTest(unittest.TestCase):
    def test_a_picture_becomes_centred_pieces_resting_on_each_other(self):
        level = build("table slide=-1,2,-0.5", "   /\\", " <---->", " W====]", " r)  S]", " ||  S]")
        stage = level_record(level)["stages"][0]
        self.assertEqual(
            [(o["type"], o["size"]["y"], o["pos"]["x"], o["pos"]["y"], o["rot"]["z"], o.get("diameter"))
             for o in stage["objects"]],
            [(14, 2, -1, 1, 0, None), (21, 1, 1, 0.5, 0, None), (21, 1, 1, 1.5, 0, None),
             (41, 3, 0, 2.5, 0.7071068, None), (71, 1, 0, 3.125, 0, 3), (2, 1, 0, 3.75, 0, None)])
        self.assertEqual([stage["tables"][0][key] for key in ("movHMin", "movHMax", "dirH", "movSpdH")],
                         [-1, 2, 0, 0.5])

    def test_unsound_designs_are_refused(self):
        for reason, *lines in [
            ("floats", "table", "   ()", " ()  ()"),
            ("cone", "table", " ()", " /\\"),
            ("topples", "table", "     S]", " [====]", "   ()"),
            ("overlaps", "table", " <---->", "behind", " <---->"),
            ("overhangs", "table width=1.5", " ()()"),
            ("catalogue", "table", " r)", " ||", " ||", " ||"),
            ("slip", "table turn=10", " I]"),
            ("picture", "table slide=-4,4,1", " ()()"),
            ("picture", "table lift=0,7.5,1", " ()"),
            ("tables overlap", "table turn=10", " ()()()()", "table z=2", " ()"),
            ("out of reach", "table", " <-->", "  ()"),
            ("out of reach", "table turn=10 depth=3", " <---->", " ()()()"),
            ("pole", "blocker at=0,3 to=0,6", "table", " ()"),
            ("unknown piece", "table", " ??"),
            ("can't read", "table wdith=3", " ()"),
        ]:
            with self.subTest(lines), self.assertRaisesRegex(DesignError, reason):
                build(*lines)

    def test_changed_missing_and_left_over_files_are_stale(self):
        with tempfile.TemporaryDirectory() as folder:
            for name in ("same", "changed", "left over"):
                Path(folder, name).write_text("old")
            files = {"same": "old", "changed": "new", "missing": "new"}
            self.assertEqual(stale_files(files, Path(folder)), ["changed", "left over", "missing"])


class PacingTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.levels = build_collection()

    def test_everything_is_taught_early_one_thing_at_a_time_in_an_easy_level(self):
        known = set()
        for level in self.levels:
            new = lessons(level) - known
            allowed = 1 if level.number <= 45 and level.difficulty == 0 else 0
            self.assertLessEqual(len(new), allowed, f"level {level.number} brings {new}")
            known |= new

    def test_every_kind_appears(self):
        used = {piece.kind for level in self.levels for stage in level.stages
                for table in stage.tables for piece in table.pieces}
        self.assertEqual(used, set(KINDS.values()))

    def test_hard_levels_start_at_ten_and_never_follow_each_other(self):
        for before, level in zip(self.levels, self.levels[1:]):
            if level.difficulty:
                self.assertTrue(level.number >= 10 and not before.difficulty, level.number)


class BudgetTest(unittest.TestCase):
    def test_a_budget_lets_fewer_attempts_win_the_harder_the_level_and_never_gives_thrice_the_need(self):
        spread = [4, 5, 5, 6, 6, 6, 7, 8, 9, 12]
        for difficulty, needs, moves in ((0, spread, 13), (1, spread, 7), (2, spread, 6),
                                         (0, [2] * 9 + [9], 5), (1, [3, None, 4, None, 5, 6, None, 7], 18)):
            self.assertEqual(budget(difficulty, needs), moves, (difficulty, needs))
        self.assertEqual(win_rate(7, spread), 0.7)
        with self.assertRaises(ValueError):
            budget(0, [None, None, 3])
