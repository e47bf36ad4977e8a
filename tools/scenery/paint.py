#!/usr/bin/env python3
"""Paints data/art/scenery/, the fairground behind the tables.

The camera never moves, so everything is drawn in Screen units from the top left, as the player sees it.
src/scenes/world/scenery/ stands each picture up in the world at the same place.
"""

import math
import random
from pathlib import Path

import props
from props import BLUE, CREAM, PINK, RED, TEAL, YELLOW
from svg import Picture, mix, polar, smooth

WIDTH, HEIGHT, MIDDLE = 1125, 2436, 562
HORIZON, FAIR_TOP, SKY_BOTTOM, LAWN_TOP = 938, 800, 1130, 1310
FAR_GRASS = "#A5DA72"


def hill(p, heights, top, bottom, foot):
    step = (WIDTH + 80) / (len(heights) - 1)
    ridge = smooth([(-40 + i * step, y) for i, y in enumerate(heights)])
    p.path([ridge, "V", foot, "H", -40, "Z"], p.down((0, top), (1, bottom)))


def cloud(p, lumps, opacity=1):
    """Lumps are (x, radius), standing on y = 0."""
    left, right = lumps[0][0], lumps[-1][0]
    outline = [["M", x - r, -r, "a", r, r, 0, 1, 1, 2 * r, 0, "a", r, r, 0, 1, 1, -2 * r, 0] for x, r in lumps]
    outline += ["M", left, 0, "V", -lumps[0][1], "H", right, "V", 0, "Z"]
    p.path(outline, p.down((0, "#FFFFFF"), (0.5, "#FAFDFF"), (1, "#CFE6FB")), opacity=opacity)


def plain_sky():
    p = Picture(0, 0, WIDTH, SKY_BOTTOM)
    p.rect(-4, -4, WIDTH + 8, SKY_BOTTOM + 8,
           p.down((0, "#3C9FF2"), (0.3, "#69C0FA"), (0.6, "#A9E1FD"), (0.8, "#E2F7FB"), (1, "#F4FBE8")))
    return p


def sky():
    p, rng = plain_sky(), random.Random(3)
    p.glow(-20, 120, 760, 760, "#D8FBFF", 0.55)
    for turn, spread in ((22, 4), (38, 5.5), (55, 4), (71, 5)):
        with p.at(-120, 60):
            p.path(["M", 0, 0, "L", polar(1250, turn - spread / 2), "L", polar(1250, turn + spread / 2)],
                   p.down((0, "#FFFFFF", 0.13), (0.85, "#FFFFFF", 0)))
    for x, y, scale in ((60, 900, 1.25), (430, 930, 0.9), (790, 915, 1.05), (1100, 880, 1.3)):
        with p.at(x, y, scale):
            cloud(p, [(-150, 36), (-90, 58), (-10, 84), (76, 62), (146, 40)], 0.62)
    for x, y, scale in ((965, 640, 0.42), (130, 680, 0.34)):
        with p.at(x, y, scale):
            cloud(p, [(-150, 30), (-84, 54), (0, 76), (84, 48), (144, 28)], 0.7)

    hill(p, [880, 838, 884, 915, 872, 890, 846, 822, 870], "#A9D3EC", "#D3EEF2", 1020)
    hill(p, [905, 925, 950, 935, 950, 922, 896, 915], "#9AD6C0", "#CBEDD2", 1060)
    p.haze = 0.42
    for x, y, scale in ((40, 985, 0.3), (330, 975, 0.26), (356, 982, 0.32), (700, 1000, 0.26), (724, 998, 0.2)):
        props.poplar(p, x, y, scale)
    p.haze = 0
    hill(p, [985, 958, 972, 1005, 992, 975, 985], "#A9DF98", "#C8ECB0", SKY_BOTTOM + 4)
    p.haze = 0.36
    for x, y, scale, roof in ((420, 1008, 0.55, RED), (476, 1020, 0.62, "#F2954A"), (610, 1024, 0.55, RED),
                              (660, 1014, 0.48, BLUE)):
        props.cottage(p, x, y, scale, roof)
    for x, y in ((380, 1010), (530, 1026), (562, 1030), (765, 1010)):
        props.tree(p, rng, x, y, 0.19)
    p.haze = 0
    hill(p, [1030, 1040, 1062, 1052, 1030, 1020], "#9DDA7E", "#B7E58F", SKY_BOTTOM + 4)
    return p


