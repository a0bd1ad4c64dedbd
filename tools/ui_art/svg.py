"""Small SVG writer for the interface kit.

It writes only what the game's SVG rasteriser draws: flat fills and strokes
on plain shapes, and groups with a transform. A shape is built once and
then painted in one of a few ways:

    shape.draw(colour)   filled, with the plum outline
    shape.fill(colour)   filled, no outline (highlights, shades)
    shape.line(colour)   stroked only
    union(...)           several overlapping shapes that share one outline

`union` paints every part's outline first (twice the weight, so half of it
shows outside) and every part's fill on top, so parts that overlap merge
into a single silhouette with no seams between them.
"""
import math

from palette import OUTLINE, W


def num(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


class Shape:
    """One SVG element's geometry. `thick` marks a stroke-bodied shape (a bar,
    a ring, a handle): its body is a stroke of that thickness, not a fill."""

    def __init__(self, tag, geom, thick=None):
        self.tag = tag
        self.geom = geom
        self.thick = thick

    def svg(self, **style):
        attrs = dict(self.geom)
        attrs.update(style)
        body = " ".join('%s="%s"' % (k, num(v) if isinstance(v, (int, float)) else v)
                        for k, v in attrs.items())
        return "<%s %s/>" % (self.tag, body)

    def _stroke(self, colour, width):
        return {"fill": "none", "stroke": colour, "stroke-width": width,
                "stroke-linejoin": "round", "stroke-linecap": "round"}

    def fill(self, colour, opacity=None):
        if self.thick is not None:
            return self.line(colour, self.thick, opacity)
        style = {"fill": colour}
        if opacity is not None:
            style["fill-opacity"] = opacity
        return self.svg(**style)

    def line(self, colour=OUTLINE, width=W, opacity=None):
        style = self._stroke(colour, width)
        if opacity is not None:
            style["opacity"] = opacity
        return self.svg(**style)

    def draw(self, colour, outline=OUTLINE, width=W):
        if self.thick is not None:
            return self.edge(outline, width) + self.paint(colour)
        style = self._stroke(outline, width)
        style["fill"] = colour
        return self.svg(**style)

    # the two passes of a shared outline
    def edge(self, outline=OUTLINE, width=W):
        if self.thick is not None:
            return self.line(outline, self.thick + 2 * width)
        style = self._stroke(outline, 2 * width)
        style["fill"] = outline
        return self.svg(**style)

    def paint(self, colour):
        return self.fill(colour)


def union(*parts, outline=OUTLINE, width=W):
    """parts: (shape, colour) pairs drawn as one outlined silhouette."""
    return "".join(s.edge(outline, width) for s, _ in parts) + \
        "".join(s.paint(c) for s, c in parts)


def group(children, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += ' transform="%s"' % transform
    if opacity is not None:
        attrs += ' opacity="%s"' % num(opacity)
    return "<g%s>%s</g>" % (attrs, "".join(children) if not isinstance(children, str) else children)


def rotate(a, cx, cy):
    return "rotate(%s %s %s)" % (num(a), num(cx), num(cy))


# ---------------------------------------------------------------- shapes

def rect(x, y, w, h, r=0):
    g = {"x": x, "y": y, "width": w, "height": h}
    if r:
        g["rx"] = min(r, w / 2, h / 2)
        g["ry"] = min(r, w / 2, h / 2)
    return Shape("rect", g)


def box(x0, y0, x1, y1, r=0):
    return rect(x0, y0, x1 - x0, y1 - y0, r)


def circle(cx, cy, r):
    return Shape("circle", {"cx": cx, "cy": cy, "r": r})


def ring(cx, cy, r, thick):
    return Shape("circle", {"cx": cx, "cy": cy, "r": r}, thick)


def ellipse(cx, cy, rx, ry, angle=0):
    g = {"cx": cx, "cy": cy, "rx": rx, "ry": ry}
    if angle:
        g["transform"] = rotate(angle, cx, cy)
    return Shape("ellipse", g)


def path(d, thick=None):
    return Shape("path", {"d": d}, thick)


def polygon(points):
    return Shape("polygon", {"points": pts(points)})


def polyline(points, thick):
    return Shape("polyline", {"points": pts(points)}, thick)


def bar(x0, y0, x1, y1, thick):
    return Shape("line", {"x1": x0, "y1": y0, "x2": x1, "y2": y1}, thick)


# ---------------------------------------------------------------- geometry

def star_points(cx, cy, r_out, r_in, n=5, start=-90):
    out = []
    for i in range(2 * n):
        a = math.radians(start + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_rect_points(x0, y0, x1, y1, r, steps=10):
    """Outline of a rounded rectangle as a polygon, clockwise from the top left."""
    out = []
    corners = [(x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)]
    for cx, cy, a0 in corners:
        for i in range(steps + 1):
            a = math.radians(a0 + 90.0 * i / steps)
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def clip_y(points, ya, yb):
    """The part of a convex polygon between the horizontal lines y = ya and y = yb."""
    def clip(poly, keep, cross):
        res = []
        for i in range(len(poly)):
            p, q = poly[i - 1], poly[i]
            if keep(q):
                if not keep(p):
                    res.append(cross(p, q))
                res.append(q)
            elif keep(p):
                res.append(cross(p, q))
        return res

    def at(y):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]), y)

    poly = clip(points, lambda p: p[1] >= ya, at(ya))
    return clip(poly, lambda p: p[1] <= yb, at(yb))


