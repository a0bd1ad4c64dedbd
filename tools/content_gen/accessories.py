"""Accessories, each drawn at its body anchor on the doll canvas: bracelets at
the left wrist, bags in the right hand, neck pieces at the neck, earrings at
both ear lobes, glasses over the eyes, hats on the head."""
import math
from svg import (sw, group, path, ellipse, circle, line, polygon, rect, mirror_pts, T, R, MIRROR, OUT, shade, tint,
                 star_pts, heart_pts)
from body import LOBE_L, LOBE_R, EYE_L, EYE_R, HAND_R, WRIST_L
from motifs import motif, scatter
from clothes import bow

GOLD = "#f2cf6b"
SILVER = "#dfe3ec"
PEARL = "#fffaf2"

# ================================================================ bracelets (left wrist)

BX, BY, BROT = WRIST_L[0], WRIST_L[1] - 8, 5   # band centre on the wrist and its tilt (perpendicular to the forearm)


def _wrist(parts):
    return [group(parts, T(BX, BY) * R(BROT))]


def bangles(p):
    return _wrist([ellipse(0, y, 15, 4.5, fill=c) for y, c in ((-9, p.main), (0, p.trim), (9, p.main))])


def charm(p):
    parts = [ellipse(0, 0, 15, 4, fill=p.main)]
    parts += motif("heart", -6, 10, 11, p.trim, True) + motif("star", 7, 10, 11, p.accent, True)
    return _wrist(parts)


def pearls(p):
    return _wrist([circle(x, abs(x) * -0.1, 4.6, fill=PEARL if i % 2 == 0 else tint(p.main, 0.4), width=sw(0.6))
                   for i, x in enumerate(range(-14, 15, 7))])


def watch(p):
    return _wrist([ellipse(0, 0, 16, 5.5, fill=p.main), circle(0, 0, 9, fill=p.trim), circle(0, 0, 6, fill="#ffffff", width=sw(0.5)),
                   line([(0, 0), (0, -4), (3, -1)], stroke=OUT, width=sw(0.5), smooth=False)])


def cuff(p):
    return _wrist([rect(-16, -9, 32, 18, fill=p.main, rx=8), circle(0, 0, 5, fill=p.accent, width=sw(0.6))])


def beads(p):
    cols = [p.main, p.trim, p.accent]
    return _wrist([circle(x, 0, 5, fill=cols[i % 3], width=sw(0.6)) for i, x in enumerate(range(-14, 15, 7))])


def corsage(p):
    parts = [ellipse(0, 4, 15, 4, fill=p.trim)]
    parts += motif("leaf", -12, -4, 14, "#9fd6a8", True) + motif("leaf", 12, -4, 14, "#9fd6a8", True)
    parts += motif("flower", 0, -6, 24, p.main, True)
    return _wrist(parts)


def spiked(p):
    parts = []
    for x in (-12, -4, 4, 12):
        parts.append(polygon([(x - 4, -3), (x, -12), (x + 4, -3)], fill=SILVER, width=sw(0.6)))
    parts.append(rect(-16, -5, 32, 11, fill=p.main, rx=5))
    return _wrist(parts)


def jingle(p):
    return _wrist([rect(-16, -5, 32, 10, fill=p.main, rx=5), circle(0, 10, 7, fill=GOLD),
                   line([(-4, 11), (4, 11)], stroke=OUT, width=sw(0.5), smooth=False)])


def scrunchie(p):
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 1.0 if i % 2 == 0 else 0.8
        pts.append((17 * r * math.cos(a), 9 * r * math.sin(a)))
    return _wrist([path(pts, fill=p.main), ellipse(0, 0, 9, 3, fill=shade(p.main, 0.15), stroke=None)])


def friendship(p):
    parts = [rect(-16, -5, 32, 10, fill=p.main, rx=5)]
    for x in range(-12, 13, 8):
        parts.append(line([(x - 3, -4), (x + 3, 4)], stroke=p.trim, width=sw(0.8), smooth=False))
    return _wrist(parts)


def gold_bangles(p):
    parts = [ellipse(0, y, 15, 3.6, fill=GOLD if i % 2 == 0 else p.main, width=sw(0.6)) for i, y in enumerate(range(-12, 13, 6))]
    parts.append(circle(0, 0, 3.5, fill=p.accent, width=sw(0.4)))
    return _wrist(parts)


BRACELETS = {k: globals()[k] for k in (
    "bangles charm pearls watch cuff beads corsage spiked jingle scrunchie friendship gold_bangles").split()}


# ================================================================ bags (right hand)

HX, HY = HAND_R


def _handle(x0, x1, y, top, c):
    """A handle from the bag top through the hand, drawn over the fingers."""
    return line([(x0, y), ((x0 + x1) / 2, top), (x1, y)], stroke=c, width=sw(1.6))


def handbag(p):
    body = path([(384, 712, "c"), (456, 712, "c"), (466, 786, "c"), (374, 786, "c")], fill=p.main)
    flap = path([(384, 712, "c"), (456, 712, "c"), (452, 740), (420, 750), (388, 740)], fill=shade(p.main, 0.08))
    el = [_handle(394, 446, 714, 652, p.trim), body, flap, circle(420, 748, 6, fill=p.accent, width=sw(0.6))]
    if p.motif:
        el += scatter(p.motif, [(398, 768), (442, 768)], 12, p.trim)
    return el


