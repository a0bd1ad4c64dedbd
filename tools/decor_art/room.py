"""The room of the room-decor scene: nine parts, each drawn in room
coordinates (1080 x 1920, y down) inside its own box, three or more
variants each. A part's picture is cut to its box; its icon is the same
drawing in a square around the box."""
import math

from palette import OUTLINE, WHITE, CREAM, ROSE, PEACH, LAVENDER, MINT, BUTTER, SKY, GREY, RED, GO
from svg import circle, ellipse, rect, box, path, polygon, bar, heart, star_points

WOOD = ("#e6b98f", "#f5d7b8", "#c98f63")
DARK = ("#b98462", "#d9a985", "#94664a")

# Part boxes (x, y, w, h) in room coordinates, in RoomDecorEnum order.
BOXES = {
    "floor": (0, 1240, 1080, 680),
    "wall": (0, 0, 1080, 1300),
    "decor": (250, 300, 580, 440),
    "chair": (735, 1440, 285, 445),
    "rightWing": (760, 420, 320, 1060),
    "loveSeat": (260, 960, 560, 500),
    "leftWing": (0, 600, 330, 900),
    "table": (380, 1420, 360, 300),
    "tree": (40, 1120, 330, 740),
}


def floor(d, v):
    colours = [(WOOD[0], WOOD[2]), ("#f3d9e2", "#d9a9bb"), ("#cfe3d6", "#94bfa4")][v]
    d.add(box(0, 1240, 1080, 1920).fill(colours[0]))
    if v == 0:
        for i in range(1, 9):
            x = 1080 * i / 9
            d.add(bar(x, 1240, x + (x - 540) * 0.5, 1920, 5).line(colours[1], 5))
        for y in (1400, 1600, 1800):
            d.add(bar(0, y, 1080, y, 4).line(colours[1], 4))
    elif v == 1:
        for row, y in enumerate(range(1240, 1920, 120)):
            for x in range(-120 if row % 2 else 0, 1080, 240):
                d.add(box(x + 6, y + 6, x + 114, y + 114, 14).fill(WHITE, 0.55))
    else:
        d.add(ellipse(540, 1620, 480, 200).draw(MINT.light, OUTLINE, 4), ellipse(540, 1620, 360, 140).draw(BUTTER.light, OUTLINE, 3))
    d.add(bar(0, 1242, 1080, 1242, 6).line(OUTLINE, 6))


def wall(d, v):
    base = [PEACH.light, SKY.light, LAVENDER.light][v]
    d.add(box(0, 0, 1080, 1300).fill(base))
    if v == 0:
        for x in range(0, 1080, 120):
            d.add(box(x, 0, x + 56, 1240).fill("#ffeade"))
    elif v == 1:
        for row, y in enumerate(range(40, 1240, 110)):
            for x in range(40 + (55 if row % 2 else 0), 1080, 110):
                d.add(circle(x, y, 12).fill(WHITE))
    else:
        for row, y in enumerate(range(60, 1240, 140)):
            for x in range(60 + (70 if row % 2 else 0), 1080, 140):
                d.add(heart(x, y, 16).fill(ROSE.light))
    d.add(box(0, 1200, 1080, 1250).draw(WHITE, OUTLINE, 4))


def decor(d, v):
    if v == 0:  # three framed pictures
        for x, y, w, h, c in ((270, 340, 180, 240, SKY.base), (470, 320, 140, 140, BUTTER.base), (630, 340, 180, 240, MINT.base)):
            d.add(box(x, y, x + w, y + h, 14).draw(WOOD[0]), box(x + 18, y + 18, x + w - 18, y + h - 18, 6).draw(c, OUTLINE, 3))
        d.add(heart(540, 560, 40).draw(ROSE.base))
    elif v == 1:  # a shelf with plants and books
        d.add(box(270, 600, 810, 630, 10).draw(WOOD[2]))
        for x, c in ((320, MINT.base), (740, GO.base)):
            d.add(polygon([(x - 40, 540), (x + 40, 540), (x + 30, 600), (x - 30, 600)]).draw(PEACH.base))
            for a in (-30, 0, 30):
                d.add(ellipse(x + a, 490 - abs(a) * 0.4, 18, 50, a).draw(c))
        for i, c in enumerate((ROSE.base, SKY.base, BUTTER.base, LAVENDER.base)):
            d.add(box(440 + i * 48, 500 + (i % 2) * 14, 480 + i * 48, 600, 6).draw(c, OUTLINE, 3))
        d.add(box(420, 340, 660, 480, 16).draw(WHITE), circle(540, 410, 50).draw(BUTTER.light, OUTLINE, 3))
    else:  # a garland and a round mirror
        d.add(path("M 260 330 Q 540 470 820 330", 5).line(OUTLINE, 5))
        for i, c in enumerate((RED.base, BUTTER.base, SKY.base, MINT.base, LAVENDER.base, PEACH.base, ROSE.base)):
            t = (i + 0.5) / 7
            x, y = 260 + 560 * t, 330 + 560 * t * (1 - t) * 0.5
            d.add(polygon([(x - 30, y), (x + 30, y), (x, y + 70)]).draw(c))
        d.add(circle(540, 590, 120).draw(ROSE.base), circle(540, 590, 96).draw(SKY.light))
        d.add(path("M 490 540 Q 500 510 530 500", 10).line(WHITE, 10))


