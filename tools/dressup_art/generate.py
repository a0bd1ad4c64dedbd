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
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "ui_art")))

from generate import write_feature  # noqa: E402  (the kit's writer and file check)


def main():
    # Every picture written is listed in the manifest, for the game's content check.
    write_feature(HERE, ("DressUp", "Tasks"), os.path.join("DressUp", "DressUpArt.json"))


if __name__ == "__main__":
    main()
