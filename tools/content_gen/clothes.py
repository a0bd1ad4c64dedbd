"""Clothing drawn to the body: tops and dresses (dress slot), skirts, shorts and
bikini bottoms (skirtbikini slot), shoes. Garments are built from the body's
own outline so that they fit every model."""
from svg import sw, group, path, ellipse, circle, line, rect, mirror_pts, MIRROR, OUT, shade, tint
from body import torso_x, leg_out_x, leg_in_x, arm_point, FOOT_L
from motifs import motif, scatter

# skirts must pass inside the hanging hands: inner edge of the left arm and hand
_ARM_IN = [(430, 242), (474, 231), (530, 219), (590, 211), (646, 209), (668, 214), (680, 216), (692, 210), (712, 205)]


def arm_limit(y):
    """Largest half-width a garment may have at height y without covering the
    hands; below the hands a skirt may widen again, but gradually, so that a
    full skirt flares out smoothly under the fingertips instead of jumping."""
    if y < _ARM_IN[0][0]:
        return 999.0
    if y > _ARM_IN[-1][0]:
        return 300 - _ARM_IN[-1][1] - 7 + (y - _ARM_IN[-1][0]) * 1.1
    for (y0, x0), (y1, x1) in zip(_ARM_IN, _ARM_IN[1:]):
        if y0 <= y <= y1:
            x = x0 + (x1 - x0) * (y - y0) / (y1 - y0)
            return 300 - x - 7
    return 999.0


# ---------------------------------------------------------------- skirts

class Skirt:
    """A skirt shape from top_y to hem_y; `profile` holds (fraction of length,
    half-width) pairs; the hem sags by `sag` at the centre."""

    def __init__(self, top_y, hem_y, profile, sag=10, hem="plain", limit=True):
        self.top, self.hem_y, self.profile, self.sag, self.hem, self.limit = top_y, hem_y, profile, sag, hem, limit

    def hw(self, y):
        t = (y - self.top) / (self.hem_y - self.top)
        p = self.profile
        if t <= p[0][0]:
            v = p[0][1]
        elif t >= p[-1][0]:
            v = p[-1][1]
        else:
            for (t0, v0), (t1, v1) in zip(p, p[1:]):
                if t0 <= t <= t1:
                    v = v0 + (v1 - v0) * (t - t0) / (t1 - t0)
                    break
        # never narrower than the body under it, never over the hands
        body = 300 - (torso_x(y) if y <= 650 else leg_out_x(min(y, 914)))
        v = max(v, body + 4)
        return min(v, arm_limit(y)) if self.limit else v

    def hem_at(self, x):
        """Hem height at x (x measured from the centre line)."""
        w = self.hw(self.hem_y)
        u = max(-1.0, min(1.0, x / w))
        return self.hem_y + self.sag * (1 - u * u)

    def side(self, y0=None, y1=None, step=22):
        y0 = self.top if y0 is None else y0
        y1 = self.hem_y if y1 is None else y1
        ys = []
        y = y0
        while y < y1:
            ys.append(y)
            y += step
        ys.append(y1)
        return [(300 - self.hw(y), y) for y in ys]

    def hem_pts(self, style=None, n=None):
        style = style or self.hem
        w = self.hw(self.hem_y)
        pts = []
        if style == "plain":
            for i in range(1, 8):
                x = -w + 2 * w * i / 8
                pts.append((300 + x, self.hem_at(x)))
        else:
            n = n or max(4, int(round(2 * w / (26 if style != "zigzag" else 34))))
            for i in range(n):
                xa = -w + 2 * w * i / n
                xb = -w + 2 * w * (i + 1) / n
                xm = (xa + xb) / 2
                if style == "scallop":
                    pts.append((300 + xm, self.hem_at(xm) + 9))
                    pts.append((300 + xb, self.hem_at(xb), "c"))
                elif style == "zigzag":
                    pts.append((300 + xm, self.hem_at(xm) + 22, "c"))
                    pts.append((300 + xb, self.hem_at(xb) - 4, "c"))
                elif style == "wave":
                    pts.append((300 + xm, self.hem_at(xm) + (7 if i % 2 == 0 else -3)))
                    pts.append((300 + xb, self.hem_at(xb)))
            pts = pts[:-1]
        return pts

    def outline(self, style=None):
        left = self.side()
        left[0] = left[0] + ("c",)
        left[-1] = left[-1] + ("c",)
        right = [(600 - p[0], p[1]) + tuple(p[2:]) for p in reversed(left)]
        hem = self.hem_pts(style)
        top = [(300, self.top - 2)]
        return left + hem + right + top

    def shape(self, fill, style=None):
        return path(self.outline(style), fill=fill)

    def band(self, d0, d1, fill, stroke=OUT, width=None):
        """A band following the hem, from d0 to d1 pixels above it (d0 > d1)."""
        w0 = self.hw(self.hem_y - d0)
        w1 = self.hw(self.hem_y)
        top = [(300 + x * w0 / w1, self.hem_at(x) - d0) for x in [-w1 + 2 * w1 * i / 10 for i in range(11)]]
        bot = [(300 + x, self.hem_at(x) - d1) for x in [w1 - 2 * w1 * i / 10 for i in range(11)]]
        top[0] = top[0] + ("c",)
        top[-1] = top[-1] + ("c",)
        bot[0] = bot[0] + ("c",)
        bot[-1] = bot[-1] + ("c",)
        return path(top + bot, fill=fill, stroke=stroke, width=width)

    def hband(self, y0, y1, fill, stroke=OUT, width=None):
        """A horizontal band between heights y0 < y1 (stripes, sashes, tiers)."""
        left = self.side(y0, y1, 12)
        right = [(600 - x, y) for x, y in reversed(left)]
        left[0] = left[0] + ("c",)
        left[-1] = left[-1] + ("c",)
        right[0] = right[0] + ("c",)
        right[-1] = right[-1] + ("c",)
        return path(left + right, fill=fill, stroke=stroke, width=width)

    def folds(self, c, fracs=(-0.55, 0.0, 0.55), start=0.25):
        el = []
        for fr in fracs:
            y0 = self.top + (self.hem_y - self.top) * start
            pts = [(300 + fr * self.hw(y0) * 0.9, y0)]
            y1 = self.hem_y - 6
            pts.append((300 + fr * self.hw(y1) * 0.92, self.hem_at(fr * self.hw(y1) * 0.92) - 8))
            el.append(line(pts, stroke=shade(c, 0.2), width=sw(0.7)))
        return el

    def vlines(self, c, fracs, y0=None, y1=None, width=0.6):
        el = []
        y0 = self.top + 6 if y0 is None else y0
        y1 = self.hem_y - 4 if y1 is None else y1
        for fr in fracs:
            pts = [(300 + fr * self.hw(y), y) for y in (y0, (y0 + y1) / 2, y1)]
            el.append(line(pts, stroke=c, width=sw(width)))
        return el

    def spots(self, rows=3, per=3, margin=0.2):
        out = []
        for r in range(rows):
            y = self.top + (self.hem_y - self.top) * (margin + (1 - 2 * margin) * (r + 0.5) / rows)
            w = self.hw(y) * 0.72
            n = per if r % 2 == 0 else per - 1
            for i in range(n):
                x = -w + 2 * w * (i + 0.5) / n if n > 1 else 0
                out.append((300 + x, y))
        return out


