#!/usr/bin/env python3
"""Writes the interface kit: every sprite of content/UI, from scratch.

    python3 tools/ui_art/generate.py          rewrite content/UI/
    python3 tools/ui_art/generate.py --list   print the sprite table for README.md

The output is the same byte for byte on every run. Each file is checked
against what the game's SVG rasteriser draws (plain shapes, flat fills and
strokes, groups with transforms) before it is written.
"""
import json
import os
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True     # keep the tools folder free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import svg      # noqa: E402
import kit      # noqa: E402,F401  (registers frames, buttons, badges, bars)
import icons    # noqa: E402,F401  (registers icons)
import scenes   # noqa: E402,F401  (registers backgrounds, the wheel, the card back)
import settings  # noqa: E402,F401  (registers the service screens and the desktop icon)

OUT_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "content", "UI"))
SIZE_LIMIT = 5 * 1024 * 1024
MANIFEST = "UiKit.json"

NS = "{http://www.w3.org/2000/svg}"
TAGS = {"svg", "g", "path", "rect", "circle", "ellipse", "polygon", "polyline", "line"}
PAINT = {"fill", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin",
         "opacity", "fill-opacity", "transform"}
GEOMETRY = {
    "svg": {"width", "height", "viewBox"},
    "g": set(),
    "path": {"d"},
    "rect": {"x", "y", "width", "height", "rx", "ry"},
    "circle": {"cx", "cy", "r"},
    "ellipse": {"cx", "cy", "rx", "ry"},
    "polygon": {"points"},
    "polyline": {"points"},
    "line": {"x1", "y1", "x2", "y2"},
}


def check(name, text):
    root = ET.fromstring(text)
    for key in ("width", "height", "viewBox"):
        if key not in root.attrib:
            raise SystemExit("%s: the svg element has no %s" % (name, key))
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in TAGS:
            raise SystemExit("%s: <%s> is not drawn by the game" % (name, tag))
        for attr in el.attrib:
            if attr not in GEOMETRY[tag] and attr not in PAINT:
                raise SystemExit("%s: attribute %s on <%s> is not drawn by the game" % (name, attr, tag))


def write_folders(out, folders, manifest, sprites):
    """Writes a feature's own sprites under out (their names start with one
    of folders, whose old .svg files go first) and their list, for the
    game's content check, to out/manifest."""
    for folder in folders:
        path = os.path.join(out, folder)
        os.makedirs(path, exist_ok=True)
        for old in os.listdir(path):
            if old.endswith(".svg"):
                os.remove(os.path.join(path, old))
    for s in sprites:
        doc = svg.Doc(s.w, s.h)
        s.draw(doc)
        text = doc.text()
        check(s.name, text)
        with open(os.path.join(out, s.name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    with open(os.path.join(out, manifest), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"sprites": ["UI/" + s.name for s in sprites]}, f, indent=1)
        f.write("\n")
    print("wrote %d sprites to %s" % (len(sprites), ", ".join(os.path.join(out, f) for f in folders)))


def write_feature(here, folders, manifest):
    """Writes a feature folder's own sprites, drawn with the kit: the art.py
    beside the feature's script registers them after the kit's, and they
    go under content/UI as write_folders says."""
    import importlib
    sys.path.insert(0, here)
    kit_count = len(svg.REGISTRY)
    importlib.import_module("art")
    write_folders(OUT_DIR, folders, manifest, svg.REGISTRY[kit_count:])


def table():
    rows = ["| resource path | size | what it is for | 9-slice border (l, t, r, b) |",
            "| --- | --- | --- | --- |"]
    for s in svg.REGISTRY:
        border = ", ".join(str(v) for v in s.border) if s.border else "-"
        rows.append("| UI/%s | %d x %d | %s | %s |" % (s.name, s.w, s.h, s.purpose, border))
    return "\n".join(rows)


def main():
    if "--list" in sys.argv[1:]:
        print(table())
        return
    names = [s.name for s in svg.REGISTRY]
    dupes = sorted({n for n in names if names.count(n) > 1})
    if dupes:
        raise SystemExit("sprite drawn twice: %s" % ", ".join(dupes))

    os.makedirs(OUT_DIR, exist_ok=True)
    for old in os.listdir(OUT_DIR):
        p = os.path.join(OUT_DIR, old)
        if os.path.isfile(p):
            os.remove(p)

    total = 0
    for s in svg.REGISTRY:
        doc = svg.Doc(s.w, s.h)
        s.draw(doc)
        text = doc.text()
        check(s.name, text)
        with open(os.path.join(OUT_DIR, s.name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        total += len(text.encode("utf-8"))
    # The sprite list the content check decodes, so a deleted picture is found.
    with open(os.path.join(OUT_DIR, MANIFEST), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"sprites": ["UI/" + s.name for s in svg.REGISTRY]}, f, indent=1)
        f.write("\n")
    if total > SIZE_LIMIT:
        raise SystemExit("content/UI came out at %d bytes, over the %d byte budget" % (total, SIZE_LIMIT))
    print("wrote %d sprites (%d KB) to %s" % (len(svg.REGISTRY), total // 1024, OUT_DIR))


if __name__ == "__main__":
    main()