def round_bag(p):
    return [_handle(392, 448, 730, 654, p.trim), circle(420, 754, 38, fill=p.main), circle(420, 754, 24, fill=tint(p.main, 0.35), stroke=None)] + \
        motif(p.motif or "heart", 420, 754, 22, p.trim, True)


def tote(p):
    el = [line([(392, 712), (404, 664), (414, 712)], stroke=p.trim, width=sw(1.4)),
          line([(426, 712), (436, 664), (448, 712)], stroke=p.trim, width=sw(1.4)),
          path([(380, 708, "c"), (460, 708, "c"), (466, 804, "c"), (374, 804, "c")], fill=p.main, smooth=False)]
    return el + motif(p.motif or "star", 420, 760, 30, p.trim, True)


def clutch(p):
    # a wristlet: the strap loops over the hand, the purse hangs under the fingers
    return [line([(408, 716), (414, 662), (428, 716)], stroke=p.trim, width=sw(1.0)),
            rect(384, 712, 72, 42, fill=p.main, rx=10), path([(384, 724), (420, 742), (456, 724)], fill=shade(p.main, 0.08)),
            circle(420, 740, 5, fill=p.accent, width=sw(0.6))]


def satchel(p):
    el = [_handle(400, 440, 708, 660, p.trim), rect(372, 706, 96, 84, fill=p.main, rx=12),
          path([(372, 718, "c"), (468, 718, "c"), (468, 750), (372, 750)], fill=shade(p.main, 0.1), smooth=False),
          rect(396, 744, 10, 16, fill=p.trim, rx=2, width=sw(0.6)), rect(434, 744, 10, 16, fill=p.trim, rx=2, width=sw(0.6))]
    return el


def basket(p):
    el = [line([(386, 716), (420, 640), (454, 716)], stroke="#d9b07a", width=sw(1.8)),
          path([(378, 712, "c"), (462, 712, "c"), (452, 780), (420, 790), (388, 780)], fill="#ecc98f")]
    for y in (732, 752, 770):
        el.append(line([(384, y), (420, y + 6), (456, y)], stroke="#c99a5e", width=sw(0.6)))
    el += motif("flower", 400, 712, 20, p.main, True) + motif("flower", 430, 708, 18, p.trim, True)
    return el


def pumpkin_bucket(p):
    el = [line([(384, 730), (420, 650), (456, 730)], stroke=p.trim, width=sw(1.4)),
          ellipse(420, 752, 44, 36, fill=p.main),
          line([(404, 722), (400, 752), (406, 784)], stroke=shade(p.main, 0.25), width=sw(0.6)),
          line([(436, 722), (440, 752), (434, 784)], stroke=shade(p.main, 0.25), width=sw(0.6)),
          polygon([(404, 744), (410, 734), (416, 744)], fill="#5b4350", stroke=None),
          polygon([(424, 744), (430, 734), (436, 744)], fill="#5b4350", stroke=None),
          path([(404, 758), (420, 768), (436, 758), (420, 776)], fill="#5b4350", stroke=None)]
    return el


def gift_box(p):
    return [line([(404, 708), (420, 656), (436, 708)], stroke=p.trim, width=sw(1.2)),
            rect(380, 706, 80, 76, fill=p.main, rx=6), rect(414, 706, 12, 76, fill=p.trim, stroke=None),
            rect(380, 736, 80, 12, fill=p.trim, stroke=None)] + bow(420, 706, 14, p.trim)


def heart_purse(p):
    return [line([(398, 716), (420, 652), (442, 716)], stroke=GOLD, width=sw(1.0)), path(heart_pts(420, 752, 42), fill=p.main),
            circle(420, 740, 5, fill=p.accent, width=sw(0.5))]


def potli(p):
    # a drawstring pouch hanging under the fingers from its cord
    el = [line([(406, 726), (420, 660), (434, 726)], stroke=p.accent, width=sw(1.0)),
          path([(400, 720), (440, 720), (458, 774), (446, 806), (394, 806), (382, 774)], fill=p.main),
          path([(398, 718, "c"), (442, 718, "c"), (446, 736, "c"), (394, 736, "c")], fill=p.trim, smooth=False)]
    el += scatter("dot", [(404, 774), (420, 784), (436, 774)], 9, p.accent)
    el += [line([(410, 806), (406, 826)], stroke=p.accent, width=sw(1.0)), line([(430, 806), (434, 826)], stroke=p.accent, width=sw(1.0))]
    return el


def bouquet(p):
    # held upright by the stems: the flowers stand above the hand and the thin
    # bundle of stems crosses the fingers, which stay in sight
    el = [path([(415, 640), (425, 640), (424, 770, "c"), (416, 770, "c")], fill="#9fd6a8")]
    el += motif("leaf", 392, 622, 22, "#9fd6a8", True) + motif("leaf", 448, 622, 22, "#9fd6a8", True)
    for x, y, c in ((404, 614, p.main), (436, 614, p.trim), (420, 598, p.accent), (420, 628, p.main), (398, 636, p.trim), (442, 636, p.accent)):
        el += motif("flower", x, y, 24, c, True)
    el += bow(420, 726, 11, p.trim)
    return el


