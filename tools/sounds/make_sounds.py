#!/usr/bin/env python3
"""Writes the game's synthesised sounds as 22050 Hz mono 16-bit WAV files:
the effects (effects.py) and the home music (music.py). Deterministic: the
same script writes the same bytes. The table that names them by index is
content/Audio/SoundTable.json, written by hand; --check compares the two.

    python3 tools/sounds/make_sounds.py            # into content/Audio
    python3 tools/sounds/make_sounds.py --out DIR
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from effects import EFFECTS  # noqa: E402
from music import home_track  # noqa: E402
from synth import write_wav  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MUSIC = [("music_home", home_track)]


def check_table(out_dir):
    """The table must name exactly the effect files written here, by index."""
    with open(os.path.join(out_dir, "SoundTable.json"), encoding="utf-8") as f:
        table = json.load(f)
    listed = {e["index"]: e["file"] for e in table["effects"]}
    wanted = {i: "Audio/%s.wav" % name for i, name, _, _ in EFFECTS}
    if listed != wanted:
        print("SoundTable.json effects differ from effects.py:", sorted(set(listed.items()) ^ set(wanted.items())))
        return False
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(ROOT, "content", "Audio"))
    parser.add_argument("--check", action="store_true", help="only compare the table with the effect list")
    args = parser.parse_args()
    if args.check:
        return 0 if check_table(args.out) else 1
    os.makedirs(args.out, exist_ok=True)
    total = 0
    for index, name, build, _ in EFFECTS:
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, build())
        total += os.path.getsize(path)
    for name, build in MUSIC:
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, build())
        total += os.path.getsize(path)
    print("wrote %d files, %.2f MB" % (len(EFFECTS) + len(MUSIC), total / 1e6))
    return 0


if __name__ == "__main__":
    sys.exit(main())
