"""The dress-up screen's and the daily tasks' pictures, drawn with the
interface kit's writer and palette so that they sit in the same family.

Each function registered with @sprite draws one file; generate.py writes
them under content/UI/DressUp and content/UI/Tasks.
"""
import math

from palette import (OUTLINE, W, WHITE, CREAM, CREAM_LIP, ROSE, PEACH, LAVENDER, MINT, BUTTER, SKY, GREY,
                     RED, GO)
from svg import (sprite, union, box, circle, ring, ellipse, path, polygon, polyline, bar, band, star_points,
                 heart, arc_points, group, rotate)

M = W / 2 + 1


def lipped(x0, y0, x1, y1, r, body, lip, lip_h):
    return [box(x0, y0, x1, y1, r).fill(lip), box(x0, y0, x1, y1 - lip_h, r).fill(body),
            box(x0, y0, x1, y1, r).line()]


def sparkle(x, y, s, colour=WHITE):
    return polygon(star_points(x, y, s, s * 0.35, 4, -90)).fill(colour)


# ---------------------------------------------------------------- frames of the screen

@sprite("DressUp/tab_bar", 1080, 150, "the strip behind the dress-up tabs")
def tab_bar(d):
    d.add(box(-20, M, 1100, 150 + 20, 0).fill(ROSE.light))
    d.add(box(-20, 10, 1100, 22, 0).fill(WHITE, 0.6))
    d.add(bar(-20, M, 1100, M, 0.01).line())
    d.add(box(-20, M, 1100, 150 + 20, 0).line())


@sprite("DressUp/grid_panel", 1080, 600, "the panel behind the item grid")
def grid_panel(d):
    d.add(box(-20, M, 1100, 640, 0).fill(CREAM))
    for i in range(12):
        d.add(circle(45 + i * 90, 585, 5).fill(ROSE.light))
    d.add(box(-20, M, 1100, 640, 0).line())


@sprite("DressUp/tab_frame", 124, 124, "a dress-up tab: round cream tile")
def tab_frame(d):
    d.add(lipped(M, M, 124 - M, 124 - M, 30, CREAM, CREAM_LIP, 10))


@sprite("DressUp/tab_selected", 124, 124, "the chosen tab's mark: a rose ring")
def tab_selected(d):
    d.add(box(M + 2, M + 2, 124 - M - 2, 124 - M - 2, 28).line(ROSE.shade, 9))
    d.add(box(M + 8, M + 8, 124 - M - 8, 124 - M - 8, 24).line(WHITE, 3))


def padlock(cx, cy, s, tone):
    d = []
    d.append(path("M %s %s L %s %s A %s %s 0 0 1 %s %s L %s %s" % (
        cx - 0.55 * s, cy, cx - 0.55 * s, cy - 0.45 * s, 0.55 * s, 0.55 * s, cx + 0.55 * s, cy - 0.45 * s,
        cx + 0.55 * s, cy), thick=0.22 * s).draw(GREY.shade))
    d.append(box(cx - 0.85 * s, cy - 0.1 * s, cx + 0.85 * s, cy + 0.85 * s, 0.2 * s).draw(tone.base))
    d.append(circle(cx, cy + 0.33 * s, 0.14 * s).fill(OUTLINE))
    return d


@sprite("DressUp/tab_lock", 56, 56, "lock mark of a tab that opens with more trophies")
def tab_lock(d):
    d.add(circle(28, 28, 28 - M).draw(GREY.light))
    d.add(padlock(28, 28, 15, BUTTER))


# ---------------------------------------------------------------- item cells

@sprite("DressUp/cell_frame", 230, 230, "an item cell of the dress-up grid")
def cell_frame(d):
    d.add(lipped(M, M, 230 - M, 230 - M, 40, WHITE, CREAM_LIP, 14))
    d.add(box(M + 14, M + 12, 230 - M - 14, M + 34, 12).fill(ROSE.light, 0.5))


@sprite("DressUp/cell_selected", 230, 230, "the mark of the worn item's cell")
def cell_selected(d):
    d.add(box(M + 3, M + 3, 230 - M - 3, 230 - M - 3, 38).line(ROSE.shade, 10))
    d.add(box(M + 3, M + 3, 230 - M - 3, 230 - M - 3, 38).fill(ROSE.light, 0.35))


@sprite("DressUp/cell_none", 160, 160, "the none cell's picture: take the slot's item off")
def cell_none(d):
    d.add(ring(80, 80, 52, 12).draw(GREY.base))
    d.add(bar(44, 116, 116, 44, 12).draw(GREY.base))