def lantern(p):
    el = [line([(416, 640), (420, 720)], stroke="#b0866a", width=sw(1.4)),
          line([(420, 720), (420, 734)], stroke=OUT, width=sw(0.6)),
          ellipse(420, 770, 34, 38, fill=p.main), rect(404, 730, 32, 8, fill=p.trim, rx=2), rect(404, 802, 32, 8, fill=p.trim, rx=2)]
    el += [line([(396, 746), (444, 746)], stroke=shade(p.main, 0.2), width=sw(0.6)), line([(392, 786), (448, 786)], stroke=shade(p.main, 0.2), width=sw(0.6))]
    el.append(line([(420, 810), (420, 830)], stroke=p.trim, width=sw(1.2)))
    return el


def shopper(p):
    el = [line([(398, 712), (408, 664), (420, 712)], stroke=p.trim, width=sw(1.0)),
          line([(420, 712), (432, 664), (442, 712)], stroke=p.trim, width=sw(1.0)),
          path([(382, 708, "c"), (458, 708, "c"), (458, 800, "c"), (382, 800, "c")], fill=p.main, smooth=False),
          path([(382, 708, "c"), (458, 708, "c"), (452, 722, "c"), (388, 722, "c")], fill=shade(p.main, 0.1), smooth=False)]
    return el + motif(p.motif or "heart", 420, 760, 28, p.trim, True)


def _held(draw):
    """Bags are drawn for a hand at x = 419; move them to where the hand hangs."""
    def held(p):
        return [group(draw(p), T(HX - 419, HY - 680))]
    return held


BAGS = {k: _held(globals()[k]) for k in (
    "handbag round_bag tote clutch satchel basket pumpkin_bucket gift_box heart_purse potli bouquet lantern shopper").split()}


# ================================================================ neck pieces

def bowtie(p):
    return [polygon([(300, 398), (276, 386), (276, 412)], fill=p.main), polygon([(300, 398), (324, 386), (324, 412)], fill=p.main),
            ellipse(300, 398, 6, 7, fill=p.trim)]


def ribbon(p):
    return bow(300, 398, 20, p.main) + motif(p.motif, 300, 398, 10, p.trim) if p.motif else bow(300, 398, 20, p.main)


def _chain(c, depth=30, w=28, y=392):
    return line([(300 - w, y), (300 - w * 0.6, y + depth * 0.75), (300, y + depth), (300 + w * 0.6, y + depth * 0.75), (300 + w, y)],
                stroke=c, width=sw(0.8))


def pearl_necklace(p):
    el = []
    for i in range(11):
        t = i / 10
        x = 272 + 56 * t
        y = 394 + 30 * (1 - (2 * t - 1) ** 2)
        el.append(circle(x, y, 4.6, fill=PEARL, width=sw(0.6)))
    return el


def pendant(p):
    el = [_chain(p.trim, 34)]
    kind = p.motif or "heart"
    el += motif(kind, 300, 434, 22, p.main, True)
    return el


def choker(p):
    el = [path([(279, 374, "c"), (300, 378), (321, 374, "c"), (322, 386, "c"), (300, 390), (278, 386, "c")], fill=p.main)]
    el += motif(p.motif or "dot", 300, 392, 12, p.trim, True)
    return el


def scarf(p):
    wrap = [(262, 396), (270, 372), (300, 366), (330, 372), (338, 396), (324, 414), (300, 420), (276, 414)]
    end = [(316, 404), (344, 410), (350, 500, "c"), (322, 504, "c"), (312, 430)]
    el = [path(end, fill=p.main), path(wrap, fill=p.main)]
    el += [line([(322, 498), (320, 512)], stroke=p.trim, width=sw(0.8)), line([(336, 498), (336, 512)], stroke=p.trim, width=sw(0.8)),
           line([(280, 386), (320, 386)], stroke=shade(p.main, 0.2), width=sw(0.7))]
    el += scatter("dot", [(326, 440), (334, 470)], 8, p.trim)
    return el


def lei(p):
    el = []
    for i in range(9):
        t = i / 8
        x = 262 + 76 * t
        y = 398 + 56 * (1 - (2 * t - 1) ** 2)
        el += motif("flower", x, y, 20, [p.main, p.trim, p.accent][i % 3], True)
    return el


def bead_necklace(p):
    el = []
    cols = [p.main, p.trim, p.accent]
    for i in range(9):
        t = i / 8
        x = 270 + 60 * t
        y = 394 + 36 * (1 - (2 * t - 1) ** 2)
        el.append(circle(x, y, 6, fill=cols[i % 3], width=sw(0.6)))
    return el


def necktie(p):
    return [polygon([(292, 404), (308, 404), (304, 414), (296, 414)], fill=p.main),
            path([(296, 414, "c"), (304, 414, "c"), (312, 486), (300, 500, "c"), (288, 486)], fill=p.main),
            line([(294, 440), (306, 432)], stroke=p.trim, width=sw(0.8)), line([(292, 464), (308, 454)], stroke=p.trim, width=sw(0.8))]


def gold_collar(p):
    el = [path([(266, 396, "c"), (300, 408), (334, 396, "c"), (326, 424), (300, 440), (274, 424)], fill=GOLD)]
    el += scatter("dot", [(280, 412), (300, 422), (320, 412)], 10, p.main)
    for x, y in ((284, 428), (300, 440), (316, 428)):
        el.append(path([(x, y), (x - 4, y + 10), (x, y + 16, "c"), (x + 4, y + 10)], fill=p.accent, width=sw(0.5)))
    return el


def bell_collar(p):
    return [path([(279, 374, "c"), (300, 378), (321, 374, "c"), (322, 388, "c"), (300, 392), (278, 388, "c")], fill=p.main),
            circle(300, 400, 9, fill=GOLD), line([(294, 402), (306, 402)], stroke=OUT, width=sw(0.5), smooth=False)] + bow(300, 384, 9, p.trim)[:2]


