"""Face layers: eyes, eyebrows, mascara, eyeshadow, blush (cushion) and lips.

Every face layer is drawn on the full doll canvas at the body's face anchors,
so it stacks on the body without any offset. Left features are drawn in local
coordinates around the left anchor and mirrored for the right side."""
from svg import sw, group, path, ellipse, circle, line, polygon, T, MIRROR, OUT, shade, tint, star_pts, heart_pts
from body import EYE_L, MOUTH, CHEEK_L

LASH = "#4a3440"

# upper lid contour of every eye shape, left eye, local coordinates (outer corner first)
UPPER = [(-25, 1), (-20, -17), (-5, -26), (11, -24), (24, -5)]


def _pair(local_fn, anchor=EYE_L):
    """Draw a left feature at the anchor and its mirror on the right."""
    ax, ay = anchor
    left = group(local_fn(False), T(ax, ay))
    right = group(local_fn(True), MIRROR * T(ax, ay))
    return [left, right]


# ---------------------------------------------------------------- eyes

EYE_SHAPES = {
    # lower contour (outer to inner is walked back) and iris (cx, cy, rx, ry)
    "round": ([(22, 12), (6, 25), (-10, 24), (-22, 12)], (1, 3, 15, 19)),
    "almond": ([(21, 8), (5, 18), (-11, 17), (-22, 8)], (1, 0, 14, 17)),
    "sparkle": ([(22, 13), (6, 26), (-10, 25), (-22, 13)], (1, 3, 16, 20)),
    "cat": ([(20, 6), (4, 17), (-12, 16), (-23, 4)], (1, -1, 14, 16)),
}


def eye_local(shape, iris, mirrored):
    lower, (ix, iy, rx, ry) = EYE_SHAPES[shape]
    # white: upper contour then lower contour back to the outer corner
    outline = [UPPER[0] + ("c",)] + UPPER[1:-1] + [UPPER[-1] + ("c",)] + lower
    el = [path(outline, fill="#ffffff", stroke=OUT, width=sw(0.75))]
    el.append(ellipse(ix, iy, rx, ry, fill=iris, stroke=shade(iris, 0.45), width=sw(0.6)))
    el.append(ellipse(ix, iy + ry * 0.45, rx * 0.66, ry * 0.36, fill=tint(iris, 0.35), stroke=None))
    el.append(ellipse(ix, iy + 1, rx * 0.52, ry * 0.56, fill=shade(iris, 0.62), stroke=None))
    # highlights stay on the same side for both eyes (one light source)
    k = -1 if mirrored else 1
    el.append(circle(ix - 6 * k, iy - 7, 5.5, fill="#ffffff", stroke=None))
    el.append(circle(ix + 6 * k, iy + 8, 2.6, fill="#ffffff", stroke=None))
    if shape == "sparkle":
        el.append(polygon(star_pts(ix + 6 * k, iy - 7, 5, 0.4, 4, -90), fill="#ffffff", stroke=None))
        el.append(circle(ix - 7 * k, iy + 10, 2, fill="#ffffff", stroke=None))
    el.append(line(UPPER, stroke=LASH, width=sw(1.35)))
    if shape == "cat":
        el.append(line([(-24, 0), (-31, -6)], stroke=LASH, width=sw(1.2)))
    return el


class Eye:
    def __init__(self, shape, iris):
        self.shape, self.iris = shape, iris

    def draw(self):
        return _pair(lambda mir: eye_local(self.shape, self.iris, mir))


EYE_ITEMS = [("round", "#8a5a44"), ("round", "#6fa8dc"), ("almond", "#7cc09a"), ("sparkle", "#a88ae0"),
             ("cat", "#d9a441"), ("almond", "#a8785a"), ("sparkle", "#f08fb4"), ("round", "#8c98a8"),
             ("cat", "#4fb3a9"), ("sparkle", "#5fc6e6"), ("almond", "#5a4a6e"), ("cat", "#6fbf73")]


# ---------------------------------------------------------------- eyebrows

BROW_SHAPES = {
    # left brow, inner end first (toward the nose), in canvas coordinates; thickness per point
    "soft": [(279, 215, 3.6), (262, 208, 4.4), (244, 207, 3.6), (229, 213, 1.6)],
    "straight": [(280, 213, 4.2), (262, 210, 4.4), (244, 210, 3.4), (228, 213, 1.6)],
    "arch": [(279, 216, 3.6), (264, 206, 4.6), (248, 205, 3.8), (230, 212, 1.6)],
    "bold": [(280, 214, 5.6), (262, 206, 6.4), (243, 206, 5.0), (227, 213, 2.2)],
    "thin": [(278, 213, 2.2), (262, 208, 2.6), (245, 207, 2.2), (230, 211, 1.2)],
}