# ---------------------------------------------------------------- bodices

NECKS = {
    # left half of the neckline, shoulder end first, to the centre
    "scoop": [(266, 398), (276, 412), (300, 422)],
    "boat": [(258, 398), (278, 404), (300, 406)],
    "vneck": [(270, 397), (286, 418), (300, 440, "c")],
    "round": [(276, 392), (286, 402), (300, 404)],
    "high": [(282, 366), (290, 372), (300, 373)],
    "wrap": [(272, 394), (288, 430), (300, 452, "c")],
}


def _m(p):
    return (600 - p[0], p[1]) + tuple(p[2:])


def bodice(neck, bottom, fill, mg=3, flare=0, bottom_sag=6, straps=False, top_y=None, shape=None):
    """Torso garment from the neckline (or a strapless top edge at top_y) down to
    `bottom`; `flare` widens it below the waist."""
    ys = [y for y in (432, 462, 500, 532, 560, 590, 620, 660, 700, 740, 780) if (top_y or 410) + 8 < y < bottom]

    def x_at(y):
        return torso_x(min(y, 640)) - mg - flare * max(0.0, (y - 532) / max(1.0, bottom - 532))

    side = [(x_at(y), y) for y in ys]
    if top_y is None:
        n = NECKS[neck]
        head = [n[0], (234, 401), (233 - mg, 411, "c")]
        top_edge = [_m(p) for p in n[1:-1]] + [n[-1]] + list(reversed(n[1:-1]))
    else:
        if shape == "sweetheart":
            nk = [(264, top_y - 9), (284, top_y - 7), (300, top_y + 3, "c")]
        elif shape == "off":
            nk = [(256, top_y + 5), (300, top_y + 9)]
            side = [(214, top_y + 22), (224, top_y + 40)] + [p for p in side if p[1] > top_y + 46]
        else:
            nk = [(268, top_y + 2), (300, top_y + 4)]
        x_top = 212 if shape == "off" else x_at(top_y)
        head = [(x_top, top_y, "c")]
        top_edge = [_m(p) for p in nk[:-1]] + [nk[-1]] + list(reversed(nk[:-1]))
    xb = x_at(bottom)
    side.append((xb, bottom, "c"))
    hem = [(300 + (xb - 300) * k, bottom + bottom_sag * (1 - k * k)) for k in (0.5, 0.0, -0.5)]
    left = head + side
    pts = left + hem + [_m(p) for p in reversed(left)] + top_edge
    el = []
    if straps:
        for s in (0, 1):
            st = [(258, top_y + 3), (270, 394), (279, 394), (268, top_y + 3)]
            el.append(path(st if s == 0 else mirror_pts(st), fill=fill, smooth=False))
    el.append(path(pts, fill=fill))
    return el


def sleeve(kind, fill, cuff=None):
    """Both sleeves; returns (drawn under the bodice, drawn over it). Fitted
    sleeves go over the bodice with their armhole seam showing."""
    under, over = [], []
    if kind in ("short", "elbow", "long", "bell", "three"):
        t_end = {"short": 0.32, "elbow": 0.5, "three": 0.72, "long": 1.0, "bell": 1.0}[kind]
        n = 6
        ts = [t_end * i / n for i in range(n + 1)]
        out = [arm_point(t, -1.45) for t in ts]
        inn = [arm_point(t, 1.4) for t in ts]
        if kind == "bell":
            out[-1] = (out[-1][0] - 18, out[-1][1] + 8)
            out[-2] = (out[-2][0] - 6, out[-2][1])
            inn[-1] = (inn[-1][0] + 10, inn[-1][1] + 14)
        top = [(256, 399, "c"), (236, 402)]
        inn = [p for p in inn if p[1] > 452] or [inn[-1]]
        pts = top + out[1:-1] + [out[-1] + ("c",), inn[-1] + ("c",)] + list(reversed(inn[:-1])) + [(238, 452, "c"), (248, 428)]
        shp = path(pts, fill=fill)
        parts = [shp]
        if cuff:
            a, b = arm_point(t_end - 0.06, -1.5), arm_point(t_end - 0.06, 1.45)
            parts.append(path([out[-1] + ("c",), a + ("c",), b + ("c",), inn[-1] + ("c",)], fill=cuff, smooth=False))
        over += [group(parts), group(parts, MIRROR)]
    if kind == "puff":
        p = [(254, 398), (232, 398), (212, 418), (212, 446), (230, 458), (248, 448)]
        parts = [path(p, fill=fill), line([(226, 412), (222, 436)], stroke=shade(fill, 0.2), width=sw(0.6)),
                 line([(240, 408), (236, 446)], stroke=shade(fill, 0.2), width=sw(0.6))]
        over += [group(parts), group(parts, MIRROR)]
    if kind == "cap":
        p = [(256, 398), (234, 400), (220, 416), (220, 436, "c"), (232, 430), (246, 436)]
        parts = [path(p, fill=fill)]
        over += [group(parts), group(parts, MIRROR)]
    if kind == "flutter":
        p = [(252, 428), (232, 420), (214, 432), (212, 452, "c"), (226, 446), (236, 456, "c"), (246, 446)]
        parts = [path(p, fill=fill)]
        over += [group(parts), group(parts, MIRROR)]
    return under, over


def buttons(x, ys, c):
    return [circle(x, y, 4.5, fill=c, width=sw(0.6)) for y in ys]


def bow(x, y, s, c):
    l = [(x, y), (x - s, y - s * 0.6), (x - s * 1.05, y + s * 0.55)]
    r = [(x, y), (x + s, y - s * 0.6), (x + s * 1.05, y + s * 0.55)]
    return [path(l, fill=c), path(r, fill=c), path([(x - s * 0.15, y), (x - s * 0.45, y + s * 1.1, "c"), (x - s * 0.1, y + s * 0.9, "c")], fill=c),
            path([(x + s * 0.15, y), (x + s * 0.45, y + s * 1.1, "c"), (x + s * 0.1, y + s * 0.9, "c")], fill=c),
            ellipse(x, y, s * 0.28, s * 0.32, fill=tint(c, 0.2))]


def belt(y, h, c, mg=4, buckle=None):
    x0 = torso_x(y) - mg
    x1 = torso_x(y + h) - mg
    pts = [(x0, y, "c"), (300, y + 3), (600 - x0, y, "c"), (600 - x1, y + h, "c"), (300, y + h + 3), (x1, y + h, "c")]
    el = [path(pts, fill=c)]
    if buckle:
        el.append(rect(290, y + 1, 20, h, fill=buckle, rx=3, width=sw(0.6)))
    return el


def collar(c, kind="point"):
    if kind == "point":
        l = [(298, 402), (280, 388), (264, 398), (276, 424, "c")]
    elif kind == "round":
        l = [(298, 404), (282, 390), (262, 398), (266, 414), (286, 420)]
    elif kind == "sailor":
        l = [(300, 452, "c"), (276, 392), (250, 402), (246, 430), (264, 436, "c")]
    el = [path(l, fill=c), path(mirror_pts(l), fill=c)]
    return el


