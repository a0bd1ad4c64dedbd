"""Icons: currencies, rewards, menu pictures and small signs.

All square, drawn on a 160 px canvas (chests and the tutorial hand on
180 px) with the kit's plum outline, so they sit together at any size.
Each is built from a few rounded parts: a base fill, a darker lower shade,
a lighter highlight and a white gloss mark.
"""
import math

from palette import (OUTLINE, W, DETAIL, WHITE, ROSE, PEACH, LAVENDER, MINT, BUTTER, SKY,
                     GREY, RED, GO, WHEEL)
from svg import (sprite, union, group, rotate, box, circle, ring, ellipse, path, polygon,
                 polyline, bar, band, star_points, arc_points, wedge, heart, num)


def gloss(x, y, s=1.0):
    """The white shine mark: a soft dash and a dot."""
    return [ellipse(x, y, 9 * s, 5 * s, -30).fill(WHITE),
            circle(x + 12 * s, y - 7 * s, 3.2 * s).fill(WHITE)]


def sparkle(x, y, s, colour=WHITE):
    return polygon(star_points(x, y, s, s * 0.38, 4)).fill(colour)


def icon(name, what, size=160):
    return sprite(name, size, size, what)


# ---------------------------------------------------------------- currencies and rewards

@icon("coin", "coin: the player's gold coin, a heart struck in its face")
def coin(d):
    cx, cy, r = 80, 76, 64
    # the coin's thickness shows as a deeper band under its face
    d.add(union((circle(cx, cy + 8, r), BUTTER.deep), (circle(cx, cy, r), BUTTER.base)))
    d.add(path("M %s %s A %s %s 0 0 0 %s %s A %s %s 0 0 1 %s %s Z" % (
        cx - r + 6, cy + 14, r, r, cx + r - 6, cy + 14, r - 6, r - 10, cx - r + 6, cy + 14)).fill(BUTTER.shade))
    d.add(circle(cx, cy, r - 14).line(BUTTER.shade, DETAIL))
    d.add(heart(cx, cy + 2, 28).draw(BUTTER.shade, BUTTER.deep, DETAIL))
    d.add(heart(cx - 4, cy - 3, 17).fill(BUTTER.light))
    d.add(circle(cx, cy, r).line())
    d.add(gloss(46, 40, 0.9))
    d.add(sparkle(124, 34, 9))


@icon("ticket", "ticket: entry to a fashion match")
def ticket(d):
    x0, y0, x1, y1, r, n = 16, 48, 144, 116, 12, 12
    cy = (y0 + y1) / 2
    body = ("M %s %s H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 0 %s %s V %s A %s %s 0 0 1 %s %s "
            "H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 0 %s %s V %s A %s %s 0 0 1 %s %s Z") % tuple(
        num(v) for v in (x0 + r, y0, x1 - r, r, r, x1, y0 + r, cy - n, n, n, x1, cy + n, y1 - r, r, r,
                         x1 - r, y1, x0 + r, r, r, x0, y1 - r, cy + n, n, n, x0, cy - n, y0 + r,
                         r, r, x0 + r, y0))
    parts = [path(body).fill(PEACH.base),
             band(x0, y0, x1, y1, r, y1 - 11, y1).fill(PEACH.shade),
             box(x0 + 12, y0 + 7, x1 - 14, y0 + 16, 4.5).fill(PEACH.light)]
    for y in range(58, 110, 12):
        parts.append(bar(104, y, 104, y + 5, 4).line(WHITE, 4))
    parts.append(polygon(star_points(62, cy + 1, 21, 9)).draw(BUTTER.base))
    parts.append(heart(124, cy, 9).fill(ROSE.base))
    parts.append(path(body).line())
    d.add(group(parts, rotate(-14, 80, 82)))


@icon("key", "chest key")
def key(d):
    parts = union((ring(44, 80, 19, 17), BUTTER.base),
                  (box(60, 71, 148, 89, 6), BUTTER.base),
                  (box(112, 84, 126, 108, 4), BUTTER.base),
                  (box(132, 84, 146, 112, 4), BUTTER.base))
    d.add(group([parts,
                 box(64, 81, 144, 89, 4).fill(BUTTER.shade),
                 ellipse(36, 66, 7, 4, -35).fill(WHITE),
                 circle(72, 80, 6).draw(ROSE.base)], rotate(-45, 82, 80) + " translate(-4 6)"))