def chair(d, v):
    tone = [MINT, BUTTER, LAVENDER][v]
    for x in (70, 300):
        d.add(box(x - 10, 1600, x + 10, 1690, 5).draw(DARK[0]))
    if v == 1:  # a wicker egg chair
        d.add(ellipse(185, 1380, 150, 200).draw(WOOD[0]), ellipse(185, 1420, 110, 150).draw(WOOD[1]))
        d.add(ellipse(185, 1500, 110, 50).draw(tone.base))
    else:
        d.add(box(60, 1200, 310, 1480, 70 if v == 0 else 30).draw(tone.base))
        d.add(box(40, 1440, 330, 1620, 30).draw(tone.shade))
        d.add(box(24, 1380, 90, 1620, 28).draw(tone.base), box(280, 1380, 346, 1620, 28).draw(tone.base))
        d.add(box(100, 1240, 270, 1262, 8).fill(tone.light))


def right_wing(d, v):
    if v == 0:  # window with curtains
        d.add(box(800, 460, 1040, 980, 16).draw(WHITE), box(820, 480, 1020, 960, 8).draw(SKY.light))
        d.add(circle(960, 560, 30).fill(BUTTER.base))
        d.add(bar(920, 480, 920, 960, 12).line(WHITE, 12), bar(820, 720, 1020, 720, 12).line(WHITE, 12))
        d.add(box(770, 430, 1075, 456, 10).draw(DARK[2]))
        d.add(path("M 780 450 L 860 450 Q 840 740 870 1040 L 790 1040 Q 770 740 780 450 Z").draw(ROSE.base))
        d.add(path("M 1070 450 L 990 450 Q 1010 740 980 1040 L 1060 1040 Q 1080 740 1070 450 Z").draw(ROSE.base))
    elif v == 1:  # tall cabinet
        d.add(box(790, 700, 1060, 1460, 20).draw(SKY.base))
        for y in (730, 960, 1190):
            d.add(box(815, y, 1035, y + 200, 12).draw(SKY.light, OUTLINE, 3), circle(925, y + 100, 10).draw(BUTTER.base))
    else:  # floor lamp and side table
        d.add(ellipse(930, 1450, 90, 20).draw(DARK[0]), box(920, 700, 940, 1446, 8).draw(GREY.shade))
        d.add(polygon([(840, 710), (1020, 710), (980, 540), (880, 540)]).draw(BUTTER.base))
        d.add(box(800, 1220, 1060, 1250, 10).draw(WOOD[0]), box(820, 1250, 840, 1440, 6).draw(WOOD[2]), box(1020, 1250, 1040, 1440, 6).draw(WOOD[2]))
        d.add(polygon([(880, 1220), (910, 1150), (950, 1150), (980, 1220)]).draw(ROSE.base))


def love_seat(d, v):
    tone = [ROSE, SKY, PEACH][v]
    for x in (320, 760):
        d.add(box(x - 12, 1390, x + 12, 1450, 5).draw(DARK[0]))
    top = 1000 if v != 2 else 1040
    d.add(box(300, top, 780, 1260, 60 if v == 0 else 24).draw(tone.base))
    d.add(box(280, 1220, 800, 1400, 40).draw(tone.shade))
    d.add(box(330, 1190, 540, 1270, 24).draw(tone.base), box(540, 1190, 750, 1270, 24).draw(tone.base))
    d.add(box(264, 1140, 340, 1400, 34).draw(tone.base), box(740, 1140, 816, 1400, 34).draw(tone.base))
    d.add(box(380, 1070, 500, 1170, 26).draw(BUTTER.light, OUTLINE, 3), box(580, 1070, 700, 1170, 26).draw(MINT.light, OUTLINE, 3))
    if v == 0:
        d.add(heart(440, 1118, 22).fill(ROSE.base), heart(640, 1118, 22).fill(ROSE.base))


def left_wing(d, v):
    if v == 0:  # bookshelf
        d.add(box(20, 640, 280, 1490, 20).draw(WOOD[0]))
        colours = [ROSE.base, SKY.base, BUTTER.base, MINT.base, LAVENDER.base, PEACH.base]
        for row, y in enumerate(range(670, 1420, 190)):
            d.add(box(40, y, 260, y + 160, 6).fill(WOOD[2]))
            x = 50
            for k in range(5):
                w = 26 + (k * 7 + row * 5) % 14
                h = 100 + (k * 13 + row * 7) % 40
                d.add(box(x, y + 160 - h, x + w, y + 160, 4).draw(colours[(k + row) % 6], OUTLINE, 3))
                x += w + 8
    elif v == 1:  # dresser with a mirror
        d.add(ellipse(150, 860, 110, 160).draw(BUTTER.base), ellipse(150, 860, 86, 134).draw(SKY.light))
        d.add(box(20, 1030, 280, 1480, 20).draw(LAVENDER.base))
        for y in (1060, 1200, 1340):
            d.add(box(40, y, 260, y + 116, 12).draw(LAVENDER.light, OUTLINE, 3), circle(150, y + 58, 10).draw(BUTTER.base))
    else:  # a tall plant stand with a fern
        d.add(box(110, 1000, 190, 1480, 14).draw(WOOD[2]), box(60, 980, 240, 1010, 10).draw(WOOD[0]))
        d.add(polygon([(80, 900), (220, 900), (200, 980), (100, 980)]).draw(PEACH.base))
        for a in range(-70, 71, 28):
            d.add(ellipse(150 + a * 0.8, 790 + abs(a) * 0.9, 26, 110, a * 0.6).draw(GO.base if a % 56 else MINT.shade))


