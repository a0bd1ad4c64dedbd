#!/usr/bin/env python3
"""Preview sheets for looking at the art: stacks the written layer SVGs of
dolls in drawing order and lays icons out in grids. Writes SVG files only
(default /tmp/doll_preview); rasterise them with any viewer.

    python3 tools/content_gen/preview.py [OUTDIR]"""
import json
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True     # keep the tools folder free of caches
CONTENT = os.path.abspath(os.path.join(HERE, "..", "..", "content"))
SLOTS = ["eye", "skin", "hair", "eyebrow", "mascara", "eyeshadow", "cushion", "lip", "bracelet", "neckbow", "hat",
         "earring", "glass", "shoe", "dress", "bag", "skirtbikini"]


def inner(path):
    with open(os.path.join(CONTENT, path + ".svg"), encoding="utf-8") as fh:
        s = fh.read().strip()
    return re.sub(r"</svg>\s*$", "", re.sub(r"^<svg[^>]*>", "", s))


def load(path):
    with open(os.path.join(CONTENT, path + ".json"), encoding="utf-8") as fh:
        return json.load(fh)


def doll(cat, look, hair0):
    sprites = [l["sprites"] for l in cat["listDecoreSprites"]]
    out = []
    for name in load("Config/DollLayout")["drawingOrder"]:
        s = SLOTS.index(name)
        v = look[s] if s < len(look) else -1
        if v < 0 or v >= len(sprites[s]):
            continue
        p = hair0 if (name == "hair" and v == 0) else sprites[s][v]
        out.append(inner(p))
    return "".join(out)


def sheet(cells, w, h, per, scale, bg="#f4eef2"):
    rows = (len(cells) + per - 1) // per
    W, H = per * w * scale, rows * h * scale
    parts = ['<rect x="0" y="0" width="%g" height="%g" fill="%s"/>' % (W, H, bg)]
    for i, c in enumerate(cells):
        x, y = (i % per) * w * scale, (i // per) * h * scale
        parts.append('<svg x="%g" y="%g" width="%g" height="%g" viewBox="0 0 %g %g">%s</svg>' % (x, y, w * scale, h * scale, w, h, c))
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g">%s</svg>\n' % (W, H, "".join(parts))


def random_look(cat, rng, model):
    look = []
    for s, l in enumerate(cat["listDecoreSprites"]):
        n = len(l["sprites"])
        if SLOTS[s] == "skin":
            look.append(model)
        elif SLOTS[s] in ("eye", "hair", "eyebrow", "mascara", "lip", "dress"):
            look.append(rng.randrange(1 if SLOTS[s] == "dress" else 0, n))
        else:
            look.append(rng.randrange(n) if rng.random() < 0.6 else -1)
    return look


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/doll_preview"
    os.makedirs(out, exist_ok=True)
    ev = load("Config/FashionEventConfig")["listFashionEvents"]
    looks = load("Config/DefaultModelDecore")["listDefaultModelDecore"]
    hairs = load("Config/DefaultHairsForSkin")["listDefaultHairsForSkin"]
    first = load("ListSpriteTopics/DecoreConfig" + ev[0]["eventName"])
    cells = [doll(first, d["listSelectedItems"], hairs[m]) for m, d in enumerate(looks)]
    new_install = [0, 0, -1, -1, -1, 10, -1, 14, 0, -1, -1, 10, -1, 0] + [-1] * 24
    cells.append(doll(first, new_install, hairs[0]))
    open(os.path.join(out, "default_looks.svg"), "w").write(sheet(cells, 600, 1000, 6, 0.5))
    rng = random.Random(7)
    for e in ev:
        cat = load("ListSpriteTopics/DecoreConfig" + e["eventName"])
        cells = []
        for k in range(6):
            m = k % len(looks)
            cells.append(doll(cat, random_look(cat, rng, m), hairs[m]))
        key = e["eventBannerSprite"].split("/")[-1]
        open(os.path.join(out, "dolls_%s.svg" % key), "w").write(sheet(cells, 600, 1000, 6, 0.5))
        icons = [inner(p) for l in cat["listDecoreIcons"] for p in l["sprites"]]
        open(os.path.join(out, "icons_%s.svg" % key), "w").write(sheet(icons, 200, 200, 16, 0.5, "#ffffff"))
    print("previews in %s" % out)


if __name__ == "__main__":
    main()
