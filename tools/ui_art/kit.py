"""Frames, buttons, tabs, badges and bars: the pieces every screen is built from.

Frames are drawn at a generous size with round corners, so that a plain
stretch to a popup's size still looks right; each also names a 9-slice
border for the UI's sliced drawing.
"""
from palette import (OUTLINE, W, WHITE, CREAM, CREAM_LIP, DIM,
                     ROSE, PEACH, LAVENDER, MINT, BUTTER, SKY, GREY, RED, GO)
from svg import (sprite, union, box, circle, ellipse, path, polygon, polyline,
                 bar, band, star_points, num)

M = W / 2 + 1   # keeps the outline inside the canvas


# ---------------------------------------------------------------- panels

def lipped(x0, y0, x1, y1, r, body, lip, lip_h):
    """A body with a soft darker lower edge, outlined."""
    return [box(x0, y0, x1, y1, r).fill(lip),
            box(x0, y0, x1, y1 - lip_h, r).fill(body),
            box(x0, y0, x1, y1, r).line()]


@sprite("popup_frame", 920, 1200, "large popup panel; cream body under a soft rose top band",
        (72, 176, 72, 80))
def popup_frame(d):
    x0, y0, x1, y1, r = M, M, 920 - M, 1200 - M, 64
    d.add(box(x0, y0, x1, y1, r).fill(CREAM_LIP))
    d.add(box(x0, y0, x1, y1 - 20, r).fill(CREAM))
    d.add(band(x0, y0, x1, y1, r, y0, 156).fill(ROSE.shade))
    d.add(band(x0, y0, x1, y1, r, y0, 148).fill(ROSE.light))
    d.add(band(x0 + 16, y0 + 12, x1 - 16, y1, r - 16, y0 + 12, 40).fill(WHITE, 0.7))
    d.add(box(x0 + 22, 176, x1 - 22, y1 - 42, 40).line(CREAM_LIP, 4))
    d.add(ellipse(x0 + 40, 34, 12, 7).fill(WHITE))
    d.add(box(x0, y0, x1, y1, r).line())


@sprite("popup_header", 760, 180, "ribbon laid over a popup's top band, holding its title",
        (150, 60, 150, 60))
def popup_header(d):
    for flip in (False, True):
        def fx(x):
            return 760 - x if flip else x
        tail = polygon([(fx(14), 54), (fx(130), 54), (fx(130), 166), (fx(14), 166), (fx(48), 110)])
        fold = polygon([(fx(98), 120), (fx(130), 120), (fx(130), 166)])
        d.add(tail.draw(ROSE.shade))
        d.add(polygon([(fx(28), 60), (fx(124), 60), (fx(124), 72), (fx(38), 72)]).fill(ROSE.base))
        d.add(fold.draw(ROSE.deep))
    d.add(lipped(96, 12, 664, 130, 22, ROSE.base, ROSE.shade, 14))
    d.add(box(116, 24, 644, 50, 12).fill(ROSE.light))
    d.add(ellipse(126, 36, 9, 6).fill(WHITE))
    d.add(box(96, 12, 664, 130, 22).line())


@sprite("dim", 64, 64, "plain dark sheet behind popups; draw stretched over the screen at about 60% alpha")
def dim(d):
    d.add(box(0, 0, 64, 64).fill(DIM))


@sprite("panel", 320, 320, "small card frame (shop items, rewards, settings rows)", (48, 48, 48, 56))
def panel(d):
    d.add(lipped(M, M, 320 - M, 320 - M, 40, "#fffaf7", CREAM_LIP, 14))
    d.add(ellipse(M + 30, 26, 10, 6).fill(WHITE))


@sprite("list_cell", 900, 180, "row of a scrolling list (tasks, settings, shop)", (48, 48, 48, 56))
def list_cell(d):
    d.add(lipped(M, M, 900 - M, 180 - M, 36, CREAM, PEACH.light, 14))
    d.add(box(M + 18, M + 10, 900 - M - 18, M + 26, 8).fill(WHITE, 0.8))


@sprite("list_cell_selected", 900, 180, "highlighted row of a list (the current one, a claimable task)",
        (48, 48, 48, 56))
