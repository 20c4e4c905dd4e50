"""Run with `python3 -m unittest discover tests/bake`."""

import json
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake/bake.py"
WHEEL = '<svg id="wheel" x="50" width="20" height="10" data-pivot="1 2" data-resolution="0.5"><use href="#hub"/></svg>'
PANEL = '<svg id="panel" width="8" height="8" data-border="1 2 3 4"/>'


def sheet(*sprites, radius=4):
    definitions = f'<defs><circle id="disc" r="{radius}"/><g id="hub"><use href="#disc"/></g></defs>'
    return f'<svg xmlns="http://www.w3.org/2000/svg">{definitions}{"".join(sprites)}</svg>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.out = folder / "content", folder / "out"
        self.write("art/Kit/a.svg", sheet(WHEEL, PANEL))

    def write(self, name, text):
        (self.content / name).parent.mkdir(parents=True, exist_ok=True)
        (self.content / name).write_bytes(text.encode("utf-8", "surrogateescape"))

    def bake(self):
        command = [sys.executable, BAKE, self.content, self.out, "--only", "sprites", "copies"]
        return subprocess.run(command, capture_output=True, text=True)

    def test_bakes_sprites_and_their_index(self):
        self.bake()
        self.assertEqual(json.loads((self.out / "Atlas/Kit.json").read_text()), {
            "wheel": {"size": [20, 10], "pivot": [1, 2], "border": [0, 0, 0, 0]},
            "panel": {"size": [8, 8], "pivot": [4, 4], "border": [1, 2, 3, 4]},
        })
        self.assertEqual(struct.unpack(">II", (self.out / "Atlas/Kit/wheel.png").read_bytes()[16:24]), (10, 5))

    def test_redoes_only_what_changed(self):
        self.bake()
        self.assertEqual(self.bake().stdout, "")

        before = (self.out / "Atlas/Kit/wheel.png").read_bytes()
        self.write("art/Kit/a.svg", sheet(WHEEL, PANEL, radius=9))
        self.assertIn("1 baked", self.bake().stdout)
        self.assertNotEqual((self.out / "Atlas/Kit/wheel.png").read_bytes(), before)

        (self.out / "Atlas/Kit/panel.png").unlink()
        self.assertIn("1 baked", self.bake().stdout)

    def test_removes_what_has_lost_its_source(self):
        self.write("templates/Prefabs/Imp.json", "{}")
        self.bake()
        self.assertTrue((self.out / "Prefabs/Imp.json").exists())
        (self.content / "templates/Prefabs/Imp.json").unlink()
        self.write("art/Kit/a.svg", sheet(PANEL))
        self.bake()
        self.assertFalse((self.out / "Prefabs").exists())
        self.assertEqual([path.name for path in (self.out / "Atlas/Kit").iterdir()], ["panel.png"])

    def test_a_fault_names_its_file_until_it_is_mended(self):
        for name, text, complaint in [
            ("art/Kit/b.svg", sheet(PANEL), "already made from"),
            ("art/Kit/b.svg", "<svg", "line 1"),
            ("art/Kit/b.svg", sheet('<svg id="wide" width="2041" height="8"/>'), "1 to 2040"),
            ("art/Kit/b.svg", sheet('<svg id="lost" width="8" height="8"><use href="#gone"/></svg>'), "#gone"),
            ("skeletons/Imp.json", "{,}", "line 1"),
            ("art/Kit/notes.txt", "", "art/ takes a folder of sprite sheets (.svg) for each atlas"),
            ("art/loose.svg", sheet(PANEL), "art/ takes a folder of sprite sheets"),
            ("templates/Prefabs/Imp.jsn", "{}", "templates/ takes object templates and settings (.json)"),
            ("templates/Prefabs/Imp.json", "\udcff{}", "can't decode byte 0xff"),
        ]:
            with self.subTest(complaint):
                self.write(name, text)
                results = [self.bake(), self.bake()]
                (self.content / name).unlink()
                for result in results:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(name, result.stderr)
                    self.assertIn(complaint, result.stderr)

    def test_a_failed_bake_leaves_nothing_that_no_longer_matches_its_source(self):
        self.write("skeletons/Imp.json", '{"bones": []}')
        self.bake()
        self.write("skeletons/Imp.json", "{,}")
        self.assertEqual(self.bake().returncode, 1)
        self.assertFalse((self.out / "Skeletons/Imp.json").exists())
        self.assertIn("skeletons/Imp.json", (self.out / ".half-baked").read_text())

        self.write("skeletons/Imp.json", "{}")
        self.assertEqual(self.bake().returncode, 0)
        self.assertFalse((self.out / ".half-baked").exists())

    def test_a_folder_that_no_step_reads_is_refused(self):
        (self.content / "music").mkdir()
        command = [sys.executable, BAKE, self.content, self.out]
        result = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"content/music: \S+/content/ holds only the folders art, languages, ")