def table(d, v):
    if v == 0:  # round wooden coffee table with tea
        d.add(box(530, 1540, 590, 1690, 10).draw(WOOD[2]), ellipse(560, 1700, 110, 20).draw(WOOD[2]))
        d.add(ellipse(560, 1530, 170, 50).draw(WOOD[0]))
        d.add(box(500, 1460, 560, 1520, 14).draw(WHITE), ellipse(530, 1462, 30, 8).fill(PEACH.shade))
        d.add(path("M 560 1476 Q 590 1490 560 1508", 6).line(OUTLINE, 6), circle(620, 1500, 20).draw(ROSE.base))
    elif v == 1:  # low white table with flowers
        d.add(box(400, 1570, 720, 1610, 14).draw(WHITE))
        for x in (420, 700):
            d.add(box(x - 10, 1606, x + 10, 1700, 5).draw(GREY.shade))
        d.add(path("M 530 1570 Q 520 1520 545 1490 L 575 1490 Q 600 1520 590 1570 Z").draw(SKY.base))
        for x, y, c in ((530, 1450, ROSE.base), (560, 1430, BUTTER.base), (590, 1452, LAVENDER.base)):
            d.add(circle(x, y, 22).draw(c, OUTLINE, 3))
    else:  # a pouf and a tray of cakes
        d.add(ellipse(560, 1620, 160, 80).draw(LAVENDER.base), ellipse(560, 1570, 160, 50).draw(LAVENDER.light))
        d.add(ellipse(560, 1552, 100, 22).draw(WHITE))
        for x, c in ((520, ROSE.base), (560, BUTTER.base), (600, MINT.base)):
            d.add(circle(x, 1536, 16).draw(c, OUTLINE, 3))


def tree(d, v):
    if v == 0:  # a potted monstera
        for a, c in ((-50, MINT.shade), (-20, GO.base), (10, MINT.base), (40, GO.base), (60, MINT.shade)):
            d.add(ellipse(930 + a * 1.0, 1430 - abs(a) * 0.6, 50, 130, a * 0.6).draw(c))
        d.add(polygon([(860, 1620), (1000, 1620), (980, 1800), (880, 1800)]).draw(PEACH.base), box(850, 1600, 1010, 1640, 10).draw(PEACH.shade))
    elif v == 1:  # a small lemon tree
        d.add(box(920, 1440, 940, 1640, 6).draw(DARK[0]))
        d.add(circle(930, 1360, 110).draw(GO.base), circle(880, 1320, 50).fill(MINT.base))
        for x, y in ((880, 1380), (970, 1320), (940, 1420), (900, 1290)):
            d.add(ellipse(x, y, 16, 13).draw(BUTTER.base, OUTLINE, 3))
        d.add(polygon([(850, 1620), (1010, 1620), (990, 1800), (870, 1800)]).draw(SKY.base), box(840, 1600, 1020, 1640, 10).draw(SKY.shade))
    else:  # a twinkling pine
        for k, (y, w) in enumerate(((1640, 120), (1520, 96), (1400, 70))):
            d.add(polygon([(930 - w, y), (930, y - 160), (930 + w, y)]).draw(GO.base if k % 2 == 0 else MINT.shade))
        for x, y, c in ((880, 1600, RED.base), (990, 1580, BUTTER.base), (920, 1480, SKY.base), (960, 1390, ROSE.base)):
            d.add(circle(x, y, 12).draw(c, OUTLINE, 3))
        d.add(polygon(star_points(930, 1236, 30, 12)).draw(BUTTER.base))
        d.add(box(890, 1640, 970, 1800, 10).draw(RED.base))


# Parts drawn at one place and shown at another: the chair sits at the front
# right (in front of the right wing, behind nothing), the tree at the front
# left, in front of the shelf.
TRANSFORMS = {
    "chair": "translate(735 1440) scale(0.85) translate(-20 -1180)",
    "tree": "translate(-740 -40)",
}

PARTS = [("floor", floor), ("wall", wall), ("decor", decor), ("chair", chair), ("rightWing", right_wing),
         ("loveSeat", love_seat), ("leftWing", left_wing), ("table", table), ("tree", tree)]
VARIANTS = 3
