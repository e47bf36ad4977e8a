"""Reads level designs (the notation is in README.md) into levels, stages, tables and pieces."""

import math
import re
import shlex
from dataclasses import dataclass, field
from typing import NamedTuple


class DesignError(Exception):
    """A design that can't be read or wouldn't work in the game."""


class Kind(NamedTuple):
    name: str
    type: int
    longest: int
    mass: float
    mass_per_extra_unit: float = 0


KINDS = {
    "()": Kind("can", 1, 5, 1, 1),
    "/\\": Kind("cone", 2, 1, 0.75),
    "[]": Kind("square can", 3, 5, 1, 1),
    "b)": Kind("blue jar", 11, 3, 1, 1),
    "p)": Kind("pink jar", 12, 3, 1, 1),
    "y)": Kind("yellow jar", 13, 3, 1, 1),
    "r)": Kind("red jar", 14, 3, 1, 1),
    "o)": Kind("orange jar", 15, 3, 1, 1),
    "v)": Kind("purple jar", 16, 3, 1, 1),
    "S]": Kind("stone block", 21, 5, 4, 2),
    "S)": Kind("stone column", 22, 5, 4, 2),
    "@@": Kind("wormhole", 31, 1, 1),
    "W]": Kind("crate", 41, 5, 2.5, 1.25),
    "W)": Kind("barrel", 42, 5, 3, 1.5),
    "TT": Kind("TNT", 51, 1, 1),
    "I]": Kind("ice block", 61, 8, 3, 1.5),
    "I)": Kind("ice column", 62, 5, 3, 1.5),
    "<>": Kind("disc", 71, 1, 1),
}
CONE, DISC = KINDS["/\\"], KINDS["<>"]
DISC_HEIGHT = 0.25
DIFFICULTIES = ("normal", "hard", "superhard")
TABLE_MARGIN = 0.4
GLYPH = re.compile(r"[\[SWI](?:==)+\]|<(?:--)+>|\S.?")


@dataclass(eq=False)
class Piece:
    """One object. Its x, z and bottom are in its table's frame."""

    kind: Kind
    line: int
    row: int
    x: float
    width: int
    rows: int = 1
    z: float = 0
    bottom: float = 0
    supports: list = field(default_factory=list)

    @property
    def lying(self):
        return self.width > 1 and self.kind != DISC

    @property
    def length(self):
        return self.width if self.lying else self.rows

    @property
    def height(self):
        return DISC_HEIGHT if self.kind == DISC else self.rows

    @property
    def depth(self):
        return self.width if self.kind == DISC else 1

    @property
    def mass(self):
        if self.kind == DISC:
            return self.kind.mass * self.width
        return self.kind.mass + self.kind.mass_per_extra_unit * (self.length - 1)

    @property
    def left(self):
        return self.x - self.width / 2

    @property
    def right(self):
        return self.x + self.width / 2

    @property
    def top(self):
        return self.bottom + self.height

    def refuse(self, reason):
        raise DesignError(f"line {self.line}: the {self.kind.name} at x = {self.x:g} {reason}")


@dataclass
class Table:
    x: float = 0
    y: float = 2
    z: float = 0
    width: float = 0
    depth: float = 0
    back: float = 0
    yaw: float = 0
    turn: float = 0
    slide: tuple = ()
    lift: tuple = ()
    deep: float = 1
    pictures: list = field(default_factory=lambda: [[]])
    pieces: list = field(default_factory=list)


@dataclass
class Blocker:
    at: tuple
    to: tuple
    z: float = -2.5
    width: float = 0.6
    time: float = 2.5
    start: float = 0
    angle: float = 0
    spin: float = 0


@dataclass
class Stage:
    tables: list = field(default_factory=list)
    blockers: list = field(default_factory=list)


@dataclass
class Level:
    number: int
    name: str
    difficulty: int
    moves: int
    loops: bool
    stages: list = field(default_factory=lambda: [Stage()])


def read_picture(picture):
    """Returns the pieces of one front view, lowest first. `picture` holds (line number, text)."""
    pieces = []
    for index, (line, text) in enumerate(picture):
        row = len(picture) - 1 - index
        for match in GLYPH.finditer(text):
            glyph, x = match.group(), (match.start() + match.end()) / 4
            if glyph == "||":
                above = [p for p in pieces if (p.x, p.width, p.row) == (x, 1, row + 1)]
                if not above:
                    raise DesignError(f"line {line}: || has no upright piece above it")
                above[0].row = row
                above[0].rows += 1
            elif kind := KINDS.get(glyph[0] + glyph[-1]):
                pieces.append(Piece(kind, line, row, x, len(glyph) // 2))
            else:
                raise DesignError(f"line {line}: unknown piece {glyph!r}")
    return sorted(pieces, key=lambda p: (p.row, p.x))


def rest(layer):
    """Sets each piece down on the highest of the pieces drawn directly under it."""
    for piece in layer:
        under = [p for p in layer
                 if p.row + p.rows == piece.row and p.left < piece.right and piece.left < p.right]
        piece.bottom = max((p.top for p in under), default=0)
        piece.supports = [p for p in under if math.isclose(p.top, piece.bottom)]


def furnish(table):
    """Turns a table's pictures into pieces, centred on it, and sizes its top to fit."""
    layers = [read_picture(picture) for picture in table.pictures * int(table.deep)]
    if not all(layers):
        raise DesignError("a table or layer has no picture")
    for index, layer in enumerate(layers):
        rest(layer)
        for piece in layer:
            piece.z = index - (len(layers) - 1) / 2
        table.pieces += layer
    base = [p for p in table.pieces if p.row == 0]
    left, right = min(p.left for p in base), max(p.right for p in base)
    for piece in table.pieces:
        piece.x -= (left + right) / 2
    table.width = table.width or right - left + TABLE_MARGIN
    table.depth = table.depth or max(2 * abs(p.z) + p.depth for p in base) + TABLE_MARGIN


def read_options(words):
    options = {}
    for word in words:
        key, text = word.split("=")
        numbers = tuple(float(number) for number in text.split(","))
        options[key] = numbers if len(numbers) > 1 else numbers[0]
    return options


def read_level_header(number, name, difficulty, *words):
    moves = read_options(word for word in words if word != "loop")["moves"]
    return Level(int(number), name, DIFFICULTIES.index(difficulty), int(moves), "loop" in words)


def read_command(levels, command, *words):
    if command == "level":
        levels.append(read_level_header(*words))
    elif command == "stage":
        levels[-1].stages.append(Stage())
    elif command == "table":
        levels[-1].stages[-1].tables.append(Table(**read_options(words)))
    elif command == "behind":
        levels[-1].stages[-1].tables[-1].pictures.append([])
    elif command == "blocker":
        levels[-1].stages[-1].blockers.append(Blocker(**read_options(words)))
    else:
        raise ValueError("unknown command")


def read_levels(source):
    """Returns the levels of one design file, their tables not yet furnished."""
    levels = []
    for line, text in enumerate(source.splitlines(), 1):
        if not text.strip() or text.startswith("#"):
            continue
        try:
            if text.startswith(" "):
                levels[-1].stages[-1].tables[-1].pictures[-1].append((line, text.rstrip()))
            else:
                read_command(levels, *shlex.split(text))
        except (IndexError, KeyError, TypeError, ValueError) as error:
            raise DesignError(f"line {line}: can't read {text.strip()!r} ({error})") from error
    return levels
