"""Decor catalogue pictures: stickers, speech bubbles, furniture, decorations
and event items, each a small picture on a transparent ground, drawn with
the interface kit's shapes, palette and plum outline (the dolls' style)."""
import math

from palette import (OUTLINE, WHITE, CREAM, ROSE, PEACH, LAVENDER, MINT, BUTTER, SKY, GREY, RED, GO)
from svg import (Doc, circle, ellipse, rect, box, path, polygon, polyline, bar, union, group, heart,
                 star_points, rotate, num)

WOOD = ("#e6b98f", "#f5d7b8", "#c98f63")
DARKWOOD = ("#b98462", "#d9a985", "#94664a")


def gloss(x, y, s=1.0):
    return ellipse(x, y, 9 * s, 5 * s, -35).fill(WHITE, 0.85)


def sparkle(x, y, s, colour=WHITE):
    return polygon(star_points(x, y, 12 * s, 3.5 * s, 4, -90)).fill(colour)


# ------------------------------------------------------------------ stickers (240 x 240)

def st_heart(d):
    d.add(heart(120, 124, 92).draw(ROSE.base))
    d.add(path("M 120 210 C 150 186 196 150 210 108 C 206 146 164 186 120 214 Z").fill(ROSE.shade))
    d.add(heart(120, 124, 92).line())
    d.add(gloss(72, 78, 1.6), sparkle(186, 48, 1.3, BUTTER.base))


def st_star(d):
    pts = star_points(120, 128, 104, 48)
    d.add(polygon(pts).draw(BUTTER.base))
    d.add(polygon(star_points(108, 112, 42, 19)).fill(BUTTER.light))
    d.add(circle(96, 130, 7).fill(OUTLINE), circle(144, 130, 7).fill(OUTLINE))
    d.add(path("M 106 152 Q 120 166 134 152", 5).line(OUTLINE, 5))
    d.add(ellipse(82, 148, 10, 6).fill(ROSE.base), ellipse(158, 148, 10, 6).fill(ROSE.base))


def st_rainbow(d):
    for r, c in ((100, RED.base), (82, PEACH.base), (64, BUTTER.base), (46, MINT.base), (30, SKY.base)):
        d.add(path("M %d 168 A %d %d 0 0 1 %d 168" % (120 - r, r, r, 120 + r), 18).draw(c))
    for x in (40, 200):
        d.add(union((circle(x - 18, 172, 22), WHITE), (circle(x + 14, 170, 26), WHITE), (circle(x, 156, 22), WHITE)))


def st_cloud(d):
    d.add(union((circle(80, 130, 44), WHITE), (circle(130, 108, 56), WHITE), (circle(176, 136, 40), WHITE),
                (box(60, 130, 190, 176, 30), WHITE)))
    d.add(circle(108, 138, 6).fill(OUTLINE), circle(150, 138, 6).fill(OUTLINE))
    d.add(ellipse(94, 152, 9, 5).fill(ROSE.base), ellipse(164, 152, 9, 5).fill(ROSE.base))
    d.add(path("M 120 150 Q 129 160 138 150", 4).line(OUTLINE, 4))


def st_sun(d):
    for i in range(10):
        a = math.radians(i * 36)
        d.add(polygon([(120 + 70 * math.cos(a - 0.22), 120 + 70 * math.sin(a - 0.22)),
                       (120 + 108 * math.cos(a), 120 + 108 * math.sin(a)),
                       (120 + 70 * math.cos(a + 0.22), 120 + 70 * math.sin(a + 0.22))]).draw(PEACH.base))
    d.add(circle(120, 120, 70).draw(BUTTER.base), circle(104, 102, 24).fill(BUTTER.light))
    d.add(circle(98, 118, 7).fill(OUTLINE), circle(142, 118, 7).fill(OUTLINE))
    d.add(path("M 104 140 Q 120 156 136 140", 5).line(OUTLINE, 5))


def st_moon(d):
    d.add(path("M 150 30 A 96 96 0 1 0 210 170 A 76 76 0 1 1 150 30 Z").draw(BUTTER.base))
    d.add(path("M 90 70 A 60 60 0 0 0 80 150", 10).line(BUTTER.light, 10))
    d.add(sparkle(190, 60, 1.6, BUTTER.base), sparkle(200, 110, 1.0, WHITE))
    d.add(circle(100, 130, 6).fill(OUTLINE), path("M 86 158 Q 100 168 114 158", 4).line(OUTLINE, 4))


