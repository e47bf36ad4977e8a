"""Just enough SVG for the scenery, within what the game's rasteriser understands."""

import math
from contextlib import contextmanager


def mix(first, second, share):
    """Blends two "#RRGGBB" colours."""
    parts = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in parts)


def text(value):
    if isinstance(value, (list, tuple)):
        return " ".join(map(text, value))
    return f"{round(value, 2 if abs(value) < 10 else 1):g}" if isinstance(value, float) else str(value)


def smooth(points, closed=False):
    """A path through the points, without corners."""
    count = len(points)
    at = (lambda i: points[i % count]) if closed else (lambda i: points[min(max(i, 0), count - 1)])
    path = ["M", points[0]]
    for i in range(count if closed else count - 1):
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = (at(i + k) for k in (-1, 0, 1, 2))
        path += ["C", bx + (cx - ax) / 6, by + (cy - ay) / 6, cx - (dx - bx) / 6, cy - (dy - by) / 6, cx, cy]
    return path


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


class Picture:
    """Shows the given box of the drawing. Every colour is paled by `haze`, as distance would."""

    HAZE = "#DCF1F8"

    def __init__(self, left, top, width, height):
        self.box = (left, top, width, height)
        self.haze = 0
        self.gradients = {}
        self.body = []

    def colour(self, paint):
        return mix(paint, self.HAZE, self.haze) if paint.startswith("#") else paint

    def attributes(self, values):
        values = {key: self.colour(v) if key in ("fill", "stroke") else v for key, v in values.items()}
        return "".join(f' {key.replace("_", "-")}="{text(value)}"' for key, value in values.items())

    def add(self, tag, **values):
        self.body.append(f"<{tag}{self.attributes(values)}/>")

    def path(self, d, fill, **more):
        self.add("path", d=d, fill=fill, **more)

    def line(self, d, stroke, width, **more):
        self.add("path", d=d, fill="none", stroke=stroke, stroke_width=width, **more)

    def ellipse(self, x, y, rx, ry, fill, **more):
        self.add("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **more)

    def circle(self, x, y, r, fill, **more):
        self.add("circle", cx=x, cy=y, r=r, fill=fill, **more)

    def rect(self, x, y, width, height, fill, **more):
        self.add("rect", x=x, y=y, width=width, height=height, fill=fill, **more)

    def glow(self, x, y, rx, ry, colour, opacity):
        stops = [(0, colour, opacity), (0.45, colour, opacity * 0.6), (1, colour, 0)]
        with self.at(x, y, (rx / 100, ry / 100)):
            self.circle(0, 0, 100, self.gradient("radialGradient", 'cx="50%" cy="50%" r="50%"', stops))

    def down(self, *stops):
        """A fill from top to bottom; each stop is (offset, colour) or (offset, colour, opacity)."""
        return self.gradient("linearGradient", 'x1="0%" y1="0%" x2="0%" y2="100%"', stops)

    def across(self, *stops):
        return self.gradient("linearGradient", 'x1="0%" y1="0%" x2="100%" y2="0%"', stops)

    def gradient(self, tag, geometry, stops):
        inside = "".join(
            f'<stop offset="{at * 100:g}%" stop-color="{self.colour(colour)}" stop-opacity="{text(rest or 1)}"/>'
            for at, colour, *rest in stops)
        name = self.gradients.setdefault((tag, geometry, inside), f"shade{len(self.gradients)}")
        return f"url(#{name})"

    @contextmanager
    def at(self, x, y, scale=1, turn=0):
        self.body.append(f'<g transform="translate({text((x, y))}) rotate({text(turn)}) scale({text(scale)})">')
        yield
        self.body.append("</g>")

    def document(self):
        left, top, width, height = self.box
        gradients = [f'<{tag} id="{name}" {geometry}>{inside}</{tag}>'
                     for (tag, geometry, inside), name in self.gradients.items()]
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            'stroke-linejoin="round" stroke-linecap="round">', "<defs>", *gradients, "</defs>",
            f'<g transform="translate({-left} {-top})">', *self.body, "</g>", "</svg>", ""])