# ================================================================ item templates
# Each template takes a palette `p` (main, trim, accent, motif kind, motif colour)
# and returns the layer's elements on the doll canvas.

class Pal:
    def __init__(self, main, trim, accent, motif=None, mcol=None):
        self.main, self.trim, self.accent, self.motif = main, trim, accent, motif
        self.mcol = mcol or tint(trim, 0.2)


def _mot(p, spots, s=16, outline=False):
    if not p.motif:
        return []
    return scatter(p.motif, spots, s, p.mcol, outline)


def _chest(p, s=34):
    return _mot(p, [(300, 486)], s, True)


def _dress(p, skirt, neck="scoop", sleeve_kind="none", top_y=None, shape=None, straps=False, bottom=538,
           cuff=None, folds=True, motif_rows=(3, 3), motif_size=16, sk_fill=None):
    u, o = sleeve(sleeve_kind, p.main, cuff)
    el = list(u)
    el.append(skirt.shape(sk_fill or p.main))
    if folds:
        el += skirt.folds(sk_fill or p.main)
    el += _mot(p, skirt.spots(*motif_rows), motif_size)
    el += bodice(neck, bottom, p.main, top_y=top_y, shape=shape, straps=straps)
    el += o
    return el


def _top(p, neck="round", sleeve_kind="short", bottom=574, mg=4, flare=5, cuff=None, top_y=None, shape=None, straps=False):
    u, o = sleeve(sleeve_kind, p.main, cuff)
    return list(u) + bodice(neck, bottom, p.main, mg=mg, flare=flare, top_y=top_y, shape=shape, straps=straps) + o


def hem_rib(y, c, mg=6, flare=5, h=14):
    x0 = torso_x(min(y - h, 640)) - mg - flare
    x1 = torso_x(min(y, 640)) - mg - flare
    pts = [(x0, y - h, "c"), (300, y - h + 5), (600 - x0, y - h, "c"), (600 - x1, y, "c"), (300, y + 6), (x1, y, "c")]
    return path(pts, fill=c)


def aline_puff(p):
    sk = Skirt(528, 742, [(0, 46), (1, 124)], sag=12)
    return _dress(p, sk, "scoop", "puff") + bow(300, 533, 13, p.trim)


def skater(p):
    sk = Skirt(528, 676, [(0, 46), (1, 110)], sag=10)
    return _dress(p, sk, top_y=430, straps=True, motif_rows=(2, 3)) + belt(522, 14, p.trim)


def ballgown(p):
    sk = Skirt(528, 972, [(0, 46), (0.38, 100), (1, 212)], sag=14, hem="wave")
    el = _dress(p, sk, top_y=438, shape="sweetheart", motif_rows=(4, 4), motif_size=14)
    el.insert(2, sk.band(46, 0, p.trim))
    return el + [ellipse(300, 534, 10, 7, fill=p.accent)]


def mermaid(p):
    sk = Skirt(528, 972, [(0, 46), (0.5, 62), (0.62, 64), (0.76, 84), (1, 158)], sag=12, hem="scallop")
    el = _dress(p, sk, top_y=434, motif_rows=(3, 2), motif_size=14)
    el.insert(2, sk.hband(820, 850, p.trim))
    return el


def tee(p):
    return _top(p, "round", "short") + _chest(p, 36) + [hem_rib(578, tint(p.main, 0.3))]


def blouse(p):
    el = _top(p, "vneck", "elbow", cuff=p.trim, bottom=570)
    return el + collar(p.trim, "point") + buttons(300, (456, 490, 524, 556), p.trim)


def sweater(p):
    el = _top(p, "high", "long", bottom=590, mg=6, flare=6, cuff=tint(p.main, 0.3))
    el.append(hem_rib(594, tint(p.main, 0.3)))
    el.append(path([(282, 366, "c"), (300, 370), (318, 366, "c"), (320, 394, "c"), (300, 398), (280, 394, "c")], fill=tint(p.main, 0.3)))
    el += _mot(p, [(262, 470), (300, 476), (338, 470)], 20, True)
    return el


def hoodie(p):
    hood = path([(252, 404), (262, 380), (300, 372), (338, 380), (348, 404), (300, 418)], fill=shade(p.main, 0.08))
    el = [hood] + _top(p, "round", "long", bottom=592, mg=6, flare=7, cuff=shade(p.main, 0.08))
    el.append(hem_rib(596, shade(p.main, 0.08), flare=7))
    el.append(path([(262, 534, "c"), (338, 534, "c"), (346, 574, "c"), (254, 574, "c")], fill=shade(p.main, 0.06)))
    for x in (290, 310):
        el.append(line([(x, 406), (x - 2, 446)], stroke=p.trim, width=sw(0.8)))
        el.append(circle(x - 2, 450, 4, fill=p.trim, width=sw(0.5)))
    return el + _mot(p, [(300, 478)], 26, True)


def sailor(p):
    el = _top(p, "vneck", "short", bottom=574)
    el += collar(p.trim, "sailor")
    el.append(line([(262, 404), (286, 440)], stroke="#ffffff", width=sw(0.8)))
    el.append(line([(338, 404), (314, 440)], stroke="#ffffff", width=sw(0.8)))
    el += bow(300, 448, 15, p.accent)
    return el


def tank(p):
    return _top(p, sleeve_kind="none", top_y=432, straps=True, bottom=576) + _chest(p, 32)


def crop(p):
    return _top(p, "round", "short", bottom=500, flare=0) + _mot(p, [(300, 464)], 26, True)


def cardigan(p):
    under = bodice("round", 586, p.accent, mg=3)
    el = sleeve("long", p.main, tint(p.main, 0.3))[1]
    front = []
    for side in (0, 1):
        pts = [(278, 394, "c"), (234, 401), (227, 411, "c"), (226, 462), (234, 532), (230, 590, "c"), (292, 592, "c"), (290, 470), (284, 420)]
        front.append(path(pts if side == 0 else mirror_pts(pts), fill=p.main))
    return under + front + el + buttons(288, (470, 510, 550), p.trim)


def pinafore(p):
    blouse_c = "#fffaf4" if p.main != "#fffaf4" else "#f3ecff"
    el = _top(Pal(blouse_c, p.trim, p.accent), "round", "puff", bottom=540)
    sk = Skirt(528, 740, [(0, 46), (1, 118)], sag=10)
    el.append(sk.shape(p.main))
    el += sk.folds(p.main)
    el += _mot(p, sk.spots(2, 3), 16)
    bib = [(266, 446, "c"), (334, 446, "c"), (340, 536, "c"), (260, 536, "c")]
    for s in (0, 1):
        st = [(266, 450), (262, 404), (272, 402), (276, 450)]
        el.append(path(st if s == 0 else mirror_pts(st), fill=p.main, smooth=False))
    el.append(path(bib, fill=p.main, smooth=False))
    el += buttons(270, (456,), p.trim) + buttons(330, (456,), p.trim)
    el.append(path([(284, 480, "c"), (316, 480, "c"), (314, 508, "c"), (286, 508, "c")], fill=shade(p.main, 0.06)))
    return el