def jabot(p):
    el = []
    for i, y in enumerate((396, 416, 436)):
        el.append(path([(300, y - 6), (284 + i * 2, y + 6), (290, y + 18), (300, y + 14), (310, y + 18), (316 - i * 2, y + 6)], fill=p.main))
    el.append(circle(300, 396, 5, fill=p.accent, width=sw(0.5)))
    return el


def bandana(p):
    el = [path([(264, 392, "c"), (336, 392, "c"), (300, 448, "c")], fill=p.main, smooth=False)]
    el += scatter("dot", [(290, 404), (310, 404), (300, 424)], 7, p.trim)
    return el


def peter_pan(p):
    l = [(298, 404), (282, 390), (260, 398), (262, 416), (286, 420)]
    return [path(l, fill=p.main), path(mirror_pts(l), fill=p.main)] + bow(300, 406, 8, p.trim)


NECKS = {k: globals()[k] for k in (
    "bowtie ribbon pearl_necklace pendant choker scarf lei bead_necklace necktie gold_collar bell_collar jabot bandana peter_pan").split()}


# ================================================================ earrings (drawn at both lobes)

def _ear_one(kind, p, x, y):
    d = [line([(x, y - 2), (x, y + 6)], stroke=GOLD if p.main != SILVER else SILVER, width=sw(0.6), smooth=False)]
    if kind == "stud":
        return [circle(x, y, 5.5, fill=p.main, width=sw(0.6)), circle(x - 1.5, y - 1.5, 1.6, fill="#ffffff", stroke=None)]
    if kind == "pearl":
        return [circle(x, y + 2, 6.5, fill=PEARL, width=sw(0.6)), circle(x - 2, y, 1.8, fill="#ffffff", stroke=None)]
    if kind == "hoop":
        return [circle(x, y + 13, 13, fill=None, stroke=OUT, width=sw(1.6)), circle(x, y + 13, 13, fill=None, stroke=p.main, width=sw(0.8))]
    if kind == "drop":
        return d + [path([(x, y + 6), (x - 7, y + 20), (x, y + 28, "c"), (x + 7, y + 20)], fill=p.main, width=sw(0.6))]
    if kind in ("star", "heart", "flower", "snow", "bat", "pumpkin", "shell", "sparkle", "leaf"):
        return d + motif(kind, x, y + 16, 20, p.main, kind != "snow")
    if kind == "jhumka":
        return [circle(x, y, 4, fill=GOLD, width=sw(0.5)),
                path([(x - 3, y + 4), (x + 3, y + 4), (x + 11, y + 20, "c"), (x - 11, y + 20, "c")], fill=GOLD, width=sw(0.6))] + \
            [circle(x + dx, y + 24, 2.4, fill=p.main, width=sw(0.4)) for dx in (-8, -3, 3, 8)]
    if kind == "chandelier":
        return [circle(x, y, 4, fill=GOLD, width=sw(0.5)),
                path([(x, y + 4), (x - 10, y + 16), (x, y + 30, "c"), (x + 10, y + 16)], fill=p.main, width=sw(0.6))] + \
            [circle(x + dx, y + 30, 2.4, fill=GOLD, width=sw(0.4)) for dx in (-8, 0, 8)]
    if kind == "candy":
        return d + [line([(x + 3, y + 32), (x + 3, y + 12), (x - 2, y + 6), (x - 7, y + 12)], stroke=OUT, width=sw(1.6)),
                    line([(x + 3, y + 32), (x + 3, y + 12), (x - 2, y + 6), (x - 7, y + 12)], stroke="#f7f0ea", width=sw(0.9))] + \
            [line([(x + 1, y + yy), (x + 5, y + yy - 3)], stroke="#e5606b", width=sw(0.6), smooth=False) for yy in (16, 22, 28)]
    if kind == "bauble":
        return d + [circle(x, y + 17, 9, fill=p.main, width=sw(0.6)), rect(x - 3, y + 5, 6, 4, fill=GOLD, width=sw(0.4)),
                    circle(x - 3, y + 14, 2.2, fill="#ffffff", stroke=None)]
    if kind == "tassel":
        return [circle(x, y + 2, 4.5, fill=GOLD, width=sw(0.5)),
                path([(x - 3, y + 6, "c"), (x + 3, y + 6, "c"), (x + 7, y + 32, "c"), (x - 7, y + 32, "c")], fill=p.main, width=sw(0.6))]
    if kind == "feather":
        return d + [path([(x, y + 4), (x - 6, y + 18), (x, y + 36, "c"), (x + 6, y + 18)], fill=p.main, width=sw(0.6)),
                    line([(x, y + 8), (x, y + 34)], stroke=shade(p.main, 0.3), width=sw(0.4), smooth=False)]
    if kind == "cherry":
        return [line([(x, y), (x - 5, y + 16)], stroke="#7cc08a", width=sw(0.6)), line([(x, y), (x + 6, y + 16)], stroke="#7cc08a", width=sw(0.6)),
                circle(x - 5, y + 20, 5.5, fill=p.main, width=sw(0.5)), circle(x + 6, y + 20, 5.5, fill=p.main, width=sw(0.5))]
    if kind == "moon":
        return d + [path([(x + 2, y + 6, "c"), (x - 8, y + 14), (x - 6, y + 26), (x + 4, y + 30, "c"), (x - 1, y + 24), (x - 2, y + 14)], fill=p.main, width=sw(0.6))]
    raise ValueError(kind)


