"""The things that stand about the fair. Each is drawn around its foot, lit from the upper left."""

from svg import mix, polar

CREAM, RED, YELLOW, TEAL, BLUE, PINK, PURPLE = (
    "#FFF7E4", "#F2625A", "#FFD34F", "#35C3BA", "#58A6F2", "#FF8FBE", "#A984E8")
FLAGS = [RED, YELLOW, TEAL, CREAM, BLUE, PINK]
SHADE = "#33407A"


def foliage(p, rng, blobs, leaf):
    """Overlapping round clumps, given from back to front as (x, y, radius)."""
    dark, light = mix(leaf, "#14705A", 0.42), mix(leaf, "#EEFB8E", 0.42)
    for x, y, r in blobs:
        p.circle(x, y, r, dark)
    for x, y, r in blobs:
        p.circle(x - r * 0.06, y - r * 0.12, r * 0.88, p.down((0, light), (0.55, leaf), (1, mix(leaf, dark, 0.7))))
        for _ in range(3):
            dx, dy = polar(r * rng.uniform(0.3, 0.62), rng.uniform(170, 300))
            p.ellipse(x + dx, y + dy, r * 0.13, r * 0.08, mix(light, "#FFFFCC", 0.3), opacity=0.6)


def tree(p, rng, x, y, scale, leaf="#5DBB55"):
    with p.at(x, y, scale):
        p.ellipse(14, 0, 62, 8, "#1E7048", opacity=0.2)
        p.path("M-15 2Q-7 -20 -8 -90H8Q7 -20 16 2Z", p.across((0, "#B98452"), (1, "#7E5538")))
        foliage(p, rng, [(2, -176, 48), (-42, -142, 42), (46, -138, 43), (-52, -98, 33), (52, -95, 33),
                         (0, -112, 48)], leaf)


def poplar(p, x, y, scale, leaf="#4BAF68"):
    with p.at(x, y, scale):
        p.rect(-4, -20, 8, 22, "#8C6444")
        p.path("M0 -150C26 -120 40 -14 0 -14C-40 -14 -26 -120 0 -150Z",
               p.across((0, mix(leaf, "#EEFB8E", 0.35)), (1, mix(leaf, "#14705A", 0.35))))


def bush(p, rng, x, y, scale, leaf="#62C058", bloom=None):
    with p.at(x, y, scale):
        foliage(p, rng, [(0, -34, 32), (-36, -20, 25), (36, -19, 24), (2, -14, 22)], leaf)
        for i in range(7 if bloom else 0):
            p.circle(-45 + i * 15, -rng.uniform(10, 50 - abs(i - 3) * 7), 3.8, bloom)


def cottage(p, x, y, scale, roof):
    with p.at(x, y, scale):
        p.rect(18, -58, 8, 18, "#D9B69A")
        p.rect(-30, -28, 68, 30, "#E6D5BC")
        p.path("M-30 2V-28L-13 -48L4 -28V2Z", CREAM)
        p.path("M-13 -50H27L44 -25H4Z", roof)
        p.line("M-33 -26L-13 -50", roof, 4)
        for left in (-18, 11, 25):
            p.rect(left, -19, 8, 10, "#6F93BC", rx=2)


def pennant(p, x, y, colour):
    with p.at(x, y):
        p.line("M0 0V-40", "#9A7350", 3.5)
        p.path("M1 -40Q14 -44 22 -36Q30 -30 42 -33Q30 -20 18 -24Q9 -27 1 -21Z", colour)
        p.circle(0, 0, 6, YELLOW)


def canopy(p, half, eave, peak, colour, stripes):
    """A striped, pointed roof with a scalloped edge."""
    edges = [polar(half, 180 - 180 * (i + 0.6) / (stripes + 1.2))[0] * 1.03 for i in range(stripes + 1)]
    sag = lambda x: eave + 9 * (1 - (x / half) ** 2)
    waist = peak + (eave - peak) * 0.68
    for i, (a, b) in enumerate(zip(edges, edges[1:])):
        cloth = mix(CREAM if i % 2 else colour, SHADE, 0.2 * max(0, (a + b) / 2 / half + 0.15))
        p.path(["M", 0, peak, "Q", a * 0.36, waist, a, sag(a), "L", b, sag(b), "Q", b * 0.36, waist, 0, peak],
               cloth, stroke=cloth, stroke_width=0.8)
        p.path(["M", a, sag(a), "v", 10, "C", a, sag(a) + 27, b, sag(b) + 27, b, sag(b) + 10, "v", -10],
               mix(cloth, SHADE, 0.07))
    p.line(["M", edges[0], sag(edges[0]), "Q", 0, eave + 18, edges[-1], sag(edges[-1])], YELLOW, 4)


def tent(p, x, y, scale, colour, flag=YELLOW):
    with p.at(x, y, scale):
        p.ellipse(16, 0, 135, 11, "#1E7048", opacity=0.22)
        for i in range(9):
            a, b = -104 + i * 23.1, -104 + (i + 1) * 23.4
            p.path(["M", a, 0, "L", a * 0.92, -96, "H", b * 0.92, "L", b, 0], CREAM if i % 2 else colour)
        walls = "M-104 0L-96 -96H98L107 0Z"
        p.path(walls, p.across((0, SHADE, 0), (0.45, SHADE, 0.03), (1, SHADE, 0.28)))
        p.path(walls, p.down((0, SHADE, 0.45), (0.5, SHADE, 0)))
        p.path("M-32 0Q-10 -30 0 -76Q10 -30 32 0Z", "#6A4A78")
        for side in (-1, 1):
            p.path(["M", 0, -76, "Q", side * 10, -30, side * 32, 0, "L", side * 40, -26, "Q", side * 16, -40, 0, -76],
                   YELLOW)
        canopy(p, 116, -100, -196, colour, 9)
        pennant(p, 0, -196, flag)