def st_flower(d, tone=ROSE):
    for i in range(6):
        a = math.radians(i * 60 - 90)
        d.add(ellipse(120 + 56 * math.cos(a), 120 + 56 * math.sin(a), 40, 30, i * 60).draw(tone.base))
    d.add(circle(120, 120, 38).draw(BUTTER.base), circle(110, 110, 12).fill(BUTTER.light))


def st_butterfly(d):
    d.add(union((ellipse(76, 88, 52, 44, -20), LAVENDER.base), (ellipse(164, 88, 52, 44, 20), LAVENDER.base),
                (ellipse(84, 160, 38, 32, 20), ROSE.base), (ellipse(156, 160, 38, 32, -20), ROSE.base)))
    d.add(circle(76, 88, 18).fill(LAVENDER.light), circle(164, 88, 18).fill(LAVENDER.light))
    d.add(circle(84, 160, 12).fill(ROSE.light), circle(156, 160, 12).fill(ROSE.light))
    d.add(ellipse(120, 124, 14, 60).draw(PEACH.deep))
    d.add(path("M 114 66 Q 100 30 84 26", 5).line(OUTLINE, 5), path("M 126 66 Q 140 30 156 26", 5).line(OUTLINE, 5))


def st_cupcake(d):
    d.add(polygon([(62, 130), (178, 130), (160, 214), (80, 214)]).draw(SKY.base))
    for x in (92, 120, 148):
        d.add(bar(x, 138, x - 4 if x < 120 else x + 4 if x > 120 else x, 206, 4).line(SKY.shade, 4))
    d.add(union((circle(84, 118, 32), CREAM), (circle(156, 118, 32), CREAM), (circle(120, 94, 42), CREAM)))
    d.add(circle(120, 46, 18).draw(RED.base), gloss(114, 40, 0.7))
    for x, y, c in ((92, 104, BUTTER.base), (136, 88, MINT.base), (150, 120, LAVENDER.base), (110, 122, ROSE.base)):
        d.add(rect(x - 8, y - 3, 16, 6, 3).fill(c))


def st_icecream(d):
    d.add(polygon([(78, 120), (162, 120), (120, 226)]).draw(PEACH.base))
    d.add(polyline([(92, 140), (140, 184)], 4).line(PEACH.shade, 4), polyline([(148, 140), (104, 184)], 4).line(PEACH.shade, 4))
    d.add(union((circle(120, 92, 50), MINT.base), (circle(86, 120, 20), MINT.base), (circle(154, 120, 20), MINT.base)))
    d.add(union((circle(120, 56, 34), ROSE.base)))
    d.add(circle(120, 20, 12).draw(RED.base), gloss(104, 46, 0.9), gloss(98, 84, 1.0))


def st_crown(d):
    d.add(polygon([(34, 190), (44, 70), (84, 130), (120, 50), (156, 130), (196, 70), (206, 190)]).draw(BUTTER.base))
    d.add(box(34, 172, 206, 200, 8).draw(BUTTER.shade))
    for x, c in ((78, ROSE.base), (120, SKY.base), (162, MINT.base)):
        d.add(circle(x, 156, 11).draw(c))
    for x, y in ((44, 70), (120, 50), (196, 70)):
        d.add(circle(x, y - 4, 10).draw(ROSE.light))


def st_bow(d):
    d.add(union((polygon([(120, 120), (30, 60), (24, 180)]), ROSE.base), (polygon([(120, 120), (210, 60), (216, 180)]), ROSE.base),
                (polygon([(110, 130), (80, 214), (104, 204), (120, 224), (120, 130)]), ROSE.shade),
                (polygon([(130, 130), (160, 214), (136, 204), (120, 224), (120, 130)]), ROSE.shade)))
    d.add(box(100, 96, 140, 146, 14).draw(ROSE.deep))
    d.add(path("M 48 84 Q 70 110 64 150", 6).line(ROSE.light, 6), path("M 192 84 Q 170 110 176 150", 6).line(ROSE.light, 6))


def st_lipstick(d):
    d.add(box(82, 130, 158, 222, 10).draw(BUTTER.base))
    d.add(box(92, 96, 148, 134, 6).draw(GREY.light))
    d.add(path("M 98 96 L 98 44 Q 120 20 142 36 L 142 96 Z").draw(RED.base))
    d.add(path("M 108 90 L 108 50", 6).line(RED.light, 6), box(92, 150, 148, 160, 4).fill(BUTTER.shade))


def st_diamond(d):
    d.add(polygon([(60, 90), (92, 50), (148, 50), (180, 90), (120, 196)]).draw(SKY.base))
    d.add(polygon([(60, 90), (180, 90), (120, 196)]).fill(SKY.shade), polygon([(92, 50), (120, 90), (148, 50)]).fill(SKY.light))
    d.add(polygon([(60, 90), (92, 50), (148, 50), (180, 90), (120, 196)]).line())
    d.add(polyline([(60, 90), (180, 90)], 4).line(OUTLINE, 4), sparkle(190, 46, 1.4), sparkle(52, 150, 1.0, SKY.light))