def shirt_dress(p):
    sk = Skirt(528, 758, [(0, 46), (1, 112)], sag=10)
    el = _dress(p, sk, "vneck", "short", motif_rows=(3, 3))
    return el + collar(p.trim, "point") + buttons(300, (456, 492, 580, 620), p.trim) + belt(520, 16, p.trim, buckle=p.accent)


def offshoulder(p):
    sk = Skirt(528, 680, [(0, 46), (1, 112)], sag=10, hem="scallop")
    el = _dress(p, sk, top_y=420, shape="off", motif_rows=(2, 3))
    ruffle = [(210, 418, "c"), (240, 432), (270, 424), (300, 434), (330, 424), (360, 432), (390, 418, "c"),
              (392, 440, "c"), (360, 452), (330, 444), (300, 454), (270, 444), (240, 452), (208, 440, "c")]
    return el + [path(ruffle, fill=tint(p.main, 0.35))]


def tiered_maxi(p):
    el = bodice(None, 540, p.main, top_y=430, straps=True)
    tiers = [Skirt(528, 680, [(0, 46), (1, 92)], sag=6), Skirt(664, 820, [(0, 90), (1, 118)], sag=8),
             Skirt(804, 960, [(0, 116), (1, 150)], sag=10, hem="scallop")]
    sk_el = []
    for i, t in enumerate(tiers):
        c = p.main if i % 2 == 0 else tint(p.main, 0.4)
        sk_el.append(t.shape(c))
        sk_el += _mot(p, t.spots(1, 3, 0.3), 14)
    return sk_el + el + belt(522, 12, p.trim)


def wrap_robe(p):
    sk = Skirt(528, 950, [(0, 50), (1, 90)], sag=6, limit=True)
    u, o = sleeve("bell", p.main, p.trim)
    el = [sk.shape(p.main)]
    el.append(line([(322, 540), (340, 700), (368, 948)], stroke=shade(p.main, 0.3), width=sw(0.8)))
    el += _mot(p, sk.spots(4, 2, 0.15), 18)
    el += bodice("wrap", 540, p.main)
    el.append(line([(272, 396), (300, 452), (318, 540)], stroke=p.trim, width=sw(1.6)))
    el += o
    el += belt(500, 46, p.trim)
    el.append(path([(300, 512), (326, 500), (336, 530), (326, 548), (300, 532)], fill=p.accent))
    return el


def folk(p):
    white = "#fffaf4"
    el = _top(Pal(white, p.trim, p.accent), "round", "puff", bottom=540)
    sk = Skirt(528, 806, [(0, 46), (1, 130)], sag=12)
    el.append(sk.shape(p.main))
    el += sk.folds(p.main)
    el += _mot(p, sk.spots(3, 3), 16)
    el.append(sk.band(26, 0, p.trim))
    el += bodice(None, 540, p.accent, top_y=444, mg=2)
    for y in (460, 484, 508):
        el.append(line([(290, y), (310, y + 14)], stroke=white, width=sw(0.6), smooth=False))
        el.append(line([(310, y), (290, y + 14)], stroke=white, width=sw(0.6), smooth=False))
    el.append(path([(262, 534, "c"), (338, 534, "c"), (344, 740), (300, 752), (256, 740)], fill=tint(p.trim, 0.55)))
    el += belt(526, 10, p.trim, mg=0)
    return el


def ribbon_gown(p):
    sk = Skirt(456, 972, [(0, 58), (0.25, 96), (1, 206)], sag=12)
    el = [sk.shape(p.main)] + sk.folds(p.main, (-0.6, -0.2, 0.2, 0.6), 0.15)
    el += _mot(p, sk.spots(3, 3, 0.25), 18)
    el += sleeve("long", p.trim, p.accent)[1]
    el += bodice("wrap", 470, p.trim, mg=4)
    el += [path([(300, 452), (258, 474), (264, 560, "c"), (276, 556, "c"), (300, 466)], fill=p.accent),
           ellipse(300, 456, 12, 9, fill=p.accent)]
    return el


def mandarin(p):
    sk = Skirt(528, 790, [(0, 46), (0.3, 64), (1, 70)], sag=6)
    el = _dress(p, sk, "high", "cap", folds=False, motif_rows=(3, 2), motif_size=18)
    el.append(line([(348, 700), (350, 790)], stroke=shade(p.main, 0.35), width=sw(0.8)))
    el.append(path([(282, 368, "c"), (300, 372), (318, 368, "c"), (319, 388, "c"), (300, 392), (281, 388, "c")], fill=p.trim))
    for y in (412, 436, 460):
        el.append(line([(304 + (y - 412) * 0.7, y), (326 + (y - 412) * 0.7, y)], stroke=p.trim, width=sw(1.0), smooth=False))
    return el


def saree(p):
    el = _top(Pal(p.trim, p.accent, p.accent), "scoop", "short", bottom=494, flare=0)
    sk = Skirt(528, 966, [(0, 50), (0.3, 70), (1, 104)], sag=6)
    el.append(sk.shape(p.main))
    el += sk.vlines(shade(p.main, 0.2), (-0.1, 0.0, 0.1, 0.2), 560)
    el.append(sk.band(30, 0, p.accent))
    el += _mot(p, sk.spots(3, 2), 16)
    pallu = [(230, 406, "c"), (262, 396), (300, 470), (346, 540), (364, 606, "c"), (330, 612, "c"), (300, 548), (248, 470)]
    el.append(path(pallu, fill=p.main))
    el.append(line([(256, 402), (300, 478), (352, 560), (360, 604)], stroke=p.accent, width=sw(1.8)))
    el += _mot(p, [(276, 446), (318, 512)], 14)
    el += belt(522, 12, p.accent, mg=2)
    return el


def choli(p):
    el = _top(p, "scoop", "short", bottom=498, flare=0, cuff=p.accent)
    el.append(hem_rib(500, p.accent, mg=4, flare=0, h=12))
    el += _mot(p, [(270, 470), (300, 478), (330, 470)], 12)
    return el


def anarkali(p):
    sk = Skirt(482, 952, [(0, 52), (0.3, 96), (1, 200)], sag=12)
    u, o = sleeve("long", p.main, p.accent)
    el = [sk.shape(p.main)] + sk.folds(p.main, (-0.6, -0.2, 0.2, 0.6), 0.12)
    el.append(sk.band(40, 0, p.accent))
    el.append(sk.band(62, 50, p.trim))
    el += _mot(p, sk.spots(3, 4, 0.22), 16)
    el += bodice("scoop", 488, p.main) + o
    el.append(path([(274, 410), (300, 424), (326, 410), (322, 432, "c"), (300, 440), (278, 432, "c")], fill=p.accent))
    return el