@sprite("DressUp/cell_check", 64, 64, "check badge on the worn item")
def cell_check(d):
    d.add(circle(32, 32, 32 - M).draw(GO.base))
    d.add(polyline([(18, 33), (28, 43), (46, 22)], 7).fill(WHITE))


@sprite("DressUp/cell_lock", 72, 72, "lock badge of a locked item: a video to borrow it")
def cell_lock(d):
    d.add(circle(36, 36, 36 - M).draw(LAVENDER.base))
    d.add(box(17, 24, 47, 50, 6).draw(WHITE))
    d.add(polygon([(47, 37), (58, 28), (58, 46)]).draw(WHITE))


@sprite("DressUp/cell_new", 96, 48, "the new-item tag")
def cell_new(d):
    d.add(lipped(M, M, 96 - M, 48 - M, 20, RED.base, RED.shade, 6))
    for i, x in enumerate((30, 48, 66)):
        d.add(sparkle(x, 22, 8 if i == 1 else 6))


@sprite("DressUp/cell_timer", 150, 50, "the loan badge holding the time left")
def cell_timer(d):
    d.add(lipped(M, M, 150 - M, 50 - M, 22, SKY.shade, SKY.deep, 6))


@sprite("DressUp/counter", 260, 84, "the coin counter's pill")
def counter(d):
    d.add(lipped(M, M, 260 - M, 84 - M, 40, CREAM, CREAM_LIP, 8))


def round_icon_button(d, tone):
    c, r = 65, 65 - M
    d.add(circle(c, c, r).fill(tone.shade))
    d.add(circle(c, c - 4, r - 4).fill(tone.base))
    d.add(ellipse(c, c - r * 0.5, r * 0.6, r * 0.26).fill(tone.light))
    d.add(circle(c, c, r).line())
    return c


@sprite("DressUp/button_random", 130, 130, "random look: a die")
def button_random(d):
    c = round_icon_button(d, BUTTER)
    d.add(group(box(c - 30, c - 30, c + 30, c + 30, 12).draw(WHITE), rotate(12, c, c)))
    for dx, dy in ((-13, -13), (13, 13), (0, 0), (13, -13), (-13, 13)):
        d.add(circle(c + dx, c + dy, 5.5).fill(OUTLINE))


@sprite("DressUp/button_clear", 130, 130, "clear the look: an eraser")
def button_clear(d):
    c = round_icon_button(d, SKY)
    d.add(group([box(c - 36, c - 16, c + 36, c + 18, 8).draw(WHITE),
                 box(c - 36, c - 16, c - 6, c + 18, 8).draw(ROSE.base)], rotate(-30, c, c)))


@sprite("DressUp/button_layer", 130, 130, "layer order: stacked sheets, the top one raised")
def button_layer(d):
    c = round_icon_button(d, LAVENDER)
    for i, tone in enumerate((LAVENDER.light, WHITE, ROSE.light)):
        y = c + 20 - i * 18
        d.add(polygon([(c - 34, y), (c, y - 14), (c + 34, y), (c, y + 14)]).draw(tone))


@sprite("DressUp/button_hair_color", 130, 130, "hair colour: a comb and a paint drop")
def button_hair_color(d):
    c = round_icon_button(d, PEACH)
    d.add(box(c - 36, c - 20, c + 20, c - 4, 6).draw(WHITE))
    for i in range(6):
        d.add(bar(c - 30 + i * 9, c - 4, c - 30 + i * 9, c + 20, 4).fill(OUTLINE))
    d.add(path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        c + 26, c - 4, c + 44, c + 18, c + 40, c + 34, c + 26, c + 34,
        c + 12, c + 34, c + 8, c + 18, c + 26, c - 4)).draw(ROSE.base))


@sprite("DressUp/button_preview", 130, 130, "preview the look: an eye")
def button_preview(d):
    c = round_icon_button(d, MINT)
    d.add(path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (c - 40, c, c, c - 36, c + 40, c, c, c + 36,
                                                          c - 40, c)).draw(WHITE))
    d.add(circle(c, c, 15).fill(SKY.deep))
    d.add(circle(c, c, 7).fill(OUTLINE))
    d.add(circle(c - 5, c - 5, 4).fill(WHITE))


# ---------------------------------------------------------------- tab icons (one per slot)

