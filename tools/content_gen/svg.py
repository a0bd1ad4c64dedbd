"""Tiny SVG writer: elements that know their bounding box, smooth paths, colours.

Only what the game's SVG rasteriser draws well is produced here: flat fills,
strokes, plain shapes, groups with a transform.
"""
import math

OUT = "#6b4650"      # the one outline colour of the doll style
SW = 4.0             # outline weight at the doll canvas size

_sw_stack = [SW]


def sw(k=1.0):
    """Current outline weight times k (details use k < 1, lash lines k > 1)."""
    return _sw_stack[-1] * k


class stroke_scale:
    """Within this block the outline weight is `width` (canvas units), so that an
    item scaled for its icon or a portrait keeps the picture's own line weight."""

    def __init__(self, width):
        self.width = width

    def __enter__(self):
        _sw_stack.append(self.width)

    def __exit__(self, *a):
        _sw_stack.pop()


def f(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


# ---------------------------------------------------------------- boxes

class Box:
    __slots__ = ("x0", "y0", "x1", "y1")

    def __init__(self, x0=math.inf, y0=math.inf, x1=-math.inf, y1=-math.inf):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    def add(self, x, y, pad=0.0):
        self.x0 = min(self.x0, x - pad)
        self.y0 = min(self.y0, y - pad)
        self.x1 = max(self.x1, x + pad)
        self.y1 = max(self.y1, y + pad)
        return self

    def union(self, o):
        if o.empty():
            return self
        self.add(o.x0, o.y0)
        self.add(o.x1, o.y1)
        return self

    def empty(self):
        return self.x0 > self.x1

    def corners(self):
        return [(self.x0, self.y0), (self.x1, self.y0), (self.x0, self.y1), (self.x1, self.y1)]

    @property
    def w(self):
        return self.x1 - self.x0

    @property
    def h(self):
        return self.y1 - self.y0


class El:
    __slots__ = ("svg", "bbox")

    def __init__(self, svg, bbox):
        self.svg = svg
        self.bbox = bbox


def _paint(fill, stroke, width, extra):
    a = ' fill="%s"' % (fill or "none")
    if stroke:
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
            stroke, f(width if width is not None else sw()))
    for k, v in (extra or {}).items():
        a += ' %s="%s"' % (k, v if isinstance(v, str) else f(v))
    return a


def _w(stroke, width):
    if not stroke:
        return 0.0
    return (width if width is not None else sw()) / 2


# ---------------------------------------------------------------- matrices

class M:
    """2D affine matrix (a b c d e f as in SVG)."""

    def __init__(self, a=1, b=0, c=0, d=1, e=0, f_=0):
        self.m = (a, b, c, d, e, f_)

    def __mul__(self, o):
        a, b, c, d, e, f_ = self.m
        A, B, C, D, E, F = o.m
        return M(a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D,
                 a * E + c * F + e, b * E + d * F + f_)

    def ap(self, x, y):
        a, b, c, d, e, f_ = self.m
        return (a * x + c * y + e, b * x + d * y + f_)

    def svg(self):
        return "matrix(%s)" % " ".join("%.4g" % v for v in self.m)


def T(x, y):
    return M(1, 0, 0, 1, x, y)


def S(sx, sy=None):
    return M(sx, 0, 0, sx if sy is None else sy, 0, 0)


def R(deg, cx=0, cy=0):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return T(cx, cy) * M(c, s, -s, c, 0, 0) * T(-cx, -cy)


MIRROR = M(-1, 0, 0, 1, 600, 0)     # left/right mirror of the doll canvas


# ---------------------------------------------------------------- elements

def group(children, m=None, opacity=None):
    children = [c for c in children if c is not None]
    inner = "".join(c.svg for c in children)
    box = Box()
    for c in children:
        box.union(c.bbox)
    attrs = ""
    if m is not None:
        attrs += ' transform="%s"' % m.svg()
        nb = Box()
        if not box.empty():
            for x, y in box.corners():
                nb.add(*m.ap(x, y))
        box = nb
    if opacity is not None:
        attrs += ' opacity="%s"' % f(opacity)
    if not attrs:
        return El(inner, box)
    return El("<g%s>%s</g>" % (attrs, inner), box)


def path(pts, fill=None, stroke=OUT, width=None, closed=True, smooth=True, extra=None):
    """A path through points: (x, y), or (x, y, 'c') for a sharp corner; smooth
    points get Catmull-Rom curves through them, `smooth=False` straight lines."""
    d, ctrl = smooth_d(pts, closed) if smooth else poly_d(pts, closed)
    box = Box()
    pad = _w(stroke, width)
    for x, y in ctrl:
        box.add(x, y, pad)
    return El('<path d="%s"%s/>' % (d, _paint(fill, stroke, width, extra)), box)