def st_note(d):
    d.add(union((bar(96, 176, 96, 60, 14), LAVENDER.deep), (bar(176, 152, 176, 40, 14), LAVENDER.deep),
                (polygon([(89, 52), (183, 30), (183, 62), (89, 84)]), LAVENDER.deep)))
    d.add(ellipse(76, 180, 30, 22, -20).draw(LAVENDER.base), ellipse(156, 156, 30, 22, -20).draw(LAVENDER.base))
    d.add(gloss(68, 172, 0.9), gloss(148, 148, 0.9))


def st_balloon(d):
    d.add(path("M 120 186 Q 100 210 124 228", 4).line(OUTLINE, 4))
    d.add(ellipse(120, 100, 70, 84).draw(RED.base), polygon([(110, 186), (130, 186), (120, 172)]).draw(RED.shade))
    d.add(ellipse(94, 70, 14, 24, 20).fill(RED.light))


def st_cherry(d):
    d.add(path("M 84 150 Q 96 80 138 40 Q 140 90 164 150", 6).line(GO.deep, 6))
    d.add(ellipse(152, 44, 28, 14, -30).draw(GO.base))
    d.add(circle(80, 168, 40).draw(RED.base), circle(166, 168, 40).draw(RED.base))
    d.add(gloss(66, 154, 1.2), gloss(152, 154, 1.2))


def st_strawberry(d):
    d.add(path("M 120 220 C 40 170 40 80 120 80 C 200 80 200 170 120 220 Z").draw(RED.base))
    for x, y in ((96, 120), (144, 120), (120, 150), (92, 164), (148, 164), (120, 186)):
        d.add(ellipse(x, y, 4, 6).fill(BUTTER.light))
    d.add(polygon([(80, 88), (104, 60), (120, 86), (136, 60), (160, 88), (120, 104)]).draw(GO.base))
    d.add(bar(120, 64, 124, 36, 8).draw(GO.deep))


def st_paw(d):
    d.add(ellipse(120, 150, 54, 46).draw(PEACH.base))
    for x, y in ((62, 96), (100, 62), (140, 62), (178, 96)):
        d.add(ellipse(x, y, 22, 28).draw(PEACH.base))
    d.add(ellipse(108, 140, 16, 10).fill(PEACH.light))


def st_sparkles(d):
    d.add(polygon(star_points(100, 120, 80, 18, 4, -90)).draw(BUTTER.base))
    d.add(polygon(star_points(180, 60, 40, 10, 4, -90)).draw(ROSE.base))
    d.add(polygon(star_points(176, 186, 30, 8, 4, -90)).draw(SKY.base))


def st_smile(d):
    d.add(circle(120, 120, 96).draw(BUTTER.base), circle(90, 86, 26).fill(BUTTER.light))
    d.add(ellipse(88, 108, 10, 16).fill(OUTLINE), ellipse(152, 108, 10, 16).fill(OUTLINE))
    d.add(path("M 76 140 Q 120 196 164 140 Z").draw(RED.shade))
    d.add(ellipse(66, 142, 14, 8).fill(ROSE.base), ellipse(174, 142, 14, 8).fill(ROSE.base))


def st_kitty(d):
    d.add(union((polygon([(46, 100), (60, 30), (110, 72)]), GREY.light), (polygon([(194, 100), (180, 30), (130, 72)]), GREY.light),
                (ellipse(120, 128, 88, 76), GREY.light)))
    d.add(polygon([(58, 88), (64, 48), (94, 74)]).fill(ROSE.light), polygon([(182, 88), (176, 48), (146, 74)]).fill(ROSE.light))
    d.add(circle(90, 126, 9).fill(OUTLINE), circle(150, 126, 9).fill(OUTLINE), ellipse(120, 146, 8, 6).fill(ROSE.shade))
    for s in (-1, 1):
        d.add(bar(120 + s * 40, 150, 120 + s * 96, 142, 3).line(OUTLINE, 3), bar(120 + s * 40, 160, 120 + s * 94, 166, 3).line(OUTLINE, 3))
    d.add(path("M 172 60 L 204 40 L 200 80 Z").draw(ROSE.base))