class Earring:
    def __init__(self, kind):
        self.kind = kind

    def __call__(self, p):
        return _ear_one(self.kind, p, *LOBE_L) + _ear_one(self.kind, p, *LOBE_R)

    def icon(self, p):
        # the pair side by side, close enough that small studs still read at icon size
        from svg import bbox_of
        w = bbox_of(_ear_one(self.kind, p, 300, 480)).w
        d = w / 2 + 5
        return _ear_one(self.kind, p, 300 - d, 480) + _ear_one(self.kind, p, 300 + d, 480)


EARRINGS = {k: Earring(k) for k in (
    "stud pearl hoop drop star heart flower snow bat pumpkin shell sparkle leaf jhumka chandelier candy bauble tassel "
    "feather cherry moon").split()}


# ================================================================ glasses

def _temples(c):
    return [line([(226, 250), (198, 244)], stroke=c, width=sw(1.0)), line([(374, 250), (402, 244)], stroke=c, width=sw(1.0))]


def _lens_pair(shape_fn, frame, lens, lens_op):
    el = []
    for (ex, ey), mir in ((EYE_L, False), (EYE_R, True)):
        pts = shape_fn(ex, ey, mir)
        el.append(path(pts, fill=lens, stroke=frame, width=sw(1.2), extra={"fill-opacity": lens_op}))
    return el


def _glasses(shape_fn, p, tinted, bridge=True):
    lens = p.trim if tinted else "#ffffff"
    op = 0.75 if tinted else 0.2
    el = _temples(p.main)
    el += _lens_pair(shape_fn, OUT, lens, op)
    el += _lens_pair(shape_fn, p.main, lens, 0.0)
    if bridge:
        el.append(line([(287, 252), (300, 246), (313, 252)], stroke=p.main, width=sw(1.1)))
    for ex, ey in (EYE_L, EYE_R):
        el.append(line([(ex - 14, ey - 12), (ex - 6, ey - 18)], stroke="#ffffff", width=sw(0.9)))
    return el


def _circle_pts(ex, ey, mir, r=30):
    return [(ex + r * math.cos(math.radians(a)), ey + r * math.sin(math.radians(a))) for a in range(0, 360, 30)]


def round_glasses(p):
    return _glasses(_circle_pts, p, False)


def square_glasses(p):
    return _glasses(lambda ex, ey, m: [(ex - 28, ey - 24), (ex, ey - 25), (ex + 28, ey - 24), (ex + 31, ey), (ex + 27, ey + 22),
                                       (ex, ey + 24), (ex - 27, ey + 22), (ex - 31, ey)], p, False)


def _cat_pts(ex, ey, mir):
    k = -1 if mir else 1
    pts = [(ex - 34 * k, ey - 22), (ex - 8 * k, ey - 22), (ex + 26 * k, ey - 16), (ex + 28 * k, ey + 6), (ex + 10 * k, ey + 24),
           (ex - 16 * k, ey + 22), (ex - 30 * k, ey + 4)]
    return pts


def catseye(p):
    return _glasses(_cat_pts, p, False)


def heart_sun(p):
    return _glasses(lambda ex, ey, m: [(x, y) + tuple(r) for x, y, *r in heart_pts(ex, ey, 31)], p, True)


def star_sun(p):
    return _glasses(lambda ex, ey, m: [q + ("c",) for q in star_pts(ex, ey + 2, 36, 0.55)], p, True)


def aviator(p):
    def sh(ex, ey, mir):
        k = -1 if mir else 1
        return [(ex - 30 * k, ey - 20), (ex + 26 * k, ey - 22), (ex + 28 * k, ey - 4), (ex + 12 * k, ey + 26), (ex - 12 * k, ey + 26), (ex - 30 * k, ey + 4)]
    el = _glasses(sh, p, True)
    el.append(line([(282, 236), (318, 236)], stroke=p.main, width=sw(1.0)))
    return el


def butterfly(p):
    def sh(ex, ey, mir):
        k = -1 if mir else 1
        return [(ex - 36 * k, ey - 26), (ex + 4 * k, ey - 22), (ex + 28 * k, ey - 10), (ex + 26 * k, ey + 14), (ex, ey + 26), (ex - 26 * k, ey + 18)]
    return _glasses(sh, p, True)


def mask(p):
    el = []
    for (ex, ey) in (EYE_L, EYE_R):
        el.append(ellipse(ex, ey, 31, 28, fill=None, stroke=OUT, width=sw(4.2)))
    wings = [(228, 236), (196, 210), (210, 250), (200, 280), (230, 276)]
    el += [path(wings, fill=p.main), path(mirror_pts(wings), fill=p.main)]
    el.append(path([(276, 238), (300, 232), (324, 238), (324, 262), (300, 256), (276, 262)], fill=p.main))
    for (ex, ey) in (EYE_L, EYE_R):
        el.append(ellipse(ex, ey, 31, 28, fill=None, stroke=p.main, width=sw(3.2)))
    el += scatter("dot", [(226, 232), (374, 232), (300, 242)], 8, p.trim)
    return el


