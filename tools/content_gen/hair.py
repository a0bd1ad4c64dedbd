"""Hair styles. One sprite per style (the renderer has one hair layer): the
whole style is a hood-shaped outline around the face window, drawn over the
face and under the hat. Most styles tuck behind the ears so earrings show."""
from svg import sw, path, ellipse, circle, line, mirror_pts, shade, tint

CROWN_L = [(300, 76), (252, 82), (206, 112), (180, 160)]   # top centre to the left side


def hood(left_outer, left_inner, bangs, right_outer=None, right_inner=None, fill="#8a5a44"):
    """Closed hair outline: top -> left outer down -> left inner up -> bangs
    left to right -> right inner down -> right outer up. Right halves default
    to mirrors of the left ones."""
    if right_outer is None:
        right_outer = mirror_pts(left_outer)
    if right_inner is None:
        right_inner = mirror_pts(left_inner)
    pts = list(left_outer) + list(left_inner) + list(bangs) + list(reversed(right_inner)) + list(reversed(right_outer))
    return path(pts, fill=fill)


def shine(c, y=112, w=62):
    pts = [(300 - w, y + 14), (300 - w * 0.6, y + 2), (300, y - 3), (300 + w * 0.6, y + 2), (300 + w, y + 14),
           (300 + w * 0.78, y + 18, "c"), (300 + w * 0.55, y + 11), (300 + w * 0.3, y + 20, "c"), (300, y + 11),
           (300 - w * 0.3, y + 20, "c"), (300 - w * 0.55, y + 11), (300 - w * 0.78, y + 18, "c")]
    return path(pts, fill=tint(c, 0.45), stroke=None, extra={"fill-opacity": 0.75})


def strands(c, lines):
    d = shade(c, 0.22)
    return [line(l, stroke=d, width=sw(0.7)) for l in lines]


def mir(lines):
    return [mirror_pts(l) for l in lines]


# fringe shapes, left temple to right temple
FRINGE = {
    "blunt": [(206, 200), (222, 203, "c"), (238, 194), (258, 204, "c"), (278, 194), (300, 205, "c"),
              (322, 194), (342, 204, "c"), (362, 194), (378, 203, "c"), (394, 200)],
    "swept": [(206, 210), (214, 196, "c"), (232, 186), (250, 194, "c"), (268, 172), (292, 184, "c"),
              (316, 160), (346, 166), (376, 180), (394, 204)],
    "curtain": [(204, 236), (214, 196), (240, 166), (276, 150), (300, 158, "c"), (324, 150), (360, 166),
                (386, 196), (396, 236)],
    "back": [(206, 212), (222, 178), (256, 156), (300, 152), (344, 156), (378, 178), (394, 212)],
    "wisp": [(206, 204), (218, 186, "c"), (236, 196, "c"), (252, 176), (268, 190, "c"), (286, 172),
             (306, 186, "c"), (324, 170), (352, 176), (380, 190), (394, 204)],
}

# inner edge around a tucked ear (left side), temple downwards and back up reversed by callers
TUCK_L = [(200, 226), (186, 238), (180, 262), (186, 288)]


def long_straight(c, long=560):
    outer = CROWN_L + [(170, 220), (166, 300), (170, 400), (176, long - 60), (186, long, "c")]
    inner = [(236, long - 6, "c"), (240, long - 80), (242, 430), (232, 384), (212, 344), (194, 306)] + TUCK_L[::-1][:3] + [(206, 206)]
    el = [hood(outer, inner, FRINGE["blunt"], fill=c), shine(c)]
    el += strands(c, [[(198, 330), (204, 420), (210, 520)], [(222, 400), (226, 470)]] +
                  mir([[(198, 330), (204, 420), (210, 520)], [(222, 400), (226, 470)]]) +
                  [[(258, 200), (264, 160)], [(300, 201), (300, 150)], [(342, 200), (336, 160)]])
    return el


def long_wavy(c):
    outer = CROWN_L + [(166, 220), (160, 300), (176, 350), (162, 410), (178, 470), (166, 530), (194, 580, "c")]
    inner = [(240, 574, "c"), (228, 530), (246, 478), (236, 420), (246, 392), (214, 350), (194, 306)] + TUCK_L[::-1][:3] + [(206, 210)]
    el = [hood(outer, inner, FRINGE["swept"], fill=c), shine(c)]
    el += strands(c, [[(196, 340), (206, 400), (196, 470), (210, 540)], [(402, 340), (394, 400), (404, 470), (392, 540)],
                      [(252, 192), (262, 160)], [(292, 182), (304, 140)]])
    return el