STICKERS = [("heart", st_heart), ("star", st_star), ("rainbow", st_rainbow), ("cloud", st_cloud), ("sun", st_sun),
            ("moon", st_moon), ("flower", st_flower), ("butterfly", st_butterfly), ("cupcake", st_cupcake),
            ("icecream", st_icecream), ("crown", st_crown), ("bow", st_bow), ("lipstick", st_lipstick),
            ("diamond", st_diamond), ("note", st_note), ("balloon", st_balloon), ("cherry", st_cherry),
            ("strawberry", st_strawberry), ("paw", st_paw), ("sparkles", st_sparkles), ("smile", st_smile),
            ("kitty", st_kitty)]

# ------------------------------------------------------------------ speech bubbles (420 x 300)
# The text sits in the middle band (about 60..340 x 70..200); tails point down.


def bb_round(d):
    d.add(union((ellipse(210, 130, 190, 110), WHITE), (polygon([(120, 210), (96, 290), (190, 226)]), WHITE)))


def bb_cloud(d):
    parts = [(circle(x, y, r), SKY.light) for x, y, r in
             ((90, 140, 70), (160, 90, 74), (250, 86, 76), (330, 134, 70), (270, 190, 64), (150, 192, 62))]
    parts.append((box(90, 100, 330, 200, 40), SKY.light))
    d.add(union(*parts))
    d.add(circle(84, 262, 20).draw(SKY.light), circle(50, 288, 10).draw(SKY.light))


def bb_box(d):
    d.add(union((box(16, 20, 404, 230, 48), BUTTER.light), (polygon([(300, 220), (352, 292), (250, 226)]), BUTTER.light)))


def bb_heart(d):
    d.add(union((heart(210, 150, 150), ROSE.light)))
    d.add(ellipse(120, 70, 22, 12, -35).fill(WHITE, 0.9))


def bb_shout(d):
    pts = []
    for i in range(28):
        a = math.radians(i * 360 / 28)
        r = 1.0 if i % 2 == 0 else 0.8
        pts.append((210 + 196 * r * math.cos(a), 140 + 128 * r * math.sin(a)))
    d.add(polygon(pts).draw(PEACH.light))


def bb_thought(d):
    d.add(union((ellipse(210, 126, 190, 106), LAVENDER.light)))
    d.add(circle(320, 248, 22).draw(LAVENDER.light), circle(356, 282, 12).draw(LAVENDER.light))
    for x, y in ((60, 84), (360, 90), (330, 190)):
        d.add(polygon(star_points(x, y, 12, 4, 4)).fill(WHITE))


BUBBLES = [("round", bb_round), ("cloud", bb_cloud), ("box", bb_box), ("heart", bb_heart), ("shout", bb_shout),
           ("thought", bb_thought)]

# ------------------------------------------------------------------ furniture (each its own size)


def legs(d, xs, y0, y1, c=DARKWOOD[0], w=14):
    for x in xs:
        d.add(box(x - w / 2, y0, x + w / 2, y1, 5).draw(c))


def fu_sofa(d, tone=ROSE):  # 420 x 300
    legs(d, (70, 350), 240, 286)
    d.add(box(40, 60, 380, 190, 44).draw(tone.base))
    d.add(box(20, 150, 400, 250, 36).draw(tone.shade))
    d.add(box(70, 140, 210, 200, 22).draw(tone.base), box(210, 140, 350, 200, 22).draw(tone.base))
    d.add(box(6, 120, 70, 250, 30).draw(tone.base), box(350, 120, 414, 250, 30).draw(tone.base))
    d.add(box(80, 80, 200, 96, 8).fill(tone.light), box(220, 80, 340, 96, 8).fill(tone.light))


def fu_armchair(d):  # 300 x 320
    legs(d, (60, 240), 270, 310)
    d.add(box(50, 30, 250, 210, 60).draw(MINT.base), box(76, 60, 224, 80, 8).fill(MINT.light))
    d.add(box(30, 180, 270, 280, 30).draw(MINT.shade))
    d.add(box(12, 140, 70, 280, 28).draw(MINT.base), box(230, 140, 288, 280, 28).draw(MINT.base))


def fu_bed(d):  # 440 x 320
    legs(d, (40, 400), 270, 310, DARKWOOD[0], 18)
    d.add(box(16, 20, 120, 290, 30).draw(WOOD[0]))
    d.add(box(40, 170, 424, 280, 22).draw(LAVENDER.base), box(170, 150, 424, 250, 30).draw(LAVENDER.light))
    d.add(box(60, 120, 170, 180, 26).draw(WHITE))
    d.add(path("M 200 210 Q 300 190 410 210", 4).line(LAVENDER.shade, 4), box(32, 40, 104, 60, 8).fill(WOOD[1]))