def kurta(p):
    sk = Skirt(528, 776, [(0, 50), (1, 82)], sag=4)
    el = _dress(p, sk, "round", "three", cuff=p.accent, folds=False, motif_rows=(2, 2), motif_size=18)
    el.append(sk.band(22, 0, p.accent))
    el.append(line([(300, 404), (300, 470)], stroke=p.accent, width=sw(2.2)))
    for x in (226, 374):
        el.append(line([(x + (8 if x < 300 else -8), 700), (x + (12 if x < 300 else -12), 770)], stroke=shade(p.main, 0.35), width=sw(0.7)))
    return el


def santa(p):
    fur = "#fffaf4"
    sk = Skirt(528, 736, [(0, 46), (1, 122)], sag=12)
    el = _dress(p, sk, "round", "short", cuff=fur, motif_rows=(2, 3))
    el.append(sk.band(24, -4, fur))
    el.append(path([(270, 394, "c"), (300, 410), (330, 394, "c"), (336, 412), (300, 428), (264, 412)], fill=fur))
    el += belt(520, 18, "#5b4350", buckle="#f2d37a")
    return el


def elf(p):
    sk = Skirt(528, 690, [(0, 46), (1, 112)], sag=8, hem="zigzag")
    el = _dress(p, sk, "round", "long", cuff=p.trim, motif_rows=(2, 3))
    col = [(262, 396, "c"), (252, 420, "c"), (272, 414, "c"), (284, 432, "c"), (300, 418, "c"), (316, 432, "c"),
           (328, 414, "c"), (348, 420, "c"), (338, 396, "c"), (300, 408)]
    el.append(path(col, fill=p.trim))
    el += belt(520, 16, "#5b4350", buckle="#f2d37a")
    el += [circle(300, 450, 6, fill="#f2d37a", width=sw(0.6)), circle(300, 490, 6, fill="#f2d37a", width=sw(0.6))]
    return el


def xmas_sweater(p):
    el = _top(p, "high", "long", bottom=592, mg=6, flare=6, cuff=p.trim)
    el.append(hem_rib(596, p.trim))
    el.append(path([(282, 366, "c"), (300, 370), (318, 366, "c"), (320, 394, "c"), (300, 398), (280, 394, "c")], fill=p.trim))
    band_y = 470
    x0, x1 = torso_x(band_y - 16) - 6, torso_x(band_y + 16) - 6
    el.append(path([(x0, band_y - 16, "c"), (600 - x0, band_y - 16, "c"), (600 - x1, band_y + 16, "c"), (x1, band_y + 16, "c")], fill=p.trim, smooth=False))
    el += scatter(p.motif or "snow", [(260, band_y), (300, band_y), (340, band_y)], 20, "#ffffff")
    el += scatter("dot", [(262, 530), (300, 550), (338, 530)], 10, tint(p.trim, 0.3))
    return el


def winter_coat(p):
    fur = "#fffaf4"
    sk = Skirt(528, 786, [(0, 52), (1, 100)], sag=6)
    el = _dress(p, sk, "round", "long", cuff=fur, motif_rows=(0, 0), folds=False)
    el.append(line([(300, 404), (300, 786)], stroke=shade(p.main, 0.3), width=sw(0.8)))
    el += buttons(286, (452, 500, 580, 640), p.trim) + buttons(314, (452, 500, 580, 640), p.trim)
    el.append(path([(252, 398, "c"), (300, 386), (348, 398, "c"), (340, 424), (300, 412), (260, 424)], fill=fur))
    el += belt(522, 16, p.trim)
    return el


def witch(p):
    sk = Skirt(528, 822, [(0, 46), (1, 130)], sag=10, hem="zigzag")
    el = _dress(p, sk, "vneck", "bell", cuff=p.trim, motif_rows=(3, 3), motif_size=18)
    el += belt(520, 16, p.trim, buckle="#f2d37a")
    return el


def vampire(p):
    wings = []
    for s in (0, 1):
        w = [(262, 400), (214, 388), (190, 320, "c"), (226, 346), (250, 330, "c"), (270, 372)]
        wings.append(path(w if s == 0 else mirror_pts(w), fill=p.trim))
    sk = Skirt(528, 960, [(0, 46), (0.4, 96), (1, 180)], sag=10, hem="scallop")
    el = wings + _dress(p, sk, "vneck", "long", cuff=p.trim, motif_rows=(3, 3))
    el.append(circle(300, 424, 8, fill="#e5606b", width=sw(0.6)))
    return el


def pumpkin_dress(p):
    sk = Skirt(528, 700, [(0, 46), (0.45, 106), (1, 84)], sag=4)
    el = _dress(p, sk, "round", "puff", folds=False, motif_rows=(0, 0))
    el += sk.vlines(shade(p.main, 0.25), (-0.66, -0.22, 0.22, 0.66), 540, 692, 0.8)
    col = [(266, 396), (276, 424, "c"), (290, 408), (300, 430, "c"), (310, 408), (324, 424, "c"), (334, 396)]
    el.append(path(col, fill=p.trim))
    el += _mot(p, [(300, 470)], 24)
    return el


def ghost(p):
    sk = Skirt(528, 826, [(0, 46), (1, 128)], sag=8, hem="wave")
    el = _dress(p, sk, "scoop", "flutter", motif_rows=(3, 3), motif_size=14)
    el += [ellipse(284, 474, 5, 7, fill="#5b4350", stroke=None), ellipse(316, 474, 5, 7, fill="#5b4350", stroke=None),
           ellipse(300, 496, 6, 5, fill="#5b4350", stroke=None)]
    return el


def sequin_mini(p):
    sk = Skirt(528, 668, [(0, 46), (1, 100)], sag=8)
    el = _dress(p, sk, top_y=432, straps=True, folds=False, motif_rows=(0, 0))
    el += scatter("sparkle", sk.spots(3, 4, 0.15), 14, "#ffffff")
    el += scatter("dot", [(270, 468), (300, 488), (330, 468), (284, 510), (316, 510)], 8, tint(p.main, 0.6))
    return el


def halter(p):
    sk = Skirt(528, 800, [(0, 46), (1, 128)], sag=12)
    el = _dress(p, sk, top_y=436, shape="sweetheart", motif_rows=(3, 3))
    el.insert(0, path([(262, 436), (286, 380), (314, 380), (338, 436), (322, 436), (300, 394), (278, 436)], fill=p.main))
    el += bow(300, 532, 14, p.trim)
    return el


def bikini_bandeau(p):
    el = bodice(None, 476, p.main, top_y=424, shape="sweetheart", mg=3, bottom_sag=2)
    el += _mot(p, [(272, 452), (328, 452)], 14)
    el += bow(300, 440, 11, p.trim)
    return el


def bikini_halter(p):
    el = [path([(262, 428), (288, 376), (296, 378), (276, 430)], fill=p.trim, smooth=False),
          path(mirror_pts([(262, 428), (288, 376), (296, 378), (276, 430)]), fill=p.trim, smooth=False)]
    el += bodice(None, 476, p.main, top_y=426, shape="sweetheart", mg=3, bottom_sag=2)
    el += _mot(p, [(272, 452), (328, 452)], 14)
    el.append(circle(300, 446, 7, fill=None, stroke=p.trim, width=sw(1.2)))
    return el


