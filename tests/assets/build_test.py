"""Runs the resource build on small sets of definitions, in a copy of the kit."""

import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.res = self.root / "res"
        shutil.copytree(ASSETS / "kit", self.root / "kit")
        shutil.copy(ASSETS / "build.py", self.root)
        (self.root / "art").mkdir()

    def build(self, *definitions):
        if definitions:
            (self.root / "art/sample.py").write_text("\n".join(("from kit import art, define, nodes", *definitions)))
        return subprocess.run([sys.executable, "-B", self.root / "build.py", "--out", self.res],
                              capture_output=True, text=True, check=False)

    def test_a_picture_has_two_pixels_a_point_and_says_so(self):
        self.build('define.picture("res/a/coin.png", art.coin(20))')
        png = (self.res / "a/coin.png").read_bytes()
        self.assertEqual(struct.unpack_from(">II", png, 16), (40, 40))
        self.assertIn(b"pHYs" + struct.pack(">IIB", 5669, 5669, 1), png)

    def test_only_what_changed_is_built_and_what_is_gone_is_removed(self):
        self.build('define.pictures("", {"same.png": art.coin(), "edited.png": art.coin(), "gone.png": art.coin()})')
        edit = self.build('define.pictures("", {"same.png": art.coin(), "edited.png": art.coin(8)})')
        self.assertEqual(edit.stdout, "1 resources built\n")
        self.assertEqual(self.build().stdout, "")
        (self.res / "same.png").unlink()
        self.build()
        self.assertEqual(sorted(path.name for path in self.res.iterdir()), ["edited.png", "same.png"])

    def test_mistakes_fail_every_run_and_are_named(self):
        cases = {
            "defined twice": 'define.pictures("", {"a.png": art.coin(), "res/a.png": art.coin(8)})',
            '"S.csb" names "absent.png"': 'define.scene("S.csb", nodes.sprite("A", "absent.png"))',
            "cannot take ['fill']": 'nodes.node("A", fill="#000000")',
            '"bad.png": rsvg-convert failed': 'define.picture("bad.png", art.coin().over("<g>"))',
        }
        for message, definition in cases.items():
            with self.subTest(message):
                for result in (self.build(definition), self.build()):
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
