"""Topic banners (400 x 300), dressing-room backgrounds (1080 x 1920), avatar
portraits and avatar backgrounds (256 x 256), in the doll style: flat pastel
fills, rounded shapes; backgrounds use a softer outline so the doll stays in front."""
import math
import random
from svg import (doc, group, path, ellipse, circle, rect, polygon, line, T, S, M, OUT, stroke_scale, shade, tint,
                 mix, star_pts)
from motifs import motif, scatter
import body
import face
import hair
import clothes

BW, BH = 1080, 1920
# the interface kit's line weights, so scenery, cards and icons draw alike
LINE = 5
DETAIL = 3


def soft(c):
    """Outline colour of scenery: the doll outline softened toward the fill."""
    return mix(OUT, c, 0.45)


def _rng(key):
    return random.Random("scene:" + key)


def sky(c, w=BW, h=BH):
    return rect(0, 0, w, h, fill=c, stroke=None)


def floor(c, y, w=BW, h=BH):
    return path([(0, y, "c"), (w * 0.5, y - 30), (w, y, "c"), (w, h, "c"), (0, h, "c")], fill=c, stroke=soft(c), width=LINE)


def cloud(x, y, s, c="#ffffff"):
    pts = [(x - 90 * s, y + 20 * s, "c"), (x - 80 * s, y - 14 * s), (x - 40 * s, y - 36 * s), (x, y - 50 * s), (x + 44 * s, y - 34 * s),
           (x + 82 * s, y - 12 * s), (x + 92 * s, y + 20 * s, "c")]
    return path(pts, fill=c, stroke=soft(c), width=LINE)


def dots(rng, n, x0, y0, x1, y1, r0, r1, c, op=0.8):
    return [circle(rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(r0, r1), fill=c, stroke=None, extra={"fill-opacity": op})
            for _ in range(n)]


def pine(x, y, s, c="#8fcf9f", snow=False):
    el = [rect(x - 14 * s, y - 10 * s, 28 * s, 50 * s, fill="#b98a6a", stroke=soft("#b98a6a"), width=LINE)]
    for k in range(3):
        yy = y - k * 70 * s
        w = (130 - k * 30) * s
        el.append(path([(x - w, yy, "c"), (x, yy - 120 * s, "c"), (x + w, yy, "c")], fill=c, stroke=soft(c), width=LINE, smooth=False))
        if snow:
            el.append(path([(x - w * 0.5, yy - 60 * s, "c"), (x, yy - 120 * s, "c"), (x + w * 0.5, yy - 60 * s, "c"), (x, yy - 50 * s)],
                           fill="#ffffff", stroke=None, smooth=False))
    return el


def xmas_tree(x, y, s):
    el = pine(x, y, s, "#8fcf9f")
    rng = _rng("tree%d" % x)
    for k in range(3):
        yy = y - k * 70 * s - 20 * s
        w = (110 - k * 30) * s
        for i in range(3):
            el.append(circle(x - w * 0.6 + i * w * 0.6, yy - rng.uniform(0, 20) * s, 12 * s,
                             fill=["#f28b8b", "#f2d37a", "#a7c7ec"][(i + k) % 3], stroke=soft("#f28b8b"), width=LINE))
    el.append(polygon(star_pts(x, y - 250 * s, 36 * s, 0.45), fill="#f2d37a", stroke=soft("#f2d37a"), width=LINE))
    return el


def gift(x, y, w, h, c, r):
    return [rect(x, y, w, h, fill=c, stroke=soft(c), width=LINE, rx=6), rect(x + w / 2 - 8, y, 16, h, fill=r, stroke=None),
            rect(x, y + h * 0.3, w, 14, fill=r, stroke=None)] + clothes.bow(x + w / 2, y, 22, r)


def window(x, y, w, h, glass, frame="#fff8f0"):
    el = [rect(x - 16, y - 16, w + 32, h + 32, fill=frame, stroke=soft(frame), width=LINE, rx=18),
          rect(x, y, w, h, fill=glass, stroke=soft(glass), width=LINE, rx=10),
          line([(x + w / 2, y), (x + w / 2, y + h)], stroke=frame, width=12, smooth=False),
          line([(x, y + h / 2), (x + w, y + h / 2)], stroke=frame, width=12, smooth=False)]
    return el


def bunting(y, x0, x1, cols, sag=60, n=9):
    el = [line([(x0, y), ((x0 + x1) / 2, y + sag), (x1, y)], stroke=soft("#ffffff"), width=LINE)]
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * (1 - (2 * t - 1) ** 2)
        c = cols[i % len(cols)]
        el.append(polygon([(x - 30, yy - 4), (x + 30, yy - 4), (x, yy + 56)], fill=c, stroke=soft(c), width=LINE))
    return el


def lantern(x, y, s, c):
    return [line([(x, y - 60 * s), (x, y - 40 * s)], stroke=soft(c), width=LINE),
            ellipse(x, y, 44 * s, 50 * s, fill=c, stroke=soft(c), width=LINE),
            rect(x - 22 * s, y - 56 * s, 44 * s, 12 * s, fill="#f2d37a", stroke=soft("#f2d37a"), width=LINE),
            rect(x - 22 * s, y + 44 * s, 44 * s, 12 * s, fill="#f2d37a", stroke=soft("#f2d37a"), width=LINE),
            line([(x - 30 * s, y - 20 * s), (x + 30 * s, y - 20 * s)], stroke=shade(c, 0.15), width=DETAIL),
            line([(x - 30 * s, y + 20 * s), (x + 30 * s, y + 20 * s)], stroke=shade(c, 0.15), width=DETAIL)]


def balloon(x, y, s, c):
    return [line([(x, y + 70 * s), (x - 10 * s, y + 150 * s), (x + 6 * s, y + 230 * s)], stroke=soft(c), width=LINE),
            path([(x, y - 70 * s), (x + 56 * s, y - 20 * s), (x + 40 * s, y + 50 * s), (x, y + 72 * s, "c"), (x - 40 * s, y + 50 * s),
                  (x - 56 * s, y - 20 * s)], fill=c, stroke=soft(c), width=LINE),
            ellipse(x - 20 * s, y - 24 * s, 10 * s, 18 * s, fill="#ffffff", stroke=None, rot=20, extra={"fill-opacity": 0.6})]


