import hashlib
import re
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BAKE = ROOT / "tools/bake/bake.py"
sys.path.insert(0, str(BAKE.parent))
from languages import LANGUAGES  # noqa: E402  the game's own list, in column order

READER = ROOT / "src/data/localization/language_table.h"
BUILD_ID = re.search(r'GetBuildID\(\) \{ return "(\w+)"', READER.read_text())[1].encode()

# The texts of the two rows in some languages; a language without them says its own name. Every text differs, so a
# column out of place shows, and the wide ones count bytes, not letters.
SAMPLES = {
    "chs": ("走", "你好"), "cht": ("走吧", "您好"), "japanese": ("行く", "やあ"), "korean": ("가", "안녕"),
    "russian": ("Иди", "Привет"), "thai": ("ไป", "สวัสดี"), "vietnamese": ("Đi", "Chào"),
}


def column(language):
    """Its source and the texts of its two rows, which English writes with escapes."""
    if language == LANGUAGES[0]:
        return "# note\ngo = Go\nhi = a = b\\n\\s\n", ["Go", "a = b\n "]
    go, hi = SAMPLES.get(language, (language, language.upper() + "!"))
    return f"go = {go}\nhi = {hi}", [go, hi]


COLUMNS = [(language, *column(language)) for language in LANGUAGES]


class LanguagesTest(unittest.TestCase):
    def bake(self, **texts):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for language in LANGUAGES:
            text = texts.get(language, texts["english"])
            (folder / "languages" / language).mkdir(parents=True)
            (folder / "languages" / language / "menu.txt").write_text(text, encoding="utf-8")
        self.table = folder / "out/Config.bytes"
        command = [sys.executable, BAKE, folder, folder / "out", "--only", "languages"]
        self.result = subprocess.run(command, capture_output=True, text=True)
        return self.result.stderr

    def test_packs_the_whole_table(self):
        self.assertEqual(self.bake(**{language: source for language, source, _ in COLUMNS}), "")
        rows = []
        for row, key in enumerate([b"go", b"hi"]):
            fields = b"\0\0\6\0" b"\2\0\0\0" + key
            for place, (_, _, cells) in enumerate(COLUMNS, 1):
                text = cells[row].encode()
                fields += bytes([place, 0, 6, 0]) + struct.pack("<i", len(text)) + text
            rows.append(b"\0\0\x0a\0" + struct.pack("<i", len(fields)) + fields)
        body = b"".join(rows)
        header = b"\2\0\0\0TT" b"\4\0\0\0" b"\x20\0\0\0" + BUILD_ID + b"\x20\0\0\0"
        self.assertEqual(self.table.read_bytes(), header + hashlib.md5(body).hexdigest().encode() + body)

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

    def test_counts_the_lines_still_in_english(self):
        self.assertEqual(self.bake(english="a = b\nc = d", thai="a = t\nc = d", chs="a = x\nc = y"), "")
        counts = re.search(r"lines still in English: (.*) \(", self.result.stdout)[1].split(", ")
        self.assertEqual(counts, [f"{language} {dict(thai=1, chs=0).get(language, 2)}" for language in LANGUAGES[1:]])
