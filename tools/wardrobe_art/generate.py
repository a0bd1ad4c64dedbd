#!/usr/bin/env python3
"""Draws the art of the wardrobe, the saved-doll list, the name popup, the
model selector, the random gift, the sign-in cells and the shops, in the
interface kit's palette and outline weight (tools/ui_art/palette.py).

    python3 tools/wardrobe_art/generate.py      # writes under content/
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "ui_art"))
import palette as P  # noqa: E402

CONTENT = os.path.join(ROOT, "content")
OUT = P.OUTLINE
W = P.W


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def panel(w, h, fill, lip, r=36, stroke=OUT):
    x = W / 2 + 1
    return "\n".join([
        '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%d" fill="%s"/>' % (x, x, w - 2 * x, h - 2 * x, r, lip),
        '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%d" fill="%s"/>' % (x, x, w - 2 * x, h - 2 * x - 14, r, fill),
        '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%d" fill="none" stroke="%s" stroke-width="%d"/>'
        % (x, x, w - 2 * x, h - 2 * x, r, stroke, W),
        '<rect x="%.1f" y="14" width="%.1f" height="14" rx="7" fill="#ffffff" fill-opacity="0.8"/>' % (r * 0.6, w - r * 1.2),
    ])


def star(cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (
        " ".join(pts), fill, OUT, W - 1)


def badge(r, fill, inner):
    c = r + W
    return svg(2 * c, 2 * c, '<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="%d"/>\n%s'
               % (c, c, r, fill, OUT, W, inner(c)))


def lock_inner(c):
    return ('<path d="M %d %d V %d A 16 16 0 0 1 %d %d V %d" fill="none" stroke="%s" stroke-width="9" '
            'stroke-linecap="round"/>' % (c - 16, c, c - 12, c + 16, c - 12, c, OUT) +
            '<rect x="%d" y="%d" width="48" height="36" rx="8" fill="%s" stroke="%s" stroke-width="4"/>'
            % (c - 24, c - 4, P.BUTTER.base, OUT))


def ad_inner(c):
    return ('<rect x="%d" y="%d" width="52" height="38" rx="9" fill="%s" stroke="%s" stroke-width="4"/>'
            % (c - 30, c - 19, P.WHITE, OUT) +
            '<polygon points="%d,%d %d,%d %d,%d" fill="%s"/>' % (c - 10, c - 10, c - 10, c + 10, c + 8, c, P.RED.shade) +
            '<polygon points="%d,%d %d,%d %d,%d" fill="%s" stroke="%s" stroke-width="3"/>'
            % (c + 22, c - 8, c + 34, c - 16, c + 34, c + 16, P.WHITE, OUT))


def check_mark(w):
    return svg(w, w, '<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="%d"/>'
               '<path d="M %d %d L %d %d L %d %d" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" '
               'stroke-linejoin="round"/>' % (w / 2, w / 2, w / 2 - W, P.GO.base, OUT, W, w * 0.28, w * 0.52,
                                                w * 0.44, w * 0.68, w * 0.74, w * 0.34, P.WHITE))


def gift_box(w, tone, ribbon):
    h = w
    body = [
        '<rect x="%d" y="%d" width="%d" height="%d" rx="14" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (w * 0.12, h * 0.42, w * 0.76, h * 0.5, tone.base, OUT, W),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="12" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (w * 0.06, h * 0.3, w * 0.88, h * 0.16, tone.light, OUT, W),
        '<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (w * 0.44, h * 0.3, w * 0.12, h * 0.62, ribbon.base, OUT, W - 1),
        '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" transform="rotate(-25 %d %d)" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (w * 0.36, h * 0.22, w * 0.14, h * 0.08, w * 0.36, h * 0.22, ribbon.base, OUT, W - 1),
        '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" transform="rotate(25 %d %d)" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (w * 0.64, h * 0.22, w * 0.14, h * 0.08, w * 0.64, h * 0.22, ribbon.base, OUT, W - 1),
        '<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="%d"/>' % (w / 2, h * 0.28, w * 0.06, ribbon.shade, OUT, W - 1),
        '<rect x="%d" y="%d" width="%d" height="10" rx="5" fill="#ffffff" fill-opacity="0.7"/>' % (w * 0.18, h * 0.48, w * 0.2),
    ]
    return svg(w, h, "\n".join(body))


def deal_card(tone, label_tone):
    w, h = 280, 380
    body = panel(w, h, tone.light, tone.shade, r=30)
    body += '\n<circle cx="%d" cy="%d" r="84" fill="%s" fill-opacity="0.55"/>' % (w / 2, h * 0.44, P.WHITE)
    body += "\n" + star(w / 2, h * 0.44, 40, label_tone.base)
    return svg(w, h, body)


def tag(tone):
    w, h = 220, 70
    return svg(w, h, '<path d="M 6 8 H %d L %d %d L %d %d H 6 Z" fill="%s" stroke="%s" stroke-width="%d" '
               'stroke-linejoin="round"/>' % (w - 30, w - 6, h / 2, w - 30, h - 8, tone.base, OUT, W))


def plus_icon(w=150):
    # Drawn over the add cell's frame on its own, so it stays round at any cell width.
    c = w / 2
    return svg(w, w, '<circle cx="%d" cy="%d" r="70" fill="%s" stroke="%s" stroke-width="%d"/>'
               '<path d="M %d %d H %d M %d %d V %d" stroke="%s" stroke-width="18" stroke-linecap="round"/>'
               % (c, c, P.MINT.light, OUT, W, c - 36, c, c + 36, c, c - 36, c + 36, OUT))


def stage(w, h, tone):
    return svg(w, h, '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>'
               '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" stroke="%s" stroke-width="%d"/>'
               % (w / 2, h / 2, w / 2 - 6, h / 2 - 6, tone.light, w / 2, h * 0.86, w * 0.36, h * 0.07, tone.base, OUT, W))


def model_button(selected):
    w = 200
    tone = P.ROSE if selected else P.GREY
    return svg(w, w, '<circle cx="100" cy="100" r="%d" fill="%s" stroke="%s" stroke-width="%d"/>'
               % (100 - W, tone.light, OUT if selected else P.OUTLINE_SOFT, W + (3 if selected else 0)))


FILES = {
    "Wardrobe/cell.svg": svg(420, 620, panel(420, 620, P.CREAM, P.LAVENDER.light)),
    "Wardrobe/cell_halloween.svg": svg(420, 620, panel(420, 620, "#fbe7d6", P.PEACH.shade)),
    "Wardrobe/badge_lock.svg": badge(36, P.GREY.light, lock_inner),
    "Wardrobe/badge_ad.svg": badge(36, P.RED.light, ad_inner),
    "SavedDolls/cell.svg": svg(300, 420, panel(300, 420, P.CREAM, P.ROSE.light, r=30)),
    "SavedDolls/cell_add.svg": svg(300, 420, panel(300, 420, P.CREAM, P.CREAM_LIP, r=30)),
    "SavedDolls/plus.svg": plus_icon(),
    "SavedDolls/name_field.svg": svg(760, 120, panel(760, 120, P.WHITE, P.CREAM_LIP, r=30)),
    "Models/stage.svg": stage(700, 900, P.LAVENDER),
    "Models/button.svg": model_button(False),
    "Models/button_selected.svg": model_button(True),
    "Models/selected_mark.svg": check_mark(70),
    "Gift/gift_box.svg": gift_box(180, P.ROSE, P.BUTTER),
    "Gift/reward_glow.svg": stage(600, 600, P.BUTTER),
    "Gift/coin_pile.svg": svg(240, 200, "\n".join(
        '<ellipse cx="%d" cy="%d" rx="60" ry="24" fill="%s" stroke="%s" stroke-width="%d"/>'
        % (x, y, P.BUTTER.base, OUT, W) for x, y in [(80, 160), (160, 160), (120, 130), (120, 100), (120, 70)])),
    "Signin/cell_default.svg": svg(190, 230, panel(190, 230, P.CREAM, P.CREAM_LIP, r=28)),
    "Signin/cell_current.svg": svg(190, 230, panel(190, 230, P.BUTTER.light, P.BUTTER.shade, r=28)),
    "Signin/claimed.svg": check_mark(120),
    "Signin/doll_stage.svg": stage(520, 520, P.ROSE),
    "Shop/card_common.svg": deal_card(P.GREY, P.GREY),
    "Shop/card_rare.svg": deal_card(P.SKY, P.SKY),
    "Shop/card_epic.svg": deal_card(P.LAVENDER, P.LAVENDER),
    "Shop/card_legendary.svg": deal_card(P.BUTTER, P.PEACH),
    "Shop/tag_common.svg": tag(P.GREY),
    "Shop/tag_rare.svg": tag(P.SKY),
    "Shop/tag_epic.svg": tag(P.LAVENDER),
    "Shop/tag_legendary.svg": tag(P.BUTTER),
    "Shop/section.svg": svg(940, 200, panel(940, 200, P.CREAM, P.MINT.light)),
    "Shop/free_coins.svg": svg(940, 300, panel(940, 300, P.BUTTER.light, P.BUTTER.shade)),
}


def main():
    for rel, text in FILES.items():
        path = os.path.join(CONTENT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    print(len(FILES), "pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
