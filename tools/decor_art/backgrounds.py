"""Decor backgrounds: portrait 1080 x 1920 scenes (drawn stretched) and two
small patterns (drawn tiled). Scenery uses the softened outline so that
dolls and items placed on it stay in front."""
import math

from palette import OUTLINE_SOFT, WHITE, ROSE, PEACH, LAVENDER, MINT, BUTTER, SKY, GREY, RED, GO
from svg import Doc, circle, ellipse, rect, box, path, polygon, bar, heart, star_points, Rng

W, H = 1080, 1920
SOFT = OUTLINE_SOFT
SW = 5


def sd(shape, colour):
    return shape.draw(colour, SOFT, SW)


def cloud(d, x, y, s):
    for dx, dy, r in ((-70, 10, 50), (0, -20, 70), (70, 10, 50)):
        d.add(sd(circle(x + dx * s, y + dy * s, r * s), WHITE))
    d.add(box(x - 110 * s, y, x + 110 * s, y + 50 * s, 25 * s).fill(WHITE))


def floor_band(d, y, colour, line_colour=None, boards=0):
    d.add(box(0, y, W, H).fill(colour), bar(0, y, W, y, 6).line(SOFT, 6))
    if boards:
        for i in range(1, boards):
            x = W * i / boards
            d.add(bar(x, y, x - (x - W / 2) * 0.4, H, 4).line(line_colour or SOFT, 4))


def plain(d):
    # Drawn in the photo's own colour: white, with faint dots that take the tint.
    d.add(rect(0, 0, W, H).fill(WHITE))
    rng = Rng(7)
    for _ in range(60):
        d.add(circle(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(8, 20)).fill("#f1eef0"))


def garden(d):
    d.add(rect(0, 0, W, H).fill(SKY.light))
    cloud(d, 240, 300, 1.2), cloud(d, 820, 480, 0.9)
    d.add(sd(ellipse(200, 1300, 520, 260), MINT.base), sd(ellipse(900, 1320, 500, 240), MINT.shade))
    floor_band(d, 1340, GO.light)
    for x in range(60, W, 120):
        d.add(sd(box(x - 16, 1180, x + 16, 1380, 10), WHITE))
    d.add(box(0, 1240, W, 1270, 10).fill(WHITE), bar(0, 1240, W, 1240, 4).line(SOFT, 4))
    rng = Rng(11)
    for _ in range(40):
        x, y = rng.uniform(20, W - 20), rng.uniform(1420, 1880)
        c = [ROSE.base, BUTTER.base, LAVENDER.base, WHITE][int(rng.uniform(0, 4))]
        for i in range(5):
            a = math.radians(i * 72)
            d.add(circle(x + 12 * math.cos(a), y + 12 * math.sin(a), 10).fill(c))
        d.add(circle(x, y, 7).fill(BUTTER.shade))


def beach(d):
    d.add(rect(0, 0, W, H).fill(PEACH.light))
    d.add(sd(circle(780, 520, 150), BUTTER.base))
    d.add(box(0, 860, W, 1300).fill(SKY.base))
    for y in (940, 1040, 1160):
        d.add(path("M 0 %d Q 135 %d 270 %d T 540 %d T 810 %d T 1080 %d" % (y, y - 24, y, y, y, y), 6).line(SKY.light, 6))
    d.add(path("M 0 1300 Q 540 1220 1080 1300 L 1080 1920 L 0 1920 Z").draw(BUTTER.light, SOFT, SW))
    d.add(sd(polygon([(180, 1520), (120, 1180), (140, 1180), (210, 1520)]), "#c99b75"))
    for a in (-60, -20, 20, 60, 100):
        d.add(sd(ellipse(130 + 110 * math.cos(math.radians(a - 90)), 1170 + 60 * math.sin(math.radians(a - 90)), 130, 36, a), GO.base))
    d.add(sd(ellipse(820, 1700, 90, 40), ROSE.light), sd(ellipse(300, 1780, 60, 30), LAVENDER.light))


