import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake/bake.py"
LANGUAGES = [folder.name for folder in (BAKE.parents[2] / "content/languages").iterdir()]


class LanguagesTest(unittest.TestCase):
    def bake(self, **texts):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for language in LANGUAGES:
            text = texts.get(language, texts["english"])
            (folder / "languages" / language).mkdir(parents=True)
            (folder / "languages" / language / "menu.txt").write_text(text, encoding="utf-8")
        self.table = folder / "out/Config.bytes"
        command = [sys.executable, BAKE, folder, folder / "out", "--only", "languages"]
        return subprocess.run(command, capture_output=True, text=True).stderr

    def test_packs_each_language_into_its_column(self):
        self.assertEqual(self.bake(english="# note\nhi = a = b\\n\\s\n", thai="hi = t"), "")
        packed = self.table.read_bytes()
        self.assertTrue(packed.startswith(b"\2\0\0\0TT\4\0\0\0"))
        self.assertIn(b"\x09\0\6\0" b"\1\0\0\0t" b"\x0a\0\6\0" b"\7\0\0\0a = b\n ", packed)

    def test_rejects_a_language_that_lacks_a_key(self):
        self.assertIn('thai: no text for "c"', self.bake(english="a = b\nc = d", thai="a = t"))
        self.assertFalse(self.table.exists())

    def test_names_the_line_at_fault(self):
        for texts in [
            {"english": "a = b\nno separator"},
            {"english": "a = b\na = c"},
            {"english": "a = b", "thai": "\nz = b"},
            {"english": "a = {0}", "thai": "\na = {1}"},
        ]:
            with self.subTest(texts):
                self.assertIn("menu.txt:2:", self.bake(**texts))