def list_cell_selected(d):
    d.add(lipped(M, M, 900 - M, 180 - M, 36, ROSE.light, ROSE.base, 14))
    d.add(box(M + 18, M + 10, 900 - M - 18, M + 26, 8).fill(WHITE, 0.7))


@sprite("tooltip", 520, 260, "speech bubble for tips and the tutorial guide; tail at the bottom left "
        "(mirror it for a right-hand tail)", (120, 48, 48, 100))
def tooltip(d):
    x0, y0, x1, y1, r = M, M, 520 - M, 206, 44
    tail = (96, 62, 60, 256)    # tail right foot, left foot, tip x, tip y
    body = ("M %s %s H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 1 %s %s H %s L %s %s L %s %s "
            "H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 1 %s %s Z") % tuple(num(v) for v in (
                x0 + r, y0, x1 - r, r, r, x1, y0 + r, y1 - r, r, r, x1 - r, y1,
                tail[0], tail[2], tail[3], tail[1], y1,
                x0 + r, r, r, x0, y1 - r, y0 + r, r, r, x0 + r, y0))
    d.add(path(body).draw(WHITE))
    d.add(box(x0 + 20, y1 - 18, x1 - 20, y1 - 6, 6).fill(LAVENDER.light))
    d.add(ellipse(x0 + 34, y0 + 24, 12, 7).fill(LAVENDER.light))


# ---------------------------------------------------------------- buttons

def button(d, w, h, tone, r=None):
    x0, y0, x1, y1 = M, M, w - M, h - M
    r = r or (h - 2 * M) * 0.4
    lip = round(h * 0.11)
    d.add(box(x0, y0, x1, y1, r).fill(tone.shade))
    d.add(box(x0, y0, x1, y1 - lip, r).fill(tone.base))
    top = (y1 - lip - y0)
    d.add(box(x0 + 14, y0 + 9, x1 - 14, y0 + top * 0.44, r * 0.55).fill(tone.light))
    d.add(ellipse(x0 + r * 0.75, y0 + top * 0.24, 13, 7).fill(WHITE))
    d.add(circle(x0 + r * 0.75 + 24, y0 + top * 0.22, 4.5).fill(WHITE))
    d.add(box(x0, y0, x1, y1, r).line())
    return (y0 + y1 - lip) / 2   # the centre line of the face


BUTTONS = [
    ("button_primary", ROSE, "main action (confirm, buy, dress up)"),
    ("button_secondary", LAVENDER, "second action (cancel, later, other choice)"),
    ("button_go", GO, "go / claim / collect"),
    ("button_video", BUTTER, "watch a video for a reward (plain; text only)"),
    ("button_disabled", GREY, "any button that cannot be pressed yet"),
]


def _plain_button(tone):
    return lambda d: button(d, 360, 132, tone)


for _name, _tone, _what in BUTTONS:
    sprite(_name, 360, 132, _what, (56, 52, 56, 60))(_plain_button(_tone))


def play_triangle(cx, cy, s):
    """A soft play triangle pointing right, centred by area on (cx, cy)."""
    return polygon([(cx - 0.55 * s, cy - 0.75 * s), (cx + 0.85 * s, cy), (cx - 0.55 * s, cy + 0.75 * s)])


@sprite("button_video_icon", 360, 132, "video reward button with a play mark at the left; text goes right of it",
        (120, 52, 56, 60))
def button_video_icon(d):
    cy = button(d, 360, 132, BUTTER)
    d.add(circle(64, cy, 34).draw(WHITE))
    d.add(play_triangle(66, cy, 20).draw(ROSE.base))


@sprite("button_play", 600, 220, "the big start button of the home screen; play mark at the left",
        (200, 80, 90, 90))
def button_play(d):
    cy = button(d, 600, 220, GO, r=80)
    d.add(circle(112, cy, 62).draw(WHITE))
    d.add(circle(112, cy, 50).line(GO.light, 6))
    d.add(play_triangle(116, cy, 32).draw(GO.shade))
    for x, y, s in ((520, 40, 14), (548, 70, 8)):
        d.add(polygon(star_points(x, y, s, s * 0.42, 4)).fill(WHITE))


# ---------------------------------------------------------------- round buttons