def pumpkin(x, y, s, face_=True):
    c = "#ffb074"
    el = [ellipse(x - 40 * s, y, 50 * s, 60 * s, fill=c, stroke=soft(c), width=LINE), ellipse(x + 40 * s, y, 50 * s, 60 * s, fill=c, stroke=soft(c), width=LINE),
          ellipse(x, y, 56 * s, 64 * s, fill=tint(c, 0.1), stroke=soft(c), width=LINE),
          path([(x - 6 * s, y - 60 * s), (x - 2 * s, y - 96 * s), (x + 16 * s, y - 92 * s), (x + 10 * s, y - 60 * s)], fill="#8fc77e", stroke=soft("#8fc77e"), width=LINE)]
    if face_:
        dk = "#6d4a5a"
        el += [polygon([(x - 40 * s, y - 6 * s), (x - 26 * s, y - 30 * s), (x - 12 * s, y - 6 * s)], fill=dk, stroke=None),
               polygon([(x + 12 * s, y - 6 * s), (x + 26 * s, y - 30 * s), (x + 40 * s, y - 6 * s)], fill=dk, stroke=None),
               path([(x - 40 * s, y + 14 * s), (x, y + 26 * s), (x + 40 * s, y + 14 * s), (x + 20 * s, y + 40 * s), (x, y + 46 * s), (x - 20 * s, y + 40 * s)],
                    fill=dk, stroke=None)]
    return el


def bat(x, y, s):
    return motif("bat", x, y, 120 * s, "#6d6479")


def arch_top(x, y, w, h, c):
    """A scalloped arch (courtyard, floral arch): the two posts and a pointed top."""
    return path([(x - w / 2, y + h, "c"), (x - w / 2, y + h * 0.35), (x - w * 0.3, y + h * 0.1), (x, y, "c"), (x + w * 0.3, y + h * 0.1),
                 (x + w / 2, y + h * 0.35), (x + w / 2, y + h, "c")], fill=c, stroke=soft(c), width=LINE)


def garland(x0, x1, y, sag, cols, r=18, n=14):
    el = []
    for i in range(n):
        t = i / (n - 1)
        x = x0 + (x1 - x0) * t
        yy = y + sag * (1 - (2 * t - 1) ** 2)
        el.append(circle(x, yy, r, fill=cols[i % len(cols)], stroke=soft(cols[i % len(cols)]), width=LINE))
    return el


def diya(x, y, s):
    return [path([(x - 50 * s, y - 10 * s, "c"), (x + 50 * s, y - 10 * s, "c"), (x + 30 * s, y + 26 * s), (x - 30 * s, y + 26 * s)],
                 fill="#e8a06a", stroke=soft("#e8a06a"), width=LINE),
            path([(x, y - 70 * s, "c"), (x + 16 * s, y - 36 * s), (x, y - 14 * s), (x - 16 * s, y - 36 * s)], fill="#ffd86b", stroke=soft("#ffd86b"), width=LINE),
            path([(x, y - 50 * s, "c"), (x + 7 * s, y - 32 * s), (x, y - 20 * s), (x - 7 * s, y - 32 * s)], fill="#fff4d0", stroke=None)]


def rangoli(x, y, s, cols):
    el = []
    for ring, (n, r, c) in enumerate(((12, 150, cols[0]), (10, 105, cols[1]), (8, 62, cols[2]))):
        for i in range(n):
            a = 2 * math.pi * i / n
            px, py = x + r * s * math.cos(a), y + r * s * 0.42 * math.sin(a)
            el.append(ellipse(px, py, 30 * s, 14 * s, fill=c, stroke=soft(c), width=LINE, rot=math.degrees(a)))
    el.append(ellipse(x, y, 34 * s, 16 * s, fill=cols[3], stroke=soft(cols[3]), width=LINE))
    return el


def palm(x, y, s, flip=False):
    trunk = [(x - 14 * s, y), (x - 4 * s, y - 200 * s), (x + 30 * s, y - 380 * s), (x + 48 * s, y - 374 * s), (x + 16 * s, y - 200 * s), (x + 14 * s, y)]
    el = [path(trunk, fill="#d9b07a", stroke=soft("#d9b07a"), width=LINE)]
    cx, cy = x + 40 * s, y - 380 * s
    for a in (200, 235, 270, 305, 340):
        r = math.radians(a)
        tip = (cx + 170 * s * math.cos(r), cy + 110 * s * math.sin(r) + 70 * s)
        mid = (cx + 90 * s * math.cos(r), cy + 90 * s * math.sin(r) - 10 * s)
        el.append(path([(cx, cy), mid, tip, (mid[0], mid[1] + 30 * s)], fill="#9fd98a", stroke=soft("#9fd98a"), width=LINE))
    g = group(el)
    return [group([g], M(-1, 0, 0, 1, 2 * x, 0))] if flip else [g]


def sun(x, y, r, c="#ffe27a"):
    el = []
    for i in range(12):
        a = math.radians(i * 30)
        el.append(polygon([(x + (r + 16) * math.cos(a - 0.12), y + (r + 16) * math.sin(a - 0.12)),
                           (x + (r + 60) * math.cos(a), y + (r + 60) * math.sin(a)),
                           (x + (r + 16) * math.cos(a + 0.12), y + (r + 16) * math.sin(a + 0.12))], fill=c, stroke=None))
    el.append(circle(x, y, r, fill=c, stroke=soft(c), width=LINE))
    return el


def waves(y, w, c, n=6, amp=18, h=2000):
    pts = [(0, y, "c")]
    for i in range(n * 2 + 1):
        x = w * i / (n * 2)
        pts.append((x, y + (amp if i % 2 else -amp)))
    pts += [(w, y, "c"), (w, h, "c"), (0, h, "c")]
    return path(pts, fill=c, stroke=soft(c), width=LINE)


def curtain(x0, x1, c, folds=5, top=0, bottom=1500, tie=900):
    el = []
    w = x1 - x0
    pts = [(x0, top, "c"), (x1, top, "c"), (x0 + w * 0.55, tie), (x0 + w * 0.3, bottom - 200), (x0 + w * 0.45, bottom, "c"), (x0, bottom, "c")]
    if x0 > BW / 2:
        pts = [(x1, top, "c"), (x0, top, "c"), (x1 - w * 0.55, tie), (x1 - w * 0.3, bottom - 200), (x1 - w * 0.45, bottom, "c"), (x1, bottom, "c")]
    el.append(path(pts, fill=c, stroke=soft(c), width=LINE))
    for k in range(1, folds):
        xx = x0 + w * k / folds * 0.5 if x0 < BW / 2 else x1 - w * k / folds * 0.5
        el.append(line([(xx, top + 20), (xx + (20 if x0 < BW / 2 else -20), tie - 40)], stroke=shade(c, 0.12), width=DETAIL))
    return el