@icon("trophy", "trophy: the fashion match ranking score")
def trophy(d):
    cup = path("M 40 24 H 120 V 56 C 120 90 102 108 80 108 C 58 108 40 90 40 56 Z")
    d.add(union((path("M 44 40 C 14 36 12 82 52 88", 11), BUTTER.base),
                (path("M 116 40 C 146 36 148 82 108 88", 11), BUTTER.base),
                (cup, BUTTER.base),
                (box(71, 100, 89, 126, 3), BUTTER.shade),
                (box(40, 120, 120, 148, 9), LAVENDER.base)))
    d.add(path("M 106 30 H 120 V 56 C 120 86 106 102 88 106 C 104 94 106 70 106 30 Z").fill(BUTTER.shade))
    d.add(box(50, 32, 61, 70, 5.5).fill(BUTTER.light))
    d.add(polygon(star_points(84, 62, 20, 9)).draw(WHITE))
    d.add(band(40, 120, 120, 148, 9, 139, 148).fill(LAVENDER.shade))
    d.add(bar(40, 120, 120, 120, 1).line(OUTLINE, W))
    d.add(box(40, 120, 120, 148, 9).line())
    d.add(gloss(52, 28, 0.7))


@icon("crown", "crown: top rank and crown rewards")
def crown(d):
    spikes = polygon([(18, 54), (50, 88), (80, 32), (110, 88), (142, 54), (128, 118), (32, 118)])
    d.add(union((spikes, BUTTER.base), (circle(18, 52, 10), ROSE.base), (circle(80, 30, 11), ROSE.base),
                (circle(142, 52, 10), ROSE.base)))
    d.add(polygon([(28, 70), (50, 94), (46, 106), (34, 106)]).fill(BUTTER.light))
    d.add(box(28, 102, 132, 132, 9).draw(BUTTER.shade))
    d.add(box(36, 107, 124, 114, 3.5).fill(BUTTER.base))
    d.add(polygon([(80, 107), (90, 117), (80, 127), (70, 117)]).draw(ROSE.base))
    d.add(circle(50, 118, 6).draw(MINT.base))
    d.add(circle(110, 118, 6).draw(LAVENDER.base))
    d.add(circle(14, 48, 3).fill(WHITE), circle(76, 25, 3.5).fill(WHITE), circle(138, 48, 3).fill(WHITE))


def chest_body(d):
    d.add(box(22, 90, 158, 158, 12).draw(ROSE.base))
    d.add(band(22, 90, 158, 158, 12, 146, 158).fill(ROSE.shade))
    for x in (44, 122):
        d.add(box(x, 90, x + 14, 158, 3).draw(BUTTER.base))
    d.add(box(22, 90, 158, 158, 12).line())


@sprite("chest_closed", 180, 180, "closed reward chest")
def chest_closed(d):
    lid = box(22, 28, 158, 100, 28)
    d.add(lid.draw(ROSE.base))
    d.add(box(34, 36, 146, 50, 7).fill(ROSE.light))
    for x in (44, 122):
        d.add(box(x, 30, x + 14, 96, 3).draw(BUTTER.base))
    chest_body(d)
    d.add(box(72, 76, 108, 114, 9).draw(BUTTER.base))
    d.add(circle(90, 91, 5.5).fill(OUTLINE), polygon([(87, 93), (93, 93), (95, 104), (85, 104)]).fill(OUTLINE))
    d.add(gloss(40, 44, 0.8))