def swimsuit(p):
    x = torso_x
    left = [(x(428) - 3, 426, "c"), (x(462) - 3, 462), (x(500) - 3, 500), (x(532) - 3, 532), (x(568) - 3, 568),
            (x(600) - 4, 600), (leg_out_x(634) - 4, 634, "c"), (288, 672), (300, 675, "c")]
    right = [(600 - q[0], q[1]) + tuple(q[2:]) for q in reversed(left[:-1])]
    body = left + right + [(600 - 268, 430), (300, 434), (268, 430)]
    el = [path([(258, 430), (270, 394), (279, 394), (270, 432)], fill=p.main, smooth=False),
          path(mirror_pts([(258, 430), (270, 394), (279, 394), (270, 432)]), fill=p.main, smooth=False),
          path(body, fill=p.main)]
    for y in (500, 540):
        el.append(path([(x(y) - 3, y, "c"), (600 - x(y) + 3, y, "c"), (600 - x(y + 14) + 3, y + 14, "c"), (x(y + 14) - 3, y + 14, "c")],
                       fill=p.trim, smooth=False))
    return el + _mot(p, [(300, 460)], 22)


def coverup(p):
    sk = Skirt(528, 712, [(0, 50), (1, 104)], sag=8, hem="scallop")
    el = _dress(p, sk, "vneck", "flutter", motif_rows=(2, 3), motif_size=14)
    return [group(el, opacity=0.82)] + belt(524, 10, p.trim)


def sundress(p):
    sk = Skirt(528, 772, [(0, 46), (1, 124)], sag=12)
    el = _dress(p, sk, top_y=434, shape="sweetheart", straps=True, motif_rows=(3, 3), motif_size=18)
    return el + belt(520, 14, p.trim) + bow(338, 527, 10, p.trim)


def wedding_lace(p):
    sk = Skirt(528, 972, [(0, 46), (0.4, 98), (1, 196)], sag=14, hem="scallop")
    el = _dress(p, sk, "vneck", "cap", motif_rows=(4, 4), motif_size=12)
    el.insert(2, sk.band(60, 0, tint(p.trim, 0.5)))
    el += scatter("dot", [(270, 470), (300, 500), (330, 470)], 8, tint(p.trim, 0.3))
    return el + belt(522, 12, p.accent)


def wedding_short(p):
    sk2 = Skirt(528, 700, [(0, 46), (1, 118)], sag=10, hem="scallop")
    sk = Skirt(528, 666, [(0, 46), (1, 104)], sag=8, hem="scallop")
    el = [sk2.shape(tint(p.trim, 0.6))]
    el += _dress(p, sk, top_y=436, shape="sweetheart", motif_rows=(2, 3), motif_size=12)
    return el + belt(522, 14, p.accent) + bow(300, 528, 12, p.accent)


def princess_gown(p):
    sk = Skirt(528, 972, [(0, 46), (0.35, 104), (1, 214)], sag=14)
    over = Skirt(528, 860, [(0, 46), (0.4, 100), (1, 170)], sag=18, hem="scallop")
    el = sleeve("puff", p.main)[1]
    body = [sk.shape(tint(p.main, 0.45))] + [over.shape(p.main)] + over.folds(p.main, (-0.5, 0, 0.5), 0.2)
    body += _mot(p, sk.spots(4, 4), 14)
    return body + bodice("scoop", 538, p.main) + el + bow(300, 533, 16, p.trim)


def sweater_vest(p):
    white = "#fffaf4"
    el = _top(Pal(white, p.trim, p.accent), "vneck", "short", bottom=572)
    el += collar(white, "point")
    el += bodice(None, 576, p.main, top_y=436, mg=4, flare=5)
    el.append(path([(276, 432), (300, 468, "c"), (324, 432)], fill=white, closed=False, stroke=None))
    el.append(line([(274, 436), (300, 470), (326, 436)], stroke=p.trim, width=sw(1.4), smooth=False))
    el.append(hem_rib(580, p.trim))
    el.append(path([(296, 404), (304, 404), (308, 470, "c"), (300, 482), (292, 470, "c")], fill=p.accent))
    return el


def peplum(p):
    pep = Skirt(528, 590, [(0, 46), (1, 84)], sag=6, hem="scallop")
    u, o = sleeve("cap", p.main)
    return list(u) + [pep.shape(p.main)] + bodice("scoop", 538, p.main) + o + \
        belt(524, 10, p.trim) + _mot(p, [(300, 472)], 24)


DRESSES = {k: v for k, v in globals().items() if callable(v) and k in (
    "aline_puff skater ballgown mermaid tee blouse sweater hoodie sailor tank crop cardigan pinafore shirt_dress "
    "offshoulder tiered_maxi wrap_robe folk ribbon_gown mandarin saree choli anarkali kurta santa elf xmas_sweater "
    "winter_coat witch vampire pumpkin_dress ghost sequin_mini halter bikini_bandeau bikini_halter swimsuit coverup "
    "sundress wedding_lace wedding_short princess_gown sweater_vest peplum").split()}


# ================================================================ skirts, shorts, bikini bottoms

def waistband(y, c, h=14, mg=4):
    x0, x1 = torso_x(y) - mg, torso_x(y + h) - mg
    return path([(x0, y, "c"), (300, y + 3), (600 - x0, y, "c"), (600 - x1, y + h, "c"), (300, y + h + 3), (x1, y + h, "c")], fill=c)


def _skirt_item(p, sk, folds=True, rows=(2, 3), size=16, band=None):
    el = [sk.shape(p.main)]
    if folds:
        el += sk.folds(p.main)
    if band:
        el.append(sk.band(band, 0, p.trim))
    el += _mot(p, sk.spots(*rows), size)
    el.append(waistband(524, p.trim))
    return el


def mini_aline(p):
    return _skirt_item(p, Skirt(528, 664, [(0, 46), (1, 100)], sag=8))


def pleated(p):
    sk = Skirt(528, 680, [(0, 46), (1, 106)], sag=6)
    el = [sk.shape(p.main)]
    if p.motif == "plaid":
        for y in (576, 626):
            el.append(sk.hband(y, y + 12, tint(p.trim, 0.3), stroke=None))
        el += sk.vlines(tint(p.trim, 0.1), (-0.5, 0.0, 0.5), width=1.4)
    el += sk.vlines(shade(p.main, 0.3), (-0.75, -0.5, -0.25, 0.0, 0.25, 0.5, 0.75), 540)
    if p.motif and p.motif != "plaid":
        el += _mot(p, sk.spots(1, 3, 0.4), 14)
    el.append(waistband(524, p.trim))
    return el


def tutu(p):
    el = []
    for i, (hem, w) in enumerate(((672, 112), (650, 104), (626, 96))):
        sk = Skirt(530, hem, [(0, 48), (1, w)], sag=6, hem="scallop")
        el.append(sk.shape(tint(p.main, 0.15 * (2 - i)), "scallop"))
    el += scatter(p.motif or "sparkle", Skirt(530, 650, [(0, 48), (1, 104)]).spots(2, 4, 0.25), 12, "#ffffff")
    el.append(waistband(522, p.trim, h=16))
    return el


def maxi(p):
    return _skirt_item(p, Skirt(528, 962, [(0, 46), (1, 150)], sag=10), rows=(4, 3), size=18)