def chandelier(x, y, s):
    g = "#f2cf6b"
    el = [line([(x, 0), (x, y - 40 * s)], stroke=soft(g), width=LINE),
          path([(x - 140 * s, y, "c"), (x - 90 * s, y + 50 * s), (x, y + 70 * s), (x + 90 * s, y + 50 * s), (x + 140 * s, y, "c")], fill=None, stroke=g, width=10, closed=False)]
    for dx in (-140, -70, 0, 70, 140):
        el += [rect(x + dx * s - 8, y - 60 * s + abs(dx) * 0.2 * s, 16, 40 * s, fill="#fffaf2", stroke=soft("#fffaf2"), width=LINE),
               path([(x + dx * s, y - 88 * s + abs(dx) * 0.2 * s, "c"), (x + dx * s + 8, y - 70 * s + abs(dx) * 0.2 * s), (x + dx * s - 8, y - 70 * s + abs(dx) * 0.2 * s)],
                    fill="#ffd86b", stroke=None)]
    el += [circle(x + dx * s, y + 90 * s, 10 * s, fill="#e9f3ff", stroke=soft("#e9f3ff"), width=LINE) for dx in (-60, 0, 60)]
    return el


def column(x, y0, y1, c):
    return [rect(x - 40, y0, 80, y1 - y0, fill=c, stroke=soft(c), width=LINE), rect(x - 56, y0 - 30, 112, 34, fill=c, stroke=soft(c), width=LINE, rx=8),
            rect(x - 56, y1 - 4, 112, 34, fill=c, stroke=soft(c), width=LINE, rx=8)] + \
        [line([(x + dx, y0 + 10), (x + dx, y1 - 10)], stroke=shade(c, 0.08), width=DETAIL) for dx in (-18, 0, 18)]


def building(x, w, top, c, ground, win="#fff4d0"):
    el = [rect(x, top, w, ground - top, fill=c, stroke=soft(c), width=LINE)]
    for yy in range(int(top) + 60, int(ground) - 120, 150):
        for xx in range(int(x) + 40, int(x + w) - 70, 110):
            el.append(rect(xx, yy, 60, 80, fill=win, stroke=soft(win), width=LINE, rx=8))
    return el


def tree(x, y, s, c="#a8dcc8"):
    return [rect(x - 18 * s, y - 120 * s, 36 * s, 130 * s, fill="#c9a07a", stroke=soft("#c9a07a"), width=LINE),
            circle(x - 60 * s, y - 170 * s, 70 * s, fill=c, stroke=soft(c), width=LINE), circle(x + 60 * s, y - 170 * s, 70 * s, fill=c, stroke=soft(c), width=LINE),
            circle(x, y - 230 * s, 86 * s, fill=c, stroke=soft(c), width=LINE)]


def blossom_branch(x, y, s, flip=False):
    br = "#b98a7a"
    el = [line([(x, y), (x + 140 * s, y + 60 * s), (x + 300 * s, y + 40 * s)], stroke=br, width=14 * s),
          line([(x + 140 * s, y + 60 * s), (x + 220 * s, y + 140 * s)], stroke=br, width=10 * s)]
    for px, py in ((90, 40), (170, 70), (250, 40), (300, 30), (220, 140), (190, 110), (120, 70), (280, 70)):
        el += motif("flower", x + px * s, y + py * s, 44 * s, "#f8c8d8", True)
    g = group(el)
    return [group([g], M(-1, 0, 0, 1, BW, 0))] if flip else [g]


def stars_sky(rng, n, y1, c="#fff4d0"):
    el = []
    for _ in range(n):
        x, y = rng.uniform(20, BW - 20), rng.uniform(20, y1)
        el.append(polygon(star_pts(x, y, rng.uniform(6, 14), 0.45), fill=c, stroke=None, extra={"fill-opacity": 0.85}))
    return el


def snowfall(rng, n, y1):
    return dots(rng, n, 0, 0, BW, y1, 4, 10, "#ffffff", 0.85)


# ================================================================ backgrounds

def bg_christmas(n):
    rng = _rng("christmas%d" % n)
    if n == 0:
        el = [sky("#f7d9dc")]
        el += [rect(x, 0, 40, 1400, fill="#f3c9cf", stroke=None) for x in range(0, BW, 120)]
        el += window(620, 260, 300, 380, "#a7c7ec") + snowfall(rng, 26, 1) + dots(rng, 16, 640, 280, 900, 620, 4, 9, "#ffffff", 0.9)
        el += garland(80, 1000, 120, 70, ["#8fcf9f", "#f28b8b", "#f2d37a"], 16, 20)
        el.append(floor("#e3b894", 1400))
        el += [line([(0, y), (BW, y - 10)], stroke=shade("#e3b894", 0.12), width=DETAIL) for y in (1520, 1660, 1800)]
        el += xmas_tree(200, 1300, 1.6)
        el += gift(110, 1300, 120, 100, "#a7c7ec", "#f28b8b") + gift(260, 1320, 100, 80, "#f28b8b", "#fff6ee")
        el += gift(860, 1340, 110, 90, "#8fcf9f", "#f2d37a")
        return el
    el = [sky("#9cb6e0")] + stars_sky(rng, 30, 700) + [circle(860, 260, 90, fill="#fff4d0", stroke=soft("#fff4d0"), width=LINE)]
    el.append(path([(0, 1000, "c"), (300, 880), (640, 960), (1080, 860, "c"), (1080, 1920, "c"), (0, 1920, "c")], fill="#e6eef8", stroke=soft("#e6eef8"), width=LINE))
    for x, s in ((120, 1.0), (300, 0.8), (900, 1.1), (1010, 0.8)):
        el += pine(x, 1040, s, "#8fcf9f", True)
    for x, c in ((420, "#f6c4cf"), (650, "#f2d37a")):
        el += [rect(x, 820, 200, 180, fill=c, stroke=soft(c), width=LINE),
               polygon([(x - 20, 830), (x + 100, 720), (x + 220, 830)], fill="#fff6ee", stroke=soft("#fff6ee"), width=LINE),
               rect(x + 30, 870, 50, 60, fill="#fff4d0", stroke=soft("#fff4d0"), width=LINE, rx=6),
               rect(x + 120, 900, 50, 100, fill=shade(c, 0.15), stroke=soft(c), width=LINE, rx=6)]
    el.append(path([(0, 1380, "c"), (540, 1330), (1080, 1380, "c"), (1080, 1920, "c"), (0, 1920, "c")], fill="#ffffff", stroke=soft("#ffffff"), width=LINE))
    el += snowfall(rng, 60, 1300)
    return el


