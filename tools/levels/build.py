#!/usr/bin/env python3
"""Regenerates the built-in level collection from its designs."""

import argparse
import json
import math
import sys
from pathlib import Path

from design import DISC, DesignError, furnish, read_levels
from survey import check_stage

COLLECTION = "prod-14"
VERSION = 1
HERE = Path(__file__).resolve().parent
DESIGNS = HERE / COLLECTION
OUTPUT = HERE.parents[1] / "data" / "Levels" / COLLECTION


def number(value):
    value = round(value, 7)
    return int(value) if value == int(value) else value


def vector(*values):
    return dict(zip("xyzw", map(number, values)))


def rotation(axis, degrees):
    half = math.radians(degrees) / 2
    return vector(*(math.sin(half) if name == axis else 0 for name in "xyz"), math.cos(half))


def object_record(table_id, piece):
    record = {
        "tableId": table_id,
        "type": piece.kind.type,
        "size": vector(1, piece.length, 1),
        "pos": vector(piece.x, piece.bottom + piece.height / 2, piece.z),
        "rot": rotation("z", 90 if piece.lying else 0),
    }
    if piece.kind == DISC:
        record["diameter"] = piece.width
    return record


def table_record(table_id, table):
    left, right, slide_speed = map(number, table.slide or (0, 0, 0))
    low, high, lift_speed = map(number, table.lift or (0, 0, 0))
    return {
        "id": table_id,
        "pos": vector(table.x, table.y, table.z),
        "rot": rotation("y", table.yaw),
        "scl": vector(1, 1, 1),
        "dim": vector(table.width, table.depth + table.back, table.back / 2),
        "doRot": bool(table.turn), "rotSpd": number(table.turn),
        "movH": bool(table.slide), "movHMin": left, "movHMax": right,
        "dirH": int(slide_speed > 0), "movSpdH": abs(slide_speed),
        "movV": bool(table.lift), "movVMin": low, "movVMax": high,
        "dirV": int(lift_speed < 0), "movSpdV": abs(lift_speed),
    }


def blocker_record(blocker):
    return {
        "width": number(blocker.width),
        "initZ": number(blocker.z),
        "startNormalized": number(blocker.start),
        "minPos": vector(*blocker.at),
        "maxPos": vector(*blocker.to),
        "posHalfCycleDuration": number(blocker.time),
        "initRotEuler": number(blocker.angle),
        "rotInSecEuler": number(blocker.spin),
    }


def stage_record(stage):
    tables = list(enumerate(stage.tables))
    return {
        "objects": [object_record(i, piece) for i, table in tables for piece in table.pieces],
        "tables": [table_record(i, table) for i, table in tables],
        "blockers": [blocker_record(blocker) for blocker in stage.blockers],
    }


def level_record(level):
    return {
        "levelIndex": level.number,
        "moveCount": level.moves,
        "difficulty": level.difficulty,
        "stages": [stage_record(stage) for stage in level.stages],
    }


def build_levels(source):
    """Returns the checked levels of one design file, or raises with every level's first fault."""
    levels, faults = read_levels(source), []
    for level in levels:
        try:
            for stage in level.stages:
                for table in stage.tables:
                    furnish(table)
                check_stage(stage)
        except DesignError as error:
            faults.append(f"level {level.number}, {error}")
    if faults:
        raise DesignError("\n".join(faults))
    return levels


def build_collection():
    levels = []
    for path in sorted(DESIGNS.glob("*.txt")):
        try:
            levels += build_levels(path.read_text(encoding="utf-8"))
        except DesignError as error:
            raise DesignError(f"{path.name}:\n{error}") from error
    for expected, level in enumerate(levels, 1):
        if level.number != expected:
            raise DesignError(f"level {level.number} stands where level {expected} should")
    return levels


def collection_files(levels):
    """Returns the text of every file of the collection, by name."""
    documents = {f"Level{level.number}.txt": level_record(level) for level in levels}
    documents["metadata.json"] = {
        "version": VERSION,
        "levelCount": len(levels),
        "loopList": [level.number for level in levels if level.loops],
    }
    return {name: json.dumps(document, separators=(",", ":")) + "\n"
            for name, document in documents.items()}


def stale_files(files, folder):
    """Names the files of `folder` that are missing, different or left over."""
    found = {path.name: path.read_text(encoding="utf-8") for path in folder.glob("*")}
    return sorted(name for name in files.keys() | found.keys() if files.get(name) != found.get(name))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail if the level files differ from the designs")
    arguments = parser.parse_args()
    try:
        files = collection_files(build_collection())
    except DesignError as error:
        sys.exit(str(error))
    stale = stale_files(files, OUTPUT)
    if arguments.check and stale:
        sys.exit(f"Out of date (run tools/levels/build.py): {', '.join(stale)}")
    for name in stale:
        if name in files:
            OUTPUT.mkdir(parents=True, exist_ok=True)
            (OUTPUT / name).write_text(files[name], encoding="utf-8")
        else:
            (OUTPUT / name).unlink()


if __name__ == "__main__":
    main()