def fu_table(d):  # 340 x 260
    d.add(box(150, 60, 190, 220, 10).draw(WOOD[2]), ellipse(170, 230, 80, 18).draw(WOOD[2]))
    d.add(ellipse(170, 58, 160, 40).draw(WOOD[0]), ellipse(150, 48, 90, 16).fill(WOOD[1]))


def fu_chair(d):  # 220 x 340
    legs(d, (40, 180), 220, 330, WOOD[2], 16)
    d.add(box(30, 20, 190, 180, 40).draw(PEACH.base), box(54, 44, 166, 64, 8).fill(PEACH.light))
    d.add(box(20, 170, 200, 230, 20).draw(PEACH.shade))


def fu_lamp(d):  # 200 x 420
    d.add(ellipse(100, 400, 70, 16).draw(DARKWOOD[0]), box(92, 130, 108, 396, 6).draw(GREY.shade))
    d.add(polygon([(40, 140), (160, 140), (132, 20), (68, 20)]).draw(BUTTER.base))
    d.add(polygon([(64, 130), (86, 30), (96, 30), (80, 130)]).fill(BUTTER.light))


def fu_bookshelf(d):  # 300 x 400
    d.add(box(20, 10, 280, 390, 18).draw(WOOD[0]))
    colours = [ROSE.base, SKY.base, BUTTER.base, MINT.base, LAVENDER.base, PEACH.base]
    for row, y in enumerate((36, 150, 264)):
        d.add(box(40, y, 260, y + 100, 6).fill(WOOD[2]))
        x = 48
        for k in range(6):
            w = 22 + (k * 7 + row * 5) % 14
            h = 70 + (k * 11 + row * 3) % 24
            d.add(box(x, y + 100 - h, x + w, y + 100, 4).draw(colours[(k + row) % 6], OUTLINE, 3))
            x += w + 6
            if x > 236:
                break


def fu_dresser(d):  # 340 x 300
    legs(d, (50, 290), 256, 296)
    d.add(box(20, 40, 320, 262, 20).draw(SKY.base))
    for y in (60, 130, 196):
        d.add(box(40, y, 300, y + 56, 12).draw(SKY.light, OUTLINE, 3), circle(170, y + 28, 8).draw(BUTTER.base))
    d.add(box(10, 24, 330, 48, 10).draw(SKY.shade))


def fu_rug(d):  # 440 x 180
    d.add(ellipse(220, 90, 210, 80).draw(ROSE.light))
    d.add(ellipse(220, 90, 160, 56).draw(LAVENDER.light, OUTLINE, 3), ellipse(220, 90, 96, 30).draw(BUTTER.light, OUTLINE, 3))


def fu_mirror(d):  # 240 x 440
    d.add(box(60, 380, 180, 430, 16).draw(WOOD[2]), box(108, 340, 132, 390, 6).draw(WOOD[2]))
    d.add(ellipse(120, 180, 100, 170).draw(BUTTER.base), ellipse(120, 180, 78, 148).draw(SKY.light))
    d.add(path("M 80 110 Q 90 80 110 66", 10).line(WHITE, 10), path("M 76 150 L 80 130", 8).line(WHITE, 8))


def fu_wardrobe(d):  # 320 x 440
    legs(d, (50, 270), 404, 436)
    d.add(box(20, 20, 300, 410, 22).draw(LAVENDER.base))
    d.add(box(40, 44, 158, 390, 12).draw(LAVENDER.light, OUTLINE, 3), box(162, 44, 280, 390, 12).draw(LAVENDER.light, OUTLINE, 3))
    d.add(circle(146, 220, 8).draw(BUTTER.base), circle(174, 220, 8).draw(BUTTER.base))
    d.add(heart(100, 110, 18).fill(ROSE.base), heart(220, 110, 18).fill(ROSE.base))


def fu_vanity(d):  # 340 x 400
    d.add(ellipse(170, 110, 90, 100).draw(ROSE.base), ellipse(170, 110, 70, 80).draw(SKY.light))
    d.add(path("M 130 70 Q 140 50 160 42", 8).line(WHITE, 8))
    legs(d, (50, 290), 300, 392, WOOD[2], 16)
    d.add(box(20, 210, 320, 300, 18).draw(WHITE), box(30, 236, 160, 288, 10).draw(ROSE.light, OUTLINE, 3),
          box(180, 236, 310, 288, 10).draw(ROSE.light, OUTLINE, 3))
    d.add(box(60, 182, 84, 214, 6).draw(MINT.base), box(250, 176, 270, 214, 6).draw(LAVENDER.base))