def twin_tails(c):
    tail = [(176, 196, "c"), (146, 214), (124, 290), (126, 390), (148, 470), (176, 530, "c"), (170, 470),
            (160, 390), (168, 300), (190, 232, "c")]
    el = [path(tail, fill=c), path(mirror_pts(tail), fill=c)]
    el += strands(c, [[(146, 260), (142, 360), (160, 460)]] + mir([[(146, 260), (142, 360), (160, 460)]]))
    outer = CROWN_L + [(174, 206), (178, 236), (188, 252, "c")]
    inner = [(194, 238), (200, 224), (206, 204)]
    el += [hood(outer, inner, FRINGE["blunt"], fill=c), shine(c)]
    el += strands(c, [[(258, 200), (264, 160)], [(342, 200), (336, 160)]])
    return el, [(180, 204), (420, 204)]


def ponytail(c):
    tail = [(352, 96, "c"), (404, 62), (452, 96), (466, 190), (456, 300), (436, 400), (424, 460, "c"), (420, 380),
            (428, 280), (426, 190), (404, 120, "c")]
    el = [path(tail, fill=c)]
    el += strands(c, [[(446, 150), (446, 260), (432, 380)]])
    outer = CROWN_L + [(172, 206), (178, 238), (188, 254, "c")]
    inner = [(194, 240), (200, 226), (206, 210)]
    right_outer = mirror_pts(CROWN_L) + [(428, 206), (422, 238), (412, 254, "c")]
    right_inner = [(394, 204), (400, 226), (406, 240)]
    el += [hood(outer, inner, FRINGE["swept"], right_outer, right_inner, fill=c), shine(c)]
    el += strands(c, [[(252, 192), (262, 160)], [(292, 182), (310, 130)], [(350, 164), (372, 120)]])
    return el, [(398, 92)]


def bob(c):
    outer = CROWN_L + [(168, 220), (164, 290), (170, 340), (192, 366, "c")]
    inner = [(228, 360, "c"), (214, 330), (206, 290), (203, 250), (205, 206)]
    el = [hood(outer, inner, FRINGE["blunt"], fill=c), shine(c)]
    el += strands(c, [[(186, 240), (186, 330)], [(414, 240), (414, 330)], [(258, 200), (264, 160)],
                      [(300, 201), (300, 150)], [(342, 200), (336, 160)]])
    return el


def pixie(c):
    outer = [(300, 80), (250, 86), (206, 114), (182, 160), (176, 210), (180, 240), (190, 252, "c")]
    inner = [(196, 238), (201, 222), (206, 204)]
    el = [hood(outer, inner, FRINGE["wisp"], fill=c), shine(c, 114, 58)]
    el += strands(c, [[(236, 190), (246, 150)], [(286, 176), (300, 130)], [(330, 168), (350, 130)]])
    return el


def space_buns(c):
    el = []
    for x in (214, 386):
        el.append(circle(x, 92, 38, fill=c))
        el += strands(c, [[(x - 20, 80), (x, 66), (x + 18, 80)], [(x - 14, 104), (x + 6, 96), (x + 20, 106)]])
    outer = CROWN_L + [(172, 214), (170, 270), (176, 312), (190, 330, "c")]
    inner = [(206, 322, "c"), (194, 294)] + TUCK_L[::-1][1:3] + [(206, 204)]
    el += [hood(outer, inner, FRINGE["wisp"], fill=c), shine(c)]
    return el, [(232, 122), (368, 122)]


def curly_puff(c):
    import math
    # a cloud: alternating bumps around the head, open at the face
    outer = [(300, 66)] + [(300 + 150 * math.cos(math.radians(a)) * (1.0 if k % 2 else 1.07),
                            212 + 146 * math.sin(math.radians(a)) * (1.0 if k % 2 else 1.07))
                           for k, a in enumerate(range(255, 125, -14))] + [(192, 338, "c")]
    inner = [(206, 322), (190, 292)] + TUCK_L[::-1][1:3] + [(206, 204)]
    bangs = [(206, 204), (222, 180), (244, 194, "c"), (262, 170), (286, 190, "c"), (300, 168), (314, 190, "c"),
             (338, 170), (356, 194, "c"), (378, 180), (394, 204)]
    el = [hood(outer, inner, bangs, fill=c), shine(c, 104, 70)]
    d = shade(c, 0.2)
    for x, y in ((190, 170), (176, 240), (182, 310), (410, 170), (424, 240), (418, 310), (240, 110), (300, 92), (360, 110)):
        el.append(path([(x - 9, y + 4), (x - 2, y - 6), (x + 8, y - 2)], stroke=d, width=sw(0.7), closed=False))
    return el


def side_braid(c):
    el = []
    # braid over the left shoulder, drawn first so the hair mass covers its root
    for i in range(7):
        y = 300 + i * 36
        x = 206 + i * 3
        el.append(ellipse(x, y, 24 - i * 1.2, 22, fill=c, rot=-20 if i % 2 else 20))
    el.append(ellipse(228, 560, 10, 8, fill=tint(c, 0.2)))
    el.append(path([(220, 566), (212, 600), (228, 592, "c"), (236, 604), (238, 568)], fill=c))
    outer = CROWN_L + [(168, 220), (168, 280), (186, 300, "c")]
    inner = [(204, 300), (194, 280)] + TUCK_L[::-1][1:3] + [(206, 210)]
    right_outer = mirror_pts(CROWN_L) + [(428, 210), (424, 240), (412, 256, "c")]
    right_inner = [(394, 204), (400, 226), (406, 242)]
    el += [hood(outer, inner, FRINGE["swept"], right_outer, right_inner, fill=c), shine(c)]
    el += strands(c, [[(252, 192), (262, 160)], [(292, 182), (310, 130)], [(350, 164), (372, 120)]])
    return el, [(226, 556)]


