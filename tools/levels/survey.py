"""Refuses stages that would fall down by themselves or that the player couldn't see whole."""

import math
from itertools import combinations
from typing import NamedTuple

from design import CONE, DISC, DesignError

PICTURE_HALF_WIDTH = 4.9
PICTURE_TOP = 10
TABLE_RIM = 0.13
BLOCKER_HALF_LENGTH = 2.25
BLOCKER_HALF_DEPTH = 0.25
BLOCKER_LEAST_TRAVEL = 1.5
# A load this near the edge of its support creeps off it in the game.
BALANCE_MARGIN = 0.15
# How far a disc in the middle of a turning table must stick out of it.
DISC_OVERHANG = 0.25


class Footprint(NamedTuple):
    left: float
    right: float
    near: float
    far: float


def check_piece(piece, table):
    if piece.length > piece.kind.longest:
        piece.refuse(f"is {piece.length} long; the catalogue stops at {piece.kind.longest}")
    if piece.row > 0 and not piece.supports:
        piece.refuse("floats")
    if any(support.kind == CONE for support in piece.supports):
        piece.refuse("stands on a cone")
    if piece.row == 0 and (abs(piece.x) + piece.width / 2 > table.width / 2
                           or abs(piece.z) + piece.depth / 2 > table.depth / 2):
        piece.refuse("overhangs its table")
    if piece.kind.name.startswith("ice") and (table.turn or table.slide or table.lift):
        piece.refuse("would slip off its moving table")


def check_overlaps(pieces):
    for a, b in combinations(pieces, 2):
        if (a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top
                and abs(a.z - b.z) < (a.depth + b.depth) / 2):
            a.refuse(f"overlaps the {b.kind.name} of line {b.line}")


def bearing_range(piece, support):
    return (max(piece.left, support.left) + BALANCE_MARGIN,
            min(piece.right, support.right) - BALANCE_MARGIN)


def share_load(piece, centre):
    """Returns (support, share, x) for a load whose centre of mass is at `centre`."""
    ranges = [(support, *bearing_range(piece, support))
              for support in sorted(piece.supports, key=lambda p: p.x)]
    if not ranges[0][1] <= centre <= ranges[-1][2]:
        piece.refuse("topples: the centre of mass of it and its load is outside its support")
    points = [(support, min(max(support.x, low), high)) for support, low, high in ranges]
    for (a, a_x), (b, b_x) in zip(points, points[1:]):
        if a_x <= centre <= b_x:
            share = (centre - a_x) / (b_x - a_x)
            return [(a, 1 - share, a_x), (b, share, b_x)]
    return [(points[0 if centre < points[0][1] else -1][0], 1, centre)]


def check_balance(pieces):
    """Passes the weight down from the top, by the lever rule."""
    mass = {piece: piece.mass for piece in pieces}
    moment = {piece: piece.mass * piece.x for piece in pieces}
    for piece in sorted(pieces, key=lambda p: -p.row):
        if piece.supports:
            for support, share, x in share_load(piece, moment[piece] / mass[piece]):
                mass[support] += share * mass[piece]
                moment[support] += share * mass[piece] * x


def footprint(table):
    """The ground that a table and its load cover at any time."""
    boxes = [(0, table.back / 2, table.width / 2 + TABLE_RIM, (table.depth + table.back) / 2 + TABLE_RIM)]
    boxes += [(p.x, p.z, p.width / 2, p.depth / 2) for p in table.pieces]
    corners = [(x + i * half_x, z + j * half_z)
               for x, z, half_x, half_z in boxes for i in (-1, 1) for j in (-1, 1)]
    if table.turn:
        radius = max(math.hypot(x, z) for x, z in corners)
        xs = zs = (-radius, radius)
    else:
        sin, cos = math.sin(math.radians(table.yaw)), math.cos(math.radians(table.yaw))
        xs = [x * cos + z * sin for x, z in corners]
        zs = [z * cos - x * sin for x, z in corners]
    leftmost, rightmost = table.slide[:2] or (table.x, table.x)
    return Footprint(leftmost + min(xs), rightmost + max(xs), table.z + min(zs), table.z + max(zs))


def check_table(table):
    for piece in table.pieces:
        check_piece(piece, table)
    check_overlaps(table.pieces)
    check_balance(table.pieces)
    if table.slide and not table.slide[0] <= table.x <= table.slide[1]:
        raise DesignError("a table starts outside its slide")
    area = footprint(table)
    reach = max(-area.left, area.right)
    top = table.y + max(p.top for p in table.pieces) + (table.lift[1] if table.lift else 0)
    if reach > PICTURE_HALF_WIDTH or top > PICTURE_TOP:
        raise DesignError(f"a table leaves the picture (x = {reach:.2f}, y = {top:g})")


def check_blocker(blocker, areas):
    if abs(blocker.at[0] - blocker.to[0]) < BLOCKER_LEAST_TRAVEL:
        raise DesignError("a blocker must travel sideways, or its pole shields a piece for good")
    reach = max(abs(blocker.at[0]), abs(blocker.to[0]))
    if reach + BLOCKER_HALF_LENGTH * blocker.width > PICTURE_HALF_WIDTH:
        raise DesignError("a blocker leaves the picture")
    if blocker.z + BLOCKER_HALF_DEPTH > min(area.near for area in areas):
        raise DesignError("a blocker is not in front of the tables")


def least_disc(table):
    """The smallest diameter that sticks out towards the cannon wherever the disc comes to lie on `table`.

    The ball comes from below, so it passes over a flat disc that lies behind the table's edge.
    """
    depth = table.depth + table.back
    return min(table.width, depth) + 2 * DISC_OVERHANG if table.turn else 2 * depth


def check_discs(tables):
    least = max(map(least_disc, tables))
    for piece in (piece for table in tables for piece in table.pieces):
        if piece.kind == DISC and piece.width < least:
            piece.refuse(f"could come to lie out of reach; it must be {math.ceil(least)} wide")


def check_stage(stage):
    if not stage.tables:
        raise DesignError("a stage has no table")
    for table in stage.tables:
        check_table(table)
    areas = [footprint(table) for table in stage.tables]
    for a, b in combinations(areas, 2):
        if a.left < b.right and b.left < a.right and a.near < b.far and b.near < a.far:
            raise DesignError("two tables overlap")
    check_discs(stage.tables)
    for blocker in stage.blockers:
        check_blocker(blocker, areas)
