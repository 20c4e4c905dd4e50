import hashlib
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake/bake.py"
LANGUAGES = [folder.name for folder in (BAKE.parents[2] / "content/languages").iterdir()]
READER = BAKE.parents[2] / "src/data/localization/language_table.h"
BUILD_ID = re.search(r'GetBuildID\(\) \{ return "(\w+)"', READER.read_text())[1].encode()

# The columns in the order that the game reads them, each with its source and the byte count and text of its two
# rows. Every text differs, so a column out of place shows, and the wide ones count bytes, not letters.
COLUMNS = [
    ("english", "# note\ngo = Go\nhi = a = b\\n\\s\n", [(2, "Go"), (7, "a = b\n ")]),
    ("chs", "go = 走\nhi = 你好", [(3, "走"), (6, "你好")]),
    ("cht", "go = 走吧\nhi = 您好", [(6, "走吧"), (6, "您好")]),
    ("japanese", "go = 行く\nhi = やあ", [(6, "行く"), (6, "やあ")]),
    ("korean", "go = 가\nhi = 안녕", [(3, "가"), (6, "안녕")]),
    ("portuguese", "go = Vai\nhi = Oi", [(3, "Vai"), (2, "Oi")]),
    ("russian", "go = Иди\nhi = Привет", [(6, "Иди"), (12, "Привет")]),
    ("spanish", "go = Ve\nhi = Hola", [(2, "Ve"), (4, "Hola")]),
    ("thai", "go = ไป\nhi = สวัสดี", [(6, "ไป"), (18, "สวัสดี")]),
    ("vietnamese", "go = Đi\nhi = Chào", [(3, "Đi"), (5, "Chào")]),
    ("indonesia", "go = Pergi\nhi = Halo", [(5, "Pergi"), (4, "Halo")]),
    ("french", "go = Va\nhi = Salut", [(2, "Va"), (5, "Salut")]),
    ("german", "go = Los\nhi = Hallo", [(3, "Los"), (5, "Hallo")]),
]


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

    def test_packs_the_whole_table(self):
        self.assertEqual(self.bake(**{language: source for language, source, _ in COLUMNS}), "")
        rows = []
        for row, (key, length) in enumerate([(b"go", b"\xa4"), (b"hi", b"\xc8")]):
            fields = b"\0\0\6\0" b"\2\0\0\0" + key
            for column, (_, _, cells) in enumerate(COLUMNS, 1):
                count, text = cells[row]
                fields += bytes([column, 0, 6, 0, count, 0, 0, 0]) + text.encode()
            rows.append(b"\0\0\x0a\0" + length + b"\0\0\0" + fields)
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
