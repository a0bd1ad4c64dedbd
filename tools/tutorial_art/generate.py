#!/usr/bin/env python3
"""Writes the tutorials' pictures: content/UI/Tutorial/.

    python3 tools/tutorial_art/generate.py

It draws with the interface kit's writer and palette (tools/ui_art) and
checks every file the same way; the output is the same on every run.
"""
import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
KIT = os.path.normpath(os.path.join(HERE, "..", "ui_art"))
sys.path.insert(0, HERE)
sys.path.insert(0, KIT)

import svg       # noqa: E402  (the kit's writer)
from generate import check  # noqa: E402  (the kit's file check; it registers the kit's own sprites)

KIT_COUNT = len(svg.REGISTRY)
import art       # noqa: E402,F401  (registers this folder's sprites after the kit's)

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "content", "UI"))
FOLDER = "Tutorial"
# Every picture written, for the game's content check.
MANIFEST = os.path.join(FOLDER, "TutorialArt.json")


def main():
    path = os.path.join(OUT, FOLDER)
    os.makedirs(path, exist_ok=True)
    for old in os.listdir(path):
        if old.endswith(".svg"):
            os.remove(os.path.join(path, old))
    ours = svg.REGISTRY[KIT_COUNT:]
    for s in ours:
        doc = svg.Doc(s.w, s.h)
        s.draw(doc)
        text = doc.text()
        check(s.name, text)
        with open(os.path.join(OUT, s.name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    with open(os.path.join(OUT, MANIFEST), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"sprites": ["UI/" + s.name for s in ours]}, f, indent=1)
        f.write("\n")
    print("wrote %d sprites to %s" % (len(ours), path))


if __name__ == "__main__":
    main()
