"""The service screens: the settings switches, the rating stars, the language
rows, the quit and back pictures, and the game's own desktop icon.

Same kit as everything else: plum outline, base fill, darker lip, light
band and a white gloss mark.
"""
from palette import OUTLINE, W, DETAIL, WHITE, CREAM, CREAM_LIP, ROSE, PEACH, LAVENDER, MINT, BUTTER, SKY, GREY, GO
from svg import sprite, union, box, circle, ellipse, path, polygon, polyline, bar, band, star_points
from kit import M, button


# ---------------------------------------------------------------- settings switches

@sprite("setting_switch_on", 300, 300, "settings switch that is on (sound, music); the picture sits on it",
        (80, 80, 80, 90))
def setting_switch_on(d):
    button(d, 300, 300, GO, r=72)


@sprite("setting_switch_off", 300, 300, "settings switch that is off; same shape as the on one",
        (80, 80, 80, 90))
def setting_switch_off(d):
    button(d, 300, 300, GREY, r=72)


# ---------------------------------------------------------------- rating stars

def rating_star(d, body, light, shade):
    pts = star_points(80, 86, 70, 33)
    d.add(polygon(pts).fill(body))
    d.add(polygon(pts[4:8] + [(80, 86)]).fill(shade))
    d.add(polygon(star_points(72, 74, 28, 13)).fill(light))
    d.add(polygon(pts).line())


@sprite("rate_star_on", 160, 160, "a chosen rating star")
def rate_star_on(d):
    rating_star(d, BUTTER.base, BUTTER.light, BUTTER.shade)
    d.add(ellipse(62, 60, 6.5, 3.5, -30).fill(WHITE), circle(70, 55, 2.4).fill(WHITE))


@sprite("rate_star_off", 160, 160, "a rating star not chosen (pale, no shine)")
def rate_star_off(d):
    rating_star(d, GREY.light, WHITE, GREY.base)


# ---------------------------------------------------------------- language rows

def language_row(d, body, lip, rim, chosen):
    w, h = 680, 120
    r = 44
    d.add(box(M, M, w - M, h - M, r).fill(lip))
    d.add(box(M, M, w - M, h - M - 10, r).fill(body))
    d.add(box(M, M, w - M, h - M, r).line(rim))
    cx, cy = 72, 55
    d.add(circle(cx, cy, 28).draw(WHITE))
    if chosen:
        d.add(circle(cx, cy, 17).fill(GO.base))
        d.add(polyline([(cx - 10, cy + 1), (cx - 2, cy + 9), (cx + 12, cy - 8)], 6).line(WHITE, 6))


@sprite("language_selected", 680, 120, "the chosen language's row, a check in its circle at the left",
        (120, 40, 48, 50))
def language_selected(d):
    language_row(d, MINT.light, MINT.base, OUTLINE, True)


@sprite("language_deselected", 680, 120, "a language row not chosen, an empty circle at the left",
        (120, 40, 48, 50))
def language_deselected(d):
    language_row(d, CREAM, CREAM_LIP, OUTLINE, False)


# ---------------------------------------------------------------- quit and back

@sprite("quit_door", 220, 220, "an open door with an arrow going out (quit the game)")
def quit_door(d):
    d.add(box(40, 24, 150, 200, 12).draw(LAVENDER.light))
    d.add(polygon([(40, 24), (110, 44), (110, 214), (40, 200)]).draw(PEACH.base))
    d.add(polygon([(48, 36), (100, 50), (100, 70), (48, 58)]).fill(PEACH.light))
    d.add(circle(96, 130, 7).fill(OUTLINE))
    d.add(union((bar(126, 112, 196, 112, 16), ROSE.base),
                (polyline([(174, 86), (200, 112), (174, 138)], 16), ROSE.base)))


@sprite("back_home", 220, 220, "a little house with an arrow pointing back to it (leave for home)")
def back_home(d):
    d.add(box(44, 96, 150, 196, 8).draw(PEACH.light))
    d.add(band(44, 96, 150, 196, 8, 184, 196).fill(PEACH.base))
    d.add(box(44, 96, 150, 196, 8).line())
    d.add(polygon([(24, 110), (97, 40), (170, 110)]).draw(ROSE.base))
    d.add(path("M 80 196 V 158 A 17 17 0 0 1 114 158 V 196 Z").draw(LAVENDER.base))
    d.add(union((bar(212, 60, 160, 60, 14), SKY.base),
                (polyline([(182, 38), (158, 60), (182, 82)], 14), SKY.base)))


# ---------------------------------------------------------------- the desktop icon

@sprite("app_icon", 256, 256, "the game's icon on the desktop: a dress on a rose tile with a sparkle")
def app_icon(d):
    d.add(box(M + 4, M + 4, 256 - M - 4, 256 - M - 4, 56).fill(ROSE.shade))
    d.add(box(M + 4, M + 4, 256 - M - 4, 240 - M, 56).fill(ROSE.base))
    d.add(box(30, 22, 226, 100, 40).fill(ROSE.light))
    d.add(box(M + 4, M + 4, 256 - M - 4, 256 - M - 4, 56).line())
    # the dress: straps, bodice, a wide skirt
    d.add(union((polygon([(104, 62), (152, 62), (160, 118), (96, 118)]), WHITE),
                (polygon([(96, 112), (160, 112), (204, 214), (52, 214)]), WHITE),
                (bar(108, 40, 108, 66, 8), WHITE), (bar(148, 40, 148, 66, 8), WHITE)))
    d.add(box(94, 112, 162, 126, 6).draw(LAVENDER.base, OUTLINE, DETAIL))
    d.add(polygon([(70, 200), (186, 200), (204, 214), (52, 214)]).fill(LAVENDER.light))
    for x, y, s in ((200, 58, 18), (56, 84, 11)):
        d.add(polygon(star_points(x, y, s, s * 0.4, 4)).draw(BUTTER.base, OUTLINE, DETAIL))