def ellipse(cx, cy, rx, ry, fill=None, stroke=OUT, width=None, rot=0, extra=None):
    pad = _w(stroke, width)
    box = Box()
    if rot:
        r = math.radians(rot)
        ex = math.sqrt((rx * math.cos(r)) ** 2 + (ry * math.sin(r)) ** 2)
        ey = math.sqrt((rx * math.sin(r)) ** 2 + (ry * math.cos(r)) ** 2)
        box.add(cx - ex, cy - ey, pad).add(cx + ex, cy + ey, pad)
        tr = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy))
    else:
        box.add(cx - rx, cy - ry, pad).add(cx + rx, cy + ry, pad)
        tr = ""
    return El('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s%s/>' % (
        f(cx), f(cy), f(rx), f(ry), tr, _paint(fill, stroke, width, extra)), box)


def circle(cx, cy, r, fill=None, stroke=OUT, width=None, extra=None):
    pad = _w(stroke, width)
    box = Box().add(cx - r, cy - r, pad).add(cx + r, cy + r, pad)
    return El('<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), _paint(fill, stroke, width, extra)), box)


def rect(x, y, w, h, fill=None, stroke=OUT, width=None, rx=0, extra=None):
    pad = _w(stroke, width)
    box = Box().add(x, y, pad).add(x + w, y + h, pad)
    r = (' rx="%s"' % f(rx)) if rx else ""
    return El('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
        f(x), f(y), f(w), f(h), r, _paint(fill, stroke, width, extra)), box)


def polygon(pts, fill=None, stroke=OUT, width=None, extra=None):
    pad = _w(stroke, width)
    box = Box()
    for x, y in pts:
        box.add(x, y, pad)
    return El('<polygon points="%s"%s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts),
                                            _paint(fill, stroke, width, extra)), box)


def line(pts, stroke=OUT, width=None, smooth=True, extra=None):
    return path(pts, fill=None, stroke=stroke, width=width, closed=False, smooth=smooth, extra=extra)


def doc(w, h, children, vb=None):
    vb = vb or (0, 0, w, h)
    inner = "".join(c.svg for c in children if c is not None)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">%s</svg>\n'
            % (f(w), f(h), " ".join(f(v) for v in vb), inner))


def bbox_of(children):
    b = Box()
    for c in children:
        if c is not None:
            b.union(c.bbox)
    return b


# ---------------------------------------------------------------- path data

def poly_d(pts, closed):
    p = [(q[0], q[1]) for q in pts]
    d = "M%s %s" % (f(p[0][0]), f(p[0][1]))
    for x, y in p[1:]:
        d += "L%s %s" % (f(x), f(y))
    if closed:
        d += "Z"
    return d, p


def smooth_d(pts, closed, tension=1.0):
    """Catmull-Rom through the points, written as cubic Beziers. A point with a
    third member 'c' is a corner: the curve arrives and leaves it straight."""
    n = len(pts)
    P = [(q[0], q[1]) for q in pts]
    corner = [len(q) > 2 and q[2] == "c" for q in pts]
    ctrl = list(P)

    def get(i):
        if closed:
            return P[i % n]
        return P[max(0, min(n - 1, i))]

    d = "M%s %s" % (f(P[0][0]), f(P[0][1]))
    segs = n if closed else n - 1
    k = tension / 6.0
    for i in range(segs):
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        i1, i2 = i % n, (i + 1) % n
        if corner[i1]:
            c1 = (p1[0] + (p2[0] - p1[0]) / 3, p1[1] + (p2[1] - p1[1]) / 3)
        else:
            c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        if corner[i2]:
            c2 = (p2[0] - (p2[0] - p1[0]) / 3, p2[1] - (p2[1] - p1[1]) / 3)
        else:
            c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        if corner[i1] and corner[i2]:
            d += "L%s %s" % (f(p2[0]), f(p2[1]))
        else:
            d += "C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
            ctrl += [c1, c2]
    if closed:
        d += "Z"
    return d, ctrl


def mirror_pts(pts, axis=300):
    return [(2 * axis - q[0], q[1]) + tuple(q[2:]) for q in pts]


def sym(left_top_to_bottom, axis=300):
    """Closed outline from the left half (listed top to bottom); the right half
    is its mirror walked back up."""
    right = mirror_pts(left_top_to_bottom, axis)[::-1]
    return list(left_top_to_bottom) + right


# ---------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    A, B = _rgb(a), _rgb(b)
    return _hex(*[A[i] + (B[i] - A[i]) * t for i in range(3)])


def shade(c, t=0.18):
    """Darker tone of a fill for folds and soft details (leans warm)."""
    return mix(c, "#5a3346", t)


def tint(c, t=0.45):
    return mix(c, "#ffffff", t)


def star_pts(cx, cy, r, inner=0.45, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def heart_pts(cx, cy, s):
    """Heart outline points (for smooth paths), s = half width."""
    return [(cx, cy - s * 0.35), (cx + s * 0.45, cy - s * 0.85), (cx + s, cy - s * 0.45),
            (cx + s * 0.8, cy + s * 0.15), (cx, cy + s * 0.9, "c"), (cx - s * 0.8, cy + s * 0.15),
            (cx - s, cy - s * 0.45), (cx - s * 0.45, cy - s * 0.85)]