def round_button(d, size, tone):
    c = size / 2
    r = c - M
    lip = round(size * 0.07)
    d.add(circle(c, c, r).fill(tone.shade))
    d.add(circle(c, c - lip / 2, r - lip / 2).fill(tone.base))
    d.add(ellipse(c, c - r * 0.5, r * 0.62, r * 0.28).fill(tone.light))
    d.add(ellipse(c - r * 0.52, c - r * 0.5, r * 0.13, r * 0.08).fill(WHITE))
    d.add(circle(c, c, r).line())
    return c, c - lip / 2


def gear(cx, cy, r_out, r_in, teeth=8):
    import math
    pts = []
    step = 360.0 / teeth
    for i in range(teeth):
        a = i * step
        for da, r in ((-0.30, r_in), (-0.17, r_out), (0.17, r_out), (0.30, r_in)):
            t = math.radians(a + da * step)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return polygon(pts)


@sprite("button_close", 128, 128, "round close button (X) at a popup's top right")
def button_close(d):
    c, cy = round_button(d, 128, RED)
    k = 20
    d.add(union((bar(c - k, cy - k, c + k, cy + k, 15), WHITE),
                (bar(c + k, cy - k, c - k, cy + k, 15), WHITE)))


@sprite("button_back", 128, 128, "round back button (arrow pointing left)")
def button_back(d):
    c, cy = round_button(d, 128, LAVENDER)
    d.add(union((bar(c + 24, cy, c - 18, cy, 15), WHITE),
                (polyline([(c + 2, cy - 23), (c - 22, cy), (c + 2, cy + 23)], 15), WHITE)))


@sprite("button_settings", 128, 128, "round settings button (gear)")
def button_settings(d):
    c, cy = round_button(d, 128, SKY)
    d.add(gear(c, cy, 36, 27).draw(WHITE))
    d.add(circle(c, cy, 11).draw(SKY.base))


@sprite("button_plus", 96, 96, "small round plus (add coins, raise an amount)")
def button_plus(d):
    c, cy = round_button(d, 96, GO)
    k = 18
    d.add(union((bar(c - k, cy, c + k, cy, 13), WHITE), (bar(c, cy - k, c, cy + k, 13), WHITE)))


@sprite("button_minus", 96, 96, "small round minus (lower an amount)")
def button_minus(d):
    c, cy = round_button(d, 96, ROSE)
    d.add(union((bar(c - 18, cy, c + 18, cy, 13), WHITE)))


# ---------------------------------------------------------------- tabs

def tab(d, w, h, body, light, rim):
    x0, y0, x1, r = M, M, w - M, 36
    y1 = h + r + 10     # the lower corners fall outside: a tab stands open at the bottom
    d.add(box(x0, y0, x1, y1, r).fill(body))
    d.add(box(x0 + 14, y0 + 10, x1 - 14, y0 + 30, 10).fill(light))
    d.add(ellipse(x0 + 28, y0 + 20, 9, 5).fill(WHITE))
    d.add(box(x0, y0, x1, y1, r).line(rim))


@sprite("tab_selected", 240, 128, "the chosen tab; stands on the panel below it (bottom edge open)",
        (44, 44, 44, 8))
def tab_selected(d):
    tab(d, 240, 128, ROSE.base, ROSE.light, OUTLINE)


@sprite("tab_unselected", 240, 108, "a tab not chosen; 20 px lower than the chosen one, align bottoms",
        (44, 40, 44, 8))
def tab_unselected(d):
    tab(d, 240, 108, LAVENDER.light, WHITE, OUTLINE)


# ---------------------------------------------------------------- badges

@sprite("badge_dot", 48, 48, "notification dot: something new behind this button")
def badge_dot(d):
    d.add(circle(24, 24, 24 - M).draw(WHITE))
    d.add(circle(24, 24, 13.5).fill(RED.base))
    d.add(ellipse(19, 18.5, 4.5, 3).fill(WHITE))


@sprite("badge_count", 84, 60, "count bubble for a number (stretch sideways for longer numbers)",
        (30, 28, 30, 28))
def badge_count(d):
    d.add(box(M, M, 84 - M, 60 - M, 30 - M).draw(WHITE))
    d.add(box(11, 11, 73, 49, 19).fill(RED.base))
    d.add(box(17, 14, 67, 24, 5).fill(RED.light))


@sprite("badge_new", 140, 64, "\"new\" ribbon tag laid on a corner of a cell or button; the word is drawn on it",
        (30, 24, 30, 24))