def brow_outline(shape):
    top = [(x, y - t) for x, y, t in shape]
    bot = [(x, y + t) for x, y, t in shape]
    pts = [top[0] + ("c",)] + top[1:-1] + [(shape[-1][0] - 2, shape[-1][1], "c")] + bot[-2:0:-1] + [bot[0] + ("c",)]
    return pts


class Brow:
    def __init__(self, shape, colour):
        self.shape, self.colour = shape, colour

    def draw(self):
        pts = brow_outline(BROW_SHAPES[self.shape])
        one = path(pts, fill=self.colour, stroke=shade(self.colour, 0.3), width=sw(0.4))
        return [one, group([one], MIRROR)]


BROW_ITEMS = [("soft", "#6e4a3a"), ("soft", "#d7b07a"), ("straight", "#5a3d33"), ("arch", "#8a5a44"),
              ("bold", "#3f3036"), ("thin", "#a8785a"), ("straight", "#b0654a"), ("arch", "#3f3036"),
              ("bold", "#7a5240"), ("thin", "#5a3d33")]


# ---------------------------------------------------------------- mascara

def _lid(scale):
    return [(x * scale, y * scale + (1 - scale) * 2) for x, y in UPPER]


MASCARA_STYLES = {
    # (lash line weight factor, upper flicks [(t along lid 0 outer..1 inner, length, angle)], lower lashes count, wing)
    "natural": (1.1, [(0.05, 7, -150), (0.22, 6, -130)], 0, False),
    "long": (1.3, [(0.02, 11, -155), (0.16, 11, -138), (0.32, 9, -118)], 0, False),
    "dramatic": (1.8, [(0.0, 12, -160), (0.12, 13, -145), (0.26, 12, -128), (0.42, 10, -112)], 3, False),
    "doll": (1.4, [(0.04, 9, -150), (0.22, 10, -128), (0.42, 9, -108), (0.62, 8, -92), (0.8, 6, -80)], 4, False),
    "winged": (1.5, [(0.2, 8, -130)], 0, True),
}


def _along(pts, t):
    import math
    seg = [math.dist(a, b) for a, b in zip(pts, pts[1:])]
    total = sum(seg)
    d = t * total
    for (a, b), s in zip(zip(pts, pts[1:]), seg):
        if d <= s or s == seg[-1]:
            k = min(1, d / s)
            return (a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k)
        d -= s
    return pts[-1]


def mascara_local(style, colour):
    import math
    weight, flicks, lower, wing = MASCARA_STYLES[style]
    lid = _lid(1.04)
    el = [line(lid, stroke=colour, width=sw(weight))]
    for t, ln, ang in flicks:
        x, y = _along(lid, t)
        a = math.radians(ang)
        tip = (x + ln * math.cos(a), y + ln * math.sin(a))
        mid = (x + ln * 0.55 * math.cos(a + 0.25), y + ln * 0.55 * math.sin(a + 0.25))
        el.append(line([(x, y), mid, tip], stroke=colour, width=sw(0.7)))
    for i in range(lower):
        x = -17 + i * 8
        y = 18 + (i * 2 if i < 3 else 4)
        el.append(line([(x, y), (x - 4, y + 6)], stroke=colour, width=sw(0.55)))
    if wing:
        el.append(polygon([(-22, -6), (-36, -12), (-24, 4)], fill=colour, stroke=colour, width=sw(0.5)))
    return el


class Mascara:
    def __init__(self, style, colour):
        self.style, self.colour = style, colour

    def draw(self):
        return _pair(lambda mir: mascara_local(self.style, self.colour))


MASCARA_ITEMS = [("natural", "#5a3a2e"), ("natural", "#2f2430"), ("long", "#2f2430"), ("long", "#5a3a2e"),
                 ("dramatic", "#2f2430"), ("doll", "#2f2430"), ("doll", "#5a3a2e"), ("winged", "#2f2430"),
                 ("long", "#3a4a8a"), ("dramatic", "#6a3a6e")]