def _tab_eye(d):
    d.add(path("M 14 60 Q 60 18 106 60 Q 60 102 14 60 Z").draw(WHITE))
    d.add(circle(60, 60, 20).fill(SKY.shade))
    d.add(circle(60, 60, 9).fill(OUTLINE))
    d.add(circle(54, 54, 5).fill(WHITE))
    for x in (30, 45, 60, 75, 90):
        d.add(bar(x, 34 + abs(60 - x) * 0.3, x + (x - 60) * 0.15, 22 + abs(60 - x) * 0.3, 4).fill(OUTLINE))


def _tab_skin(d):
    d.add(union((circle(60, 30, 18), PEACH.light), (box(40, 50, 80, 100, 18), PEACH.light)))
    d.add(ellipse(60, 64, 16, 6).fill(ROSE.light))


def _tab_hair(d):
    d.add(path("M 18 104 C 10 40 30 14 60 14 C 90 14 110 40 102 104 L 84 104 C 88 60 80 44 60 44 "
               "C 40 44 32 60 36 104 Z").draw(PEACH.shade))
    d.add(path("M 30 36 C 44 24 76 24 90 36", thick=5).fill(PEACH.light))


def _tab_eyebrow(d):
    d.add(path("M 14 70 C 34 38 74 34 106 54", thick=16).draw(PEACH.deep))


def _tab_mascara(d):
    d.add(group([box(52, 8, 68, 64, 6).draw(LAVENDER.shade), box(48, 60, 72, 112, 8).draw(ROSE.base)],
                rotate(30, 60, 60)))


