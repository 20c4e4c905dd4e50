"""The game's own loaders read every bake: a designer's mistake is told at its source, in the source's words.

They start from a copy of the shipped content and of its baked resources, so that a bake redoes only what a case
changes. STACKWAGON_BIN is the folder of the built programs."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BAKE = ROOT / "tools/bake/bake.py"
BIN = Path(os.environ.get("STACKWAGON_BIN", ROOT / "build/release/bin"))
CHECKER = BIN / "content_check"
BAKED = BIN.parent / "resources"

#The file, what a designer does to it, and what the bake says.
MISTAKES = [
    ("tables/levels.py", ("[{IMP: 0.6},", "[{IMP: 0.6, 42: 0.3},"),
     "content/tables/levels.py: level 1, wave 1: monster 42 is not a monster"),
    ("tables/weapons.py", ("price=170", "price=-170"),
     "content/tables/weapons.py: weapon 6 (Cannon), price: -170 is below 0"),
    ("tables/monsters.py", ("flies=True),\n]", 'flies=True),\n    monster(10, "Gremlin", 9, 6, 2),\n]'),
     "content/tables/monsters.py: monster 10 (Gremlin): the template Prefabs/Enemy/Gremlin is missing"),
    ("tables/levels.py", ("[GOLD_VIDEO_LEAST, GOLD_VIDEO_COOLDOWN]", "[GOLD_VIDEO_LEAST]"),
     "content/tables/levels.py: constants 8: data1 has no index 1 (seconds between gold videos)"),
    ("tables/monsters.py", ('"Imp", life=75', '"Imp", life=-75'),
     "content/tables/monsters.py: monster 1 (Imp), life: -75 is below 0"),
    ("tables/monsters.py", ('"Imp", life=75, attack=5', '"Imp", life=75, attack=-5'),
     "content/tables/monsters.py: monster 1 (Imp), LB_HurtData.damage: -5 is below 0"),
    ("tables/wagon.py", ("RECOVERY, RECOVERY_STEP = 0.4,", "RECOVERY, RECOVERY_STEP = -0.4,"),
     "content/tables/wagon.py: energy level 0, recover: -0.4 is below 0"),
    ("tables/wagon.py", ("BOX_PRICE, MOST_BOXES, BOX_LEVELS = 40, 6,", "BOX_PRICE, MOST_BOXES, BOX_LEVELS = 40, 0,"),
     "content/tables/wagon.py: constants 3: data1[1] is 0, below 1 (most boxes on the car)"),
    ("tables/rewards.py", ("WAVE_GEMS, WAVE_GEMS_STEP = 30,", "WAVE_GEMS, WAVE_GEMS_STEP = -30,"),
     "content/tables/rewards.py: reward 101, resolveRes 1.num: -30 is below 0"),
    ("languages/french/menus.txt", ("level_short = Niv.{0}", "level_short = Niv.{{0}"),
     'content/languages/french/menus.txt:26: "{" is no placeholder, which is a number in braces, such as {0}'),
    ("templates/Prefabs/Enemy/Base/Walker.json", ('{"friction": 0.02}', '{"friction": -0.02}'),
     "content/templates/Prefabs/Enemy/Base/Walker.json: Walker: CircleCollider: friction: -0.02 is below 0"),
    ("templates/Config/AnimationCurConfig.json", ("[0.75, 2, 4]", "[0, 2, 4]"),
     "content/templates/Config/AnimationCurConfig.json: Config/AnimationCurConfig: cycle_Simple: the keys' times "
     "must rise"),
    ("templates/Config/Layers.json", ('"Car": ["Car"]', '"Car": ["Cra"]'),
     'content/templates/Config/Layers.json: unknown layer "Cra"'),
    ("sound/menus.sfx", ("  0          0    .035 hit", "  0          0    0 hit"),
     "content/sound/menus.sfx:4: a layer lasts 0 s, where it must be above 0 and at most 60"),
    ("templates/Prefabs/Enemy/Imp.json", ('"components"', '"compnents"'),
     'content/templates/Prefabs/Enemy/Imp.json: unknown key "compnents"'),
    ("skeletons/Imp.json", ('"bone": "tail"', '"bone": "tial"'),
     'content/skeletons/Imp.json: tail: unknown bone "tial"'),
]


@unittest.skipUnless(CHECKER.exists() and (BAKED / ".baked.json").exists(), "needs the built checker and a bake")
class ChecksTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(tempfile.mkdtemp())
        shutil.copytree(ROOT / "content", cls.folder / "content")
        shutil.copytree(BAKED, cls.folder / "out", symlinks=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def bake(self):
        command = [sys.executable, BAKE, "content", "out", "--check", CHECKER]
        return subprocess.run(command, capture_output=True, text=True, cwd=self.folder)

    def test_a_mistake_is_told_at_its_source_until_it_is_mended(self):
        self.assertEqual(self.bake().stderr, "")
        for name, (before, after), said in MISTAKES:
            with self.subTest(name):
                source = self.folder / "content" / name
                original = source.read_text()
                self.assertIn(before, original)
                source.write_text(original.replace(before, after, 1))
                results = [self.bake(), self.bake()]
                source.write_text(original)
                for result in results:
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr.strip(), said)
                self.assertEqual((self.folder / "out/.half-baked").read_text().strip(), results[0].stderr.strip())
                self.assertEqual(self.bake().returncode, 0)
                self.assertFalse((self.folder / "out/.half-baked").exists())

    @unittest.skipUnless((BIN / "playtest").exists(), "needs the built playtest")
    def test_the_game_refuses_what_the_bake_left_half_done(self):
        source = self.folder / "content/tables/weapons.py"
        original = source.read_text()
        source.write_text(original.replace("price=170", "price=-170"))
        self.bake()
        source.write_text(original)
        command = [BIN / "playtest", "--resources", self.folder / "out"]
        result = subprocess.run(command, input="boot\n", capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stdout, r"/out is half-baked, as its last bake failed: content/tables/weapons.py")
        self.bake()
        self.assertEqual(subprocess.run(command, input="boot\n", capture_output=True, text=True).returncode, 0)


if __name__ == "__main__":
    unittest.main()
