#!/usr/bin/env python3
"""Writes the decor catalogue, the room and their art under content/:

    python3 tools/decor_art/generate.py      # from anywhere

It owns content/Decor/ and content/Room/ (deleted and rewritten on every
run). Output is the same byte for byte on every run. Shapes, palette and
outline come from the interface kit (tools/ui_art), so decor, interface and
dolls share one style. Python 3 standard library only.
"""
import json
import os
import shutil
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(HERE, "..", "ui_art"))

import svg  # noqa: E402
from svg import num  # noqa: E402
import items  # noqa: E402
import backgrounds  # noqa: E402
import room  # noqa: E402
import ui  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "content"))
DECOR = os.path.join(ROOT, "Decor")
ROOM = os.path.join(ROOT, "Room")

# The item cells' unlock conditions (0 free, 1 a rewarded video): in every
# category but the backgrounds, every third item from the fourth on.
AD_EVERY = 3
AD_FROM = 3


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def svg_text(w, h, parts, view=None):
    vx, vy, vw, vh = view or (0, 0, w, h)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">\n'
            % (w, h, num(vx), num(vy), num(vw), num(vh)) + "\n".join(parts) + "\n</svg>\n")


def draw(fn, w, h, *args):
    d = svg.Doc(w, h)
    fn(d, *args)
    return d


def picture(folder, name, fn, w, h):
    d = draw(fn, w, h)
    write(os.path.join(DECOR, folder, name + ".svg"), svg_text(w, h, d.parts))
    return "Decor/%s/%s" % (folder, name)


def main():
    for folder in (DECOR, ROOM):
        shutil.rmtree(folder, ignore_errors=True)

    catalogue = {
        "backgrounds": [picture("Backgrounds", n, fn, w, h) for n, fn, w, h in backgrounds.BACKGROUNDS],
        "stickers": [picture("Stickers", "sticker_" + n, fn, 240, 240) for n, fn in items.STICKERS],
        "bubbleChats": [picture("Bubbles", "bubble_" + n, fn, 420, 300) for n, fn in items.BUBBLES],
        "furniture": [picture("Furniture", "furniture_" + n, fn, w, h) for n, fn, w, h in items.FURNITURE],
        "decorate": [picture("Decorations", "decorate_" + n, fn, 260, 260) for n, fn in items.DECORATIONS],
        "events": [picture("Events", "event_" + n, fn, 260, 260) for n, fn in items.EVENTS],
    }
    write(os.path.join(DECOR, "DecoreItemConfig.json"), json.dumps(catalogue, indent=1) + "\n")

    cells = {"listCategories": []}
    for key in ("backgrounds", "stickers", "bubbleChats", "furniture", "decorate", "events"):
        n = len(catalogue[key])
        conditions = [1 if key != "backgrounds" and i >= AD_FROM and (i - AD_FROM) % AD_EVERY == 0 else 0
                      for i in range(n)]
        cells["listCategories"].append({"unlockConditions": conditions})
    write(os.path.join(DECOR, "DecoreItemCells.json"), json.dumps(cells, indent=1) + "\n")

    for name, fn, w, h in ui.SPRITES:
        picture("UI", name, fn, w, h)

    parts = []
    for name, fn in room.PARTS:
        x, y, w, h = room.BOXES[name]
        side = max(w, h)
        square = (x + w / 2 - side / 2, y + h / 2 - side / 2, side, side)
        variants, icons = [], []
        for v in range(room.VARIANTS):
            d = svg.Doc(w, h)
            fn(d, v)
            if name in room.TRANSFORMS:
                d.parts = [svg.group(d.parts, room.TRANSFORMS[name])]
            base = "%s_%d" % (name, v)
            write(os.path.join(ROOM, "Parts", base + ".svg"), svg_text(w, h, d.parts, (x, y, w, h)))
            write(os.path.join(ROOM, "Icons", base + ".svg"), svg_text(160, 160, d.parts, square))
            variants.append("Room/Parts/" + base)
            icons.append("Room/Icons/" + base)
        parts.append({"partName": name, "x": x, "y": y, "width": w, "height": h,
                      "variants": variants, "icons": icons})
    write(os.path.join(ROOM, "RoomDecorConfig.json"), json.dumps({"listParts": parts}, indent=1) + "\n")
    total = sum(len(v) for v in catalogue.values())
    print("decor: %d catalogue pictures, %d room parts x %d variants" % (total, len(parts), room.VARIANTS))


if __name__ == "__main__":
    main()
