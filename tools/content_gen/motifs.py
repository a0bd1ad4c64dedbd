"""Small decorations scattered on garments and pictures (flat shapes only)."""
import math
from svg import sw, path, ellipse, circle, line, polygon, star_pts, heart_pts, shade, tint, OUT


def motif(kind, x, y, s, c, outline=False):
    """One decoration of size s centred at (x, y)."""
    st = OUT if outline else None
    w = sw(0.5) if outline else None
    if kind == "dot":
        return [circle(x, y, s * 0.45, fill=c, stroke=st, width=w)]
    if kind == "star":
        return [polygon(star_pts(x, y, s * 0.6, 0.45), fill=c, stroke=st, width=w)]
    if kind == "sparkle":
        return [polygon(star_pts(x, y, s * 0.6, 0.3, 4), fill=c, stroke=st, width=w)]
    if kind == "heart":
        return [path(heart_pts(x, y, s * 0.5), fill=c, stroke=st, width=w)]
    if kind == "snow":
        el = []
        for a in (0, 60, 120):
            r = math.radians(a)
            dx, dy = math.cos(r) * s * 0.55, math.sin(r) * s * 0.55
            el.append(line([(x - dx, y - dy), (x + dx, y + dy)], stroke=c, width=sw(0.55), smooth=False))
        el.append(circle(x, y, s * 0.12, fill=c, stroke=None))
        return el
    if kind == "flower":
        el = []
        for i in range(5):
            a = math.radians(-90 + i * 72)
            el.append(circle(x + math.cos(a) * s * 0.3, y + math.sin(a) * s * 0.3, s * 0.24, fill=c, stroke=st, width=w))
        el.append(circle(x, y, s * 0.17, fill="#fff3b0", stroke=None))
        return el
    if kind == "bat":
        pts = [(x, y - s * 0.12), (x + s * 0.2, y - s * 0.3), (x + s * 0.35, y - s * 0.18), (x + s * 0.62, y - s * 0.3, "c"),
               (x + s * 0.5, y + s * 0.02), (x + s * 0.3, y + s * 0.12, "c"), (x + s * 0.14, y + s * 0.06), (x, y + s * 0.22, "c")]
        full = pts + [(2 * x - p[0], p[1]) + tuple(p[2:]) for p in reversed(pts[1:-1])]
        return [path(full, fill=c, stroke=st, width=w)]
    if kind == "leaf":
        return [path([(x - s * 0.5, y, "c"), (x, y - s * 0.28), (x + s * 0.5, y, "c"), (x, y + s * 0.28)], fill=c, stroke=st, width=w)]
    if kind == "holly":
        return [path([(x - s * 0.55, y, "c"), (x - s * 0.25, y - s * 0.22), (x, y, "c"), (x - s * 0.25, y + s * 0.18)], fill="#7cc08a", stroke=st, width=w),
                path([(x + s * 0.55, y, "c"), (x + s * 0.25, y - s * 0.22), (x, y, "c"), (x + s * 0.25, y + s * 0.18)], fill="#7cc08a", stroke=st, width=w),
                circle(x - s * 0.08, y - s * 0.08, s * 0.13, fill="#e5606b", stroke=None),
                circle(x + s * 0.1, y - s * 0.02, s * 0.13, fill="#e5606b", stroke=None)]
    if kind == "pumpkin":
        return [ellipse(x, y + s * 0.05, s * 0.45, s * 0.35, fill=c, stroke=st, width=w),
                line([(x, y - s * 0.28), (x + s * 0.08, y - s * 0.45)], stroke="#6fae6a", width=sw(0.6))]
    if kind == "paisley":
        return [path([(x, y + s * 0.45, "c"), (x - s * 0.32, y + s * 0.1), (x - s * 0.2, y - s * 0.3), (x + s * 0.12, y - s * 0.4),
                      (x + s * 0.32, y - s * 0.1), (x + s * 0.1, y + s * 0.2)], fill=c, stroke=st, width=w),
                circle(x - s * 0.05, y - s * 0.1, s * 0.1, fill=tint(c, 0.6), stroke=None)]
    if kind == "note":
        return [ellipse(x - s * 0.15, y + s * 0.25, s * 0.2, s * 0.14, fill=c, stroke=None, rot=-20),
                line([(x + s * 0.03, y + s * 0.22), (x + s * 0.03, y - s * 0.4), (x + s * 0.3, y - s * 0.25)], stroke=c, width=sw(0.6), smooth=False)]
    if kind == "shell":
        el = [path([(x, y + s * 0.35, "c"), (x - s * 0.45, y - s * 0.05), (x - s * 0.2, y - s * 0.38), (x, y - s * 0.42),
                    (x + s * 0.2, y - s * 0.38), (x + s * 0.45, y - s * 0.05)], fill=c, stroke=st, width=w)]
        for dx in (-0.2, 0, 0.2):
            el.append(line([(x, y + s * 0.3), (x + dx * s, y - s * 0.3)], stroke=shade(c, 0.25), width=sw(0.4), smooth=False))
        return el
    if kind == "book":
        return [polygon([(x - s * 0.45, y - s * 0.3), (x + s * 0.45, y - s * 0.3), (x + s * 0.45, y + s * 0.3), (x - s * 0.45, y + s * 0.3)], fill=c, stroke=st, width=w),
                line([(x, y - s * 0.3), (x, y + s * 0.3)], stroke=shade(c, 0.3), width=sw(0.5), smooth=False)]
    raise ValueError(kind)


def scatter(kind, spots, s, c, outline=False):
    el = []
    for x, y in spots:
        el += motif(kind, x, y, s, c, outline)
    return el