def _tab_eyeshadow(d):
    d.add(box(12, 26, 108, 94, 18).draw(CREAM))
    for i, tone in enumerate((LAVENDER, ROSE, SKY, BUTTER)):
        d.add(circle(32 + (i % 2) * 56, 46 + (i // 2) * 28, 12).draw(tone.base))


def _tab_cushion(d):
    d.add(circle(60, 60, 44).draw(ROSE.light))
    d.add(circle(60, 60, 30).fill(ROSE.base))
    d.add(ellipse(50, 50, 10, 6).fill(WHITE))


def _tab_lip(d):
    d.add(path("M 14 58 C 30 34 48 38 60 48 C 72 38 90 34 106 58 C 88 92 32 92 14 58 Z").draw(ROSE.shade))
    d.add(path("M 18 58 C 40 66 80 66 102 58", thick=4).fill(OUTLINE))
    d.add(ellipse(44, 72, 10, 4).fill(ROSE.light))


def _tab_bracelet(d):
    d.add(ring(60, 60, 34, 12).draw(BUTTER.base))
    for a in range(0, 360, 60):
        d.add(circle(60 + 34 * math.cos(math.radians(a)), 60 + 34 * math.sin(math.radians(a)), 7).draw(SKY.base))


def _tab_neckbow(d):
    d.add(polygon([(60, 60), (14, 34), (14, 86)]).draw(ROSE.base))
    d.add(polygon([(60, 60), (106, 34), (106, 86)]).draw(ROSE.base))
    d.add(circle(60, 60, 12).draw(ROSE.shade))


def _tab_hat(d):
    d.add(ellipse(60, 84, 52, 16).draw(LAVENDER.base))
    d.add(path("M 32 84 C 32 40 40 26 60 26 C 80 26 88 40 88 84 Z").draw(LAVENDER.base))
    d.add(box(32, 66, 88, 78, 2).fill(ROSE.base))


def _tab_earring(d):
    d.add(ring(60, 24, 10, 5).draw(BUTTER.base))
    d.add(path("M 60 36 L 86 74 L 60 108 L 34 74 Z").draw(SKY.base))
    d.add(sparkle(54, 66, 8))


def _tab_glass(d):
    d.add(ring(36, 62, 22, 8).draw(OUTLINE))
    d.add(ring(84, 62, 22, 8).draw(OUTLINE))
    d.add(circle(36, 62, 18).fill(SKY.light))
    d.add(circle(84, 62, 18).fill(SKY.light))
    d.add(path("M 56 58 Q 60 52 64 58", thick=6).fill(OUTLINE))


def _tab_shoe(d):
    d.add(path("M 14 88 L 18 40 L 34 40 C 40 62 62 66 96 72 C 108 74 108 92 96 92 L 14 92 Z").draw(RED.base))
    d.add(bar(22, 92, 22, 108, 8).draw(RED.shade))


def _tab_dress(d):
    d.add(path("M 44 14 L 52 30 L 68 30 L 76 14 L 84 20 L 76 48 L 100 106 L 20 106 L 44 48 L 36 20 Z")
          .draw(ROSE.base))
    d.add(box(42, 46, 78, 54, 3).fill(ROSE.shade))


def _tab_bag(d):
    d.add(path("M 38 46 C 38 16 82 16 82 46", thick=8).draw(PEACH.shade))
    d.add(box(18, 44, 102, 104, 16).draw(PEACH.base))
    d.add(box(18, 44, 102, 62, 8).fill(PEACH.shade))


def _tab_skirtbikini(d):
    d.add(box(32, 22, 88, 36, 4).draw(MINT.shade))
    d.add(polygon([(32, 36), (88, 36), (106, 100), (14, 100)]).draw(MINT.base))
    for x in (40, 60, 80):
        d.add(bar(x, 44, x + (x - 60) * 0.5, 96, 3).fill(MINT.shade))


SLOT_NAMES = ["eye", "skin", "hair", "eyebrow", "mascara", "eyeshadow", "cushion", "lip", "bracelet", "neckbow",
              "hat", "earring", "glass", "shoe", "dress", "bag", "skirtbikini"]
for _name in SLOT_NAMES:
    sprite("DressUp/tab_" + _name, 120, 120, "tab icon of the " + _name + " slot")(globals()["_tab_" + _name])


# ---------------------------------------------------------------- makeup tools

@sprite("DressUp/tool_lipstick", 150, 300, "makeup tool: lipstick")
def tool_lipstick(d):
    d.add(box(40, 150, 110, 290, 14).draw(LAVENDER.base))
    d.add(box(48, 110, 102, 160, 8).draw(BUTTER.base))
    d.add(path("M 56 112 L 56 40 L 94 20 L 94 112 Z").draw(ROSE.shade))
    d.add(box(50, 200, 100, 210, 3).fill(LAVENDER.light))


@sprite("DressUp/tool_mascara", 150, 300, "makeup tool: mascara brush")
def tool_mascara(d):
    d.add(box(50, 140, 100, 292, 18).draw(ROSE.base))
    d.add(bar(75, 40, 75, 140, 8).draw(GREY.shade))
    d.add(ellipse(75, 50, 18, 40).draw(OUTLINE))
    for y in range(20, 86, 10):
        d.add(bar(58, y, 92, y, 3).fill(GREY.light))


@sprite("DressUp/tool_eye_pencil", 150, 300, "makeup tool: eye pencil")
def tool_eye_pencil(d):
    d.add(box(56, 60, 94, 290, 10).draw(PEACH.shade))
    d.add(polygon([(56, 62), (94, 62), (75, 14)]).draw(PEACH.light))
    d.add(polygon([(68, 32), (82, 32), (75, 14)]).fill(OUTLINE))
    d.add(box(56, 250, 94, 264, 2).fill(BUTTER.base))


@sprite("DressUp/tool_eye_cushion", 150, 300, "makeup tool: eyeshadow sponge")
def tool_eye_cushion(d):
    d.add(box(64, 100, 86, 292, 10).draw(LAVENDER.base))
    d.add(ellipse(75, 70, 36, 52).draw(SKY.light))
    d.add(ellipse(75, 56, 24, 22).fill(SKY.base))


@sprite("DressUp/tool_cushion_puff", 150, 300, "makeup tool: cushion puff")
def tool_cushion_puff(d):
    d.add(circle(75, 150, 62).draw(ROSE.light))
    d.add(circle(75, 150, 42).fill(CREAM))
    d.add(box(45, 70, 105, 96, 12).draw(ROSE.base))


# ---------------------------------------------------------------- hint, offer, prompts, colour

@sprite("DressUp/hint_hand", 150, 170, "the tutorial's pointing hand")
def hint_hand(d):
    d.add(union((box(52, 8, 82, 100, 15), PEACH.light), (box(30, 70, 122, 162, 30), PEACH.light),
                (box(82, 58, 106, 110, 12), PEACH.light), (box(104, 70, 126, 118, 11), PEACH.light)))
    d.add(ellipse(66, 24, 7, 5).fill(WHITE))


@sprite("DressUp/hint_border", 150, 90, "the tutorial's mark around the area to paint")
def hint_border(d):
    d.add(ellipse(75, 45, 70, 40).line(BUTTER.shade, 8))
    for x, y in ((10, 10), (140, 12), (138, 80)):
        d.add(sparkle(x, y, 9, BUTTER.base))


@sprite("DressUp/unlock_offer", 300, 300, "the unlock offer's picture frame: a glowing card")
def unlock_offer(d):
    for i in range(12):
        a = i * 30
        d.add(polygon([(150, 150)] + arc_points(150, 150, 150, a - 6, a + 6, 2)).fill(BUTTER.light, 0.8))
    d.add(lipped(40, 40, 260, 260, 40, WHITE, CREAM_LIP, 12))
    d.add(sparkle(250, 50, 16, BUTTER.base))
    d.add(sparkle(52, 246, 12, ROSE.base))


@sprite("DressUp/save_doll", 220, 220, "save prompt's picture: a doll card with a heart")
def save_doll(d):
    d.add(lipped(30, 20, 190, 200, 28, ROSE.light, ROSE.base, 10))
    d.add(circle(110, 80, 30).draw(PEACH.light))
    d.add(path("M 60 176 C 66 120 154 120 160 176 Z").draw(LAVENDER.base))
    d.add(heart(176, 40, 26).draw(RED.base))


@sprite("DressUp/swatch", 130, 130, "a hair swatch: white drop the game tints")
def swatch(d):
    d.add(circle(65, 65, 65 - M).draw(WHITE))
    d.add(ellipse(50, 44, 16, 10).fill(WHITE, 0.8))


@sprite("DressUp/rgb_panel", 330, 420, "the colour panel's preview frame")
def rgb_panel(d):
    d.add(lipped(M, M, 330 - M, 420 - M, 40, SKY.light, SKY.base, 12))
    d.add(box(M + 16, M + 16, 330 - M - 16, 60, 20).fill(WHITE, 0.6))


@sprite("DressUp/received_item", 300, 300, "the received-item notice's burst")
def received_item(d):
    d.add(polygon(star_points(150, 150, 146, 110, 12, -90)).draw(BUTTER.light))
    d.add(circle(150, 150, 100).fill(WHITE))
    d.add(sparkle(60, 60, 18, ROSE.base))
    d.add(sparkle(246, 236, 14, LAVENDER.base))


# ---------------------------------------------------------------- daily tasks

@sprite("Tasks/task_row", 860, 200, "a daily task row")
def task_row(d):
    d.add(lipped(M, M, 860 - M, 200 - M, 36, WHITE, CREAM_LIP, 14))
    d.add(box(M + 20, M + 14, 400, M + 30, 8).fill(ROSE.light, 0.6))


@sprite("Tasks/quest_row", 840, 150, "a quest list row")
def quest_row(d):
    d.add(lipped(M, M, 840 - M, 150 - M, 32, WHITE, CREAM_LIP, 12))
    d.add(circle(40, 75, 14).fill(LAVENDER.light))


@sprite("Tasks/task_done", 220, 96, "the completed label of a task")
def task_done(d):
    d.add(lipped(M, M, 220 - M, 96 - M, 40, GREY.base, GREY.shade, 8))


@sprite("Tasks/crown_bar_track", 720, 44, "the crown bar's track")
def crown_bar_track(d):
    d.add(box(M, M, 720 - M, 44 - M, 19).draw(GREY.light))


@sprite("Tasks/crown_bar_fill", 720, 44, "the crown bar's fill")
def crown_bar_fill(d):
    d.add(box(M, M, 720 - M, 44 - M, 19).draw(BUTTER.base))
    d.add(box(M + 12, M + 5, 720 - M - 12, 16, 6).fill(BUTTER.light))


def gift_box(d, open_):
    d.add(box(14, 44, 82, 90, 8).draw(ROSE.base))
    d.add(bar(48, 44, 48, 90, 10).fill(BUTTER.base))
    if open_:
        d.add(group(box(8, 22, 88, 42, 6).draw(ROSE.shade), rotate(-24, 12, 42)))
        d.add(sparkle(48, 28, 12, BUTTER.base))
    else:
        d.add(box(8, 28, 88, 46, 6).draw(ROSE.shade))
        d.add(bar(48, 28, 48, 46, 10).fill(BUTTER.base))
        d.add(ellipse(36, 20, 12, 8).draw(BUTTER.base))
        d.add(ellipse(60, 20, 12, 8).draw(BUTTER.base))


@sprite("Tasks/gift_closed", 96, 96, "a crown-bar gift, not opened")
def gift_closed(d):
    gift_box(d, False)


@sprite("Tasks/gift_open", 96, 96, "a crown-bar gift, taken")
def gift_open(d):
    gift_box(d, True)


@sprite("Tasks/gift_glow", 140, 140, "the glow of a gift ready to take")
def gift_glow(d):
    for i in range(10):
        d.add(polygon([(70, 70)] + arc_points(70, 70, 70, i * 36 - 7, i * 36 + 7, 2)).fill(BUTTER.base, 0.7))
    d.add(circle(70, 70, 40).fill(BUTTER.light, 0.8))