def small_gem(cx, cy, s, tone):
    """A little faceted gem for piles of treasure."""
    top, mid, tip = cy - 0.6 * s, cy - 0.1 * s, cy + 0.9 * s
    return [polygon([(cx - s, mid), (cx - 0.5 * s, top), (cx + 0.5 * s, top), (cx + s, mid), (cx, tip)]).draw(tone.base),
            polygon([(cx - 0.5 * s, top), (cx + 0.5 * s, top), (cx + 0.3 * s, mid), (cx - 0.3 * s, mid)]).fill(tone.light),
            polygon([(cx + 0.3 * s, mid), (cx + s, mid), (cx, tip)]).fill(tone.shade),
            polygon([(cx - s, mid), (cx - 0.5 * s, top), (cx + 0.5 * s, top), (cx + s, mid), (cx, tip)]).line()]


@sprite("chest_open", 180, 180, "open reward chest, full of shining treasure")
def chest_open(d):
    for a in (-48, -90, -132):
        t0, t1 = math.radians(a - 12), math.radians(a + 12)
        d.add(polygon([(90, 90), (90 + 84 * math.cos(t0), 90 + 84 * math.sin(t0)),
                       (90 + 84 * math.cos(t1), 90 + 84 * math.sin(t1))]).fill(BUTTER.base, 0.5))
    d.add(box(30, 22, 150, 70, 20).draw(ROSE.base))
    d.add(box(42, 32, 138, 66, 10).fill(ROSE.deep))
    for x in (46, 120):
        d.add(box(x, 24, x + 14, 68, 3).draw(BUTTER.base))
    d.add(path("M 24 98 C 28 50 152 50 156 98 Z").draw(BUTTER.light))
    d.add(small_gem(54, 80, 14, SKY), small_gem(124, 78, 13, LAVENDER))
    d.add(circle(92, 66, 13).draw(BUTTER.base), circle(88, 62, 3.5).fill(WHITE))
    d.add(small_gem(78, 88, 11, ROSE), small_gem(106, 86, 12, MINT))
    chest_body(d)
    d.add(box(74, 100, 106, 130, 8).draw(BUTTER.base))
    d.add(circle(90, 112, 5).fill(OUTLINE), polygon([(87, 114), (93, 114), (95, 123), (85, 123)]).fill(OUTLINE))
    d.add(sparkle(20, 44, 11), sparkle(160, 40, 9), sparkle(92, 12, 8, WHITE))


@icon("wheel", "spin wheel button")
def wheel(d):
    cx, cy, r = 80, 84, 62
    d.add(circle(cx, cy, r).draw(WHITE))
    for i, tone in enumerate(WHEEL):
        a0 = -90 + i * 60 - 30
        d.add(wedge(cx, cy, r - 9, a0, a0 + 60, 8).fill(tone.base))
    for i in range(6):
        a = math.radians(-120 + i * 60)
        d.add(bar(cx, cy, cx + (r - 9) * math.cos(a), cy + (r - 9) * math.sin(a), 1).line(WHITE, 3))
    d.add(circle(cx, cy, r - 9).line(OUTLINE, DETAIL))
    d.add(circle(cx, cy, r).line())
    d.add(circle(cx, cy, 13).draw(BUTTER.base))
    d.add(polygon([(68, 10), (92, 10), (80, 34)]).draw(RED.base))
    d.add(gloss(46, 46, 0.8))


@icon("gift", "gift box")
def gift(d):
    d.add(ellipse(58, 44, 22, 13, -28).draw(ROSE.base), ellipse(102, 44, 22, 13, 28).draw(ROSE.base))
    d.add(ellipse(58, 44, 10, 5, -28).fill(ROSE.deep), ellipse(102, 44, 10, 5, 28).fill(ROSE.deep))
    d.add(box(30, 76, 130, 148, 8).draw(MINT.base))
    d.add(band(30, 76, 130, 148, 8, 136, 148).fill(MINT.shade))
    d.add(box(70, 76, 90, 148).draw(ROSE.base))
    d.add(box(30, 76, 130, 148, 8).line())
    d.add(box(20, 54, 140, 82, 8).draw(MINT.light))
    d.add(box(68, 54, 92, 82).draw(ROSE.base))
    d.add(box(20, 54, 140, 82, 8).line())
    d.add(circle(80, 52, 10).draw(ROSE.shade))
    d.add(gloss(36, 64, 0.6))