def goggles(p):
    el = [path([(196, 246), (204, 236), (396, 236), (404, 246), (396, 262), (204, 262)], fill=p.trim)]
    for (ex, ey) in (EYE_L, EYE_R):
        el.append(ellipse(ex, ey, 34, 28, fill=p.main, extra={"fill-opacity": 0.7}))
        el.append(line([(ex - 16, ey - 12), (ex - 6, ey - 18)], stroke="#ffffff", width=sw(1.0)))
    return el


def half_moon(p):
    el = _temples(p.main)
    for (ex, ey) in (EYE_L, EYE_R):
        el.append(path([(ex - 30, ey + 2), (ex - 26, ey + 18), (ex, ey + 26), (ex + 26, ey + 18), (ex + 30, ey + 2)], fill="#ffffff",
                       stroke=None, closed=True, extra={"fill-opacity": 0.2}))
        el.append(line([(ex - 31, ey - 8), (ex, ey - 20), (ex + 31, ey - 8)], stroke=p.main, width=sw(1.6)))
    el.append(line([(287, 246), (300, 242), (313, 246)], stroke=p.main, width=sw(1.1)))
    return el


GLASSES = {k: globals()[k] for k in (
    "round_glasses square_glasses catseye heart_sun star_sun aviator butterfly mask goggles half_moon").split()}


# ================================================================ hats (on top of the hair)

def _band_arc(c, y=172, top=90, w=110, thick=12):
    """A headband over the crown, a band's width inside the hair's outline
    (every style's crown runs through (300, 76), (252, 82), (206, 112)), so it
    sits in the hair instead of floating over its edge."""
    return [line([(300 - w, y), (300 - w * 0.8, top + 32), (300, top), (300 + w * 0.8, top + 32), (300 + w, y)], stroke=OUT, width=thick + sw(1.0)),
            line([(300 - w, y), (300 - w * 0.8, top + 32), (300, top), (300 + w * 0.8, top + 32), (300 + w, y)], stroke=c, width=thick)]


def santa_hat(p):
    cone = [(196, 146, "c"), (222, 70), (290, 36), (370, 40), (440, 86), (462, 124, "c"), (420, 96), (392, 90), (404, 146, "c")]
    fur = [(186, 150), (214, 134), (260, 128), (300, 126), (340, 128), (386, 134), (414, 150), (410, 172), (370, 164), (300, 160),
           (230, 164), (190, 172)]
    return [path(cone, fill=p.main), path(fur, fill="#fffaf4"), circle(462, 126, 20, fill="#fffaf4")]


def beanie(p):
    dome = [(190, 150, "c"), (200, 92), (250, 56), (300, 48), (350, 56), (400, 92), (410, 150, "c")]
    band = [(184, 140, "c"), (416, 140, "c"), (414, 176, "c"), (186, 176, "c")]
    el = [path(dome, fill=p.main)]
    for x in (250, 300, 350):
        el.append(line([(x, 60 if x == 300 else 66), (x + (x - 300) * 0.2, 138)], stroke=shade(p.main, 0.15), width=sw(0.7)))
    el += [path(band, fill=shade(p.main, 0.08), smooth=False)]
    el += [line([(x, 144), (x, 172)], stroke=shade(p.main, 0.25), width=sw(0.6)) for x in range(206, 400, 16)]
    el.append(circle(300, 44, 22, fill=p.trim))
    el += _mot_on(p, [(250, 110), (350, 110)], 16)
    return el


def _mot_on(p, spots, s):
    return scatter(p.motif, spots, s, p.mcol, True) if p.motif else []


def witch_hat(p):
    brim = ellipse(300, 148, 164, 26, fill=p.main)
    cone = [(226, 146, "c"), (252, 86), (286, 40), (320, 8), (356, 2, "c"), (332, 30), (334, 80), (374, 146, "c")]
    band = [(232, 128, "c"), (368, 128, "c"), (374, 146, "c"), (226, 146, "c")]
    return [brim, path(cone, fill=p.main), path(band, fill=p.trim, smooth=False), rect(290, 126, 22, 22, fill=None, stroke=GOLD, width=sw(1.2))] + \
        _mot_on(p, [(300, 80), (330, 110)], 16)


def beret(p):
    return [ellipse(316, 106, 122, 44, fill=p.main, rot=-8), path([(316, 62), (322, 46), (332, 50), (326, 64)], fill=p.main),
            line([(214, 136), (300, 146), (408, 108)], stroke=shade(p.main, 0.25), width=sw(0.8))] + _mot_on(p, [(360, 100)], 20)


def sunhat(p):
    el = [ellipse(300, 150, 176, 36, fill=p.main), path([(222, 148, "c"), (228, 92), (300, 64), (372, 92), (378, 148, "c"), (300, 156)], fill=p.main),
          path([(224, 118, "c"), (376, 118, "c"), (378, 144, "c"), (222, 144, "c")], fill=p.trim, smooth=False)]
    el += motif("flower", 360, 126, 34, p.accent, True)
    return el


def cap(p):
    return [path([(196, 150, "c"), (204, 90), (250, 58), (300, 52), (350, 58), (396, 90), (404, 150, "c")], fill=p.main),
            path([(188, 146), (300, 136), (412, 146), (392, 182), (300, 172), (208, 182)], fill=p.trim),
            circle(300, 52, 8, fill=p.trim), line([(300, 58), (300, 136)], stroke=shade(p.main, 0.2), width=sw(0.7))] + \
        _mot_on(p, [(300, 100)], 26)


