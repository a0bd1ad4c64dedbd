"""The decor screens' own controls: an object's handles and buttons, the
selection outline, the gallery slot frame and the category tab icons."""
from palette import OUTLINE, WHITE, CREAM, ROSE, PEACH, LAVENDER, MINT, BUTTER, SKY, GREY, RED, GO
from svg import circle, ellipse, rect, box, path, polygon, polyline, bar, heart, star_points, union


def round_button(d, tone):
    d.add(circle(60, 62, 52).fill(OUTLINE), circle(60, 58, 50).draw(tone.base), ellipse(44, 38, 14, 8, -30).fill(WHITE, 0.8))


def handle_scale(d):
    round_button(d, SKY)
    d.add(polyline([(38, 82), (82, 38)], 8).line(WHITE, 8))
    d.add(polygon([(86, 34), (86, 60), (60, 34)]).fill(WHITE), polygon([(34, 86), (34, 60), (60, 86)]).fill(WHITE))


def handle_rotate(d):
    round_button(d, MINT)
    d.add(path("M 86 60 A 26 26 0 1 1 70 36", 8).line(WHITE, 8), polygon([(62, 24), (82, 38), (60, 50)]).fill(WHITE))


def button_flip(d):
    round_button(d, LAVENDER)
    d.add(polygon([(54, 30), (54, 88), (24, 88)]).fill(WHITE), polygon([(66, 30), (66, 88), (96, 88)]).line(WHITE, 6))


def button_delete(d):
    round_button(d, RED)
    d.add(bar(40, 40, 80, 80, 10).line(WHITE, 10), bar(80, 40, 40, 80, 10).line(WHITE, 10))


def button_layer_up(d):
    round_button(d, BUTTER)
    d.add(polygon([(60, 26), (90, 62), (72, 62), (72, 90), (48, 90), (48, 62), (30, 62)]).fill(WHITE))


def button_layer_down(d):
    round_button(d, PEACH)
    d.add(polygon([(60, 92), (90, 56), (72, 56), (72, 28), (48, 28), (48, 56), (30, 56)]).fill(WHITE))


def selection(d):
    # 9-sliced: a dashed rose outline with round corners.
    d.add(box(6, 6, 154, 154, 24).line(ROSE.deep, 6))
    d.add(box(6, 6, 154, 154, 24).line(WHITE, 2))


def slot_frame(d):
    d.add(box(8, 10, 232, 332, 26).fill(OUTLINE), box(6, 6, 230, 326, 24).draw(CREAM))


def tab_icon(kind):
    def draw(d):
        if kind == "background":
            d.add(box(20, 30, 140, 130, 14).draw(SKY.light), polygon([(20, 120), (70, 70), (100, 100), (120, 84), (140, 110), (140, 130), (20, 130)]).fill(MINT.base))
            d.add(circle(110, 56, 14).fill(BUTTER.base), box(20, 30, 140, 130, 14).line())
        elif kind == "sticker":
            d.add(polygon(star_points(80, 84, 62, 28)).draw(BUTTER.base))
        elif kind == "bubble_chat":
            d.add(union((ellipse(80, 72, 62, 46), WHITE), (polygon([(50, 100), (40, 140), (90, 110)]), WHITE)))
            for x in (56, 80, 104):
                d.add(circle(x, 72, 8).fill(ROSE.deep))
        elif kind == "furniture":
            d.add(box(30, 50, 130, 110, 24).draw(ROSE.base), box(16, 86, 144, 130, 18).draw(ROSE.shade))
        elif kind == "decorate":
            for a, c in ((-30, MINT.shade), (0, GO.base), (30, MINT.base)):
                d.add(ellipse(80 + a, 60, 16, 40, a).draw(c))
            d.add(polygon([(46, 96), (114, 96), (104, 144), (56, 144)]).draw(PEACH.base))
        elif kind == "events":
            d.add(box(32, 70, 128, 140, 10).draw(RED.base), box(72, 70, 88, 140).fill(BUTTER.base))
            d.add(ellipse(60, 56, 22, 14, 20).draw(BUTTER.base), ellipse(100, 56, 22, 14, -20).draw(BUTTER.base))
        elif kind == "doll":
            d.add(circle(80, 54, 30).draw("#f9d8c4"), path("M 44 140 Q 50 92 80 88 Q 110 92 116 140 Z").draw(ROSE.base))
            d.add(path("M 50 50 Q 56 16 80 18 Q 106 16 110 50 Q 96 34 80 36 Q 62 34 50 50 Z").draw("#a8714f"))
    return draw


TAB_KINDS = ["doll", "background", "sticker", "bubble_chat", "furniture", "decorate", "events"]

SPRITES = [("handle_scale", handle_scale, 120, 120), ("handle_rotate", handle_rotate, 120, 120),
           ("button_flip", button_flip, 120, 120), ("button_delete", button_delete, 120, 120),
           ("button_layer_up", button_layer_up, 120, 120), ("button_layer_down", button_layer_down, 120, 120),
           ("selection", selection, 160, 160), ("slot_frame", slot_frame, 240, 340)] + \
    [("tab_" + k, tab_icon(k), 160, 160) for k in TAB_KINDS]