def badge_new(d):
    top, mid, bot, notch = 8, 34, 60, 22
    outline = [(M, top), (140 - M, top), (140 - notch, mid), (140 - M, bot), (M, bot), (notch, mid)]

    def edge_x(y, left):
        # x of the notched end at height y
        t = abs(y - mid) / (mid - top)
        x = notch + (M - notch) * t
        return x if left else 140 - x

    def strip(ya, yb):
        return polygon([(edge_x(ya, True), ya), (edge_x(ya, False), ya),
                        (edge_x(yb, False), yb), (edge_x(yb, True), yb)])

    d.add(polygon(outline).fill(RED.base))
    d.add(strip(top, 19).fill(RED.light))
    d.add(strip(49, bot).fill(RED.shade))
    d.add(polygon(outline).line())


# ---------------------------------------------------------------- bars and the trophy road

@sprite("bar_track", 640, 64, "background track of a progress bar (draw the fill on top, same rect)",
        (32, 32, 32, 32))
def bar_track(d):
    x0, y0, x1, y1, r = M, M, 640 - M, 64 - M, 32 - M
    d.add(box(x0, y0, x1, y1, r).fill("#eadde6"))
    d.add(band(x0, y0, x1, y1, r, y0, y0 + 13).fill("#d9c6d4"))
    d.add(box(x0, y0, x1, y1, r).line())


def bar_fill(d, tone):
    x0, y0, x1, y1, r = 10, 10, 630, 54, 22
    d.add(box(x0, y0, x1, y1, r).fill(tone.shade))
    d.add(box(x0, y0, x1, y1 - 8, r).fill(tone.base))
    d.add(box(x0 + 14, y0 + 5, x1 - 14, y0 + 14, 4.5).fill(tone.light))


sprite("bar_fill", 640, 64, "pink fill of a progress bar; same rect as the track (cut by fill amount, "
       "or stretch its width)", (32, 32, 32, 32))(lambda d: bar_fill(d, ROSE))
sprite("bar_fill_mint", 640, 64, "green fill of a progress bar (tasks, trophy road)",
       (32, 32, 32, 32))(lambda d: bar_fill(d, MINT))


def padlock(cx, cy, s, body, shackle):
    """A small closed padlock, s = body half-width."""
    return union((path("M %s %s V %s A %s %s 0 0 1 %s %s V %s" % tuple(num(v) for v in (
        cx - s * 0.62, cy, cy - s * 0.55, s * 0.62, s * 0.62, cx + s * 0.62, cy - s * 0.55, cy)),
        s * 0.3), shackle),
        (box(cx - s, cy - s * 0.2, cx + s, cy + s * 1.2, s * 0.3), body))


@sprite("road_node_reached", 120, 120, "trophy-road step already reached")
def road_node_reached(d):
    c, cy = round_button(d, 120, BUTTER)
    d.add(polygon(star_points(c, cy + 2, 31, 14)).draw(WHITE))


@sprite("road_node_locked", 120, 120, "trophy-road step not reached yet")
def road_node_locked(d):
    c, cy = round_button(d, 120, GREY)
    d.add(padlock(c, cy - 2, 20, WHITE, WHITE))
    d.add(circle(c, cy + 8, 4.5).fill(GREY.deep))


@sprite("slider_handle", 88, 88, "knob of a slider (volume, amounts)")
def slider_handle(d):
    c, cy = round_button(d, 88, GREY)
    d.add(circle(c, cy, 36).fill(WHITE))
    d.add(circle(c, cy, 15).draw(ROSE.base))
    d.add(ellipse(c - 4, cy - 5, 5, 3).fill(WHITE))


@sprite("loading_bar_frame", 800, 120, "frame over the loading bar: draw bar_track and bar_fill "
        "stretched to the 746 x 66 rect at (27, 27), then this on top", (60, 40, 60, 40))
def loading_bar_frame(d):
    ring = box(19, 19, 781, 101, 41)
    ring.thick = 26
    d.add(ring.edge())
    d.add(ring.paint(ROSE.base))
    d.add(box(19, 19, 781, 101, 41).line(ROSE.light, 8))
    d.add(ellipse(74, 14, 11, 4).fill(WHITE))
    d.add(circle(94, 14, 3).fill(WHITE))