def pencil(p):
    sk = Skirt(528, 768, [(0, 46), (0.3, 66), (1, 62)], sag=4)
    el = _skirt_item(p, sk, folds=False, rows=(2, 2))
    el.append(line([(326, 720), (328, 768)], stroke=shade(p.main, 0.35), width=sw(0.8)))
    return el + buttons(276, (560,), p.trim)


def shorts(p):
    x = torso_x
    left = [(x(528) - 4, 528, "c"), (x(570) - 5, 570), (x(606) - 5, 606), (leg_out_x(660) - 6, 660), (leg_out_x(704) - 7, 704, "c"),
            (leg_in_x(704) + 5, 708, "c"), (300, 676, "c")]
    right = [(600 - q[0], q[1]) + tuple(q[2:]) for q in reversed(left[:-1])]
    el = [path(left + right + [(300, 531)], fill=p.main)]
    for s in (0, 1):
        cuff = [(leg_out_x(690) - 7, 690, "c"), (leg_in_x(692) + 5, 694, "c"), (leg_in_x(708) + 5, 708, "c"), (leg_out_x(704) - 7, 704, "c")]
        el.append(path(cuff if s == 0 else mirror_pts(cuff), fill=shade(p.main, 0.08), smooth=False))
        pk = [(262, 548), (276, 566), (258, 580)]
        el.append(line(pk if s == 0 else mirror_pts(pk), stroke=shade(p.main, 0.3), width=sw(0.7)))
    el.append(line([(300, 544), (300, 640)], stroke=shade(p.main, 0.3), width=sw(0.7)))
    el += _mot(p, [(270, 622), (330, 622)], 16)
    el.append(waistband(524, p.trim))
    return el


def culottes(p):
    x = torso_x
    left = [(x(528) - 4, 528, "c"), (x(580) - 6, 580), (228, 660), (218, 770, "c"), (298, 774, "c"), (300, 690, "c")]
    right = [(600 - q[0], q[1]) + tuple(q[2:]) for q in reversed(left[:-1])]
    el = [path(left + right + [(300, 531)], fill=p.main)]
    el += [line([(262, 600), (258, 768)], stroke=shade(p.main, 0.2), width=sw(0.7)),
           line([(338, 600), (342, 768)], stroke=shade(p.main, 0.2), width=sw(0.7))]
    el += _mot(p, [(258, 700), (342, 700), (300, 590)], 16)
    el.append(waistband(524, p.trim))
    return el


def _briefs_pts(mg=3):
    x = torso_x
    y0, y1 = 582, 636
    return [(x(y0) - mg, y0, "c"), (300, y0 + 6), (600 - x(y0) + mg, y0, "c"), (600 - leg_out_x(y1) + mg + 1, y1 - 2, "c"),
            (314, 672), (300, 675), (286, 672), (leg_out_x(y1) - mg - 1, y1 - 2, "c")]


def bikini_bottom(p):
    el = [path(_briefs_pts(), fill=p.main)]
    el += _mot(p, [(276, 610), (324, 610), (300, 640)], 13)
    for s in (0, 1):
        b = bow(238, 590, 9, p.trim)
        el += b if s == 0 else [group(b, MIRROR)]
    return el


def sarong(p):
    x = torso_x
    pts = [(x(584) - 4, 584, "c"), (300, 590), (600 - x(584) + 4, 584, "c"), (386, 700), (392, 826, "c"), (340, 812),
           (300, 790), (268, 700), (250, 612, "c")]
    el = [path(_briefs_pts(), fill=p.trim), path(pts, fill=p.main, extra={"fill-opacity": 0.92})]
    el.append(line([(320, 600), (352, 700), (364, 810)], stroke=shade(p.main, 0.2), width=sw(0.7)))
    el += _mot(p, [(330, 650), (360, 740), (310, 720)], 18)
    el += motif("flower", 250, 600, 26, p.accent, True)
    return el


def lehenga(p):
    sk = Skirt(528, 966, [(0, 46), (0.4, 102), (1, 198)], sag=12)
    el = [sk.shape(p.main)] + sk.folds(p.main, (-0.66, -0.33, 0.0, 0.33, 0.66), 0.15)
    el.append(sk.band(44, 0, p.accent))
    el.append(sk.band(72, 56, p.trim))
    el += _mot(p, sk.spots(3, 4, 0.18), 18)
    el += scatter("dot", [(300 + x * 34, sk.hem_at(x * 34) - 22) for x in range(-5, 6)], 9, p.trim)
    el.append(waistband(522, p.accent, h=16))
    return el


def tiered(p):
    tiers = [Skirt(528, 610, [(0, 46), (1, 72)], sag=4), Skirt(598, 700, [(0, 70), (1, 100)], sag=6),
             Skirt(688, 812, [(0, 98), (1, 130)], sag=8, hem="scallop")]
    el = []
    for i, t in enumerate(tiers):
        el.append(t.shape(p.main if i % 2 == 0 else tint(p.main, 0.45)))
        el += _mot(p, t.spots(1, 3, 0.35), 13)
    el.append(waistband(524, p.trim))
    return el


def bubble(p):
    sk = Skirt(528, 690, [(0, 46), (0.6, 104), (1, 84)], sag=4)
    el = [sk.shape(p.main)] + sk.vlines(shade(p.main, 0.2), (-0.6, -0.2, 0.2, 0.6), 536, 684)
    el += _mot(p, sk.spots(2, 3, 0.25), 15)
    el.append(waistband(524, p.trim))
    return el


def ruffle_mini(p):
    sk = Skirt(528, 676, [(0, 46), (1, 106)], sag=8, hem="scallop")
    el = [sk.shape(tint(p.main, 0.3))]
    sk2 = Skirt(528, 630, [(0, 46), (1, 92)], sag=6, hem="scallop")
    el.append(sk2.shape(p.main))
    el += _mot(p, sk2.spots(1, 3, 0.45), 14)
    el.append(waistband(524, p.trim))
    return el


def high_waist(p):
    sk = Skirt(462, 968, [(0, 58), (0.25, 98), (1, 202)], sag=12)
    el = [sk.shape(p.main)] + sk.folds(p.main, (-0.6, -0.2, 0.2, 0.6), 0.15)
    el += _mot(p, sk.spots(3, 3), 18)
    el.append(sk.band(30, 0, p.trim))
    el.append(waistband(458, p.trim, h=20, mg=3))
    return el


SKIRTS = {k: globals()[k] for k in (
    "mini_aline pleated tutu maxi pencil shorts culottes bikini_bottom sarong lehenga tiered bubble ruffle_mini "
    "high_waist").split()}


# ================================================================ shoes (left foot; the right is mirrored)

FX, FY = FOOT_L


def _pair(parts):
    return [group(parts), group(parts, MIRROR)]


def _shoe_body(c, top=928, toe=0):
    pts = [(255, top, "c"), (251, 946), (254, 962), (266 - toe * 0.3, 972 + toe), (280, 970), (289, 958), (290, 940), (288, top, "c")]
    return path(pts, fill=c)