# ---------------------------------------------------------------- eyeshadow

def shadow_local(style, colour):
    base = [(-31, 6), (-32, -12), (-20, -33), (-2, -40), (16, -36), (28, -18), (28, 2)]
    if style == "wing":
        base = [(-28, 8), (-40, -10, "c"), (-22, -32), (-2, -40), (16, -36), (28, -18), (28, 2)]
    el = [path(base, fill=colour, stroke=None, extra={"fill-opacity": 0.85})]
    if style == "duo":
        el.append(path([(4, -4), (2, -30), (14, -32), (25, -16), (25, 0)], fill=tint(colour, 0.5), stroke=None,
                       extra={"fill-opacity": 0.9}))
    if style == "glitter":
        for x, y, r in ((-18, -22, 2.2), (-4, -31, 2.6), (10, -28, 1.8), (20, -16, 2.2), (-26, -8, 1.8), (2, -20, 1.6)):
            el.append(circle(x, y, r, fill="#ffffff", stroke=None, extra={"fill-opacity": 0.9}))
    return el


class Shadow:
    def __init__(self, style, colour):
        self.style, self.colour = style, colour

    def draw(self):
        return _pair(lambda mir: shadow_local(self.style, self.colour))


SHADOW_ITEMS = [("matte", "#f7b8c8"), ("matte", "#ffc9a8"), ("duo", "#c9a7f0"), ("glitter", "#9fd0f5"),
                ("matte", "#a9e0c4"), ("glitter", "#f2d37a"), ("wing", "#ff9f8f"), ("duo", "#b6a0e8"),
                ("matte", "#e6a3b8"), ("wing", "#b88a70"), ("matte", "#eab3a0"), ("glitter", "#d9a2e6"),
                ("duo", "#7fd3cf"), ("wing", "#c7ccd8")]


# ---------------------------------------------------------------- cushion (blush)

def blush_local(style, colour):
    el = []
    if style in ("round", "wide"):
        el.append(ellipse(0, 0, 23 if style == "wide" else 18, 11 if style == "wide" else 10, fill=colour,
                          stroke=None, extra={"fill-opacity": 0.55}))
    if style == "heart":
        el.append(ellipse(0, 0, 18, 10, fill=colour, stroke=None, extra={"fill-opacity": 0.45}))
        el.append(path(heart_pts(4, -1, 6), fill=tint(colour, 0.5), stroke=None))
    if style == "lines":
        el.append(ellipse(0, 0, 18, 10, fill=colour, stroke=None, extra={"fill-opacity": 0.35}))
        for dx in (-8, 0, 8):
            el.append(line([(dx + 3, -5), (dx - 3, 5)], stroke=shade(colour, 0.2), width=sw(0.6)))
    if style == "dots":
        el.append(ellipse(0, 0, 18, 10, fill=colour, stroke=None, extra={"fill-opacity": 0.4}))
        for dx, dy in ((-8, -2), (0, -4), (8, -1), (-3, 4), (5, 4)):
            el.append(circle(dx, dy, 1.8, fill=shade(colour, 0.35), stroke=None))
    if style == "star":
        el.append(ellipse(0, 0, 18, 10, fill=colour, stroke=None, extra={"fill-opacity": 0.45}))
        el.append(polygon(star_pts(5, -1, 6, 0.45), fill="#ffffff", stroke=None, extra={"fill-opacity": 0.85}))
    return el


class Blush:
    def __init__(self, style, colour):
        self.style, self.colour = style, colour

    def draw(self):
        return _pair(lambda mir: blush_local(self.style, self.colour), anchor=CHEEK_L)


BLUSH_ITEMS = [("round", "#f59bb0"), ("wide", "#ffb08f"), ("heart", "#f58fa8"), ("lines", "#f28b82"),
               ("round", "#c9a0e8"), ("dots", "#f7a3a3"), ("wide", "#f7b58f"), ("star", "#f39ac8")]


# ---------------------------------------------------------------- lips