FURNITURE = [("sofa", fu_sofa, 420, 300), ("armchair", fu_armchair, 300, 320), ("bed", fu_bed, 440, 320),
             ("table", fu_table, 340, 260), ("chair", fu_chair, 220, 340), ("lamp", fu_lamp, 200, 420),
             ("bookshelf", fu_bookshelf, 300, 400), ("dresser", fu_dresser, 340, 300), ("rug", fu_rug, 440, 180),
             ("mirror", fu_mirror, 240, 440), ("wardrobe", fu_wardrobe, 320, 440), ("vanity", fu_vanity, 340, 400)]

# ------------------------------------------------------------------ decorations (260 x 260)


def pot(d, x, y, w, h, c):
    d.add(polygon([(x - w / 2, y), (x + w / 2, y), (x + w * 0.38, y + h), (x - w * 0.38, y + h)]).draw(c))
    d.add(box(x - w / 2 - 8, y - 10, x + w / 2 + 8, y + 16, 8).draw(c))


def de_plant(d):
    for a, c in ((-40, MINT.shade), (40, MINT.shade), (-15, MINT.base), (15, MINT.base), (0, GO.base)):
        d.add(ellipse(130 + a * 1.2, 96 - abs(a) * 0.2, 26, 70, a).draw(c))
    pot(d, 130, 170, 110, 80, PEACH.base)


def de_vase(d):
    for x, y, tone in ((100, 70, ROSE), (150, 56, BUTTER), (180, 100, LAVENDER), (80, 120, SKY), (130, 110, RED)):
        d.add(bar(130, 180, x, y, 5).line(GO.deep, 5))
        for i in range(5):
            a = math.radians(i * 72)
            d.add(circle(x + 14 * math.cos(a), y + 14 * math.sin(a), 12).draw(tone.base, OUTLINE, 3))
        d.add(circle(x, y, 8).fill(BUTTER.light))
    d.add(path("M 96 150 Q 70 210 100 250 L 160 250 Q 190 210 164 150 Z").draw(SKY.base))


def de_frame(d):
    d.add(box(20, 30, 240, 230, 16).draw(WOOD[0]), box(44, 54, 216, 206, 6).draw(SKY.light))
    d.add(polygon([(44, 206), (110, 120), (160, 180), (190, 150), (216, 206)]).fill(MINT.base))
    d.add(circle(180, 90, 20).fill(BUTTER.base))


def de_clock(d):
    d.add(circle(130, 130, 110).draw(ROSE.base), circle(130, 130, 86).draw(WHITE))
    for i in range(12):
        a = math.radians(i * 30)
        d.add(circle(130 + 70 * math.cos(a), 130 + 70 * math.sin(a), 5).fill(ROSE.deep))
    d.add(bar(130, 130, 130, 76, 8).line(OUTLINE, 8), bar(130, 130, 170, 146, 8).line(OUTLINE, 8), circle(130, 130, 9).fill(OUTLINE))


def de_candles(d):
    for x, h, tone in ((80, 120, ROSE), (140, 170, BUTTER), (196, 100, LAVENDER)):
        d.add(box(x - 24, 240 - h, x + 24, 240, 10).draw(tone.base))
        d.add(path("M %d %d Q %d %d %d %d Q %d %d %d %d Z" % (x, 240 - h - 8, x - 16, 240 - h - 30, x, 240 - h - 56,
                                                            x + 16, 240 - h - 30, x, 240 - h - 8)).draw(PEACH.base))
        d.add(ellipse(x, 240 - h - 24, 5, 10).fill(BUTTER.light))


def de_garland(d):
    d.add(path("M 10 40 Q 130 140 250 40", 5).line(OUTLINE, 5))
    for i, tone in enumerate((ROSE, BUTTER, MINT, SKY, LAVENDER, PEACH, ROSE)):
        t = (i + 0.5) / 7.0
        x = 10 + 240 * t
        y = 40 + 200 * t * (1 - t) * 1.0
        d.add(ellipse(x, y + 26, 14, 22).draw(tone.base), box(x - 8, y + 2, x + 8, y + 10, 3).fill(GREY.shade))
        d.add(ellipse(x - 4, y + 20, 4, 7).fill(WHITE, 0.8))


def de_teddy(d):
    d.add(union((circle(80, 60, 30), PEACH.shade), (circle(180, 60, 30), PEACH.shade), (circle(130, 100, 70), PEACH.shade),
                (ellipse(130, 200, 80, 60), PEACH.shade), (circle(60, 230, 28), PEACH.shade), (circle(200, 230, 28), PEACH.shade)))
    d.add(circle(80, 60, 14).fill(PEACH.light), circle(180, 60, 14).fill(PEACH.light), ellipse(130, 126, 34, 24).fill(PEACH.light))
    d.add(circle(106, 92, 8).fill(OUTLINE), circle(154, 92, 8).fill(OUTLINE), ellipse(130, 118, 10, 7).fill(OUTLINE))
    d.add(polygon([(130, 160), (96, 146), (96, 178)]).draw(ROSE.base), polygon([(130, 160), (164, 146), (164, 178)]).draw(ROSE.base))


