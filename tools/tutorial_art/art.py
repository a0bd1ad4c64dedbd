"""The tutorials' pictures: the spotlight's rounded frame, the guide's text
card and the step tips' dialog and glow, drawn with the interface kit's
writer and palette. The hand (UI/pointer) and the arrow (UI/hint_arrow)
are the kit's own.

Each function registered with @sprite draws one file; generate.py writes
them under content/UI/Tutorial.
"""
import math

from palette import W, WHITE, CREAM, LAVENDER, ROSE, BUTTER
from svg import sprite, box, circle, path, polygon, num, star_points

M = W / 2 + 1
# The spotlight's dark sheet (TutorialBlur's colour), so its corners match it.
SHEET = "#1a0d17"


def corner(x, y, r, sx, sy):
    """The dark square corner outside a rounded corner of radius r; (x, y) is the
    box corner, (sx, sy) the direction into the box."""
    return path("M %s %s L %s %s A %s %s 0 0 %d %s %s Z" % (
        num(x), num(y), num(x + sx * r), num(y), num(r), num(r),
        0 if sx * sy > 0 else 1, num(x), num(y + sy * r)))


@sprite("Tutorial/spot_frame", 120, 120, "the spotlight's hole: dark rounded corners and a bright rim; "
        "9-sliced, its middle left clear", (40, 40, 40, 40))
def spot_frame(d):
    r = 34
    for x, y, sx, sy in ((0, 0, 1, 1), (120, 0, -1, 1), (0, 120, 1, -1), (120, 120, -1, -1)):
        d.add(corner(x, y, r, sx, sy).fill(SHEET, 0.78))
    d.add(box(4, 4, 116, 116, r - 4).line(BUTTER.base, 7))
    d.add(box(9, 9, 111, 111, r - 9).line(WHITE, 3, 0.9))


@sprite("Tutorial/bubble", 240, 160, "the guide's text card: a cream card with a lavender rim; 9-sliced",
        (60, 60, 60, 60))
def bubble(d):
    d.add(box(M, M, 240 - M, 160 - M, 44).fill(LAVENDER.shade))
    d.add(box(M, M, 240 - M, 150 - M, 44).fill(CREAM))
    d.add(box(M, M, 240 - M, 160 - M, 44).line())
    d.add(box(M + 14, M + 10, 240 - M - 14, M + 22, 6).fill(WHITE, 0.8))
    d.add(polygon(star_points(206, 34, 14, 5, 4, -90)).fill(BUTTER.base))


def tip_bubble(d, tail_x):
    x0, y0, x1, y1, r = M, M, 560 - M, 236, 46
    body = ("M %s %s H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 1 %s %s H %s L %s %s L %s %s "
            "H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 1 %s %s Z") % tuple(num(v) for v in (
                x0 + r, y0, x1 - r, r, r, x1, y0 + r, y1 - r, r, r, x1 - r, y1,
                tail_x + 30, tail_x, 296, tail_x - 30, y1,
                x0 + r, r, r, x0, y1 - r, y0 + r, r, r, x0 + r, y0))
    d.add(path(body).draw(WHITE))
    d.add(box(x0 + 22, y1 - 20, x1 - 22, y1 - 8, 6).fill(ROSE.light))
    d.add(box(x0 + 24, y0 + 14, x0 + 120, y0 + 26, 6).fill(LAVENDER.light))


@sprite("Tutorial/tip_dialog", 560, 300, "a step tip: speech bubble with a tail pointing down at the "
        "button it is about (tail tip at (280, 296))")
def tip_dialog(d):
    tip_bubble(d, 280)


@sprite("Tutorial/tip_dialog_left", 560, 300, "a step tip for a button at the left edge "
        "(tail tip at (72, 296))")
def tip_dialog_left(d):
    tip_bubble(d, 72)


@sprite("Tutorial/tip_dialog_right", 560, 300, "a step tip for a button at the right edge "
        "(tail tip at (488, 296))")
def tip_dialog_right(d):
    tip_bubble(d, 488)


@sprite("Tutorial/tip_glow", 300, 300, "the glow ringing a step tip's button (TutorialBG); its "
        "middle is left clear so the button shows through")
def tip_glow(d):
    for rad, width, alpha in ((138, 16, 0.25), (118, 12, 0.45), (100, 8, 0.8)):
        d.add(circle(150, 150, rad).line(BUTTER.base, width, alpha))
    for i in range(8):
        a = math.radians(i * 45 - 90)
        x0, y0 = 150 + 104 * math.cos(a), 150 + 104 * math.sin(a)
        d.add(polygon(star_points(x0, y0, 12, 4, 4, -90)).fill(WHITE, 0.9))
