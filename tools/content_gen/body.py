"""The doll body: one canvas (600 x 1000) shared by every layer, its anchor
points, and the body models of the skin slot."""
from svg import sw, group, path, ellipse, circle, line, doc, sym, mirror_pts, shade, tint, MIRROR

W, H = 600, 1000
CX = 300

# face anchors (left side; right side is mirrored about x = 300)
EYE_L, EYE_R = (256, 256), (344, 256)
BROW_Y = 214
MOUTH = (300, 321)
NOSE = (300, 292)
CHEEK_L, CHEEK_R = (236, 300), (364, 300)
EAR_L, EAR_R = (199, 260), (401, 260)
LOBE_L, LOBE_R = (197, 279), (403, 279)
NECK = (300, 394)
HEAD_TOP = 108
FACE_CHIN = 352

# limbs (left side): a relaxed arm, the elbow a little out and the forearm
# coming back in, so the hand hangs beside the hip
SHOULDER_L = (240, 404)
ELBOW_L = (208, 526)
WRIST_L = (198, 640)
HAND_L = (198, 676)
HAND_R = (600 - 198, 676)
WRIST_R = (600 - 198, 640)
ANKLE_L = (274, 918)
FOOT_L = (272, 946)
WAIST_Y = 532
HIP_Y = 606

FACE = [(300, 108), (352, 114), (392, 150), (404, 222), (396, 282), (366, 330), (300, 354),
        (234, 330), (204, 282), (196, 222), (208, 150), (248, 114)]

# left half of torso + legs, top to bottom (neck included; the head hides its top)
TORSO_L = [(279, 320, "c"), (280, 376), (273, 391), (250, 400), (235, 412), (232, 432), (238, 462),
           (249, 500), (257, 532), (251, 568), (241, 606), (239, 650), (242, 720), (249, 784),
           (248, 840), (261, 906, "c"), (284, 908, "c"), (290, 845), (289, 786), (294, 716),
           (300, 664, "c")]

ARM_OUT_L = [(246, 404), (226, 418), (210, 462), (197, 522), (192, 582), (189, 640)]
ARM_IN_L = [(206, 646), (211, 590), (219, 530), (231, 474), (242, 440)]

# the hand hanging at the hip, seen from the front: the back of the hand with
# the fingers curling in, and the thumb lying over its inner front edge
PALM_L = [(189, 638), (186, 656), (184, 674), (185, 690), (189, 701), (193, 704, "c"), (196, 709), (200, 708, "c"),
          (204, 711), (208, 705), (209, 694), (209, 688, "c"), (214, 684), (216, 677), (213, 664), (209, 652),
          (206.5, 643)]
# where the fingers part and where the thumb lies against the palm
FINGER_GAPS_L = [[(193, 704), (191.5, 694)], [(200, 708), (199, 697)]]
THUMB_CREASE_L = [(209, 688), (208, 678), (209, 668)]


def _interp(table, y, ix):
    for a, b in zip(table, table[1:]):
        if a[1] <= y <= b[1] or b[1] <= y <= a[1]:
            t = 0 if b[1] == a[1] else (y - a[1]) / (b[1] - a[1])
            return a[ix] + (b[ix] - a[ix]) * t
    return table[0][ix] if y < table[0][1] else table[-1][ix]


def torso_x(y):
    """Left edge x of the torso at height y (neck to hip)."""
    return _interp([p for p in TORSO_L[1:12]], y, 0)


def leg_out_x(y):
    return _interp(TORSO_L[10:16], y, 0)


def leg_in_x(y):
    return _interp(list(reversed(TORSO_L[16:21])), y, 0)


def arm_point(t, side=0.0):
    """Point along the left arm: t 0 shoulder .. 1 wrist; side -1 outer edge, +1 inner edge."""
    outer = ARM_OUT_L
    inner = list(reversed(ARM_IN_L))
    inner = [(246, 406)] + inner  # shoulder join on the inner side
    def along(pts, t):
        # walk by index-proportional parameter (the lists are about evenly spaced)
        u = t * (len(pts) - 1)
        i = min(int(u), len(pts) - 2)
        k = u - i
        return (pts[i][0] + (pts[i + 1][0] - pts[i][0]) * k, pts[i][1] + (pts[i + 1][1] - pts[i][1]) * k)
    o = along(outer, t)
    n = along(inner, t)
    s = (side + 1) / 2
    return (o[0] + (n[0] - o[0]) * s, o[1] + (n[1] - o[1]) * s)