def de_cushion(d):
    d.add(path("M 30 60 Q 130 30 230 60 Q 250 130 230 200 Q 130 230 30 200 Q 10 130 30 60 Z").draw(LAVENDER.base))
    d.add(heart(130, 130, 44).draw(ROSE.light, OUTLINE, 3))


def de_books(d):
    for y, w, tone in ((180, 200, ROSE), (130, 180, SKY), (86, 190, MINT)):
        d.add(box(130 - w / 2, y, 130 + w / 2, y + 46, 8).draw(tone.base), box(130 - w / 2 + 10, y + 10, 130 + w / 2 - 30, y + 18, 3).fill(tone.light))
    d.add(path("M 100 86 Q 90 40 120 30 Q 150 40 140 86 Z").draw(BUTTER.base))


def de_window(d):
    d.add(box(20, 20, 240, 240, 20).draw(WHITE), box(40, 40, 220, 220, 8).draw(SKY.light))
    d.add(circle(170, 90, 24).fill(BUTTER.base))
    d.add(bar(130, 40, 130, 220, 10).line(WHITE, 10), bar(40, 130, 220, 130, 10).line(WHITE, 10))
    d.add(path("M 60 180 Q 80 160 100 180", 6).line(WHITE, 6))


def de_curtain(d):
    d.add(box(10, 14, 250, 34, 10).draw(WOOD[2]))
    d.add(path("M 20 30 L 110 30 Q 90 140 120 250 L 40 250 Q 10 140 20 30 Z").draw(ROSE.base))
    d.add(path("M 240 30 L 150 30 Q 170 140 140 250 L 220 250 Q 250 140 240 30 Z").draw(ROSE.base))
    d.add(path("M 60 40 Q 50 140 70 240", 6).line(ROSE.light, 6), path("M 200 40 Q 210 140 190 240", 6).line(ROSE.light, 6))


def de_bunting(d):
    d.add(path("M 6 40 Q 130 90 254 40", 5).line(OUTLINE, 5))
    for i, tone in enumerate((RED, BUTTER, SKY, MINT, LAVENDER)):
        t0, t1 = (i + 0.1) / 5.0, (i + 0.9) / 5.0

        def at(t):
            return 6 + 248 * t, 40 + 100 * t * (1 - t)
        (x0, y0), (x1, y1) = at(t0), at(t1)
        d.add(polygon([(x0, y0), (x1, y1), ((x0 + x1) / 2, (y0 + y1) / 2 + 80)]).draw(tone.base))


DECORATIONS = [("plant", de_plant), ("vase", de_vase), ("frame", de_frame), ("clock", de_clock), ("candles", de_candles),
               ("garland", de_garland), ("teddy", de_teddy), ("cushion", de_cushion), ("books", de_books),
               ("window", de_window), ("curtain", de_curtain), ("bunting", de_bunting)]

# ------------------------------------------------------------------ event items (260 x 260)


def ev_tree(d):
    d.add(box(116, 210, 144, 250, 6).draw(DARKWOOD[0]))
    for k, (y, w) in enumerate(((214, 110), (160, 88), (106, 64))):
        d.add(polygon([(130 - w, y), (130, y - 90), (130 + w, y)]).draw(GO.base if k % 2 == 0 else MINT.shade))
    for x, y, c in ((90, 196, RED.base), (170, 190, SKY.base), (116, 150, BUTTER.base), (150, 140, ROSE.base), (130, 96, LAVENDER.base)):
        d.add(circle(x, y, 10).draw(c, OUTLINE, 3))
    d.add(polygon(star_points(130, 24, 24, 10)).draw(BUTTER.base))


def ev_gift(d):
    d.add(box(40, 100, 220, 240, 12).draw(RED.base), box(30, 80, 230, 120, 10).draw(RED.shade))
    d.add(box(118, 80, 142, 240, 4).fill(BUTTER.base), box(40, 150, 220, 166, 4).fill(BUTTER.base))
    d.add(union((ellipse(96, 62, 36, 22, 20), BUTTER.base), (ellipse(164, 62, 36, 22, -20), BUTTER.base)), circle(130, 76, 14).draw(BUTTER.shade))