@icon("calendar", "daily sign-in calendar")
def calendar(d):
    body = box(20, 30, 140, 144, 14)
    d.add(body.draw(WHITE))
    d.add(band(20, 30, 140, 144, 14, 30, 64).fill(ROSE.base))
    d.add(band(20, 30, 140, 144, 14, 132, 144).fill(LAVENDER.light))
    d.add(bar(20, 64, 140, 64, 1).line())
    d.add(body.line())
    for x in (48, 112):
        d.add(box(x - 6, 16, x + 6, 44, 6).draw(LAVENDER.base))
    for row in range(3):
        for col in range(4):
            x, y = 34 + col * 25, 74 + row * 20
            if (row, col) == (1, 2):
                continue
            d.add(box(x, y, x + 17, y + 13, 3.5).fill(LAVENDER.light if (row + col) % 2 else ROSE.light))
    d.add(heart(92.5, 101, 10).draw(RED.base))
    d.add(ellipse(34, 40, 6, 3.5, -20).fill(WHITE))


@icon("tasks", "task list (clipboard)")
def tasks(d):
    d.add(box(30, 24, 130, 150, 14).draw(LAVENDER.base))
    d.add(band(30, 24, 130, 150, 14, 140, 150).fill(LAVENDER.shade))
    d.add(box(30, 24, 130, 150, 14).line())
    d.add(box(42, 38, 118, 138, 6).draw(WHITE))
    d.add(box(58, 14, 102, 38, 9).draw(BUTTER.base))
    d.add(circle(80, 22, 4.5).fill(OUTLINE))
    for i, y in enumerate((64, 90, 116)):
        d.add(box(50, y - 9, 68, y + 9, 4).draw(MINT.light if i < 2 else WHITE, OUTLINE, DETAIL))
        if i < 2:
            d.add(polyline([(54, y), (58, y + 5), (65, y - 5)], 4).line(GO.deep, 4))
        d.add(bar(76, y, 108, y, 6).line(GREY.base, 6))


@icon("shop", "shop (shopping bag)")
def shop(d):
    d.add(path("M 56 66 V 48 A 24 24 0 0 1 104 48 V 66", 8).draw(ROSE.deep))
    d.add(polygon([(34, 58), (126, 58), (138, 146), (22, 146)]).draw(ROSE.base))
    d.add(polygon([(35.5, 62), (124.5, 62), (126, 74), (34, 74)]).fill(ROSE.light))
    d.add(polygon([(23.7, 134), (136.3, 134), (138, 146), (22, 146)]).fill(ROSE.shade))
    d.add(polygon([(34, 58), (126, 58), (138, 146), (22, 146)]).line())
    d.add(circle(56, 68, 4).fill(OUTLINE), circle(104, 68, 4).fill(OUTLINE))
    d.add(heart(80, 106, 20).draw(WHITE))


@icon("wardrobe", "wardrobe (saved looks)")
def wardrobe(d):
    for x in (34, 112):
        d.add(box(x, 132, x + 14, 150, 4).draw(LAVENDER.deep))
    d.add(box(26, 32, 134, 140, 10).draw(LAVENDER.base))
    for x0 in (36, 82):
        d.add(box(x0, 50, x0 + 42, 130, 6).draw(LAVENDER.light, OUTLINE, DETAIL))
        d.add(ellipse(x0 + 21, 82, 12, 22).fill(WHITE, 0.85))
    d.add(box(18, 20, 142, 42, 9).draw(LAVENDER.shade))
    d.add(heart(80, 31, 7).fill(ROSE.base))
    d.add(circle(72, 92, 5).draw(BUTTER.base, OUTLINE, DETAIL), circle(88, 92, 5).draw(BUTTER.base, OUTLINE, DETAIL))
    d.add(ellipse(32, 28, 6, 3, -15).fill(WHITE))