def top_bun(c):
    el = [circle(300, 66, 44, fill=c)]
    el += strands(c, [[(270, 60), (300, 42), (330, 60)], [(276, 84), (300, 72), (324, 84)]])
    outer = [(300, 92), (252, 96), (210, 120), (184, 162), (176, 210), (180, 240), (190, 254, "c")]
    inner = [(196, 240), (201, 224), (206, 210)]
    el += [hood(outer, inner, FRINGE["back"], fill=c), shine(c, 118, 56)]
    # short face-framing curls in front of the temples
    for side in (0, 1):
        lock = [(208, 196, "c"), (220, 222), (216, 250), (222, 268, "c"), (208, 256), (204, 226)]
        el.append(path(lock if side == 0 else mirror_pts(lock), fill=c))
    el += strands(c, [[(250, 160), (262, 124)], [(350, 160), (338, 124)], [(300, 152), (300, 110)]])
    return el, [(336, 40)]


def half_up(c):
    outer = CROWN_L + [(168, 220), (164, 300), (170, 380), (180, 470), (196, 510, "c")]
    inner = [(244, 504, "c"), (240, 440), (236, 392), (214, 350), (194, 306)] + TUCK_L[::-1][:3]
    el = [hood(outer, inner, FRINGE["curtain"], fill=c), shine(c, 106, 56)]
    el += strands(c, [[(196, 330), (200, 420), (214, 490)], [(404, 330), (400, 420), (386, 490)],
                      [(290, 150), (250, 170), (220, 210)], [(310, 150), (350, 170), (380, 210)]])
    return el, [(380, 118)]


def long_curly(c):
    import math
    outer = CROWN_L + [(164, 220)]
    for k, y in enumerate(range(250, 601, 50)):
        outer.append((156 + (10 if k % 2 else 0) + k * 2, y))
    outer.append((200, 620, "c"))
    inner = [(246, 612, "c")]
    for k, y in enumerate(range(580, 380, -50)):
        inner.append((240 + (10 if k % 2 else 0), y))
    inner += [(214, 350), (194, 306)] + TUCK_L[::-1][:3] + [(206, 210)]
    el = [hood(outer, inner, FRINGE["swept"], fill=c), shine(c)]
    d = shade(c, 0.22)
    for side in (0, 1):
        for y in range(300, 600, 60):
            cl = [(186, y), (198, y + 14), (190, y + 30)]
            el.append(line(cl if side == 0 else mirror_pts(cl), stroke=d, width=sw(0.7)))
    el += strands(c, [[(252, 192), (262, 160)], [(292, 182), (310, 130)]])
    return el


STYLES = {
    "long_straight": long_straight, "long_wavy": long_wavy, "twin_tails": twin_tails, "ponytail": ponytail,
    "bob": bob, "pixie": pixie, "space_buns": space_buns, "curly_puff": curly_puff, "side_braid": side_braid,
    "top_bun": top_bun, "half_up": half_up, "long_curly": long_curly,
}

# where a style's hair clip goes when its style function does not say
DEFAULT_CLIP = (372, 150)


def draw_style(name, colour):
    r = STYLES[name](colour)
    if isinstance(r, tuple):
        return r
    return r, [DEFAULT_CLIP]


def clip(kind, x, y):
    """A topic hair ornament at (x, y)."""
    from motifs import motif
    from clothes import bow
    if kind == "holly":
        return motif("holly", x, y, 34, None, True)
    if kind == "bat":
        return motif("bat", x, y, 44, "#6d6479", True)
    if kind == "flower":
        return motif("flower", x, y, 30, "#f4b8c8", True)
    if kind == "sparkle":
        return motif("sparkle", x, y, 30, "#f2d37a", True) + motif("sparkle", x + 16, y + 14, 16, "#ffffff", True)
    if kind == "bow":
        return bow(x, y, 16, "#e8939b")
    if kind == "heart":
        return motif("heart", x, y, 24, "#f4a9b8", True)
    if kind == "hibiscus":
        return motif("leaf", x - 14, y + 10, 24, "#9fd98a", True) + motif("flower", x, y, 40, "#ff9f8f", True)
    if kind == "pearls":
        return [circle(x + dx, y + dy, 5, fill="#fffaf2", width=sw(0.6)) for dx, dy in ((-14, 6), (0, 0), (14, 6))]
    if kind == "jasmine":
        el = []
        for dx, dy in ((-22, 10), (-8, 2), (8, 2), (22, 10)):
            el += motif("flower", x + dx, y + dy, 18, "#fffaf2", True)
        return el
    raise ValueError(kind)