def flats(p):
    parts = [_shoe_body(p.main, 932)]
    parts += bow(272, 940, 7, p.trim)[:2] + [circle(272, 940, 3, fill=p.trim, width=sw(0.5))]
    return _pair(parts)


def pumps(p):
    heel = path([(280, 952), (288, 952), (287, 982), (283, 982)], fill=shade(p.main, 0.2), smooth=False)
    parts = [heel, path([(256, 926, "c"), (252, 944), (256, 962), (268, 978, "c"), (282, 966), (289, 946), (287, 926, "c")], fill=p.main)]
    parts.append(path([(258, 928), (272, 936), (286, 928)], stroke=shade(p.main, 0.3), width=sw(0.6), closed=False))
    if p.accent:
        parts.append(circle(266, 950, 4, fill=p.accent, width=sw(0.5)))
    return _pair(parts)


def sneakers(p):
    parts = [path([(254, 914, "c"), (248, 944), (250, 964), (290, 964), (293, 940), (290, 914, "c")], fill=p.main),
             path([(247, 956, "c"), (294, 956, "c"), (294, 968), (288, 976, "c"), (254, 976, "c"), (247, 968)], fill="#fffaf4"),
             ellipse(270, 950, 14, 8, fill=tint(p.main, 0.4), stroke=None)]
    for y in (922, 932, 942):
        parts.append(line([(262, y), (282, y + 4)], stroke=p.trim, width=sw(0.8), smooth=False))
    return _pair(parts)


def _shaft(top, c, mg=5):
    ys = [top, (top + 910) / 2, 912]
    left = [(leg_out_x(y) - mg, y) for y in ys]
    right = [(leg_in_x(y) + mg, y) for y in reversed(ys)]
    left[0] = left[0] + ("c",)
    right[-1] = right[-1] + ("c",)
    return path(left + [(250, 944), (254, 964), (266, 974), (282, 970), (291, 958), (292, 936)] + right, fill=c)


def ankle_boots(p):
    parts = [path([(280, 958), (290, 958), (290, 982), (282, 982)], fill=shade(p.main, 0.25), smooth=False), _shaft(866, p.main)]
    parts.append(line([(256, 900), (286, 902)], stroke=shade(p.main, 0.25), width=sw(0.7)))
    parts += buttons(284, (880,), p.trim)
    return _pair(parts)


def knee_boots(p):
    parts = [path([(280, 958), (290, 958), (290, 982), (282, 982)], fill=shade(p.main, 0.25), smooth=False), _shaft(784, p.main)]
    band = [(leg_out_x(784) - 6, 780, "c"), (leg_in_x(784) + 6, 780, "c"), (leg_in_x(800) + 6, 802, "c"), (leg_out_x(800) - 6, 802, "c")]
    parts.append(path(band, fill=p.trim, smooth=False))
    parts.append(line([(280, 820), (282, 900)], stroke=shade(p.main, 0.25), width=sw(0.7)))
    return _pair(parts)


def sandals(p):
    parts = [path([(250, 962, "c"), (294, 962, "c"), (292, 974), (284, 980, "c"), (258, 980, "c"), (250, 972)], fill=shade(p.main, 0.1))]
    for y in (934, 950):
        parts.append(path([(254, y, "c"), (290, y - 2, "c"), (290, y + 7, "c"), (254, y + 9, "c")], fill=p.main, smooth=False))
    parts.append(path([(259, 900, "c"), (286, 900, "c"), (286, 908, "c"), (259, 908, "c")], fill=p.main, smooth=False))
    parts.append(line([(284, 906), (286, 936)], stroke=p.main, width=sw(1.4)))
    if p.accent:
        parts.append(circle(272, 940, 4.5, fill=p.accent, width=sw(0.5)))
    return _pair(parts)


def mary_janes(p):
    parts = [_shoe_body(p.main, 930),
             path([(254, 934, "c"), (290, 930, "c"), (290, 938, "c"), (254, 942, "c")], fill=p.trim, smooth=False),
             circle(284, 935, 3.5, fill="#fffaf4", width=sw(0.5))]
    return _pair(parts)


def flipflops(p):
    parts = [path([(252, 960, "c"), (292, 960, "c"), (292, 972), (284, 980, "c"), (260, 980, "c"), (252, 972)], fill=p.main),
             line([(256, 946), (272, 956), (289, 944)], stroke=p.trim, width=sw(1.6))]
    if p.accent:
        parts += motif("flower", 272, 953, 14, p.accent, True)
    return _pair(parts)


def jutti(p):
    parts = [path([(254, 928, "c"), (250, 948), (256, 966), (266, 976), (262, 986, "c"), (276, 978), (288, 964), (290, 944), (288, 928, "c")], fill=p.main)]
    parts += scatter("dot", [(262, 944), (272, 950), (282, 944), (272, 962)], 7, p.accent)
    parts.append(path([(256, 930), (272, 938), (288, 930)], stroke=p.accent, width=sw(1.2), closed=False))
    return _pair(parts)


def fur_boots(p):
    parts = [_shaft(872, p.main)]
    fur = [(leg_out_x(870) - 10, 862), (leg_out_x(870) - 6, 884), (264, 878), (276, 888), (leg_in_x(870) + 10, 880), (leg_in_x(870) + 10, 860), (276, 856), (262, 864)]
    parts.append(path(fur, fill="#fffaf4"))
    parts += [circle(270, 898, 5, fill=p.trim, width=sw(0.5))]
    return _pair(parts)


def witch_boots(p):
    parts = [path([(280, 958), (290, 958), (290, 982), (282, 982)], fill=shade(p.main, 0.25), smooth=False),
             path([(leg_out_x(858) - 5, 858, "c"), (250, 912), (248, 950), (252, 968), (238, 962, "c"), (246, 978), (268, 976),
                   (284, 970), (292, 950), (292, 912), (leg_in_x(858) + 5, 858, "c")], fill=p.main)]
    parts.append(rect(260, 896, 24, 12, fill=p.trim, rx=2, width=sw(0.6)))
    return _pair(parts)


def wedges(p):
    parts = [path([(252, 958, "c"), (292, 958, "c"), (292, 972), (288, 982, "c"), (256, 978, "c")], fill=p.trim, smooth=False)]
    parts.append(path([(254, 930, "c"), (290, 926, "c"), (290, 944, "c"), (254, 948, "c")], fill=p.main))
    parts.append(path([(259, 898, "c"), (286, 898, "c"), (286, 906, "c"), (259, 906, "c")], fill=p.main, smooth=False))
    if p.accent:
        parts += motif("flower", 272, 938, 14, p.accent, True)
    return _pair(parts)


def ballet(p):
    parts = [_shoe_body(p.main, 934)]
    for a, b in (((258, 932), (284, 890)), ((286, 932), (258, 888))):
        parts.append(line([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), b], stroke=p.trim, width=sw(1.1)))
    parts += bow(272, 934, 6, p.trim)[:2]
    return _pair(parts)


SHOES = {k: globals()[k] for k in (
    "flats pumps sneakers ankle_boots knee_boots sandals mary_janes flipflops jutti fur_boots witch_boots wedges ballet").split()}
