"""Run with `python3 -m unittest discover tests/bake`."""

import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake/bake.py"
# A crack with a long tail asks the limiter for a lot; a hum with a sharp tick in it tests a loop's seam.
RECIPES = """
sound crack -14
  0   0    .05  hit   whitenoise | highpass 1000
  0   -20  .60  hit   sine 220
sound hum -11 loop 1
  0   0    1    tone  sine 110
  .5  -2   .01  hit   square 3000
"""


def measured(path, is_loop):
    """Loudness in LUFS and true peak in dBTP, as the bake reads them."""
    meter = "ebur128=peak=true" if is_loop else "apad=pad_dur=0.4,ebur128=peak=true"
    report = subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-v", "verbose", "-i", path, "-af", meter,
                             "-f", "null", "-"], capture_output=True, text=True, check=True).stderr
    summary = report[report.rindex("Summary:"):]
    true_peak = float(re.search(r"True peak:\s+Peak:\s+(\S+)", summary)[1])
    if is_loop:
        return float(re.search(r"I:\s+(\S+)", summary)[1]), true_peak
    return max(map(float, re.findall(r" M:\s*(\S+)", report[: -len(summary)]))), true_peak


class SoundsTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.out = folder / "content", folder / "out"
        (self.content / "sound").mkdir(parents=True)

    def bake(self, recipes):
        (self.content / "sound/test.sfx").write_text(recipes)
        return self.bake_file()

    def bake_file(self):
        command = [sys.executable, BAKE, self.content, self.out, "--only", "sounds"]
        return subprocess.run(command, capture_output=True, text=True)

    def test_masters_each_clip_to_its_loudness_under_the_ceiling_at_the_mixers_rate(self):
        self.assertEqual(self.bake(RECIPES).returncode, 0)
        for name, wanted, is_loop in [("crack", -14, False), ("hum", -11, True)]:
            with self.subTest(name):
                clip = self.out / f"Sounds/Sounds/{name}.wav"
                loudness, true_peak = measured(clip, is_loop)
                self.assertAlmostEqual(loudness, wanted, delta=0.5)
                self.assertLessEqual(true_peak, -5.9)
                self.assertEqual(int.from_bytes(clip.read_bytes()[24:28], "little"), 44100)

    def test_the_limited_loop_still_runs_into_its_start(self):
        self.bake(RECIPES)
        samples = memoryview((self.out / "Sounds/Sounds/hum.wav").read_bytes()[44:]).cast("h")
        steps = [abs(samples[i + 1] - samples[i]) for i in range(len(samples) - 1)]
        self.assertLess(abs(samples[0] - samples[-1]), 3 * max(steps[:100] + steps[-100:]))

    def test_what_is_not_a_recipe_is_refused_with_its_file(self):
        wave = b"RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0"
        for name, data, complaint in [
            ("test.sfx", wave, "test.sfx: not text in UTF-8"),
            ("hit.wav", wave, "hit.wav: " + "{}/ takes effect recipes (.sfx) and scores (.abc)"),
            ("theme.ogg", b"OggS", "theme.ogg: " + "{}/ takes effect recipes"),
        ]:
            with self.subTest(name):
                (self.content / "sound" / name).write_bytes(data)
                result = self.bake(RECIPES) if name != "test.sfx" else self.bake_file()
                (self.content / "sound" / name).unlink()
                self.assertEqual(result.returncode, 1)
                self.assertIn(complaint.format(self.content / "sound"), result.stderr)
                self.assertNotIn("Traceback", result.stderr)

    def test_a_loudness_out_of_reach_is_refused_with_its_file(self):
        result = self.bake("sound crack -2\n  0  0  .05  hit  whitenoise\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("test.sfx", result.stderr)
        self.assertIn("ask for less", result.stderr)


if __name__ == "__main__":
    unittest.main()
