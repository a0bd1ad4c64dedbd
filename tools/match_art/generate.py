#!/usr/bin/env python3
"""Writes the art of the fashion match, the chest and the chest room.

    python3 tools/match_art/generate.py

Pictures go to content/UI/Chest, content/UI/ChestRoom and content/Match;
the start animation's clips ("start", "end") and the comment feed's texts
are written as JSON next to them. The output is the same on every run and
uses only what the game's SVG rasteriser draws (plain shapes, flat fills and
strokes, groups with transforms), in the interface kit's palette.
"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "ui_art"))

from palette import (OUTLINE, W, WHITE, CREAM, ROSE, PEACH, LAVENDER, MINT, BUTTER,  # noqa: E402
                     SKY, RED, GO, GREY)

CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "content"))
SPRITES = {}


def sprite(path, w, h):
    def wrap(fn):
        SPRITES[path] = (w, h, fn)
        return fn
    return wrap


def st(fill, stroke=True, width=W, opacity=None):
    s = 'fill="%s"' % fill
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (OUTLINE, width)
    if opacity is not None:
        s += ' fill-opacity="%s"' % opacity
    return s


def rect(x, y, w, h, r, fill, stroke=True, opacity=None):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" ry="%g" %s/>' % (
        x, y, w, h, r, r, st(fill, stroke, opacity=opacity))


def circle(cx, cy, r, fill, stroke=True, opacity=None):
    return '<circle cx="%g" cy="%g" r="%g" %s/>' % (cx, cy, r, st(fill, stroke, opacity=opacity))


def poly(points, fill, stroke=True, opacity=None):
    p = " ".join("%.1f,%.1f" % xy for xy in points)
    return '<polygon points="%s" %s/>' % (p, st(fill, stroke, opacity=opacity))


def star(cx, cy, r1, r2, fill, n=5, rot=-90, stroke=True):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, fill, stroke)


def heart(cx, cy, s, fill):
    return (circle(cx - s * 0.5, cy - s * 0.2, s * 0.55, fill) + circle(cx + s * 0.5, cy - s * 0.2, s * 0.55, fill)
            + poly([(cx - s * 1.02, cy), (cx + s * 1.02, cy), (cx, cy + s * 1.2)], fill)
            + circle(cx - s * 0.5, cy - s * 0.2, s * 0.5, fill, False)
            + circle(cx + s * 0.5, cy - s * 0.2, s * 0.5, fill, False)
            + poly([(cx - s * 0.95, cy - 0.05 * s), (cx + s * 0.95, cy - 0.05 * s), (cx, cy + s * 1.1)], fill, False))


def chest(tone, band, w=180, h=180, gem=None):
    x0, x1 = w * 0.12, w * 0.88
    out = [rect(x0, h * 0.16, x1 - x0, h * 0.4, h * 0.16, tone.base),
           rect(x0 + 12, h * 0.2, x1 - x0 - 24, h * 0.07, h * 0.035, tone.light, False),
           rect(x0, h * 0.5, x1 - x0, h * 0.38, h * 0.06, tone.shade),
           rect(x0 + 6, h * 0.52, x1 - x0 - 12, h * 0.08, 4, tone.base, False)]
    for bx in (w * 0.26, w * 0.66):
        out.append(rect(bx, h * 0.16, w * 0.08, h * 0.72, 3, band.base))
    out.append(rect(w * 0.42, h * 0.44, w * 0.16, h * 0.18, 6, band.base))
    out.append(circle(w * 0.5, h * 0.53, w * 0.03, OUTLINE, False))
    if gem:
        out.append(star(w * 0.5, h * 0.3, w * 0.08, w * 0.035, gem))
    return "".join(out)


@sprite("UI/Chest/chest", 420, 360)
def big_chest(w, h):
    return chest(PEACH, BUTTER, w, h, ROSE.base)


@sprite("UI/Chest/glow", 420, 420)
def glow(w, h):
    out = []
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 12)
        out.append(poly([(w / 2, h / 2), (w / 2 + 210 * math.cos(a), h / 2 + 210 * math.sin(a)),
                         (w / 2 + 210 * math.cos(b), h / 2 + 210 * math.sin(b))], BUTTER.light, False, 0.55))
    for r, o in ((170, 0.25), (120, 0.35), (70, 0.5)):
        out.append(circle(w / 2, h / 2, r, BUTTER.light, False, o))
    return "".join(out)


@sprite("UI/Chest/key_slot", 130, 130)
def key_slot(w, h):
    return rect(8, 8, w - 16, h - 16, 28, GREY.light) + rect(22, 22, w - 44, h - 44, 20, GREY.base, False)


@sprite("UI/Chest/unlock_notice", 720, 150)
def unlock_notice(w, h):
    # A ribbon card with a round seat on the left for the unlocked reward's picture.
    return (rect(6, 12, w - 12, h - 24, 44, CREAM) + rect(150, 24, w - 200, 16, 8, BUTTER.light, False)
            + circle(82, h / 2, 62, LAVENDER.light) + circle(82, h / 2, 48, WHITE, False)
            + star(w - 40, 30, 26, 11, BUTTER.base, 5))


@sprite("UI/Chest/preview_stage", 420, 360)
def preview_stage(w, h):
    # What the chest's own camera sees behind the chest: a soft lit stage.
    return (rect(0, 0, w, h, 60, LAVENDER.light, False)
            + circle(w / 2, h * 0.42, 150, WHITE, False, 0.45)
            + '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" %s/>' % (w / 2, h - 62, 170, 34, st(LAVENDER.base, False)))


CHEST_TONES = [(ROSE, BUTTER), (LAVENDER, BUTTER), (MINT, PEACH), (SKY, BUTTER), (PEACH, ROSE), (BUTTER, RED),
               (RED, BUTTER), (GO, LAVENDER), (ROSE, SKY), (LAVENDER, MINT), (SKY, PEACH), (MINT, ROSE)]
for _i, (_tone, _band) in enumerate(CHEST_TONES):
    sprite("UI/ChestRoom/chest_%02d" % _i, 200, 200)(
        lambda w, h, t=_tone, b=_band, i=_i: chest(t, b, w, h, [None, WHITE, BUTTER.base][i % 3]))


@sprite("UI/ChestRoom/prize_badge", 170, 110)
def prize_badge(w, h):
    return rect(6, 10, w - 12, h - 20, 40, BUTTER.base) + rect(20, 18, w - 40, 16, 8, BUTTER.light, False)


# --- matchmaking and the start animation
@sprite("Match/Start/versus_panel", 800, 520)
def versus_panel(w, h):
    return (rect(6, 6, w - 12, h - 12, 60, LAVENDER.light)
            + poly([(w / 2 - 60, 6), (w / 2 + 60, 6), (w / 2 + 10, h - 6), (w / 2 - 110, h - 6)], ROSE.light, False))


@sprite("Match/Start/curtain_left", 560, 1920)
def curtain_left(w, h):
    out = [rect(-40, -40, w + 40, h + 80, 0, ROSE.base)]
    for i in range(5):
        x = 40 + i * 110
        out.append(rect(x, -10, 36, h + 20, 18, ROSE.shade, False))
    out.append(rect(w - 40, -10, 34, h + 20, 10, BUTTER.base))
    return "".join(out)


@sprite("Match/Start/curtain_right", 560, 1920)
def curtain_right(w, h):
    out = [rect(0, -40, w + 40, h + 80, 0, LAVENDER.base)]
    for i in range(5):
        x = 40 + i * 110
        out.append(rect(x, -10, 36, h + 20, 18, LAVENDER.shade, False))
    out.append(rect(6, -10, 34, h + 20, 10, BUTTER.base))
    return "".join(out)


@sprite("Match/Start/ribbon", 980, 220)
def ribbon(w, h):
    return (poly([(0, 40), (120, 40), (80, 110), (120, 180), (0, 180)], ROSE.shade)
            + poly([(w, 40), (w - 120, 40), (w - 80, 110), (w - 120, 180), (w, 180)], ROSE.shade)
            + rect(70, 20, w - 140, 150, 30, ROSE.base) + rect(100, 34, w - 200, 22, 11, ROSE.light, False))


@sprite("Match/Start/vs_badge", 260, 260)
def vs_badge(w, h):
    # "VS" drawn as two thick strokes, so the badge reads without a font.
    def letter(points):
        p = " ".join("%.1f,%.1f" % (w / 2 + x, h / 2 + y) for x, y in points)
        return ('<polyline points="%s" fill="none" stroke="%s" stroke-width="16" '
                'stroke-linejoin="round" stroke-linecap="round"/>' % (p, WHITE))
    v = letter([(-50, -30), (-28, 32), (-6, -30)])
    s = letter([(48, -26), (16, -30), (8, -12), (20, 0), (40, 6), (46, 22), (34, 32), (6, 28)])
    return star(w / 2, h / 2, 125, 90, BUTTER.base, 12) + circle(w / 2, h / 2, 78, RED.base) + v + s


# --- judging
@sprite("Match/Judge/countdown_panel", 420, 170)
def countdown_panel(w, h):
    return rect(6, 6, w - 12, h - 12, 70, CREAM) + circle(80, h / 2, 48, SKY.base) + rect(74, 52, 12, 40, 6, WHITE, False)


@sprite("Match/Judge/score_block", 300, 150)
def score_block(w, h):
    return rect(6, 6, w - 12, h - 12, 50, BUTTER.base) + rect(24, 16, w - 48, 22, 11, BUTTER.light, False)


@sprite("Match/Judge/winner_banner", 900, 300)
def winner_banner(w, h):
    out = [poly([(10, 120), (150, 120), (110, 190), (150, 270), (10, 270)], RED.shade),
           poly([(w - 10, 120), (w - 150, 120), (w - 110, 190), (w - 150, 270), (w - 10, 270)], RED.shade),
           rect(90, 90, w - 180, 160, 40, RED.base), rect(120, 104, w - 240, 24, 12, RED.light, False)]
    for i, x in enumerate((w / 2 - 160, w / 2, w / 2 + 160)):
        out.append(star(x, 60 if i == 1 else 76, 56 if i == 1 else 42, 24 if i == 1 else 18, BUTTER.base))
    return "".join(out)


@sprite("Match/Judge/part_my", 64, 64)
def part_my(w, h):
    return star(w / 2, h / 2, 30, 13, ROSE.base, 4, -90, False) + circle(w / 2, h / 2, 8, WHITE, False)


@sprite("Match/Judge/part_enemy", 64, 64)
def part_enemy(w, h):
    return star(w / 2, h / 2, 30, 13, SKY.base, 4, -90, False) + circle(w / 2, h / 2, 8, WHITE, False)


@sprite("Match/Judge/sparkle", 80, 80)
def sparkle(w, h):
    return star(w / 2, h / 2, 38, 10, BUTTER.base, 4, -90, False) + star(w / 2, h / 2, 18, 6, WHITE, 4, -45, False)


@sprite("Match/Judge/comment_single", 640, 100)
def comment_single(w, h):
    return rect(4, 4, w - 8, h - 8, 40, WHITE)


@sprite("Match/Judge/comment_multi", 640, 135)
def comment_multi(w, h):
    return rect(4, 4, w - 8, h - 8, 44, WHITE)


REACTIONS = {
    "heart": lambda w, h: circle(w / 2, h / 2, 28, ROSE.light) + heart(w / 2, h / 2 - 2, 13, RED.base),
    "like": lambda w, h: circle(w / 2, h / 2, 28, SKY.light) + rect(19, 28, 10, 18, 3, SKY.deep)
    + rect(29, 20, 16, 26, 6, SKY.base),
    "star": lambda w, h: circle(w / 2, h / 2, 28, BUTTER.light) + star(w / 2, h / 2 + 1, 19, 8, BUTTER.base),
    "fire": lambda w, h: circle(w / 2, h / 2, 28, PEACH.light)
    + poly([(32, 12), (46, 34), (42, 48), (22, 48), (18, 34), (26, 28)], RED.base),
    "wow": lambda w, h: circle(w / 2, h / 2, 28, BUTTER.base) + circle(24, 26, 4, OUTLINE, False)
    + circle(40, 26, 4, OUTLINE, False) + circle(32, 42, 7, OUTLINE, False),
    "laugh": lambda w, h: circle(w / 2, h / 2, 28, MINT.light) + rect(20, 24, 9, 4, 2, OUTLINE, False)
    + rect(35, 24, 9, 4, 2, OUTLINE, False) + poly([(20, 36), (44, 36), (32, 48)], OUTLINE, False),
}
for _name, _fn in REACTIONS.items():
    sprite("Match/Judge/react_" + _name, 64, 64)(_fn)

COMMENTS = [
    "Love this look!", "That colour is everything", "Slay!!", "The shoes though...",
    "Both look so good,\\nhard choice!", "Fashion icon", "I would wear that tomorrow",
    "Perfect for the theme", "Hair goals", "The details!\\nSo elegant", "Who styled this?",
    "10 out of 10", "Cute and bold", "Runway ready", "This made my day",
]

ANIMATION = {"clips": [
    {"name": "start", "duration": 2.4, "tracks": [
        {"name": "CurtainLeft", "sprite": "Match/Start/curtain_left", "width": 560, "height": 1920,
         "keys": [{"t": 0.0, "x": -830, "y": 0, "scale": 1, "alpha": 1}, {"t": 0.45, "x": -262, "y": 0, "scale": 1, "alpha": 1}]},
        {"name": "CurtainRight", "sprite": "Match/Start/curtain_right", "width": 560, "height": 1920,
         "keys": [{"t": 0.0, "x": 830, "y": 0, "scale": 1, "alpha": 1}, {"t": 0.45, "x": 262, "y": 0, "scale": 1, "alpha": 1}]},
        {"name": "Ribbon", "sprite": "Match/Start/ribbon", "width": 980, "height": 220,
         "keys": [{"t": 0.0, "x": 0, "y": 0, "scale": 0.2, "alpha": 0}, {"t": 0.6, "x": 0, "y": 0, "scale": 0.2, "alpha": 0},
                  {"t": 0.9, "x": 0, "y": 0, "scale": 1.1, "alpha": 1}, {"t": 1.05, "x": 0, "y": 0, "scale": 1, "alpha": 1}]},
        {"name": "VsBadge", "sprite": "Match/Start/vs_badge", "width": 260, "height": 260,
         "keys": [{"t": 0.0, "x": 0, "y": 200, "scale": 0, "alpha": 0}, {"t": 0.8, "x": 0, "y": 200, "scale": 0, "alpha": 0},
                  {"t": 1.1, "x": 0, "y": 200, "scale": 1.2, "alpha": 1}, {"t": 1.25, "x": 0, "y": 200, "scale": 1, "alpha": 1}]}]},
    {"name": "end", "duration": 0.6, "tracks": [
        {"name": "CurtainLeft", "sprite": "Match/Start/curtain_left", "width": 560, "height": 1920,
         "keys": [{"t": 0.0, "x": -262, "y": 0, "scale": 1, "alpha": 1}, {"t": 0.5, "x": -830, "y": 0, "scale": 1, "alpha": 1}]},
        {"name": "CurtainRight", "sprite": "Match/Start/curtain_right", "width": 560, "height": 1920,
         "keys": [{"t": 0.0, "x": 262, "y": 0, "scale": 1, "alpha": 1}, {"t": 0.5, "x": 830, "y": 0, "scale": 1, "alpha": 1}]},
        {"name": "Ribbon", "sprite": "Match/Start/ribbon", "width": 980, "height": 220,
         "keys": [{"t": 0.0, "x": 0, "y": 0, "scale": 1, "alpha": 1}, {"t": 0.25, "x": 0, "y": 0, "scale": 0.6, "alpha": 0}]},
        {"name": "VsBadge", "sprite": "Match/Start/vs_badge", "width": 260, "height": 260,
         "keys": [{"t": 0.0, "x": 0, "y": 200, "scale": 1, "alpha": 1}, {"t": 0.25, "x": 0, "y": 200, "scale": 0, "alpha": 0}]}]},
]}


def write(rel, text):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    for path, (w, h, fn) in sorted(SPRITES.items()):
        body = fn(w, h)
        write(path + ".svg", '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
              % (w, h, w, h, body))
    write("Match/StartLevelAnimation.json", json.dumps(ANIMATION, indent=1) + "\n")
    write("Match/Comments.json", json.dumps({
        "textDataComments": "#".join(COMMENTS),
        "listIconSprites": ["Match/Judge/react_" + n for n in REACTIONS],
    }, indent=1) + "\n")
    write("Match/MatchArt.json", json.dumps({"sprites": sorted(SPRITES)}, indent=1) + "\n")
    print("wrote %d sprites under %s" % (len(SPRITES), CONTENT))


if __name__ == "__main__":
    main()
