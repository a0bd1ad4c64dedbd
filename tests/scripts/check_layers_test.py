"""Runs scripts/check-layers over the tiny tree in layers-fixture/."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
SCRIPT = HERE.parent.parent / "scripts" / "check-layers"
FIXTURE = HERE / "layers-fixture"

# Every fault the fixture holds, as the first part of its report line.
FAULTS = [
    'src/core/Bad.cpp:4: include "services/Hub.h" climbs from folder core to services',
    "src/core/Bad.cpp:5: include <SDL.h> reaches SDL or SQLite from game folder core",
    "src/core/Bad.cpp:6: include <sqlite3.h> reaches SDL or SQLite from game folder core",
    'src/core/Bad.cpp:7: include "firebase/Analytics.h" reaches the service stand-in firebase from folder core',
    'src/platform/render/Climbs.h:2: include "core/Profile.h" climbs from folder platform to core',
    "src/extra/Thing.cpp: folder extra is not in the library graph",
]


def run(allowlist_text):
    with tempfile.TemporaryDirectory() as tmp:
        allowlist = Path(tmp) / "allow.txt"
        allowlist.write_text(allowlist_text)
        result = subprocess.run(
            [sys.executable, str(SCRIPT), "--root", str(FIXTURE), "--allowlist", str(allowlist)],
            capture_output=True, text=True)
    return result.returncode, result.stdout.splitlines()


class CheckLayersTest(unittest.TestCase):
    def test_reports_each_fault_and_nothing_legal(self):
        status, lines = run("")
        self.assertEqual(status, 1)
        for fault in FAULTS:
            self.assertTrue(any(line.startswith(fault) for line in lines), f"not reported: {fault}\n" + "\n".join(lines))
        # Legal includes: own folder, a lower folder, the engine, a stand-in from
        # services and from app, SDL from app, a system header.
        self.assertEqual(len(lines), len(FAULTS), "\n".join(lines))

    def test_allowlist_accepts_listed_faults_and_names_stale_entries(self):
        entries = [
            "src/core/Bad.cpp services/Hub.h", "src/core/Bad.cpp SDL.h", "src/core/Bad.cpp sqlite3.h",
            "src/core/Bad.cpp firebase/Analytics.h", "src/platform/render/Climbs.h core/Profile.h",
            "src/extra/Thing.cpp  ",  # not "file include": refused
        ]
        status, lines = run("\n".join(entries) + "\n")
        self.assertNotEqual(status, 0)
        entries[-1] = "# the folder fault has no include to name\nsrc/dolls/Good.cpp services/Gone.h"
        status, lines = run("\n".join(entries) + "\n")
        self.assertEqual(status, 1)
        rest = [line for line in lines if "stale" not in line]
        self.assertEqual(len(rest), 1, lines)
        self.assertTrue(rest[0].startswith(FAULTS[-1]), lines)
        self.assertTrue(any("stale allowlist entry \"src/dolls/Good.cpp services/Gone.h\"" in l for l in lines), lines)


if __name__ == "__main__":
    unittest.main()