def fair():
    p, rng = Picture(0, FAIR_TOP, WIDTH, LAWN_TOP + 30 - FAIR_TOP), random.Random(5)
    p.haze = 0.3
    hub = 935, 900
    p.line(["M", hub[0] - 85, 1130, "L", hub, "L", hub[0] + 85, 1130, "M", hub[0] - 52, 1040, "h", 104], "#7C9FD8", 11)
    p.circle(*hub, 17, RED)
    p.circle(*hub, 8, YELLOW)
    for x in range(-10, WIDTH + 60, 62):
        props.bush(p, rng, x + rng.uniform(-12, 12), 1128, rng.uniform(0.6, 0.9), "#6CC46A")
    p.haze = 0
    hill(p, [1112, 1120, 1124, 1118, 1112], "#BCE68E", FAR_GRASS, LAWN_TOP + 34)

    p.haze = 0.32
    props.tree(p, rng, 292, 1160, 0.72)
    props.poplar(p, 778, 1155, 0.85)
    props.tent(p, 418, 1176, 0.56, YELLOW, RED)
    props.carousel(p, 655, 1182, 0.66)
    p.haze = 0.22
    props.tree(p, rng, 12, 1205, 1.62)
    props.tree(p, rng, 1128, 1215, 1.2, "#6CC24E")
    props.tent(p, 168, 1246, 1.12, RED)
    props.tent(p, 968, 1250, 0.86, TEAL, PINK)

    p.haze = 0.1
    props.balloons(p, 842, 1262, 0.85)
    for x, bloom in ((20, PINK), (330, CREAM), (455, None), (690, YELLOW), (790, None), (1095, PINK)):
        props.bush(p, rng, x, LAWN_TOP - 22, 1.05, bloom=bloom)
    p.rect(-4, LAWN_TOP - 22, WIDTH + 8, 60, p.down((0, "#7FC25E"), (0.5, "#8CCB62")))
    props.fence(p, LAWN_TOP + 4, WIDTH)
    for left in range(-100, WIDTH, 189):
        props.bunting(p, (left, LAWN_TOP - 52), (left + 189, LAWN_TOP - 52), 15, 6, 25)
    return p


def garlands():
    p = Picture(0, 0, WIDTH, 470)
    p.haze = 0.12
    props.bunting(p, (-40, 392), (470, -30), 88, 9, 64)
    props.bunting(p, (655, -30), (1165, 392), 88, 9, 64)
    return p


def nearness(y):
    """How large things look on the lawn at that height; 1 under the tables."""
    return (y - HORIZON) / 570


def worn_patch(rng, x, y, rx, ry):
    points = [polar(rng.uniform(0.92, 1.06), turn) for turn in range(0, 360, 15)]
    return [(x + dx * rx, y + dy * ry) for dx, dy in points]


