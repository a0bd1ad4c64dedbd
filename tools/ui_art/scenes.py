"""Full screens and big pieces: backgrounds, the spin wheel, the card back.

Backgrounds fill the 1080 x 1920 portrait canvas. Their scenery is outlined
at the kit's weight but in a softer plum, so the buttons and dolls drawn
over them keep the eye. Patterns come from a fixed seed, so every run
draws the same picture.
"""
import math

from palette import (OUTLINE, OUTLINE_SOFT, W, DETAIL, WHITE, ROSE, PEACH, LAVENDER, MINT,
                     BUTTER, SKY, RED, WHEEL)
from svg import (sprite, union, group, rotate, box, circle, ellipse, path, polygon,
                 bar, star_points, arc_points, wedge, heart, Rng, num)

SOFT = OUTLINE_SOFT
SCREEN_W, SCREEN_H = 1080, 1920


def soft(shape, colour):
    return shape.draw(colour, SOFT)


# ---------------------------------------------------------------- the dressing room (home)

def hatbox(x, y, w, h, tone):
    """A round hat box standing on a shelf at (x, y) = bottom centre."""
    return [soft(box(x - w / 2, y - h, x + w / 2, y, 10), tone.base),
            soft(ellipse(x, y - h, w / 2 + 6, 16), tone.light),
            box(x - w / 2 + 2, y - h * 0.55, x + w / 2 - 2, y - h * 0.38).fill(WHITE, 0.8)]


def bottle(x, y, tone):
    return [soft(box(x - 8, y - 86, x + 8, y - 62, 3), BUTTER.base),
            soft(circle(x, y - 90, 9), tone.shade),
            soft(box(x - 24, y - 64, x + 24, y, 14), tone.light),
            ellipse(x - 10, y - 42, 5, 10).fill(WHITE, 0.9)]


def folded(x, y, w, tones):
    out = []
    for i, tone in enumerate(tones):
        y1 = y - i * 30
        out.append(soft(box(x - w / 2 + (i % 2) * 6, y1 - 32, x + w / 2 - (i % 2) * 6, y1, 10), tone.base))
        out.append(box(x - w / 2 + 14, y1 - 26, x + w / 2 - 14, y1 - 20, 3).fill(tone.light))
    return out


def plant(x, y):
    leaves = []
    for a, l in ((-60, 70), (-90, 90), (-120, 70), (-35, 55), (-145, 55)):
        t = math.radians(a)
        cx, cy = x + 0.5 * l * math.cos(t), y - 70 + 0.5 * l * math.sin(t)
        leaves.append(soft(ellipse(cx, cy, l / 2, 16, a), MINT.base))
    return leaves + [soft(path("M %s %s H %s L %s %s H %s Z" % (num(x - 40), num(y - 76), num(x + 40),
                                                             num(x + 30), num(y), num(x - 30))), PEACH.base),
                     box(x - 36, y - 74, x + 36, y - 62).fill(PEACH.light)]


def shelf(x0, x1, y):
    return [soft(box(x0, y, x1, y + 26, 8), PEACH.base),
            box(x0 + 10, y + 4, x1 - 10, y + 10, 3).fill(PEACH.light),
            soft(polygon([(x0 + 30, y + 26), (x0 + 60, y + 26), (x0 + 30, y + 70)]), PEACH.shade),
            soft(polygon([(x1 - 30, y + 26), (x1 - 60, y + 26), (x1 - 30, y + 70)]), PEACH.shade)]


def bunting(y, tones):
    out = [path("M -10 %d Q 540 %d 1090 %d" % (y, y + 120, y)).line(SOFT, 4)]
    n = 11
    for i in range(n):
        t = (i + 0.5) / n
        x = -10 + 1100 * t
        yy = y + 240 * t * (1 - t)          # on the rope's curve
        tone = tones[i % len(tones)]
        out.append(soft(polygon([(x - 34, yy - 2), (x + 34, yy - 2), (x, yy + 70)]), tone.base))
        out.append(polygon([(x - 26, yy + 4), (x + 26, yy + 4), (x + 22, yy + 14), (x - 22, yy + 14)]).fill(tone.light))
    return out