def city(d):
    d.add(rect(0, 0, W, H).fill(LAVENDER.light))
    rng = Rng(3)
    x = 0
    k = 0
    while x < W:
        w = 160 + (k * 53) % 90
        h = 500 + (k * 137) % 400
        tone = [ROSE, PEACH, SKY, BUTTER, MINT][k % 5]
        d.add(sd(box(x, 1300 - h, x + w, 1320), tone.light))
        for wy in range(int(1300 - h + 50), 1260, 110):
            for wx in range(int(x + 30), int(x + w - 50), 70):
                d.add(box(wx, wy, wx + 40, wy + 60, 8).fill(tone.base))
        x += w
        k += 1
    floor_band(d, 1320, GREY.light)
    d.add(box(0, 1560, W, 1600).fill(WHITE))
    for i in range(6):
        d.add(box(40 + i * 190, 1700, 160 + i * 190, 1730, 10).fill(WHITE))


def night(d):
    d.add(rect(0, 0, W, H).fill("#5b4a8a"))
    rng = Rng(5)
    for _ in range(90):
        x, y, s = rng.uniform(0, W), rng.uniform(0, 1300), rng.uniform(4, 14)
        d.add(polygon(star_points(x, y, s, s * 0.4, 4)).fill(BUTTER.light))
    d.add(path("M 830 200 A 130 130 0 1 0 930 420 A 100 100 0 1 1 830 200 Z").draw(BUTTER.light, SOFT, SW))
    d.add(sd(ellipse(300, 1500, 700, 300), LAVENDER.deep), sd(ellipse(900, 1560, 600, 280), "#6e5aa6"))
    floor_band(d, 1560, "#7b68b5")


def meadow(d):
    d.add(rect(0, 0, W, H).fill(ROSE.light))
    cloud(d, 800, 300, 1.0)
    for i, c in enumerate((RED.base, PEACH.base, BUTTER.base, MINT.base, SKY.base, LAVENDER.base)):
        r = 700 - i * 50
        d.add(path("M %d 1250 A %d %d 0 0 1 %d 1250" % (540 - r, r, r, 540 + r), 50).line(c, 50))
    floor_band(d, 1250, MINT.light)
    rng = Rng(13)
    for _ in range(70):
        x, y = rng.uniform(10, W - 10), rng.uniform(1300, 1900)
        d.add(heart(x, y, rng.uniform(10, 22)).fill([ROSE.base, WHITE, LAVENDER.base][int(rng.uniform(0, 3))]))


def snow(d):
    d.add(rect(0, 0, W, H).fill(SKY.light))
    for x, y, s in ((200, 1180, 1.0), (420, 1120, 1.3), (860, 1160, 1.1)):
        for k in range(3):
            yy, w = y - k * 110 * s, (200 - k * 50) * s
            d.add(sd(polygon([(x - w, yy), (x, yy - 170 * s), (x + w, yy)]), MINT.shade))
    floor_band(d, 1220, WHITE)
    rng = Rng(17)
    for _ in range(120):
        d.add(circle(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(5, 14)).fill(WHITE))


def room_base(d, wall, floor_colour, stripes=None):
    d.add(rect(0, 0, W, H).fill(wall))
    if stripes:
        for x in range(0, W, 120):
            d.add(box(x, 0, x + 60, 1300).fill(stripes))
    floor_band(d, 1300, floor_colour, None, 8)
    d.add(box(0, 1270, W, 1310).fill(WHITE), bar(0, 1270, W, 1270, 4).line(SOFT, 4))


def window(d, x, y, w, h, glass=SKY.light):
    d.add(sd(box(x - 20, y - 20, x + w + 20, y + h + 20, 20), WHITE), sd(box(x, y, x + w, y + h, 10), glass))
    d.add(bar(x + w / 2, y, x + w / 2, y + h, 14).line(WHITE, 14), bar(x, y + h / 2, x + w, y + h / 2, 14).line(WHITE, 14))


def house_living(d):
    room_base(d, PEACH.light, "#e8c4a2", "#ffeadd")
    window(d, 340, 300, 400, 460)
    d.add(sd(box(300, 260, 360, 900, 20), ROSE.base), sd(box(720, 260, 780, 900, 20), ROSE.base))
    d.add(sd(box(60, 500, 240, 700, 14), "#d8b08c"), sd(box(80, 520, 220, 680, 8), MINT.light))