# ---------------------------------------------------------------- models

class Model:
    def __init__(self, name, skin, hair, wear, detail, nails, eye_dot="#5b4350"):
        self.name, self.skin, self.hair, self.wear, self.detail, self.nails = name, skin, hair, wear, detail, nails
        self.eye_dot = eye_dot


MODELS = [
    Model("peach", "#fde2d2", "#8a5a44", "#f9c6d3", "rosy", "#f7a8be"),
    Model("rose", "#fbd5c8", "#e9c17e", "#d9c8f2", "freckles", "#c9b2ee"),
    Model("honey", "#eec29d", "#4d3a45", "#bfe8d6", "mole", "#9fdcc2"),
    Model("cocoa", "#c68d66", "#4a3431", "#ffd2b0", "freckles_soft", "#ffb08c"),
    Model("ebony", "#98654a", "#352a2e", "#c4dcf7", "dimple", "#9fc3f2"),
]


def skin_line(m):
    return shade(m.skin, 0.28)


def arm_shape(m, right=False):
    pts = ARM_OUT_L + ARM_IN_L
    d = shade(m.skin, 0.22)
    # the hand grows out of the wrist: filled whole, outlined but for the wrist
    hand = [path(PALM_L, fill=m.skin, stroke=None), line(PALM_L)]
    hand += [line(g, stroke=d, width=sw(0.6)) for g in FINGER_GAPS_L]
    hand += [line(THUMB_CREASE_L, stroke=d, width=sw(0.6)),
             ellipse(212.5, 681, 2.6, 2.2, fill=m.nails, stroke=None, rot=-30)]
    elbow = line([(216, 524), (221, 531)], stroke=shade(m.skin, 0.16), width=sw(0.6))
    g = [path(pts, fill=m.skin), elbow] + hand
    return group(g, MIRROR) if right else group(g)


def foot(m, right=False):
    # front view: a slim ankle over a rounded foot, widest at the toes, so that
    # every shoe (251..290 wide, 926..980 high) covers it
    pts = [(260, 898), (263, 914), (260, 928), (255, 944), (255, 958), (261, 968), (273, 972), (284, 969),
           (289, 958), (289, 940), (286, 924), (284, 910), (285, 898)]
    d = shade(m.skin, 0.22)
    # the top is open: the foot grows out of the leg without a seam
    g = [path(pts, fill=m.skin, stroke=None), line(pts),
         line([(278, 960), (279, 968)], stroke=d, width=sw(0.6)),
         line([(270, 962), (270, 969)], stroke=d, width=sw(0.6))]
    return group(g, MIRROR) if right else group(g)


def base_hair(m):
    """Hair pulled back tight: what a doll shows with no hair item, and what
    every hair style covers."""
    pts = [(300, 96), (352, 102), (394, 140), (405, 196), (399, 224, "c"), (386, 192), (360, 160),
           (326, 146), (300, 150), (274, 146), (240, 160), (214, 192), (201, 224, "c"), (195, 196),
           (206, 140), (248, 102)]
    el = [path(pts, fill=m.hair)]
    el.append(line([(300, 104), (300, 146)], stroke=shade(m.hair, 0.25), width=sw(0.75)))
    el.append(line([(268, 110), (250, 150)], stroke=tint(m.hair, 0.3), width=sw(0.75)))
    return group(el)


def face_base(m):
    """Features a doll keeps when a face slot is empty: dot eyes, a small smile,
    faint brows, nose."""
    d = skin_line(m)
    el = []
    for (ex, ey) in (EYE_L, EYE_R):
        el.append(ellipse(ex, ey + 4, 8, 10, fill=m.eye_dot, stroke=None))
        el.append(circle(ex - 3, ey, 3, fill="#ffffff", stroke=None))
    el.append(line([(292, 319), (300, 323), (308, 319)], stroke=d, width=sw(0.75)))
    # faint brows along the middle line every eyebrow item covers
    brow = [(232, 212), (246, 207.5), (262, 208.5), (277, 213)]
    el.append(line(brow, stroke=shade(m.skin, 0.2), width=sw(0.6)))
    el.append(line(mirror_pts(brow), stroke=shade(m.skin, 0.2), width=sw(0.6)))
    el.append(line([(296, 288), (301, 295), (306, 291)], stroke=d, width=sw(0.75)))
    return el