@sprite("bg_room", SCREEN_W, SCREEN_H, "home background: the dressing room, a mirror behind the doll, shelves")
def bg_room(d):
    d.add(box(0, 0, SCREEN_W, SCREEN_H).fill("#fde9f0"))
    for x in range(45, SCREEN_W, 180):
        d.add(box(x, 0, x + 90, 1200).fill("#fbdde8"))
    for x in range(90, SCREEN_W, 180):
        for y in range(120, 1160, 180):
            d.add(heart(x, y + (90 if (x // 180) % 2 else 0), 9).fill(WHITE, 0.8))
    d.add(box(-10, -10, SCREEN_W + 10, 60).draw("#f7cddb", SOFT))
    d.add(box(-10, 52, SCREEN_W + 10, 70).draw(ROSE.light, SOFT))
    d.add(bunting(90, [ROSE, BUTTER, MINT, LAVENDER, SKY]))

    # wainscot and floor
    d.add(box(-10, 1190, SCREEN_W + 10, 1520).draw(PEACH.light, SOFT))
    for x0 in range(30, SCREEN_W, 270):
        d.add(box(x0, 1236, x0 + 210, 1466, 22).line(SOFT, W))
        d.add(box(x0 + 14, 1250, x0 + 196, 1262, 6).fill(WHITE, 0.7))
    d.add(box(-10, 1176, SCREEN_W + 10, 1204, 8).draw(ROSE.light, SOFT))
    d.add(box(-10, 1510, SCREEN_W + 10, 1920 + 10).draw("#f6dcc4", SOFT))
    for i, y in enumerate(range(1590, 1930, 80)):
        d.add(bar(-10, y, SCREEN_W + 10, y, 1).line("#e9c6a8", 4))
        for x in range(120 + (i % 2) * 170, SCREEN_W, 340):
            d.add(bar(x, y - 80 + 6, x, y - 6, 1).line("#e9c6a8", 4))
    d.add(box(-10, 1500, SCREEN_W + 10, 1536, 6).draw(WHITE, SOFT))

    # the mirror: an arch framing the doll
    arch = "M 290 1176 V 560 A 250 250 0 0 1 790 560 V 1176 Z"
    glass = "M 322 1176 V 560 A 218 218 0 0 1 758 560 V 1176 Z"
    d.add(path(arch).draw(BUTTER.base, SOFT))
    d.add(path(glass).draw("#e6f4fd", SOFT))
    d.add(polygon([(380, 700), (520, 420), (580, 410), (420, 760)]).fill(WHITE, 0.75))
    d.add(polygon([(392, 860), (600, 440), (624, 452), (410, 890)]).fill(WHITE, 0.6))
    d.add(heart(540, 330, 22).draw(ROSE.base, SOFT))
    for x in (306, 774):
        for y in range(640, 1170, 110):
            d.add(circle(x, y, 6).fill(BUTTER.light))

    # shelves with hat boxes, perfume and folded clothes
    for y in (560, 880):
        d.add(shelf(20, 250, y), shelf(830, 1060, y))
    d.add(hatbox(92, 560, 110, 90, MINT), hatbox(196, 560, 80, 64, ROSE))
    d.add(bottle(78, 880, LAVENDER), bottle(140, 880, ROSE), bottle(204, 880, SKY))
    d.add(folded(920, 560, 120, [LAVENDER, BUTTER, ROSE]), plant(1010, 560))
    d.add(hatbox(900, 880, 100, 80, BUTTER), hatbox(1000, 880, 76, 110, LAVENDER))

    # the rug the doll stands on
    d.add(ellipse(540, 1720, 430, 118).draw(ROSE.base, SOFT))
    d.add(ellipse(540, 1716, 370, 92).fill(ROSE.light))
    for i in range(18):
        t = math.radians(i * 20)
        d.add(circle(540 + 400 * math.cos(t), 1720 + 104 * math.sin(t), 7).fill(WHITE, 0.9))


# ---------------------------------------------------------------- the sky

def cloud(cx, cy, s):
    """A puffy cloud, about 2.4 s wide, flat at the bottom."""
    parts = [(circle(cx - 0.7 * s, cy, 0.5 * s), WHITE), (circle(cx - 0.15 * s, cy - 0.35 * s, 0.62 * s), WHITE),
             (circle(cx + 0.55 * s, cy - 0.1 * s, 0.5 * s), WHITE),
             (box(cx - 0.7 * s, cy - 0.1 * s, cx + 0.95 * s, cy + 0.5 * s, 0.3 * s), WHITE)]
    return [union(*parts, outline=SOFT), ellipse(cx - 0.3 * s, cy - 0.55 * s, 0.22 * s, 0.1 * s, -15).fill(SKY.light)]


@sprite("bg_sky", SCREEN_W, SCREEN_H, "screen background: pastel sky with a rainbow and clouds")
def bg_sky(d):
    d.add(box(0, 0, SCREEN_W, SCREEN_H).fill("#e4f4fe"))
    # two deeper bands of sky above, with wavy lower edges
    for top_colour, base_y in (("#d3ecfc", 760), ("#c3e4fa", 380)):
        pts = [(-10, -10), (SCREEN_W + 10, -10)]
        for i in range(0, 46):
            x = SCREEN_W + 10 - i * 24.4
            pts.append((x, base_y + 22 * math.sin(i * 0.55)))
        d.add(polygon(pts).fill(top_colour))
    rng = Rng(7)
    for _ in range(34):
        x, y = rng.uniform(30, 1050), rng.uniform(40, 1500)
        s = rng.uniform(6, 14)
        d.add(polygon(star_points(x, y, s, s * 0.36, 4)).fill(WHITE, 0.95))
    # the rainbow
    cx, cy = 540, 1500
    for i, tone in enumerate([ROSE, PEACH, BUTTER, MINT, SKY, LAVENDER]):
        r = 640 - i * 40
        arc = path("M %s %s A %s %s 0 0 1 %s %s" % (num(cx - r), num(cy), num(r), num(r), num(cx + r), num(cy)), 40)
        d.add(arc.fill(tone.base if i != 4 else "#9fd3f4"))
    d.add(path("M %s %s A 660 660 0 0 1 %s %s" % (num(cx - 660), num(cy), num(cx + 660), num(cy))).line(SOFT, W))
    d.add(path("M %s %s A 420 420 0 0 1 %s %s" % (num(cx - 420), num(cy), num(cx + 420), num(cy))).line(SOFT, W))
    for x, y, s in ((200, 300, 110), (860, 560, 90), (160, 900, 80), (930, 1100, 120)):
        d.add(cloud(x, y, s))
    # a floor of clouds
    for x, y, s in ((-20, 1540, 170), (980, 1520, 180), (150, 1680, 190), (560, 1660, 210), (900, 1720, 200),
                    (-40, 1840, 200), (360, 1840, 220), (760, 1860, 220), (1100, 1860, 180)):
        d.add(cloud(x, y, s))
    d.add(box(-10, 1900, SCREEN_W + 10, SCREEN_H + 10).fill(WHITE))


# ---------------------------------------------------------------- patterns

@sprite("bg_dots", SCREEN_W, SCREEN_H, "screen background: rose polka dots (shops, collections)")
def bg_dots(d):
    d.add(box(0, 0, SCREEN_W, SCREEN_H).fill("#fde4ed"))
    step_x, step_y = 135, 117
    for row in range(SCREEN_H // step_y + 2):
        off = (row % 2) * step_x / 2
        for col in range(-1, SCREEN_W // step_x + 2):
            x, y = col * step_x + off, row * step_y
            d.add(circle(x, y, 26).fill(WHITE, 0.85))
            d.add(circle(x + step_x / 2, y + step_y / 2 - step_y, 7).fill("#f9c9da"))


@sprite("bg_loading", SCREEN_W, SCREEN_H, "loading screen background: peach with hearts and stars, a soft glow "
        "in the middle for the title and character")
def bg_loading(d):
    d.add(box(0, 0, SCREEN_W, SCREEN_H).fill("#ffece1"))
    rng = Rng(11)
    step = 180
    for row in range(SCREEN_H // step + 2):
        for col in range(-1, SCREEN_W // step + 2):
            x = col * step + (row % 2) * step / 2
            y = row * step * 0.92
            a = rng.uniform(-25, 25)
            if (row + col) % 2:
                d.add(group(heart(x, y, 26).fill("#ffd3dc"), rotate(a, x, y)))
            else:
                d.add(group(polygon(star_points(x, y, 30, 14)).fill("#ffe9a8"), rotate(a, x, y)))
            d.add(circle(x + step / 2, y + 40, 6).fill(WHITE, 0.9))
    d.add(circle(540, 820, 470).fill(WHITE, 0.45))
    d.add(circle(540, 820, 360).fill(WHITE, 0.55))
    d.add(ellipse(540, 1620, 460, 70).fill(WHITE, 0.5))


# ---------------------------------------------------------------- the spin wheel

def ring_sector(cx, cy, r0, r1, a0, a1, steps=16):
    return polygon(arc_points(cx, cy, r1, a0, a1, steps) + arc_points(cx, cy, r0, a1, a0, steps))


@sprite("spin_wheel", 840, 840, "the spin wheel: six segments, segment 0 centred at the top, then clockwise "
        "every 60 degrees; prizes are drawn on it by the game; rotate about the centre (420, 420)")
def spin_wheel(d):
    c = 420
    d.add(circle(c, c, 412).draw(ROSE.base))
    d.add(circle(c, c, 400).line(ROSE.light, 10))
    d.add(circle(c, c, 362).fill(ROSE.shade))
    for i, tone in enumerate(WHEEL):
        a0 = -120 + i * 60
        d.add(wedge(c, c, 356, a0, a0 + 60, 30).fill(tone.base))
        d.add(ring_sector(c, c, 316, 346, a0 + 3, a0 + 57).fill(tone.light))
    for i in range(6):
        t = math.radians(-120 + i * 60)
        x, y = c + 356 * math.cos(t), c + 356 * math.sin(t)
        d.add(bar(c, c, x, y, 1).line(OUTLINE, 18), bar(c, c, x, y, 1).line(WHITE, 8))
    d.add(circle(c, c, 358).line())
    for i in range(18):
        t = math.radians(-90 + i * 20)
        d.add(circle(c + 384 * math.cos(t), c + 384 * math.sin(t), 11).draw(BUTTER.base if i % 2 else WHITE,
                                                                               OUTLINE, DETAIL))
    d.add(circle(c, c, 412).line())
    d.add(circle(c, c, 72).draw(BUTTER.base))
    d.add(circle(c, c, 52).fill(BUTTER.light))
    d.add(polygon(star_points(c, c + 3, 38, 17)).draw(WHITE))
    d.add(ellipse(c - 30, c - 40, 12, 7, -30).fill(WHITE))


@sprite("wheel_pointer", 120, 170, "pointer above the spin wheel, tip pointing down at (60, 160)")
def wheel_pointer(d):
    arrow = polygon([(12, 22), (108, 22), (60, 160)])
    d.add(arrow.draw(RED.base))
    d.add(polygon([(60, 160), (108, 22), (94, 22), (60, 124)]).fill(RED.shade))
    d.add(polygon([(24, 30), (88, 30), (84, 40), (28, 40)]).fill(RED.light))
    d.add(arrow.line())
    d.add(circle(60, 62, 17).draw(BUTTER.base))
    d.add(circle(55, 57, 4.5).fill(WHITE))


# ---------------------------------------------------------------- the chest room's card back

@sprite("card_back", 300, 420, "back of a chest-room card (face down); a whole picture, scale it evenly")
def card_back(d):
    m = W / 2 + 1
    x0, y0, x1, y1 = m, m, 300 - m, 420 - m
    d.add(box(x0, y0, x1, y1, 32).fill(LAVENDER.shade))
    d.add(box(x0, y0, x1, y1 - 12, 32).fill(LAVENDER.base))
    for row in range(9):
        for col in range(6):
            x = 44 + col * 42 + (row % 2) * 21
            y = 52 + row * 40
            if 30 < x < 270 and 40 < y < 380:
                d.add(polygon([(x, y - 14), (x + 10, y), (x, y + 14), (x - 10, y)]).fill(LAVENDER.light, 0.8))
    d.add(box(22, 22, 278, 386, 20).line(BUTTER.light, 6))
    d.add(circle(150, 206, 72).draw(ROSE.light))
    d.add(circle(150, 206, 58).line(WHITE, 4))
    d.add(heart(150, 210, 36).draw(ROSE.base))
    d.add(ellipse(136, 194, 8, 5, -35).fill(WHITE))
    for x, y in ((58, 58), (242, 58), (58, 350), (242, 350)):
        d.add(polygon(star_points(x, y, 12, 4.5, 4)).fill(BUTTER.light))
    d.add(box(x0, y0, x1, y1, 32).line())


# ---------------------------------------------------------------- the sandbox native ad's picture

@sprite("ad_sample", 600, 560, "picture of the sandbox's test native ad: a dress shop window with a dress on a "
        "stand, a shopping bag and a heart tag (the ad's own picture, not the game's art)")
def ad_sample(d):
    m = W / 2 + 1
    d.add(box(m, m, 600 - m, 560 - m, 36).fill(LAVENDER.light))
    # the window's floor and the wall pattern
    d.add(box(m, 430, 600 - m, 560 - m, 36).fill(PEACH.light))
    d.add(box(m, 430, 600 - m, 446).fill(PEACH.base))
    for x in range(60, 560, 80):
        for y in (150, 250, 350):
            d.add(polygon(star_points(x + (40 if y == 250 else 0), y, 9, 3.4, 4)).fill(WHITE, 0.9))
    # the striped awning with a scalloped edge
    d.add(box(m, m, 600 - m, 96, 30).fill(ROSE.base))
    for i in range(6):
        d.add(box(m + 24 + i * 96, m, m + 72 + i * 96, 96).fill(WHITE, 0.55))
    for i in range(8):
        x = 37.5 + i * 75
        d.add(path("M %s 92 A 37.5 30 0 0 0 %s 92 Z" % (num(x - 37.5), num(x + 37.5))).draw(ROSE.base if i % 2 else ROSE.light))
    d.add(box(m, m, 600 - m, 96, 30).line())
    # a dress on its stand
    d.add(bar(300, 400, 300, 440, 12).fill(BUTTER.shade))
    d.add(ellipse(300, 446, 56, 14).draw(BUTTER.base))
    dress = ("M 266 170 L 252 214 L 270 226 L 262 270 L 206 404 Q 300 430 394 404 L 338 270 L 330 226 "
             "L 348 214 L 334 170 Q 300 192 266 170 Z")
    d.add(path(dress).draw(ROSE.base))
    d.add(path("M 262 270 Q 300 284 338 270").line(ROSE.deep, DETAIL))
    for x, y in ((250, 330), (300, 350), (350, 330), (276, 384), (326, 384)):
        d.add(circle(x, y, 7).fill(WHITE, 0.85))
    d.add(circle(300, 156, 10).draw(BUTTER.base))
    # a shopping bag and a heart tag
    d.add(path("M 440 330 V 306 A 26 26 0 0 1 492 306 V 330", 8).draw(WHITE))
    d.add(box(418, 326, 514, 440, 12).draw(MINT.base))
    d.add(heart(466, 384, 22).draw(ROSE.light))
    d.add(path("M 104 260 L 150 240 L 176 286 L 130 306 Z").draw(BUTTER.base))
    d.add(circle(144, 258, 6).draw(WHITE, OUTLINE, DETAIL))
    d.add(heart(146, 282, 12).fill(ROSE.base))
    d.add(polygon(star_points(120, 390, 20, 7.5, 4)).fill(WHITE))
    d.add(polygon(star_points(500, 200, 16, 6, 4)).fill(WHITE))
    d.add(box(m, m, 600 - m, 560 - m, 36).line())