def lawn():
    p, rng = Picture(0, LAWN_TOP, WIDTH, HEIGHT - LAWN_TOP), random.Random(8)
    p.rect(-4, LAWN_TOP - 4, WIDTH + 8, HEIGHT - LAWN_TOP + 8, p.down((0, FAR_GRASS), (0.35, "#86CC54"), (1, "#5CB344")))
    for stripe in range(-8, 8, 2):
        edge = lambda k, y: (MIDDLE + (stripe + k + 0.5) * 104 * nearness(y), y)
        p.path(["M", edge(0, LAWN_TOP), "L", edge(1, LAWN_TOP), edge(1, HEIGHT), edge(0, HEIGHT)], "#F2FFB0", opacity=0.11)
    for _ in range(26):
        y = rng.uniform(LAWN_TOP, HEIGHT)
        size = nearness(y) * rng.uniform(70, 130)
        p.glow(rng.uniform(0, WIDTH), y, size, size * 0.26, rng.choice(["#DDF57E", "#35984A"]), 0.26)
    p.rect(0, LAWN_TOP - 2, WIDTH, 30, p.down((0, "#2E8A4C", 0.34), (1, "#2E8A4C", 0)))

    patches = [(MIDDLE, 1522, 500, 104), (MIDDLE, 2262, 330, 135)]
    for x, y, rx, ry in patches:
        p.glow(x, y, rx * 1.3, ry * 1.5, "#DCE27C", 0.9)
        rim = worn_patch(rng, x, y, rx, ry)
        p.path(smooth([(px, py - 4 * nearness(y)) for px, py in rim], True), "#C4A865")
        p.path(smooth(rim, True), p.down((0, "#EBD39A"), (1, "#E2C083")))
        p.glow(x - 30, y, rx * 0.85, ry * 0.8, "#FBEBC0", 0.7)
        for i in range(70):
            dx, dy = polar(math.sqrt(rng.random()) * 0.88, rng.uniform(0, 360))
            size = nearness(y) ** 0.7 * rng.uniform(0.5, 1.1)
            if i % 6 == 0:
                props.pebble(p, x + dx * rx, y + dy * ry, size)
            else:
                p.ellipse(x + dx * rx, y + dy * ry, 9 * size, 2.2 * size, "#C79F62", opacity=0.33)
        for px, py in rim:
            for _ in range(2):
                props.tuft(p, rng, px + rng.uniform(-26, 26), py + rng.uniform(0, 6), nearness(py) ** 0.8 * 0.85,
                           mix("#93CE58", "#62B446", rng.random()))

    def spots(count):
        """On the grass, from far to near, and denser far away."""
        all_spots = [(rng.uniform(0, WIDTH), LAWN_TOP + 12 + (HEIGHT - LAWN_TOP) * rng.random() ** 1.5) for _ in range(count)]
        on_grass = lambda x, y: all(math.hypot((x - a) / rx, (y - b) / ry) > 1.12 for a, b, rx, ry in patches)
        return sorted((spot for spot in all_spots if on_grass(*spot)), key=lambda spot: spot[1])

    for x, y in spots(330):
        depth = (y - LAWN_TOP) / (HEIGHT - LAWN_TOP)
        colour = mix("#7DC25A", "#439E40", depth ** 0.7) if rng.random() < 0.62 else mix("#BFE884", "#8AD054", depth ** 0.7)
        props.tuft(p, rng, x, y, nearness(y) * rng.uniform(0.4, 0.7), colour)
    for x, y in spots(44):
        petal = rng.choice(["#FFFFFF", "#FFFFFF", "#FFE569", "#FFB3D2"])
        for _ in range(rng.randint(1, 3) if abs(x - MIDDLE) > 210 else 0):
            near = nearness(y)
            props.flower(p, x + rng.uniform(-26, 26) * near, y + rng.uniform(-9, 9) * near, near * rng.uniform(0.5, 0.7), petal)
    for x in range(0, WIDTH, 19):
        props.tuft(p, rng, x, LAWN_TOP + rng.uniform(12, 17), 0.55, "#7CC25A")

    props.hay_bale(p, rng, 52, 1392, 1.05)
    props.hay_bale(p, rng, 1082, 1380, 0.95)
    p.rect(0, HEIGHT - 300, WIDTH, 304, p.down((0, "#15663C", 0), (1, "#15663C", 0.2)))
    for x, scale, lean in ((-10, 1.7, 24), (120, 1.05, 8), (1135, 1.6, -26), (1010, 0.95, -6)):
        props.leafy_plant(p, x, HEIGHT + 30, scale, lean)
    return p


def wheel():
    p = Picture(-170, -170, 340, 340)
    p.haze = 0.42
    for turn in range(0, 360, 36):
        p.line(["M", 0, 0, "L", polar(160, turn)], "#FFFFFF", 4.5)
        p.line(["M", polar(160, turn), "L", polar(112, turn + 18), polar(160, turn + 36)], "#FFFFFF", 3)
    for radius, colour, width in ((160, RED, 9), (112, YELLOW, 6), (52, "#FFFFFF", 5)):
        p.circle(0, 0, radius, "none", stroke=colour, stroke_width=width)
    for turn in range(0, 360, 12):
        p.circle(*polar(160, turn), 2.8, CREAM)
    return p


def gondola():
    """White, for the game to tint. It hangs from the picture's centre."""
    p = Picture(-26, -50, 52, 100)
    p.line("M0 0V8M-15 16V30M15 16V30", "#D5D9E6", 3)
    p.path("M-21 18Q0 -4 21 18Z", "#FFFFFF")
    p.path("M-21 28H21Q21 47 6 47H-6Q-21 47 -21 28Z", p.down((0, "#FFFFFF"), (1, "#D0D3E2")))
    return p


def drifting_cloud(lumps):
    p = Picture(-200, -160, 400, 170)
    cloud(p, lumps, 0.95)
    return p


def main():
    pictures = {
        "sky": sky(), "plain_sky": plain_sky(), "fair": fair(), "garlands": garlands(), "lawn": lawn(),
        "wheel": wheel(), "gondola": gondola(),
        "cloud_1": drifting_cloud([(-150, 32), (-92, 52), (-12, 76), (72, 56), (140, 34)]),
        "cloud_2": drifting_cloud([(-120, 28), (-56, 60), (30, 46), (92, 28)]),
        "cloud_3": drifting_cloud([(-164, 22), (-116, 36), (-50, 46), (36, 64), (112, 40), (162, 24)]),
    }
    folder = Path(__file__).resolve().parents[2] / "data/art/scenery"
    for name, picture in pictures.items():
        (folder / f"{name}.svg").write_text(picture.document())


if __name__ == "__main__":
    main()