@icon("camera", "photo camera (photos)")
def camera(d):
    d.add(box(44, 32, 86, 58, 8).draw(SKY.shade))
    d.add(box(106, 38, 128, 56, 5).draw(ROSE.base))
    d.add(box(16, 48, 144, 134, 18).draw(SKY.base))
    d.add(band(16, 48, 144, 134, 18, 122, 134).fill(SKY.shade))
    d.add(box(28, 56, 132, 66, 5).fill(SKY.light))
    d.add(box(16, 48, 144, 134, 18).line())
    d.add(box(112, 64, 132, 76, 4).draw(BUTTER.light, OUTLINE, DETAIL))
    d.add(circle(80, 94, 33).draw(WHITE))
    d.add(circle(80, 94, 22).draw(LAVENDER.deep, OUTLINE, DETAIL))
    d.add(circle(80, 94, 11).fill(LAVENDER.shade))
    d.add(circle(73, 86, 5.5).fill(WHITE), circle(88, 102, 2.5).fill(WHITE))


@icon("heart", "heart (likes, love)")
def heart_icon(d):
    d.add(heart(80, 84, 66).draw(ROSE.base))
    d.add(path("M 80 140 C 100 124 130 104 142 76 C 138 100 110 126 80 146 Z").fill(ROSE.shade))
    d.add(ellipse(46, 52, 14, 8, -40).fill(ROSE.light))
    d.add(heart(80, 84, 66).line())
    d.add(gloss(44, 54, 0.9))


@icon("star", "star (rating, score)")
def star(d):
    pts = star_points(80, 86, 70, 33)
    d.add(polygon(pts).draw(BUTTER.base))
    d.add(polygon(star_points(80, 86, 70, 33)[4:8] + [(80, 86)]).fill(BUTTER.shade))
    d.add(polygon(star_points(72, 74, 28, 13)).fill(BUTTER.light))
    d.add(polygon(pts).line())
    d.add(gloss(62, 60, 0.7))


@icon("lock", "closed padlock (locked item or feature)")
def lock(d):
    d.add(union((path("M 50 78 V 56 A 30 30 0 0 1 110 56 V 78", 16), GREY.light),
                (box(28, 70, 132, 148, 18), BUTTER.base)))
    d.add(band(28, 70, 132, 148, 18, 134, 148).fill(BUTTER.shade))
    d.add(box(40, 78, 120, 90, 6).fill(BUTTER.light))
    d.add(circle(80, 104, 11).fill(OUTLINE), polygon([(75, 106), (85, 106), (89, 130), (71, 130)]).fill(OUTLINE))
    d.add(ellipse(44, 30, 6, 3.5, -50).fill(WHITE))


@icon("check", "check mark (done, claimed, chosen)")
def check(d):
    d.add(union((polyline([(28, 84), (64, 120), (132, 42)], 26), GO.base)))
    d.add(polyline([(33, 79), (62, 108)], 6).line(GO.light, 6))
    d.add(polyline([(70, 108), (124, 46)], 6).line(GO.light, 6))


@icon("video", "television with a play mark (watch a video for a reward)")
def video(d):
    d.add(union((bar(80, 46, 56, 18, 6), ROSE.deep), (bar(80, 46, 106, 20, 6), ROSE.deep),
                (circle(56, 16, 7), BUTTER.base), (circle(106, 18, 7), BUTTER.base)))
    for x in (40, 106):
        d.add(box(x, 128, x + 14, 148, 4).draw(ROSE.deep))
    d.add(box(14, 42, 146, 138, 18).draw(ROSE.base))
    d.add(band(14, 42, 146, 138, 18, 126, 138).fill(ROSE.shade))
    d.add(box(14, 42, 146, 138, 18).line())
    d.add(box(28, 54, 132, 122, 10).draw(SKY.light))
    d.add(polygon([(28 + 14, 54), (28 + 40, 54), (28 + 16, 122), (28, 122), (28, 80)]).fill(WHITE, 0.6))
    d.add(polygon([(70, 70), (98, 88), (70, 106)]).draw(WHITE))


@icon("hanger", "clothes hanger (dress up)")
def hanger(d):
    hook = path("M 80 62 V 54 C 80 46 94 44 94 32 C 94 20 84 14 76 16 C 69 18 66 24 66 30", 8)
    frame = polygon([(80, 62), (16, 114), (22, 126), (138, 126), (144, 114)])
    frame.thick = 10
    d.add(union((hook, GREY.light), (frame, ROSE.base)))
    d.add(union((polygon([(80, 66), (60, 54), (60, 78)]), LAVENDER.base),
                (polygon([(80, 66), (100, 54), (100, 78)]), LAVENDER.base),
                (circle(80, 66, 7), LAVENDER.shade)))