def bg_halloween(n):
    rng = _rng("halloween%d" % n)
    if n == 0:
        el = [sky("#8a78b8")] + stars_sky(rng, 26, 800) + [circle(780, 330, 150, fill="#fff1c4", stroke=soft("#fff1c4"), width=LINE)]
        house = "#6d6479"
        el += [rect(170, 640, 360, 520, fill=house, stroke=soft(house), width=LINE),
               polygon([(130, 660), (350, 430), (570, 660)], fill=shade(house, 0.15), stroke=soft(house), width=LINE),
               rect(420, 440, 50, 140, fill=house, stroke=soft(house), width=LINE)]
        el += [rect(x, y, 70, 90, fill="#ffd86b", stroke=soft("#ffd86b"), width=LINE, rx=30) for x, y in ((220, 720), (410, 720), (220, 900))]
        el += [rect(390, 940, 90, 220, fill="#4f465a", stroke=soft(house), width=LINE, rx=40)]
        el += bat(640, 240, 1.0) + bat(900, 520, 0.7) + bat(300, 300, 0.6)
        el.append(floor("#a493c9", 1150))
        el += pumpkin(170, 1300, 1.3) + pumpkin(900, 1340, 1.0) + pumpkin(760, 1380, 0.6, False)
        return el
    el = [sky("#b6a7dd")] + [circle(250, 300, 110, fill="#fff1c4", stroke=soft("#fff1c4"), width=LINE)]
    trunk = "#7b6c8c"
    for x, s in ((120, 1.0), (960, 1.2), (780, 0.7)):
        el += [path([(x - 40 * s, 1300), (x - 20 * s, 700), (x - 80 * s, 520), (x - 60 * s, 500), (x, 650), (x + 40 * s, 470), (x + 60 * s, 490),
                     (x + 26 * s, 700), (x + 40 * s, 1300)], fill=trunk, stroke=soft(trunk), width=LINE)]
    el += [ellipse(540, 1180, 700, 90, fill="#e9e2f5", stroke=None, extra={"fill-opacity": 0.7})]
    el.append(floor("#8f80b3", 1260))
    el += garland(120, 960, 860, 120, ["#ffb074", "#c5e17a", "#ffb074"], 20, 9)
    el += pumpkin(880, 1380, 1.0) + pumpkin(220, 1420, 0.8)
    el += bat(700, 330, 0.8) + bat(500, 520, 0.5)
    return el