def band(x0, y0, x1, y1, r, ya, yb):
    """A horizontal slice of a rounded rectangle (a popup's top band, a lip)."""
    return polygon(clip_y(rounded_rect_points(x0, y0, x1, y1, r), ya, yb))


def arc_points(cx, cy, r, a0, a1, steps=24):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def wedge(cx, cy, r, a0, a1, steps=24):
    """A pie slice; angles in degrees, 0 = right, clockwise (screen y down)."""
    return polygon([(cx, cy)] + arc_points(cx, cy, r, a0, a1, steps))


def heart_path(cx, cy, s):
    """A rounded heart about 2s wide, centred on (cx, cy)."""
    k = s
    return ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s "
            "C %s %s %s %s %s %s C %s %s %s %s %s %s Z") % tuple(num(v) for v in (
                cx, cy + 0.95 * k,
                cx - 0.35 * k, cy + 0.65 * k, cx - 1.0 * k, cy + 0.2 * k, cx - 1.0 * k, cy - 0.3 * k,
                cx - 1.0 * k, cy - 0.95 * k, cx - 0.2 * k, cy - 1.05 * k, cx, cy - 0.5 * k,
                cx + 0.2 * k, cy - 1.05 * k, cx + 1.0 * k, cy - 0.95 * k, cx + 1.0 * k, cy - 0.3 * k,
                cx + 1.0 * k, cy + 0.2 * k, cx + 0.35 * k, cy + 0.65 * k, cx, cy + 0.95 * k))


def heart(cx, cy, s):
    return path(heart_path(cx, cy, s))


class Rng:
    """A tiny fixed generator, so patterns come out the same on every machine."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF

    def random(self):
        self.s = (1103515245 * self.s + 12345) & 0x7FFFFFFF
        return self.s / 0x80000000

    def uniform(self, a, b):
        return a + (b - a) * self.random()


# ---------------------------------------------------------------- documents

class Doc:
    def __init__(self, w, h):
        self.w = w
        self.h = h
        self.parts = []

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            else:
                self.parts.append(it)

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.w, self.h, self.w, self.h) + "\n".join(self.parts) + "\n</svg>\n")


class Sprite:
    def __init__(self, name, w, h, draw, purpose, border):
        self.name, self.w, self.h, self.draw = name, w, h, draw
        self.purpose, self.border = purpose, border


REGISTRY = []


def sprite(name, w, h, purpose, border=None):
    """Register a drawing function as content/UI/<name>.svg.
    border: (left, top, right, bottom) 9-slice border in pixels for frames."""
    def deco(fn):
        REGISTRY.append(Sprite(name, w, h, fn, purpose, border))
        return fn
    return deco