@icon("palette", "makeup palette (makeup)")
def palette(d):
    d.add(box(24, 14, 136, 70, 16).draw(ROSE.light))
    d.add(box(36, 24, 124, 60, 10).draw(SKY.light, OUTLINE, DETAIL))
    d.add(polygon([(58, 24), (74, 24), (60, 60), (44, 60)]).fill(WHITE, 0.7))
    d.add(box(18, 72, 142, 148, 18).draw(ROSE.base))
    d.add(band(18, 72, 142, 148, 18, 136, 148).fill(ROSE.shade))
    d.add(box(18, 72, 142, 148, 18).line())
    cols = [ROSE.deep, PEACH.base, LAVENDER.base, MINT.base, BUTTER.base, SKY.base]
    for i, c in enumerate(cols):
        x, y = 44 + (i % 3) * 36, 94 + (i // 3) * 30
        d.add(circle(x, y, 13).draw(c, OUTLINE, DETAIL))
        d.add(ellipse(x - 4, y - 5, 4, 2.5, -30).fill(WHITE, 0.85))


def speaker(d, tone):
    d.add(polygon([(20, 62), (46, 62), (78, 34), (78, 126), (46, 98), (20, 98)]).draw(tone.base))
    d.add(polygon([(24, 66), (46, 66), (72, 44), (72, 56), (46, 76), (24, 76)]).fill(tone.light))


@icon("sound_on", "sound effects on")
def sound_on(d):
    speaker(d, LAVENDER)
    for r, a in ((24, 42), (44, 44)):
        d.add(union((polyline(arc_points(86, 80, r, -a, a, 10), 9), LAVENDER.base)))


@icon("sound_off", "sound effects off")
def sound_off(d):
    speaker(d, GREY)
    d.add(union((bar(100, 62, 136, 98, 11), RED.base), (bar(136, 62, 100, 98, 11), RED.base)))


def note(d, tone):
    d.add(union((ellipse(50, 118, 20, 15, -20), tone.base), (ellipse(114, 104, 20, 15, -20), tone.base),
                (bar(66, 114, 66, 42, 9), tone.base), (bar(130, 100, 130, 28, 9), tone.base),
                (polygon([(62, 36), (134, 20), (134, 42), (62, 58)]), tone.base)))
    d.add(ellipse(44, 113, 7, 4, -20).fill(WHITE), ellipse(108, 99, 7, 4, -20).fill(WHITE))


@icon("music_on", "music on")
def music_on(d):
    note(d, ROSE)


@icon("music_off", "music off")
def music_off(d):
    note(d, GREY)
    d.add(union((bar(28, 30, 136, 138, 11), RED.base)))


@icon("globe", "language choice (globe)")
def globe(d):
    d.add(circle(80, 80, 64).draw(SKY.base))
    d.add(path("M 120 34 A 62 62 0 0 1 112 134 A 70 70 0 0 0 120 34 Z").fill(SKY.shade))
    d.add(ellipse(80, 80, 28, 62).line(SKY.light, 3), bar(18, 80, 142, 80, 1).line(SKY.light, 3))
    d.add(bar(30, 48, 130, 48, 1).line(SKY.light, 3), bar(30, 112, 130, 112, 1).line(SKY.light, 3))
    d.add(path("M 40 40 C 56 30 76 36 74 50 C 72 62 58 60 56 72 C 54 84 40 88 32 78 C 24 66 28 48 40 40 Z")
          .draw(MINT.base, OUTLINE, DETAIL))
    d.add(path("M 96 80 C 112 72 130 84 126 102 C 122 118 104 126 96 114 C 90 104 84 86 96 80 Z")
          .draw(MINT.base, OUTLINE, DETAIL))
    d.add(ellipse(108, 42, 10, 6, 20).draw(MINT.base, OUTLINE, DETAIL))
    d.add(circle(80, 80, 64).line())
    d.add(gloss(44, 40, 0.7))


@icon("rate", "rate the game (star outline)")
def rate(d):
    outline_star = polygon(star_points(80, 86, 62, 29))
    outline_star.thick = 15
    d.add(union((outline_star, BUTTER.base)))
    d.add(sparkle(138, 26, 11, BUTTER.base), sparkle(22, 132, 8, BUTTER.base))
    d.add(polygon(star_points(138, 26, 11, 4.2, 4)).line(OUTLINE, DETAIL))
    d.add(polygon(star_points(22, 132, 8, 3, 4)).line(OUTLINE, DETAIL))


@icon("share", "share")
def share(d):
    d.add(union((bar(42, 80, 116, 38, 11), MINT.base), (bar(42, 80, 116, 122, 11), MINT.base),
                (circle(116, 38, 22), MINT.base), (circle(42, 80, 22), MINT.base),
                (circle(116, 122, 22), MINT.base)))
    for x, y in ((116, 38), (42, 80), (116, 122)):
        d.add(circle(x, y, 11).fill(MINT.light))
        d.add(circle(x - 8, y - 9, 3.5).fill(WHITE))


@icon("home", "home screen")
def home(d):
    d.add(box(104, 28, 122, 70, 3).draw(ROSE.shade))
    d.add(box(32, 72, 128, 146, 6).draw(PEACH.light))
    d.add(band(32, 72, 128, 146, 6, 136, 146).fill(PEACH.base))
    d.add(box(32, 72, 128, 146, 6).line())
    d.add(polygon([(12, 84), (80, 22), (148, 84)]).draw(ROSE.base))
    d.add(polygon([(30, 74), (80, 30), (86, 36), (40, 78)]).fill(ROSE.light))
    d.add(circle(80, 62, 10).draw(SKY.light, OUTLINE, DETAIL))
    d.add(path("M 66 146 V 116 A 14 14 0 0 1 94 116 V 146 Z").draw(LAVENDER.base))
    d.add(circle(88, 130, 3).fill(OUTLINE))
    d.add(box(42, 100, 58, 116, 4).draw(SKY.light, OUTLINE, DETAIL))
    d.add(box(102, 100, 118, 116, 4).draw(SKY.light, OUTLINE, DETAIL))


@icon("info", "information")
def info(d):
    d.add(circle(80, 80, 64).draw(SKY.base))
    d.add(band(16, 16, 144, 144, 64, 124, 144).fill(SKY.shade))
    d.add(circle(80, 80, 64).line())
    d.add(union((circle(80, 46, 11), WHITE), (box(70, 66, 90, 120, 8), WHITE)))
    d.add(gloss(44, 44, 0.7))


@sprite("pointer", 180, 180, "tutorial hand pointing up; finger tip at (78, 10); rotate for other directions")
def pointer(d):
    d.add(box(58, 146, 136, 174, 9).draw(ROSE.base))
    d.add(band(58, 146, 136, 174, 9, 146, 154).fill(ROSE.light))
    d.add(box(58, 146, 136, 174, 9).line())
    d.add(union((box(62, 8, 94, 100, 16), WHITE), (box(50, 72, 140, 152, 28), WHITE),
                (circle(108, 82, 15), WHITE), (circle(128, 88, 13), WHITE)))
    d.add(bar(118, 96, 118, 112, 1).line(OUTLINE, DETAIL))
    d.add(ellipse(100, 140, 30, 7).fill(GREY.light))
    d.add(bar(64, 104, 106, 122, 22).draw(WHITE))
    d.add(box(70, 18, 78, 44, 4).fill(ROSE.light))


@icon("hint_arrow", "big arrow pointing down (tutorial hints); rotate for other directions")
def hint_arrow(d):
    arrow = polygon([(56, 12), (104, 12), (104, 76), (138, 76), (80, 148), (22, 76), (56, 76)])
    d.add(arrow.draw(BUTTER.base))
    d.add(polygon([(80, 148), (138, 76), (126, 76), (80, 132)]).fill(BUTTER.shade))
    d.add(box(64, 20, 76, 72, 6).fill(BUTTER.light))
    d.add(arrow.line())
    d.add(gloss(70, 20, 0.6))