def details(m):
    d = shade(m.skin, 0.32)
    el = []
    if m.detail == "rosy":
        for cx, cy in (CHEEK_L, CHEEK_R):
            el.append(ellipse(cx, cy, 14, 7, fill="#f4a7b0", stroke=None, extra={"fill-opacity": 0.35}))
    elif m.detail in ("freckles", "freckles_soft"):
        op = 0.55 if m.detail == "freckles" else 0.4
        col = "#c98a66" if m.detail == "freckles" else tint(d, 0.15)
        for cx, cy in (CHEEK_L, CHEEK_R):
            for dx, dy in ((-10, -6), (0, -9), (10, -5), (-5, 2), (6, 3)):
                el.append(circle(cx + dx + (4 if cx > 300 else -4), cy + dy - 4, 2.2, fill=col, stroke=None,
                                 extra={"fill-opacity": op}))
    elif m.detail == "mole":
        el.append(circle(372, 284, 2.6, fill=d, stroke=None))
    elif m.detail == "dimple":
        el.append(line([(266, 326), (268, 332)], stroke=d, width=sw(0.6)))
        el.append(circle(330, 334, 2.4, fill=d, stroke=None))
    return el


def underwear(m):
    """Bandeau and briefs: the doll is never bare, and every top and bottom covers them."""
    c = m.wear
    ya, yb = 430, 466
    top = [(torso_x(ya) - 1, ya), (300, ya + 6), (600 - torso_x(ya) + 1, ya),
           (600 - torso_x(yb) + 1, yb), (300, yb + 3), (torso_x(yb) - 1, yb)]
    bra = path([top[0] + ("c",), top[1], top[2] + ("c",), top[3] + ("c",), top[4], top[5] + ("c",)], fill=c)
    y0, y1 = 588, 636
    briefs = [(torso_x(y0) - 1, y0, "c"), (300, y0 + 5), (600 - torso_x(y0) + 1, y0, "c"),
              (600 - leg_out_x(y1) + 1, y1 - 4, "c"), (312, 668), (300, 670), (288, 668), (leg_out_x(y1) - 1, y1 - 4, "c")]
    bw = path(briefs, fill=c)
    bow = [ellipse(300, y0 + 10, 6, 4, fill=tint(c, 0.4), width=sw(0.75))]
    return [bra, bw] + bow


def body_parts(m, with_face=True):
    el = [arm_shape(m), arm_shape(m, True)]
    el.append(path(sym(TORSO_L), fill=m.skin))
    # collarbone and knee hints
    sl = shade(m.skin, 0.16)
    el.append(line([(276, 404), (290, 410)], stroke=sl, width=sw(0.75)))
    el.append(line([(324, 404), (310, 410)], stroke=sl, width=sw(0.75)))
    el.append(line([(258, 782), (270, 786)], stroke=sl, width=sw(0.75)))
    el.append(line([(342, 782), (330, 786)], stroke=sl, width=sw(0.75)))
    el.append(foot(m))
    el.append(foot(m, True))
    el += underwear(m)
    for (ex, ey), right in ((EAR_L, False), (EAR_R, True)):
        ear = [ellipse(ex, ey, 13, 20, fill=m.skin),
               line([(ex + 4, ey - 9), (ex - 3, ey - 3), (ex + 2, ey + 8)], stroke=shade(m.skin, 0.22), width=sw(0.75))]
        el.append(group(ear, MIRROR * MIRROR) if not right else group(
            [ellipse(ex, ey, 13, 20, fill=m.skin),
             line([(ex - 4, ey - 9), (ex + 3, ey - 3), (ex - 2, ey + 8)], stroke=shade(m.skin, 0.22), width=sw(0.75))]))
    el.append(path(FACE, fill=m.skin))
    el.append(base_hair(m))
    el += details(m)
    if with_face:
        el += face_base(m)
    return el

