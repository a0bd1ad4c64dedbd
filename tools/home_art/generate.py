#!/usr/bin/env python3
"""Draws the home screen, fashion event, daily spin and trophy road art.

    python3 tools/home_art/generate.py      rewrite content/Home, content/Events,
                                            content/Spin and content/TrophyRoad

Plain SVG shapes only (the game's rasteriser draws no text: captions are
labels on screen). The output is the same byte for byte on every run.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "content"))

INK = "#6b4650"
PINK = "#f7a3c2"
ROSE = "#f4708a"
CREAM = "#fff6ee"
MINT = "#a3e4c6"
SKY = "#acdaf7"
LILAC = "#c9b3f2"
PEACH = "#ffc4a5"
GOLD = "#ffe08c"
WHITE = "#ffffff"


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
            + "\n".join(body) + "\n</svg>\n")


def stroke(width=5):
    return 'stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round"' % (INK, width)


def circle(cx, cy, r, fill, s=None):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>' % (cx, cy, r, fill, (" " + s) if s else "")


def rect(x, y, w, h, rx, fill, s=None, opacity=None):
    extra = (" " + s) if s else ""
    if opacity is not None:
        extra += ' opacity="%g"' % opacity
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>' % (x, y, w, h, rx, fill, extra)


def poly(points, fill, s=None):
    pts = " ".join("%g,%g" % (round(x, 1), round(y, 1)) for x, y in points)
    return '<polygon points="%s" fill="%s"%s/>' % (pts, fill, (" " + s) if s else "")


def star(cx, cy, r, fill, s=None):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill, s)


def heart(cx, cy, r, fill, s=None):
    d = ("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" %
         (cx, cy + r, cx - 2 * r, cy - 0.2 * r, cx - r, cy - 1.4 * r, cx, cy - 0.5 * r,
          cx + r, cy - 1.4 * r, cx + 2 * r, cy - 0.2 * r, cx, cy + r))
    return '<path d="%s" fill="%s"%s/>' % (d, fill, (" " + s) if s else "")


FILES = {}


def put(path, text):
    FILES[path] = text


# ---- home screen -------------------------------------------------------------

def home():
    body = [rect(0, 0, 1080, 1920, 0, "#fde3ec")]
    # Soft sky bands and clouds.
    for i, c in enumerate(["#fbd3e2", "#f9c8dc", "#f6bfd6"]):
        body.append(rect(0, 1150 + i * 120, 1080, 770 - i * 120, 0, c))
    for x, y, s in [(160, 260, 1.0), (860, 380, 0.8), (540, 160, 0.6), (300, 1040, 0.7), (880, 1000, 0.9)]:
        for dx, dy, r in [(0, 0, 60), (60, 10, 48), (-60, 12, 44), (25, -30, 46)]:
            body.append(circle(x + dx * s, y + dy * s, r * s, WHITE))
    # A pink runway rising to the city.
    body.append(poly([(420, 1920), (660, 1920), (590, 1080), (490, 1080)], "#f3a9c4"))
    body.append(poly([(470, 1920), (610, 1920), (566, 1080), (514, 1080)], "#f8c2d6"))
    for i in range(7):
        y = 1140 + i * 110
        body.append(star(350 - i * 30, y, 10 + i, GOLD))
        body.append(star(730 + i * 30, y, 10 + i, GOLD))
    put("Home/home_bg.svg", svg(1080, 1920, body))

    put("Home/button_round.svg", svg(150, 150, [
        circle(75, 79, 66, "#e98aa9"), circle(75, 73, 66, WHITE, stroke(5)), circle(75, 73, 56, "#ffe6ef")]))
    put("Home/button_round_locked.svg", svg(150, 150, [
        circle(75, 73, 66, "#6b4650", 'opacity="0.55"'),
        rect(52, 72, 46, 38, 8, GOLD, stroke(4)),
        '<path d="M 60 72 L 60 60 C 60 44 90 44 90 60 L 90 72" fill="none" %s/>' % stroke(6),
        circle(75, 90, 5, INK)]))
    put("Home/avatar_frame.svg", svg(170, 170, [
        circle(85, 85, 80, GOLD, stroke(5)), circle(85, 85, 68, WHITE, stroke(3)),
        star(30, 30, 14, ROSE, stroke(2)), star(142, 140, 12, ROSE, stroke(2))]))
    put("Home/avatar_locked.svg", svg(170, 170, [
        circle(85, 85, 70, "#6b4650", 'opacity="0.6"'),
        rect(62, 82, 46, 38, 8, GOLD, stroke(4)),
        '<path d="M 70 82 L 70 70 C 70 54 100 54 100 70 L 100 82" fill="none" %s/>' % stroke(6)]))
    put("Home/trophy_bar_frame.svg", svg(620, 80, [rect(4, 6, 612, 68, 34, WHITE, stroke(4))]))
    put("Home/hint_frame.svg", svg(96, 96, [
        poly([(38, 14), (58, 14), (48, 0)], WHITE, stroke(3)),
        circle(48, 54, 40, WHITE, stroke(4)), circle(48, 54, 32, "#fff1c7")]))
    put("Home/city_plate.svg", svg(460, 90, [
        poly([(0, 20), (40, 45), (0, 70), (60, 70), (60, 20)], "#e0607d"),
        poly([(460, 20), (420, 45), (460, 70), (400, 70), (400, 20)], "#e0607d"),
        rect(40, 8, 380, 74, 20, ROSE, stroke(4))]))
    put("Home/button_edit.svg", svg(96, 96, [
        circle(48, 48, 44, SKY, stroke(4)),
        poly([(30, 66), (34, 52), (60, 26), (70, 36), (44, 62)], WHITE, stroke(3))]))
    put("Home/no_internet.svg", svg(200, 200, [
        circle(100, 100, 92, "#ffe6ef", stroke(5)),
        '<path d="M 40 90 C 70 60 130 60 160 90" fill="none" %s/>' % stroke(10),
        '<path d="M 62 114 C 82 96 118 96 138 114" fill="none" %s/>' % stroke(10),
        circle(100, 140, 10, INK),
        '<line x1="45" y1="155" x2="155" y2="45" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % ROSE]))


# ---- cities (home and trophy road) -------------------------------------------

CITY_COLOURS = [
    (PINK, MINT), (SKY, PEACH), (LILAC, GOLD), (MINT, PINK), (PEACH, SKY),
    (GOLD, LILAC), ("#f9b6cf", "#b9e8f3"), ("#c3e8b6", "#f7c6e0"), ("#d5c6f7", "#ffd9a8"), (GOLD, ROSE)]


def city(i):
    wall, roof = CITY_COLOURS[i]
    body = [circle(320, 330, 300, "#fff1f6")]
    body.append('<ellipse cx="320" cy="560" rx="280" ry="60" fill="%s"/>' % MINT)
    # Buildings: a row whose count and heights change with the city.
    n = 3 + i % 3
    width = 420 / n
    for k in range(n):
        h = 180 + ((k * 37 + i * 53) % 5) * 40 + i * 6
        x = 110 + k * width
        body.append(rect(x, 540 - h, width - 14, h, 10, wall, stroke(4)))
        body.append(poly([(x - 8, 540 - h), (x + (width - 14) / 2, 540 - h - 60), (x + width - 6, 540 - h)], roof, stroke(4)))
        for wy in range(int(540 - h + 30), 500, 60):
            body.append(rect(x + 14, wy, 22, 30, 4, WHITE, stroke(2)))
            if width > 100:
                body.append(rect(x + width - 50, wy, 22, 30, 4, WHITE, stroke(2)))
    # The city's mark above it: hearts, stars or a crown.
    if i % 3 == 0:
        body.append(heart(320, 90, 34, ROSE, stroke(3)))
    elif i % 3 == 1:
        body.append(star(320, 90, 44, GOLD, stroke(3)))
    else:
        body.append(poly([(270, 120), (280, 60), (300, 95), (320, 50), (340, 95), (360, 60), (370, 120)], GOLD, stroke(4)))
    for k in range(i + 1):
        a = math.pi * (0.15 + 0.7 * k / max(i, 1))
        body.append(star(320 - 250 * math.cos(a), 330 - 250 * math.sin(a) * 0.6, 9, WHITE))
    return svg(640, 640, body)


def trophy_road():
    for i in range(10):
        put("TrophyRoad/city_%02d.svg" % i, city(i))
    ring = lambda fill: circle(60, 60, 54, fill, stroke(5))
    put("TrophyRoad/node_necklace.svg", svg(120, 120, [ring("#ffe6ef"),
        '<path d="M 30 36 C 34 80 86 80 90 36" fill="none" %s/>' % stroke(5), heart(60, 78, 12, ROSE, stroke(3))]))
    put("TrophyRoad/node_hat.svg", svg(120, 120, [ring(SKY),
        '<ellipse cx="60" cy="78" rx="40" ry="12" fill="%s" %s/>' % (LILAC, stroke(4)),
        rect(38, 40, 44, 40, 10, LILAC, stroke(4)), rect(38, 64, 44, 8, 2, ROSE)]))
    put("TrophyRoad/node_cushion.svg", svg(120, 120, [ring(CREAM),
        rect(34, 30, 52, 60, 12, PEACH, stroke(4)), circle(60, 60, 14, WHITE, stroke(3))]))
    put("TrophyRoad/node_earring.svg", svg(120, 120, [ring(LILAC),
        circle(60, 36, 8, GOLD, stroke(3)), poly([(60, 46), (78, 78), (60, 96), (42, 78)], SKY, stroke(4))]))
    put("TrophyRoad/node_eventMode.svg", svg(120, 120, [ring(GOLD),
        poly([(26, 86), (32, 40), (48, 62), (60, 32), (72, 62), (88, 40), (94, 86)], ROSE, stroke(4))]))
    put("TrophyRoad/node_dailySpin.svg", svg(120, 120, [ring(WHITE)] + [
        poly([(60, 62), (60 + 46 * math.cos(a), 62 + 46 * math.sin(a)),
              (60 + 46 * math.cos(a + math.pi / 3), 62 + 46 * math.sin(a + math.pi / 3))], c)
        for a, c in zip([k * math.pi / 3 for k in range(6)], [PINK, GOLD, MINT, LILAC, PEACH, SKY])] +
        [circle(60, 62, 10, GOLD, stroke(3))]))
    put("TrophyRoad/node_newAvatar.svg", svg(120, 120, [ring(MINT),
        circle(60, 48, 18, PEACH, stroke(4)), '<path d="M 28 92 C 32 66 88 66 92 92 Z" fill="%s" %s/>' % (PINK, stroke(4))]))
    put("TrophyRoad/node_decorMode.svg", svg(120, 120, [ring(PEACH),
        rect(30, 34, 60, 52, 8, WHITE, stroke(4)), poly([(36, 80), (54, 56), (66, 70), (74, 60), (86, 80)], MINT),
        circle(74, 46, 7, GOLD)]))
    put("TrophyRoad/road_fill.svg", svg(60, 200, [rect(0, 0, 60, 200, 0, MINT), rect(24, 0, 12, 200, 0, WHITE)]))
    put("TrophyRoad/fog.svg", svg(560, 560, [circle(280, 280, 270, "#fff6fa", 'opacity="0.85"')] +
        [circle(280 + 180 * math.cos(k * math.pi / 4), 280 + 180 * math.sin(k * math.pi / 4), 110, WHITE, 'opacity="0.6"')
         for k in range(8)]))
    put("TrophyRoad/road_segment.svg", svg(60, 200, [rect(0, 0, 60, 200, 0, "#f8c2d6"), rect(24, 0, 12, 200, 0, WHITE)]))


# ---- fashion events -----------------------------------------------------------

def events():
    themes = {
        "wedding": ("#fff4f8", "#f7c6da", WHITE, heart),
        "halloween": ("#3c2b4f", "#7a4e9c", "#ff9f4a", star),
        "christmas": ("#e9f7f1", "#d84a5d", "#3f9a6b", star),
    }
    for name, (bg, band, accent, mark) in themes.items():
        body = [rect(0, 0, 880, 370, 40, bg, stroke(6)), rect(0, 250, 880, 120, 0, band, None, 0.9)]
        body.append(rect(3, 3, 874, 364, 38, "none", stroke(6)))
        for k in range(9):
            x = 60 + k * 95
            y = 70 + (k % 3) * 50
            body.append(mark(x, y, 18 + (k % 2) * 8, accent, stroke(3)))
        if name == "wedding":
            body.append(circle(440, 150, 70, WHITE, stroke(5)))
            body.append(poly([(380, 230), (440, 120), (500, 230)], "#f7e0ea", stroke(4)))
        elif name == "halloween":
            body.append(circle(440, 160, 72, "#ff9f4a", stroke(5)))
            body.append(poly([(410, 140), (428, 120), (436, 150)], INK))
            body.append(poly([(470, 140), (452, 120), (444, 150)], INK))
            body.append('<path d="M 404 186 L 420 176 L 440 192 L 460 176 L 476 186" fill="none" %s/>' % stroke(5))
        else:
            body.append(poly([(440, 60), (520, 230), (360, 230)], "#3f9a6b", stroke(5)))
            body.append(star(440, 60, 26, GOLD, stroke(3)))
            for x, y, c in [(410, 170, "#d84a5d"), (470, 190, GOLD), (440, 130, SKY)]:
                body.append(circle(x, y, 10, c, stroke(2)))
        put("Events/banner_%s.svg" % name, svg(880, 370, body))
        icon = [circle(65, 69, 60, band), circle(65, 63, 60, bg, stroke(5)), mark(65, 63, 30, accent, stroke(3))]
        put("Events/icon_%s.svg" % name, svg(130, 130, icon))
    put("Events/leaderboard_cell.svg", svg(880, 132, [rect(3, 3, 874, 126, 30, WHITE, stroke(4)),
                                                     circle(70, 66, 40, "#ffe6ef")]))
    put("Events/leaderboard_cell_owned.svg", svg(880, 132, [rect(3, 3, 874, 126, 30, "#d9fbfb", stroke(5)),
                                                           circle(70, 66, 40, GOLD), star(830, 66, 22, GOLD, stroke(3))]))


# ---- daily spin ------------------------------------------------------------------

def coin_icon(cx, cy, r):
    return [circle(cx, cy, r, GOLD, stroke(3)), circle(cx, cy, r * 0.65, "none",
            'stroke="#e8b84a" stroke-width="3"')]


def spin():
    c, r = 300, 300
    colours = [PINK, GOLD, MINT, LILAC, PEACH, SKY]
    body = [circle(c, c, r - 4, WHITE, stroke(8))]
    # Segment k (1..6) sits 60*k degrees clockwise from the pointer at the
    # top, so the wheel turned (60*k) mod 360 anticlockwise shows it there.
    for k in range(1, 7):
        mid = math.radians(90 - 60 * k)
        a0, a1 = mid - math.radians(30), mid + math.radians(30)
        pts = [(c, c)] + [(c + (r - 14) * math.cos(a0 + (a1 - a0) * t / 12),
                           c - (r - 14) * math.sin(a0 + (a1 - a0) * t / 12)) for t in range(13)]
        body.append(poly(pts, colours[k - 1]))
    for k in range(6):
        a = math.radians(90 - 30 - 60 * k)
        body.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="4"/>' %
                    (c, c, round(c + (r - 14) * math.cos(a), 1), round(c - (r - 14) * math.sin(a), 1), WHITE))
    # The reward pictures: a ticket on segment 1, coin piles sized by amount.
    amounts = {2: 30, 3: 25, 4: 120, 5: 45, 6: 50}
    for k in range(1, 7):
        mid = math.radians(90 - 60 * k)
        x, y = c + 205 * math.cos(mid), c - 205 * math.sin(mid)
        if k == 1:
            body.append(rect(x - 36, y - 24, 72, 48, 10, ROSE, stroke(4)))
            body.append(circle(x, y, 9, WHITE))
        else:
            n = 1 + amounts[k] // 40
            for j in range(n):
                body += coin_icon(x - 10 * (n - 1) + 20 * j, y + (j % 2) * 8, 22)
    body.append(circle(c, c, 46, GOLD, stroke(6)))
    body.append(star(c, c, 26, WHITE))
    put("Spin/wheel.svg", svg(600, 600, body))
    put("Spin/pointer.svg", svg(90, 120, [poly([(10, 10), (80, 10), (45, 110)], ROSE, stroke(5)), circle(45, 36, 10, WHITE)]))
    put("Spin/wheel_base.svg", svg(680, 680, [circle(340, 340, 336, ROSE), circle(340, 340, 320, "#e0607d")] +
        [circle(340 + 328 * math.cos(k * math.pi / 12), 340 + 328 * math.sin(k * math.pi / 12), 8, GOLD) for k in range(24)]))


def main():
    home()
    trophy_road()
    events()
    spin()
    for path, text in sorted(FILES.items()):
        full = os.path.join(CONTENT, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    print("wrote %d files" % len(FILES))


if __name__ == "__main__":
    main()