def bg_traditional(n):
    rng = _rng("traditional%d" % n)
    if n == 0:
        el = [sky("#fde3cf")] + [cloud(280, 300, 1.2, "#fff6ee"), cloud(820, 420, 0.9, "#fff6ee")]
        el += [path([(0, 1100, "c"), (360, 980), (760, 1040), (1080, 960, "c"), (1080, 1920, "c"), (0, 1920, "c")], fill="#bfe3c0", stroke=soft("#bfe3c0"), width=LINE)]
        el += blossom_branch(-40, 80, 1.4) + blossom_branch(-40, 160, 1.2, True)
        el += [line([(0, 560), (540, 660), (1080, 560)], stroke=soft("#ffffff"), width=LINE)]
        for x, c in ((180, "#e98b7b"), (400, "#f2d37a"), (680, "#e98b7b"), (900, "#f2d37a")):
            y = 560 + 100 * (1 - ((x / 540) - 1) ** 2)
            el += lantern(x, y + 80, 1.2, c)
        el.append(floor("#e8d6b8", 1380))
        el += [ellipse(540 + dx, 1500 + dy, 90, 30, fill="#d9c3a0", stroke=soft("#d9c3a0"), width=LINE) for dx, dy in ((-200, 0), (0, 120), (180, 260), (-120, 330))]
        el += [motif("flower", x, y, 50, c, True)[0] for x, y, c in ((120, 1450, "#f4b8c8"), (960, 1480, "#8ea3d6"))]
        return el
    el = [sky("#f6e7d2")]
    el += [rect(0, 0, BW, 1300, fill="#f1d9c0", stroke=None)]
    for y in range(80, 1260, 180):
        for x in range(60 if (y // 180) % 2 else 150, BW, 180):
            el += motif("flower", x, y, 60, "#f4c6b8", False)
    el += bunting(140, -20, 1100, ["#e98b7b", "#7fb7c9", "#f2d37a", "#9fcf9a"], 80, 12)
    el += bunting(420, -20, 1100, ["#8ea3d6", "#f4b8c8", "#f2d37a", "#e98b7b"], 80, 12)
    el.append(floor("#d8b88c", 1300))
    for x in (150, 930):
        el += [path([(x - 70, 1240, "c"), (x + 70, 1240, "c"), (x + 50, 1340, "c"), (x - 50, 1340, "c")], fill="#e98b7b", stroke=soft("#e98b7b"), width=LINE, smooth=False)]
        el += [motif("flower", x + dx, 1220 + dy, 48, c, True)[k] for dx, dy, c in ((-30, 0, "#f4b8c8"), (30, -10, "#f2d37a"), (0, -40, "#8ea3d6")) for k in range(6)]
    return el


def bg_party(n):
    rng = _rng("party%d" % n)
    if n == 0:
        el = [sky("#6f5f9e")]
        for i, c in enumerate(("#ff9ecb", "#7fdbe0", "#f2d37a")):
            x = 200 + i * 340
            el.append(polygon([(x, 0), (x - 260, 1450), (x + 260, 1450)], fill=c, stroke=None, extra={"fill-opacity": 0.25}))
        el += [circle(540, 190, 90, fill="#dfe3ec", stroke=soft("#dfe3ec"), width=LINE), line([(540, 0), (540, 100)], stroke=soft("#dfe3ec"), width=LINE)]
        el += [rect(540 + dx, 190 + dy, 26, 26, fill="#ffffff", stroke=None, extra={"fill-opacity": 0.7}) for dx in (-60, -20, 20) for dy in (-50, -10, 30)]
        el += curtain(0, 300, "#ff9ecb") + curtain(780, 1080, "#ff9ecb")
        el.append(rect(0, 0, BW, 90, fill="#ff9ecb", stroke=soft("#ff9ecb"), width=LINE))
        el += scatter("sparkle", [(rng.uniform(320, 760), rng.uniform(320, 1200)) for _ in range(16)], 30, "#fff4d0")
        el.append(floor("#c9a7f5", 1400))
        el += [ellipse(540, 1560, 420, 80, fill="#e6d8ff", stroke=soft("#e6d8ff"), width=LINE)]
        return el
    el = [sky("#ffe3ef")]
    el += [line([(x, 0), (x, 1400)], stroke="#ffd0e2", width=30) for x in range(60, BW, 140)]
    el += garland(-20, 1100, 180, 90, ["#f2d37a", "#7fdbe0", "#ff9ecb", "#c9a7f5"], 12, 24)
    for x, y, c in ((150, 520, "#ff9ecb"), (260, 420, "#7fdbe0"), (100, 380, "#f2d37a"), (880, 450, "#c9a7f5"), (980, 560, "#ff9ecb"), (820, 340, "#7fdbe0")):
        el += balloon(x, y, 1.2, c)
    el += scatter("star", [(rng.uniform(40, 1040), rng.uniform(700, 1300)) for _ in range(18)], 26, "#f2d37a")
    el += scatter("dot", [(rng.uniform(40, 1040), rng.uniform(200, 1300)) for _ in range(30)], 18, "#c9a7f5")
    el.append(floor("#f7c6da", 1400))
    return el


def bg_school(n):
    rng = _rng("school%d" % n)
    if n == 0:
        el = [sky("#f5ecd9"), rect(0, 1180, BW, 30, fill="#d9c3a0", stroke=soft("#d9c3a0"), width=LINE)]
        el += [rect(180, 240, 720, 440, fill="#7fb7a0", stroke=soft("#7fb7a0"), width=LINE, rx=12),
               rect(160, 220, 760, 480, fill=None, stroke="#c99a6e", width=24, rx=20),
               rect(300, 700, 480, 24, fill="#c99a6e", stroke=soft("#c99a6e"), width=LINE)]
        el += [line([(260, 330), (420, 320), (560, 340)], stroke="#ffffff", width=8), line([(260, 420), (500, 410)], stroke="#ffffff", width=8),
               circle(720, 400, 70, fill=None, stroke="#ffffff", width=8), line([(680, 540), (800, 500)], stroke="#ffffff", width=8)]
        el += [circle(900, 120, 60, fill="#ffffff", stroke=soft("#ffffff"), width=LINE), line([(900, 120), (900, 80)], stroke=OUT, width=6),
               line([(900, 120), (930, 130)], stroke=OUT, width=6)]
        el += window(40, 820, 180, 260, "#bfe0f5") + window(860, 820, 180, 260, "#bfe0f5")
        el.append(floor("#e3c6a0", 1350))
        for x in (60, 780):
            el += [rect(x, 1500, 240, 30, fill="#c99a6e", stroke=soft("#c99a6e"), width=LINE, rx=8), rect(x + 20, 1530, 20, 200, fill="#b0866a", stroke=None),
                   rect(x + 200, 1530, 20, 200, fill="#b0866a", stroke=None)]
        el += motif("book", 170, 1480, 90, "#e8939b", True) + motif("book", 880, 1480, 90, "#8fa3d9", True)
        return el
    el = [sky("#bfe0f5"), cloud(240, 260, 1.2), cloud(800, 380, 1.0)]
    el += [rect(0, 700, BW, 600, fill="#f1d9c0", stroke=soft("#f1d9c0"), width=LINE),
           polygon([(-20, 710), (540, 520), (1100, 710)], fill="#e8939b", stroke=soft("#e8939b"), width=LINE),
           circle(540, 640, 54, fill="#ffffff", stroke=soft("#ffffff"), width=LINE)]
    el += [rect(x, 820, 120, 150, fill="#fff4d0", stroke=soft("#fff4d0"), width=LINE, rx=10) for x in (80, 300, 660, 880)]
    el += [rect(460, 980, 160, 320, fill="#c99a6e", stroke=soft("#c99a6e"), width=LINE, rx=16)]
    el.append(floor("#a8dcb8", 1300))
    el += tree(120, 1400, 1.0, "#9fcfb4") + tree(960, 1420, 1.1, "#9fcfb4")
    el += [ellipse(540, 1600, 260, 50, fill="#e8d6b8", stroke=soft("#e8d6b8"), width=LINE)]
    return el


def bg_casual(n):
    rng = _rng("casual%d" % n)
    if n == 0:
        el = [sky("#cfe6f7"), cloud(200, 200, 1.0), cloud(860, 300, 1.3)]
        for x, w, top, c in ((-20, 320, 500, "#f4c2c2"), (300, 260, 420, "#fde3a7"), (560, 300, 560, "#b9dcc9"), (860, 260, 460, "#c9b7e8")):
            el += building(x, w, top, c, 1300)
        el += [path([(560, 900, "c"), (860, 900, "c"), (880, 980), (540, 980)], fill="#f4a9b8", stroke=soft("#f4a9b8"), width=LINE, smooth=False)]
        el += [line([(x, 902), (x - 6, 976)], stroke="#fffaf4", width=14) for x in (610, 680, 750, 820)]
        el.append(floor("#e6dcd2", 1300))
        el += [line([(0, 1420), (BW, 1400)], stroke=shade("#e6dcd2", 0.1), width=DETAIL)]
        el += tree(120, 1380, 0.9) + [circle(900, 1380, 40, fill="#fffaf4", stroke=soft("#fffaf4"), width=LINE),
                                      rect(880, 1410, 40, 120, fill="#c9b7e8", stroke=soft("#c9b7e8"), width=LINE)]
        return el
    el = [sky("#d9efe7"), cloud(300, 240, 1.1), cloud(780, 200, 0.8)]
    el += [path([(0, 1000, "c"), (400, 860), (700, 960), (1080, 880, "c"), (1080, 1920, "c"), (0, 1920, "c")], fill="#a8dcc8", stroke=soft("#a8dcc8"), width=LINE)]
    el += tree(160, 1200, 1.3) + tree(920, 1160, 1.1, "#b9e3a8")
    el.append(floor("#c3e8b8", 1340))
    el += [rect(700, 1360, 260, 24, fill="#c99a6e", stroke=soft("#c99a6e"), width=LINE, rx=8), rect(720, 1384, 18, 90, fill="#b0866a", stroke=None),
           rect(920, 1384, 18, 90, fill="#b0866a", stroke=None), rect(700, 1300, 260, 20, fill="#c99a6e", stroke=soft("#c99a6e"), width=LINE, rx=8)]
    el += scatter("flower", [(rng.uniform(40, 1040), rng.uniform(1450, 1880)) for _ in range(14)], 40, "#ffe08a", True)
    return el


def bg_bikini(n):
    rng = _rng("bikini%d" % n)
    if n == 0:
        el = [sky("#bfe8f5")] + sun(860, 260, 100) + [cloud(240, 330, 1.1)]
        el += [waves(900, BW, "#7fd3e0", 8), waves(1010, BW, "#9fe3ea", 8, 14)]
        el += [path([(0, 1180, "c"), (540, 1120), (1080, 1180, "c"), (1080, 1920, "c"), (0, 1920, "c")], fill="#fbe3b0", stroke=soft("#fbe3b0"), width=LINE)]
        el += palm(130, 1240, 1.4)
        el += [line([(860, 1500), (900, 1100)], stroke="#b0866a", width=10),
               path([(700, 1160, "c"), (900, 1020), (1100, 1160, "c")], fill="#ff9f8f", stroke=soft("#ff9f8f"), width=LINE)]
        el += motif("shell", 300, 1600, 60, "#f59fc7", True) + motif("star", 820, 1700, 70, "#ffc38a", True)
        return el
    el = [sky("#ffd9b8")] + sun(540, 520, 140, "#ffe27a")
    el += [waves(700, BW, "#f59fc7", 6, 10), waves(800, BW, "#9cc8f0", 8, 14), waves(960, BW, "#7fe0d8", 8, 12)]
    el += [rect(0, 1180, BW, 740, fill="#e8f4f6", stroke=soft("#e8f4f6"), width=LINE)]
    el += [rect(120, 1260, 840, 360, fill="#7fe0d8", stroke=soft("#7fe0d8"), width=6, rx=40)]
    el += [line([(160 + k * 90, 1300), (220 + k * 90, 1580)], stroke="#bff3ee", width=8) for k in range(8)]
    el += palm(80, 1200, 1.1) + palm(1000, 1200, 1.0, True)
    return el


def bg_wedding(n):
    rng = _rng("wedding%d" % n)
    if n == 0:
        el = [sky("#fbeef0"), cloud(220, 220, 1.0, "#ffffff"), cloud(840, 300, 1.2, "#ffffff")]
        el += [path([(0, 1100, "c"), (540, 1040), (1080, 1100, "c"), (1080, 1920, "c"), (0, 1920, "c")], fill="#d6eed2", stroke=soft("#d6eed2"), width=LINE)]
        el += [arch_top(540, 300, 760, 1000, "#fffaf2"), arch_top(540, 360, 600, 940, "#fbeef0")]
        el += [motif("flower", 540 + 380 * math.cos(math.radians(a)), 700 - 380 * math.sin(math.radians(a)), 80,
                     ["#f8d7dc", "#fffaf2", "#f8b9c6"][k % 3], True)[j]
               for k, a in enumerate(range(10, 171, 20)) for j in range(6)]
        el += [path([(440, 1300, "c"), (640, 1300, "c"), (780, 1920, "c"), (300, 1920, "c")], fill="#fffaf2", stroke=soft("#fffaf2"), width=LINE, smooth=False)]
        el += scatter("heart", [(rng.uniform(60, 1020), rng.uniform(1150, 1880)) for _ in range(12)], 30, "#f8b9c6")
        return el
    el = [sky("#f3ecf8")]
    el += window(110, 300, 220, 520, "#d9ecf7", "#fffaf2") + window(750, 300, 220, 520, "#d9ecf7", "#fffaf2")
    for x in (40, 1040):
        el += column(x, 160, 1300, "#fffaf2")
    el += chandelier(540, 260, 1.2)
    el.append(floor("#efe3d6", 1330))
    el += [rect(x, 1400 + (k % 2) * 160, 160, 160, fill="#f8ebe0", stroke=None) for k, x in enumerate(range(0, BW, 160))]
    el += scatter("sparkle", [(rng.uniform(60, 1020), rng.uniform(100, 1200)) for _ in range(14)], 30, "#f2cf6b")
    return el


def bg_india(n):
    rng = _rng("india%d" % n)
    if n == 0:
        el = [sky("#ffe2c2")]
        for x in (180, 540, 900):
            el += [arch_top(x, 260, 300, 1060, "#f7c98f"), arch_top(x, 320, 220, 1000, "#fff1dc")]
        el += [rect(0, 200, BW, 70, fill="#ec7fb5", stroke=soft("#ec7fb5"), width=LINE)]
        el += garland(0, 360, 270, 120, ["#ffb35c", "#ffd86b"], 22, 10) + garland(360, 720, 270, 120, ["#ffb35c", "#ffd86b"], 22, 10) + \
            garland(720, 1080, 270, 120, ["#ffb35c", "#ffd86b"], 22, 10)
        el.append(floor("#f3d2ae", 1320))
        el += rangoli(540, 1620, 1.3, ["#ec7fb5", "#ffb35c", "#6fcf97", "#7f9cf5"])
        el += diya(120, 1500, 1.2) + diya(960, 1500, 1.2)
        return el
    el = [sky("#5f5aa8")] + stars_sky(rng, 30, 900)
    for x, y, c in ((220, 300, "#ffb35c"), (800, 240, "#ec7fb5"), (560, 420, "#ffd86b")):
        el += [line([(x, y), (x + 130 * math.cos(math.radians(a)), y + 130 * math.sin(math.radians(a)))], stroke=c, width=8) for a in range(0, 360, 30)]
        el.append(circle(x, y, 20, fill=c, stroke=None))
    el += [path([(0, 1060, "c"), (200, 900), (300, 700, "c"), (400, 900), (560, 760, "c"), (720, 900), (820, 700, "c"), (920, 900), (1080, 1060, "c"),
                 (1080, 1400, "c"), (0, 1400, "c")], fill="#8a6fb5", stroke=soft("#8a6fb5"), width=LINE)]
    el.append(floor("#b48ae8", 1300))
    el += rangoli(540, 1640, 1.2, ["#ffd86b", "#ec7fb5", "#6fcf97", "#ffb35c"])
    el += [d for x in (80, 240, 840, 1000) for d in diya(x, 1420, 0.9)]
    return el


BACKGROUNDS = {"christmas": bg_christmas, "halloween": bg_halloween, "traditional": bg_traditional, "party": bg_party,
               "school": bg_school, "casual": bg_casual, "bikini": bg_bikini, "wedding": bg_wedding, "india": bg_india}


def backgrounds(t):
    out = []
    for n in range(2):
        with stroke_scale(LINE):
            out.append(doc(BW, BH, BACKGROUNDS[t.key](n)))
    return out


# ================================================================ banners (topic cards)

def _card(t, content):
    bg = tint(t.palette[0], 0.55)
    rng = _rng("card" + t.key)
    el = [rect(0, 0, 400, 300, fill=bg, stroke=None)]
    el += [circle(rng.uniform(0, 400), rng.uniform(0, 300), rng.uniform(6, 14), fill="#ffffff", stroke=None, extra={"fill-opacity": 0.5}) for _ in range(18)]
    with stroke_scale(LINE):
        el += content
    return doc(400, 300, el)


def banner(t):
    with stroke_scale(LINE):
        return _banner(t)


def _banner(t):
    k = t.key
    if k == "christmas":
        c = xmas_tree(200, 270, 0.9) + gift(60, 210, 80, 60, "#a7c7ec", "#f28b8b") + gift(270, 220, 70, 50, "#8fcf9f", "#f2d37a")
        c += scatter("snow", [(40, 40), (110, 90), (330, 50), (360, 130), (60, 150)], 30, "#ffffff")
    elif k == "halloween":
        c = [circle(320, 70, 46, fill="#fff1c4", stroke=soft("#fff1c4"), width=LINE)] + pumpkin(190, 200, 1.1) + bat(80, 70, 0.6) + bat(260, 60, 0.4)
    elif k == "traditional":
        c = lantern(90, 110, 1.1, "#e98b7b") + lantern(200, 90, 1.2, "#f2d37a") + lantern(310, 110, 1.1, "#e98b7b")
        c += [m for x in (60, 140, 220, 300, 360) for m in motif("flower", x, 250, 50, "#f4b8c8", True)]
    elif k == "party":
        c = balloon(110, 110, 0.8, "#ff9ecb") + balloon(200, 90, 0.9, "#7fdbe0") + balloon(290, 115, 0.8, "#c9a7f5")
        c += scatter("star", [(50, 240), (150, 260), (260, 250), (350, 230)], 30, "#f2d37a")
    elif k == "school":
        c = [rect(70, 50, 260, 150, fill="#7fb7a0", stroke=OUT, width=6, rx=10), line([(100, 100), (200, 96)], stroke="#ffffff", width=6),
             line([(100, 140), (250, 136)], stroke="#ffffff", width=6)]
        c += motif("book", 120, 240, 90, "#e8939b", True) + motif("book", 230, 250, 80, "#8fa3d9", True)
        c += [circle(320, 240, 30, fill="#f28b8b", stroke=OUT, width=LINE), line([(320, 212), (326, 196)], stroke=OUT, width=LINE)]
    elif k == "casual":
        tee = [(168, 66, "c"), (124, 80), (74, 122, "c"), (100, 158, "c"), (134, 140, "c"), (134, 262, "c"), (266, 262, "c"), (266, 140, "c"),
               (300, 158, "c"), (326, 122, "c"), (276, 80), (232, 66, "c"), (200, 84)]
        c = [path(tee, fill="#9dbbe3", stroke=OUT, width=LINE)]
        c += motif("heart", 200, 150, 50, "#f4a9b8", True) + motif("star", 60, 80, 40, "#ffe08a", True) + motif("flower", 340, 220, 50, "#ffc3a0", True)
    elif k == "bikini":
        c = sun(320, 70, 36) + [waves(200, 400, "#7fd3e0", 5, 10, 300)] + palm(80, 300, 0.55)
        c += [circle(230, 240, 34, fill="#ffffff", stroke=OUT, width=LINE), path([(196, 240), (230, 206, "c"), (264, 240)], fill="#ff9f8f", stroke=OUT, width=LINE)]
    elif k == "wedding":
        cake = [rect(130, 200, 140, 70, fill="#fffaf2", stroke=OUT, width=LINE, rx=12), rect(150, 140, 100, 60, fill="#fffaf2", stroke=OUT, width=LINE, rx=12),
                rect(170, 96, 60, 44, fill="#fffaf2", stroke=OUT, width=LINE, rx=10)]
        c = cake + scatter("dot", [(150 + x, 230) for x in range(0, 110, 22)], 10, "#f8b9c6") + motif("heart", 200, 76, 34, "#f8b9c6", True)
        c += [circle(320, 120, 28, fill=None, stroke="#f2cf6b", width=9), circle(350, 140, 28, fill=None, stroke="#f2cf6b", width=9)]
        c += motif("flower", 70, 120, 60, "#f8d7dc", True)
    else:
        c = rangoli(200, 210, 0.7, ["#ec7fb5", "#ffb35c", "#6fcf97", "#7f9cf5"]) + diya(70, 230, 0.9) + diya(330, 230, 0.9)
        c += garland(0, 400, 10, 50, ["#ffb35c", "#ffd86b"], 16, 12)
    return _card(t, c)


# ================================================================ avatars

AVATAR_LOOKS = [
    # model, hair style, hair colour, eye item, brow item, lip item, blush item, top (dress template), top colour
    (0, "long_wavy", "#8a5a44", 0, 0, 14, 0, "tee", "#f9c6d3"),
    (1, "twin_tails", "#f0cc86", 1, 1, 3, 2, "sailor", "#a9d3f5"),
    (2, "bob", "#3f3238", 2, 4, 2, None, "blouse", "#fffaf4"),
    (3, "curly_puff", "#4a3431", 5, 2, 8, 1, "sweater", "#ffe08a"),
    (4, "long_curly", "#352a2e", 4, 7, 5, None, "tank", "#c9a7f5"),
    (0, "ponytail", "#b0583e", 3, 6, 9, 5, "hoodie", "#a8dcc8"),
    (1, "space_buns", "#f6a5c0", 6, 5, 4, 2, "crop", "#ffc3a0"),
    (2, "side_braid", "#5c4035", 7, 8, 12, None, "cardigan", "#f4a9b8"),
    (3, "top_bun", "#3f3238", 8, 3, 11, 3, "peplum", "#7fdbe0"),
    (4, "pixie", "#9cc8f0", 9, 9, 6, None, "tee", "#ffe27a"),
    (0, "half_up", "#f3ead8", 10, 1, 15, 7, "blouse", "#d9c8f2"),
    (1, "long_straight", "#c6a8ef", 11, 0, 10, 4, "sweater", "#9fd98a"),
    (3, "long_wavy", "#d9a35f", 3, 2, 0, 6, "sailor", "#f9b7c8"),
    (2, "twin_tails", "#8a5a44", 6, 4, 13, None, "tank", "#9dbbe3"),
]


def avatar_icons():
    out = []
    s = 256 / 430.0
    for (m, style, hc, eye, brow, lip, blush, top, tc) in AVATAR_LOOKS:
        with stroke_scale(4.0 / s * 0.85):
            model = body.MODELS[m]
            el = body.body_parts(model)
            if blush is not None:
                el += face.Blush(*face.BLUSH_ITEMS[blush]).draw()
            el += face.Eye(*face.EYE_ITEMS[eye]).draw()
            el += face.Mascara(*face.MASCARA_ITEMS[0 if m < 2 else 1]).draw()
            el += face.Brow(*face.BROW_ITEMS[brow]).draw()
            el += face.Lip(*face.LIP_ITEMS[lip]).draw()
            el += clothes.DRESSES[top](clothes.Pal(tc, shade(tc, 0.25), "#f2d37a", None))
            el += hair.draw_style(style, hc)[0]
        out.append(doc(256, 256, [group(el, T(128, 128) * S(s) * T(-300, -268))]))
    return out


AVATAR_BGS = [("#f9c6d3", "dot"), ("#a9d3f5", "star"), ("#c4ecd9", "heart"), ("#fde3a7", "rays"), ("#d9c8f2", "rings"), ("#ffd2b0", "flower"),
              ("#bfe8f5", "checks"), ("#f7d9e8", "sparkle")]


def avatar_backgrounds():
    out = []
    for i, (c, kind) in enumerate(AVATAR_BGS):
        rng = _rng("avbg%d" % i)
        el = [circle(128, 128, 124, fill=c, stroke=None)]
        light = tint(c, 0.45)
        if kind == "rays":
            for k in range(12):
                a0, a1 = math.radians(k * 30), math.radians(k * 30 + 14)
                el.append(polygon([(128, 128), (128 + 120 * math.cos(a0), 128 + 120 * math.sin(a0)), (128 + 120 * math.cos(a1), 128 + 120 * math.sin(a1))],
                                  fill=light, stroke=None))
        elif kind == "rings":
            el += [circle(128, 128, r, fill=None, stroke=light, width=10) for r in (30, 60, 90, 114)]
        elif kind == "checks":
            for gx in range(8):
                for gy in range(8):
                    x, y = gx * 32 + 16, gy * 32 + 16
                    if (gx + gy) % 2 == 0 and math.hypot(x - 128, y - 128) < 104:
                        el.append(rect(x - 13, y - 13, 26, 26, fill=light, stroke=None, rx=6))
        else:
            spots = []
            for gx in range(6):
                for gy in range(6):
                    x, y = 28 + gx * 40 + (20 if gy % 2 else 0), 28 + gy * 40
                    if math.hypot(x - 128, y - 128) < 100:
                        spots.append((x, y))
            el += scatter(kind, spots, 22, light)
        el.append(circle(128, 128, 124, fill=None, stroke=tint(shade(c, 0.2), 0.2), width=6))
        out.append(doc(256, 256, el))
    return out


# ================================================================ loading screen

# model, hair style, hair colour, eye, brow, lip, blush, dress (template, colour, motif), skirt or None, shoe
LOADING_LOOKS = [
    (0, "long_wavy", "#8a5a44", 0, 0, 14, 0, ("aline_puff", "#f7a8be", "heart"), None, ("mary_janes", "#f4a9b8")),
    (3, "curly_puff", "#4a3431", 5, 2, 8, 1, ("sweater", "#ffe08a", "star"), ("pleated", "#9dbbe3"), ("sneakers", "#fffaf4")),
    (0, "ponytail", "#b0583e", 3, 6, 9, 5, ("tee", "#a8dcc8", "flower"), ("mini_aline", "#c9a7f5"), ("flats", "#c9a7f5")),
    (3, "top_bun", "#3f3238", 8, 3, 11, 3, ("skater", "#7fdbe0", "dot"), None, ("ballet", "#f9c6d3")),
    (1, "long_straight", "#c6a8ef", 11, 0, 10, 4, ("sundress", "#ffc3a0", "flower"), None, ("sandals", "#f2cf6b")),
]


def loading_figures():
    """Whole dolls for the loading screen (600 x 1000, transparent around
    them): a figure stands on its own in the screen's glow, where a cut-off
    bust would end in a hard line."""
    out = []
    for (m, style, hc, eye, brow, lip, blush, dress, skirt, shoe) in LOADING_LOOKS:
        model = body.MODELS[m]
        el = body.body_parts(model)
        el += face.Blush(*face.BLUSH_ITEMS[blush]).draw()
        el += face.Eye(*face.EYE_ITEMS[eye]).draw()
        el += face.Mascara(*face.MASCARA_ITEMS[0 if m < 2 else 1]).draw()
        el += face.Brow(*face.BROW_ITEMS[brow]).draw()
        el += face.Lip(*face.LIP_ITEMS[lip]).draw()
        el += clothes.SHOES[shoe[0]](clothes.Pal(shoe[1], shade(shoe[1], 0.25), "#f2d37a", None))
        if skirt:
            el += clothes.SKIRTS[skirt[0]](clothes.Pal(skirt[1], shade(skirt[1], 0.25), "#f2d37a", None))
        el += clothes.DRESSES[dress[0]](clothes.Pal(dress[1], shade(dress[1], 0.25), "#f2d37a", dress[2]))
        el += hair.draw_style(style, hc)[0]
        out.append(doc(body.W, body.H, el))
    return out