def tiara(p):
    pts = [(222, 130, "c"), (240, 104, "c"), (258, 120, "c"), (280, 88, "c"), (300, 66, "c"), (320, 88, "c"), (342, 120, "c"),
           (360, 104, "c"), (378, 130, "c"), (300, 116)]
    return [path(pts, fill=p.main), circle(300, 96, 8, fill=p.accent, width=sw(0.6)), circle(258, 118, 4.5, fill=p.trim, width=sw(0.5)),
            circle(342, 118, 4.5, fill=p.trim, width=sw(0.5))]


def crown(p):
    pts = [(236, 126, "c"), (230, 60, "c"), (266, 92, "c"), (300, 44, "c"), (334, 92, "c"), (370, 60, "c"), (364, 126, "c")]
    el = [path(pts, fill=p.main), path([(236, 116, "c"), (364, 116, "c"), (364, 132, "c"), (236, 132, "c")], fill=shade(p.main, 0.1), smooth=False)]
    el += [circle(x, y, r, fill=c, width=sw(0.6)) for x, y, r, c in ((300, 90, 8, p.accent), (230, 60, 5, p.trim), (300, 44, 5, p.trim), (370, 60, 5, p.trim))]
    return el


def flower_crown(p):
    el = []
    cols = [p.main, p.trim, p.accent]
    for i in range(1, 9, 2):
        t = i / 8
        x = 300 - 124 * math.cos(math.pi * t)
        y = 160 - 84 * math.sin(math.pi * t)
        el += motif("leaf", x, y - 10, 20, "#9fd6a8", True)
    for i in range(9):
        t = i / 8
        x = 300 - 124 * math.cos(math.pi * t)
        y = 160 - 84 * math.sin(math.pi * t)
        el += motif("flower", x, y, 30 if i % 2 == 0 else 24, cols[i % 3], True)
    return el


def bow_headband(p):
    return _band_arc(p.main) + bow(240, 108, 30, p.trim) + _mot_on(p, [(240, 108)], 10)


def cat_ears(p):
    el = []
    for s in (0, 1):
        e = [path([(216, 130), (226, 54, "c"), (280, 100)], fill=p.main), path([(230, 114), (235, 74, "c"), (263, 102)], fill=p.trim, stroke=None)]
        el += e if s == 0 else [group(e, MIRROR)]
    return el + _band_arc(p.main, 166, 90, 108, 10)


def bunny_ears(p):
    el = []
    for s in (0, 1):
        e = [ellipse(258, 48, 20, 58, fill=p.main, rot=-12), ellipse(258, 52, 10, 42, fill=p.trim, stroke=None, rot=-12)]
        el += e if s == 0 else [group(e, MIRROR)]
    return el + _band_arc(p.main, 166, 90, 108, 10)


def veil(p):
    sheer = {"fill-opacity": 0.42}
    el = []
    for s in (0, 1):
        v = [(246, 96), (190, 140), (160, 260), (150, 460), (160, 690), (200, 700, "c"), (196, 480), (200, 300), (220, 180)]
        el.append(path(v if s == 0 else mirror_pts(v), fill="#ffffff", stroke=shade("#ffffff", 0.25), width=sw(0.6), extra=sheer))
    el.append(path([(236, 104), (300, 70), (364, 104), (340, 120), (300, 108), (260, 120)], fill="#ffffff", stroke=shade("#ffffff", 0.25),
                   width=sw(0.6), extra=sheer))
    return el + tiara(p)


def maang_tikka(p):
    el = [line([(300, 76), (300, 120), (300, 176)], stroke=GOLD, width=sw(0.8)),
          line([(300, 96), (260, 110), (224, 140)], stroke=GOLD, width=sw(0.6)),
          line([(300, 96), (340, 110), (376, 140)], stroke=GOLD, width=sw(0.6))]
    el += [circle(300, 96, 6, fill=p.accent, width=sw(0.5)),
           path([(300, 174), (288, 186), (300, 204, "c"), (312, 186)], fill=GOLD, width=sw(0.6)), circle(300, 188, 4.5, fill=p.main, width=sw(0.4))]
    el += [circle(x, 206, 2.4, fill=GOLD, width=sw(0.3)) for x in (292, 300, 308)]
    return el


def dupatta(p):
    el = []
    for s in (0, 1):
        v = [(250, 90), (192, 130), (170, 240), (164, 400), (176, 540), (214, 548, "c"), (206, 400), (204, 280), (220, 160)]
        el.append(path(v if s == 0 else mirror_pts(v), fill=p.main, extra={"fill-opacity": 0.88}))
    el.append(path([(232, 108), (264, 80), (300, 72), (336, 80), (368, 108), (340, 122), (300, 112), (260, 122)], fill=p.main))
    el.append(line([(236, 116), (300, 104), (364, 116)], stroke=p.accent, width=sw(1.4)))
    el += scatter("dot", [(190, 300), (186, 400), (192, 500), (410, 300), (414, 400), (408, 500)], 8, p.accent)
    return el


def party_cone(p):
    cone = [(262, 112, "c"), (318, 8, "c"), (350, 104, "c")]
    el = [path(cone, fill=p.main, smooth=False)]
    el += [line([(282, 74), (334, 60)], stroke=p.trim, width=sw(1.4)), line([(270, 98), (344, 86)], stroke=p.trim, width=sw(1.4))]
    el += [circle(318, 8, 12, fill=p.accent), ellipse(306, 110, 46, 8, fill=p.trim)]
    return el