def carousel(p, x, y, scale):
    with p.at(x, y, scale):
        p.rect(-24, -92, 48, 84, p.across((0, "#FFE9AE"), (1, "#D9A85E")))
        for pole, lift, coat in ((-76, 0, CREAM), (-28, 12, PINK), (28, 0, CREAM), (76, 12, BLUE)):
            p.line(["M", pole, -92, "V", -8], "#F0B93C", 4)
            with p.at(pole, -36 - lift):
                p.line("M-11 2L-19 14M10 2L19 8L17 15M10 -2L15 -15L22 -11", coat, 6)
                p.ellipse(0, 0, 16, 8, coat)
                p.rect(-6, -9, 11, 9, RED, rx=3)
        p.rect(-100, -12, 200, 14, PURPLE, rx=6)
        canopy(p, 108, -104, -160, PURPLE, 9)
        pennant(p, 0, -160, RED)


def balloons(p, x, y, scale):
    with p.at(x, y, scale):
        for dx, dy, colour in ((-4, -150, YELLOW), (-26, -122, BLUE), (24, -126, PINK), (0, -104, RED)):
            p.line(["M", 0, 0, "Q", dx * 0.2, -50, dx, dy], CREAM, 1.6)
            p.ellipse(dx, dy, 17, 21, p.down((0, mix(colour, "#FFFFFF", 0.2)), (1, mix(colour, SHADE, 0.12))))
            p.ellipse(dx - 6, dy - 8, 4, 6, "#FFFFFF", opacity=0.65)


def bunting(p, start, end, sag, count, size):
    (ax, ay), (bx, by) = start, end
    point = lambda t: (ax + (bx - ax) * t, ay + (by - ay) * t + 4 * sag * t * (1 - t))
    for i in range(count):
        (lx, ly), (rx, ry) = point((i + 0.1) / count), point((i + 0.9) / count)
        tip = ((lx + rx) / 2 - (ry - ly) * 0.55, (ly + ry) / 2 + size)
        colour = FLAGS[i % len(FLAGS)]
        p.path(["M", lx, ly, "L", rx, ry, "L", tip, "Z"], colour, stroke=colour, stroke_width=size * 0.06)
        p.path(["M", (lx + rx) / 2, (ly + ry) / 2, "L", rx, ry, "L", tip, "Z"], SHADE, opacity=0.08)
    p.line(["M", start, "Q", (ax + bx) / 2, (ay + by) / 2 + 2 * sag, end], "#FFF3D6", max(2.2, size * 0.07))


def fence(p, y, width):
    for rail in (18, 44):
        p.rect(0, y - rail - 4, width, 8, "#D8CDB8")
    for x in range(-6, width + 20, 27):
        p.path(["M", x - 8, y, "v", -54, "q", 8, -17, 16, 0, "v", 54], p.across((0.6, "#FFFDF3"), (1, "#DDD6CB")))


def hay_bale(p, rng, x, y, scale):
    with p.at(x, y, scale):
        p.ellipse(16, -2, 70, 9, "#1E7048", opacity=0.25)
        p.rect(-50, -56, 100, 56, p.down((0, "#FFE58C"), (0.24, "#FBDA72"), (0.3, "#EDC055"), (1, "#D9A441")), rx=11)
        for _ in range(16):
            p.line(["M", rng.uniform(-44, 26), rng.uniform(-50, -6), "l", 17, rng.uniform(-2, 2)],
                   rng.choice(["#FFF0AE", "#C8923A"]), 1.8, opacity=0.6)
        p.line("M-22 -55q-3 28 0 54M24 -55q-3 28 0 54", "#B9703C", 3.2)


def tuft(p, rng, x, y, scale, colour):
    path = []
    for blade in (-1, 0, 1):
        foot, height = x + blade * 5 * scale, (20 - abs(blade) * 6) * scale * rng.uniform(0.8, 1.2)
        tip = foot + (blade * 8 + rng.uniform(-2, 4)) * scale
        path += ["M", foot - 3 * scale, y, "Q", foot - 2 * scale, y - height * 0.6, tip, y - height,
                 "Q", foot + 3 * scale, y - height * 0.5, foot + 3 * scale, y]
    p.path(path, colour)


def flower(p, x, y, scale, petal):
    with p.at(x, y, (scale, scale * 0.78)):
        p.ellipse(3, 7, 11, 6, "#1E7048", opacity=0.2)
        for i in range(5):
            p.circle(*polar(6.2, i * 72 - 90), 4.4, petal)
        p.circle(0, 0, 3.6, "#FFB62E")


def pebble(p, x, y, scale):
    with p.at(x, y, scale):
        p.ellipse(2, 2, 9, 4, "#8A6238", opacity=0.3)
        p.ellipse(0, 0, 8, 4.6, p.down((0, "#FBF0D8"), (1, "#C9B08A")))


def leafy_plant(p, x, y, scale, lean):
    with p.at(x, y, scale, lean):
        for turn, length, leaf in ((-58, 0.8, "#2F9448"), (52, 0.85, "#2F9448"), (-8, 1.1, "#38A04A"),
                                   (-32, 0.9, "#4DB34C"), (24, 0.92, "#58BC4E")):
            with p.at(0, 0, length, turn):
                p.path("M0 0C-34 -50 -24 -110 4 -150C28 -104 32 -50 0 0Z",
                       p.down((0, mix(leaf, "#DDF573", 0.35)), (1, mix(leaf, "#0E5C40", 0.4))))
                p.line("M0 -10Q-2 -70 3 -128", "#D3F08A", 2.2, opacity=0.45)
