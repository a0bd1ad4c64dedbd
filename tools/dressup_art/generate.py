#!/usr/bin/env python3
"""Writes the dress-up screen's and the daily tasks' pictures:
content/UI/DressUp/ and content/UI/Tasks/.

    python3 tools/dressup_art/generate.py

It draws with the interface kit's writer and palette (tools/ui_art) and
checks every file the same way; the output is the same on every run.
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
KIT = os.path.normpath(os.path.join(HERE, "..", "ui_art"))
sys.path.insert(0, HERE)
sys.path.insert(0, KIT)

import svg       # noqa: E402  (the kit's writer)
from generate import write_folders  # noqa: E402  (the kit's writer and file check; it registers the kit's own sprites)

KIT_COUNT = len(svg.REGISTRY)
import art       # noqa: E402,F401  (registers this folder's sprites after the kit's)

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "content", "UI"))
FOLDERS = ("DressUp", "Tasks")
# Every picture written, for the game's content check.
MANIFEST = os.path.join("DressUp", "DressUpArt.json")


def main():
    write_folders(OUT, FOLDERS, MANIFEST, svg.REGISTRY[KIT_COUNT:])


if __name__ == "__main__":
    main()