def earmuffs(p):
    return _band_arc(p.trim, 250, 76, 112, 10) + [circle(186, 258, 28, fill=p.main), circle(414, 258, 28, fill=p.main),
                                                 circle(186, 258, 16, fill=tint(p.main, 0.4), stroke=None),
                                                 circle(414, 258, 16, fill=tint(p.main, 0.4), stroke=None)]


def antlers(p):
    el = []
    brown = "#c99a6e"
    for s in (0, 1):
        a = [line([(240, 110), (220, 60), (196, 26)], stroke=OUT, width=sw(3.4)), line([(224, 70), (190, 64)], stroke=OUT, width=sw(3.0)),
             line([(240, 110), (220, 60), (196, 26)], stroke=brown, width=sw(2.4)), line([(224, 70), (190, 64)], stroke=brown, width=sw(2.0))]
        el += a if s == 0 else [group(a, MIRROR)]
    el += _band_arc(p.main, 166, 90, 108, 10)
    el += [circle(252, 100, 8, fill=GOLD), circle(348, 100, 8, fill=GOLD)]
    el += motif("holly", 300, 86, 30, "#7cc08a", True)
    return el


def devil_horns(p):
    el = []
    for s in (0, 1):
        h = [path([(234, 112), (216, 64), (208, 42, "c"), (238, 68), (258, 104)], fill=p.main)]
        el += h if s == 0 else [group(h, MIRROR)]
    return el + _band_arc(p.trim, 166, 90, 108, 10)


def bat_band(p):
    return _band_arc(p.trim, 166, 90, 108, 10) + motif("bat", 300, 88, 90, p.main, True) + \
        [circle(290, 88, 2.5, fill="#ffffff", stroke=None), circle(310, 88, 2.5, fill="#ffffff", stroke=None)]


def kerchief(p):
    el = [path([(184, 168), (196, 104), (250, 64), (300, 56), (350, 64), (404, 104), (416, 168), (380, 150), (300, 142), (220, 150)], fill=p.main)]
    el += [path([(180, 160), (158, 196, "c"), (196, 176)], fill=p.main), path([(420, 160), (442, 196, "c"), (404, 176)], fill=p.main)]
    el += _mot_on(p, [(240, 110), (300, 90), (360, 110), (270, 132), (330, 132)], 16)
    return el


def straw_hat(p):
    el = [ellipse(300, 146, 156, 24, fill="#f2d9a0"),
          path([(228, 146, "c"), (232, 74, "c"), (368, 74, "c"), (372, 146, "c")], fill="#f2d9a0", smooth=False),
          path([(230, 118, "c"), (370, 118, "c"), (371, 140, "c"), (229, 140, "c")], fill=p.main, smooth=False)]
    el += [line([(240, 100), (360, 100)], stroke="#d9b87a", width=sw(0.6)), line([(170, 150), (430, 150)], stroke="#d9b87a", width=sw(0.6))]
    return el + bow(370, 130, 12, p.trim)


def flower_pin(p):
    el = motif("leaf", 340, 160, 34, "#9fd6a8", True) + motif("leaf", 392, 120, 30, "#9fd6a8", True)
    el += motif("flower", 372, 140, 52, p.main, True)
    return el + motif("flower", 334, 128, 26, p.trim, True)


def visor(p):
    return _band_arc(p.main, 176, 92, 118, 14) + [path([(196, 150), (300, 136), (404, 150), (384, 190), (300, 178), (216, 190)], fill=p.trim)]


def fascinator(p):
    el = [ellipse(360, 110, 44, 16, fill=p.main, rot=-18)]
    el += [line([(380, 98), (420, 40)], stroke=p.trim, width=sw(1.4)), line([(372, 100), (392, 30)], stroke=p.trim, width=sw(1.2))]
    el += [ellipse(420, 40, 8, 16, fill=p.trim, rot=30), ellipse(392, 30, 6, 14, fill=p.trim, rot=10)]
    el += motif("flower", 346, 104, 26, p.accent, True)
    return el


def mini_top_hat(p):
    return [ellipse(350, 110, 48, 12, fill=p.main, rot=-12),
            path([(324, 112, "c"), (318, 46, "c"), (366, 36, "c"), (376, 100, "c")], fill=p.main, smooth=False),
            path([(322, 96, "c"), (374, 86, "c"), (376, 100, "c"), (324, 110, "c")], fill=p.trim, smooth=False)] + \
        motif("star", 370, 70, 18, p.accent, True)


def pumpkin_hat(p):
    el = [ellipse(300, 96, 78, 46, fill=p.main)]
    el += [line([(270, 54), (262, 96), (272, 138)], stroke=shade(p.main, 0.25), width=sw(0.7)),
           line([(330, 54), (338, 96), (328, 138)], stroke=shade(p.main, 0.25), width=sw(0.7))]
    el += [path([(294, 54), (296, 34), (312, 30), (306, 54)], fill="#8fc77e")]
    el += motif("leaf", 326, 44, 26, "#8fc77e", True)
    return el


def headband(p):
    return _band_arc(p.main, 174, 92, 110, 14) + _mot_on(p, [(250, 110), (300, 92), (350, 110)], 14)


HATS = {k: globals()[k] for k in (
    "santa_hat beanie witch_hat beret sunhat cap tiara crown flower_crown bow_headband cat_ears bunny_ears veil maang_tikka "
    "dupatta party_cone earmuffs antlers devil_horns bat_band kerchief straw_hat flower_pin visor fascinator mini_top_hat "
    "pumpkin_hat headband").split()}