def house_bedroom(d):
    room_base(d, LAVENDER.light, "#d9c3e8")
    window(d, 640, 320, 320, 380, "#cfe6fb")
    for i, c in enumerate((ROSE.base, BUTTER.base, SKY.base, MINT.base)):
        d.add(sd(polygon([(80 + i * 110, 200), (180 + i * 110, 200), (130 + i * 110, 300)]), c))
    d.add(bar(60, 200, 540, 200, 6).line(SOFT, 6))


def house_kitchen(d):
    room_base(d, MINT.light, "#f3e3c8")
    for y in range(700, 1270, 70):
        for x in range(0, W, 70):
            d.add(box(x + 4, y + 4, x + 66, y + 66, 8).fill(WHITE))
    d.add(sd(box(60, 240, 480, 560, 20), WHITE), sd(box(600, 240, 1020, 560, 20), WHITE))
    for x in (270, 810):
        d.add(bar(x, 250, x, 550, 5).line(SOFT, 5), circle(x - 30, 400, 10).fill(GREY.shade), circle(x + 30, 400, 10).fill(GREY.shade))


def house_cafe(d):
    room_base(d, BUTTER.light, "#c9a07e", "#fff1c9")
    d.add(sd(path("M 80 160 L 1000 160 L 1000 260 Q 942 320 885 260 Q 827 320 770 260 Q 712 320 655 260 Q 597 320 540 260 "
                  "Q 482 320 425 260 Q 367 320 310 260 Q 252 320 195 260 Q 137 320 80 260 Z"), ROSE.base))
    for i in range(8):
        d.add(box(80 + i * 115, 160, 137 + i * 115, 260).fill(WHITE, 0.7))
    window(d, 120, 460, 360, 400, "#ffe6cf")
    window(d, 600, 460, 360, 400, "#ffe6cf")


def house_studio(d):
    room_base(d, ROSE.light, "#e6d0d6")
    for x, y, c in ((140, 300, SKY.base), (420, 240, BUTTER.base), (700, 320, MINT.base)):
        d.add(sd(box(x, y, x + 240, y + 300, 12), "#d8b08c"), box(x + 20, y + 20, x + 220, y + 280, 6).fill(c))
    rng = Rng(23)
    for _ in range(20):
        d.add(polygon(star_points(rng.uniform(40, 1040), rng.uniform(700, 1200), 18, 7, 5)).fill(WHITE))


def pattern_hearts(d):
    d.add(rect(0, 0, 256, 256).fill(ROSE.light))
    d.add(heart(64, 64, 26).fill(WHITE), heart(192, 192, 26).fill(ROSE.base))
    d.add(circle(192, 64, 8).fill(WHITE), circle(64, 192, 8).fill(ROSE.base))


def pattern_stars(d):
    d.add(rect(0, 0, 256, 256).fill(SKY.light))
    d.add(polygon(star_points(64, 70, 30, 13)).fill(BUTTER.light), polygon(star_points(192, 196, 30, 13)).fill(WHITE))
    d.add(circle(192, 64, 7).fill(WHITE), circle(64, 192, 7).fill(BUTTER.light))


# In catalogue order. The names in the decor view's default list (bg1..bg6,
# bg_house1..bg_house5) are drawn stretched; the patterns are tiled.
BACKGROUNDS = [("bg_plain", plain, W, H), ("bg1", garden, W, H), ("bg2", beach, W, H), ("bg3", city, W, H),
               ("bg4", night, W, H), ("bg5", meadow, W, H), ("bg6", snow, W, H), ("bg_house1", house_living, W, H),
               ("bg_house2", house_bedroom, W, H), ("bg_house3", house_kitchen, W, H), ("bg_house4", house_cafe, W, H),
               ("bg_house5", house_studio, W, H), ("pattern_hearts", pattern_hearts, 256, 256),
               ("pattern_stars", pattern_stars, 256, 256)]