def lip_shape(shape, colour):
    x, y = MOUTH
    dk = shade(colour, 0.35)
    el = []
    if shape == "smile":
        upper = [(x - 17, y - 1, "c"), (x - 8, y - 7), (x, y - 4), (x + 8, y - 7), (x + 17, y - 1, "c"), (x, y + 1)]
        lower = [(x - 17, y - 1, "c"), (x, y + 1), (x + 17, y - 1, "c"), (x + 9, y + 8), (x - 9, y + 8)]
        el += [path(lower, fill=colour, stroke=dk, width=sw(0.6)), path(upper, fill=shade(colour, 0.08), stroke=dk, width=sw(0.6))]
        el.append(ellipse(x - 5, y + 4, 4, 1.8, fill="#ffffff", stroke=None, extra={"fill-opacity": 0.6}))
    elif shape == "pout":
        upper = [(x - 13, y, "c"), (x - 6, y - 7), (x, y - 4), (x + 6, y - 7), (x + 13, y, "c")]
        lower = [(x - 13, y, "c"), (x + 13, y, "c"), (x + 8, y + 9), (x - 8, y + 9)]
        el += [path(lower, fill=colour, stroke=dk, width=sw(0.6)), path(upper, fill=shade(colour, 0.08), stroke=dk, width=sw(0.6))]
        el.append(ellipse(x - 4, y + 4, 3.5, 1.8, fill="#ffffff", stroke=None, extra={"fill-opacity": 0.6}))
    elif shape == "open":
        mouth = [(x - 16, y - 4, "c"), (x + 16, y - 4, "c"), (x + 10, y + 9), (x, y + 12), (x - 10, y + 9)]
        el.append(path(mouth, fill="#8a3f52", stroke=dk, width=sw(0.75)))
        el.append(path([(x - 13, y - 3, "c"), (x + 13, y - 3, "c"), (x + 9, y + 1), (x - 9, y + 1)], fill="#ffffff", stroke=None))
        el.append(ellipse(x + 2, y + 8, 7, 3.2, fill="#f2a0ae", stroke=None))
        el.append(line([(x - 17, y - 5), (x, y - 6), (x + 17, y - 5)], stroke=colour, width=sw(1.2)))
        el.append(line([(x - 10, y + 10), (x, y + 13), (x + 10, y + 10)], stroke=colour, width=sw(1.0)))
    elif shape == "heart":
        el.append(path(heart_pts(x, y - 1, 13), fill=colour, stroke=dk, width=sw(0.6)))
        el.append(line([(x - 9, y - 2), (x, y), (x + 9, y - 2)], stroke=dk, width=sw(0.5)))
        el.append(ellipse(x - 5, y + 4, 3, 1.6, fill="#ffffff", stroke=None, extra={"fill-opacity": 0.6}))
    elif shape == "grin":
        upper = [(x - 19, y - 4, "c"), (x - 8, y - 5), (x, y - 3), (x + 8, y - 5), (x + 19, y - 4, "c"), (x + 8, y + 2), (x - 8, y + 2)]
        lower = [(x - 19, y - 4, "c"), (x - 8, y + 2), (x + 8, y + 2), (x + 19, y - 4, "c"), (x + 10, y + 7), (x, y + 9), (x - 10, y + 7)]
        el += [path(lower, fill=colour, stroke=dk, width=sw(0.6)), path(upper, fill=shade(colour, 0.08), stroke=dk, width=sw(0.6))]
        el.append(ellipse(x - 6, y + 5, 4, 1.6, fill="#ffffff", stroke=None, extra={"fill-opacity": 0.6}))
    elif shape == "oh":
        el.append(ellipse(x, y + 1, 11, 9, fill=colour, stroke=dk, width=sw(0.6)))
        el.append(ellipse(x, y + 2, 5, 4.5, fill="#8a3f52", stroke=None))
        el.append(ellipse(x - 5, y - 3, 3, 1.6, fill="#ffffff", stroke=None, extra={"fill-opacity": 0.6}))
    return el


class Lip:
    def __init__(self, shape, colour):
        self.shape, self.colour = shape, colour

    def draw(self):
        return lip_shape(self.shape, self.colour)


LIP_ITEMS = [("smile", "#f28da5"), ("pout", "#e8636f"), ("smile", "#ff9a7a"), ("open", "#ef7d95"),
             ("heart", "#e5577a"), ("grin", "#f2a48c"), ("oh", "#d96a9a"), ("pout", "#c2587e"),
             ("smile", "#d98c8c"), ("heart", "#f48fb1"), ("grin", "#e0708a"), ("open", "#f5a08a"),
             ("pout", "#b0607e"), ("oh", "#ff8a80"), ("smile", "#f4a3b5"), ("heart", "#d4567a"),
             ("grin", "#c98a9a"), ("pout", "#f7a08f")]