def ev_snowman(d):
    d.add(circle(130, 186, 66).draw(WHITE), circle(130, 90, 48).draw(WHITE))
    d.add(circle(114, 82, 6).fill(OUTLINE), circle(146, 82, 6).fill(OUTLINE), polygon([(130, 94), (170, 104), (130, 106)]).draw(PEACH.base, OUTLINE, 3))
    d.add(box(84, 122, 176, 140, 8).draw(RED.base), box(150, 128, 172, 180, 6).draw(RED.base))
    d.add(box(96, 14, 164, 50, 6).draw(LAVENDER.deep), box(80, 46, 180, 60, 6).draw(LAVENDER.deep))
    for y in (170, 200, 226):
        d.add(circle(130, y, 6).fill(OUTLINE))


def ev_pumpkin(d):
    for dx, c in ((-54, PEACH.shade), (54, PEACH.shade), (-24, PEACH.base), (24, PEACH.base), (0, PEACH.base)):
        d.add(ellipse(130 + dx, 160, 54, 76).draw(c))
    d.add(path("M 126 90 Q 120 50 150 36", 12).line(GO.deep, 12))
    d.add(polygon([(94, 140), (116, 140), (105, 118)]).fill(OUTLINE), polygon([(144, 140), (166, 140), (155, 118)]).fill(OUTLINE))
    d.add(path("M 90 180 L 106 196 L 122 180 L 138 196 L 154 180 L 170 196 Q 130 226 90 180 Z").fill(OUTLINE))


def ev_ghost(d):
    d.add(path("M 50 230 L 50 120 A 80 80 0 0 1 210 120 L 210 230 L 184 208 L 158 232 L 130 208 L 102 232 L 76 208 Z").draw(WHITE))
    d.add(ellipse(104, 120, 12, 18).fill(OUTLINE), ellipse(156, 120, 12, 18).fill(OUTLINE), ellipse(130, 160, 14, 16).fill(OUTLINE))
    d.add(ellipse(84, 146, 12, 7).fill(ROSE.light), ellipse(176, 146, 12, 7).fill(ROSE.light))


def ev_bat(d):
    d.add(union((path("M 130 120 L 20 70 Q 30 110 10 140 Q 50 130 60 160 Q 80 130 130 150 Z"), LAVENDER.deep),
                (path("M 130 120 L 240 70 Q 230 110 250 140 Q 210 130 200 160 Q 180 130 130 150 Z"), LAVENDER.deep),
                (circle(130, 130, 34), LAVENDER.deep), (polygon([(106, 110), (112, 76), (126, 100)]), LAVENDER.deep),
                (polygon([(154, 110), (148, 76), (134, 100)]), LAVENDER.deep)))
    d.add(circle(118, 126, 7).fill(BUTTER.light), circle(142, 126, 7).fill(BUTTER.light))


def ev_cake(d):
    for y0, y1, w, tone in ((170, 240, 100, WHITE), (110, 174, 76, ROSE.light), (60, 114, 52, WHITE)):
        d.add(box(130 - w, y0, 130 + w, y1, 14).draw(tone if isinstance(tone, str) else tone))
        d.add(path("M %d %d Q %d %d %d %d" % (130 - w, y0 + 14, 130, y0 + 34, 130 + w, y0 + 14), 5).line(ROSE.base, 5))
    d.add(heart(130, 38, 18).draw(RED.base))


def ev_ring(d):
    d.add(circle(130, 160, 70).line(OUTLINE, 30), circle(130, 160, 70).line(BUTTER.base, 20))
    d.add(polygon([(98, 70), (112, 44), (148, 44), (162, 70), (130, 100)]).draw(SKY.light))
    d.add(polygon([(112, 44), (130, 70), (148, 44)]).fill(WHITE), sparkle(180, 36, 1.4), sparkle(80, 40, 1.0, SKY.base))


def ev_diya(d):
    d.add(path("M 40 150 Q 130 250 220 150 Z").draw(PEACH.base))
    d.add(path("M 60 160 Q 130 220 200 160", 5).line(RED.base, 5))
    for x in (90, 130, 170):
        d.add(circle(x, 180, 6).fill(BUTTER.base))
    d.add(path("M 130 148 Q 100 110 130 50 Q 160 110 130 148 Z").draw(BUTTER.base), ellipse(130, 118, 9, 20).fill(WHITE))


EVENTS = [("xmas_tree", ev_tree), ("gift", ev_gift), ("snowman", ev_snowman), ("pumpkin", ev_pumpkin), ("ghost", ev_ghost),
          ("bat", ev_bat), ("wedding_cake", ev_cake), ("ring", ev_ring), ("diya", ev_diya)]
