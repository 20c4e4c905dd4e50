"""Packs the texts in content/languages/ into the one table that the game loads (docs/content.md)."""

import hashlib
import re
import struct
import sys
from dataclasses import replace
from pathlib import Path

from jobs import BakeError, Folder, data_job, read_text, shown

# The game's own list of languages, one a line: X(folder, column, ...).
LIST = Path(__file__).resolve().parents[2] / "src/data/localization/languages.h"


def listed_languages(text):
    """The folders in column order; the first is the reference."""
    lines = re.findall(r"^\s*X\((\w+), (\d+)\b", text, re.MULTILINE)
    return [folder for folder, _ in sorted(lines, key=lambda line: int(line[1]))]


LANGUAGES = listed_languages(LIST.read_text())
VERSION = 4
BUILD_ID = "7c1e5a90d3b84f26a6e0c94b51f8d237"  # Table::GetBuildID
ROW_TAG = 0xA0000
FIELD_TAG = 0x60000
PLACEHOLDER = r"\{\d+(?::[^{}]*)?\}"
ESCAPES = {"n": "\n", "s": " ", "\\": "\\"}
FOLDERS = [Folder("languages", (".txt",), "a folder of texts (.txt) for each language", depth=2)]


def jobs(content):
    root = content / "languages"
    if not root.is_dir():
        return
    for folder in root.iterdir():
        if folder.is_dir() and folder.name not in LANGUAGES:
            raise BakeError(f"{shown(folder)}: not one of {', '.join(LANGUAGES)}")
    english = _read_language(root / LANGUAGES[0])
    columns = [english] + [_read_translation(root / name, english) for name in LANGUAGES[1:]]
    job = data_job("Config.bytes", root, pack([key, *(column[key] for column in columns)] for key in english))
    counts = [f"{name} {sum(column[key] == text for key, text in english.items())}"
              for name, column in zip(LANGUAGES[1:], columns[1:])]
    yield replace(job, said=f"languages: lines still in English: {', '.join(counts)} "
                            f"(python3 tools/bake/languages.py LANGUAGE lists them)")


def still_english(root, name):
    """The lines of a language whose texts are those of English: untranslated, or the same in both."""
    english = _read_language(root / LANGUAGES[0])
    for place, key, text in _entries(root / name):
        if english.get(key) == text:
            yield f"{place}: {key} = {text}"


def pack(rows):
    body = b"".join(_row(row) for row in rows)
    return _string("TT") + _int(VERSION) + _string(BUILD_ID) + _string(hashlib.md5(body).hexdigest()) + body


def _read_translation(folder, english):
    texts = _read_language(folder, english)
    if lacking := [f'"{key}"' for key in english if key not in texts]:
        raise BakeError(f"{shown(folder)}: no text for {', '.join(lacking)}")
    return texts


def _read_language(folder, reference=None):
    texts = {}
    for place, key, text in _entries(folder):
        if texts.setdefault(key, text) != text:
            raise BakeError(f'{place}: "{key}" already has the text "{texts[key]}"')
        # The game fills a text's placeholders in, and cannot read one with any other brace.
        if stray := re.search(r"[{}]", re.sub(PLACEHOLDER, "", text)):
            raise BakeError(f'{place}: "{stray[0]}" is no placeholder, which is a number in braces, such as {{0}}')
        if reference is None:
            continue
        if key not in reference:
            raise BakeError(f'{place}: English has no key "{key}"')
        if _placeholders(text) != _placeholders(reference[key]):
            raise BakeError(f'{place}: the placeholders differ from those of "{reference[key]}"')
    return texts


def _entries(folder):
    for source in sorted(folder.glob("*.txt")):
        lines = read_text(source).split("\n")
        for number, line in enumerate(lines, 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            key, separator, text = (line + " ").partition(" = ")
            if not separator or not key.strip():
                raise BakeError(f'{shown(source)}:{number}: expected "key = text"')
            yield f"{shown(source)}:{number}", _unescape(key), _unescape(text)


def _unescape(text):
    return re.sub(r"\\([ns\\])", lambda match: ESCAPES[match[1]], text.strip(" \t"))


def _placeholders(text):
    return set(re.findall(PLACEHOLDER, text))


def _row(cells):
    fields = b"".join(_int(FIELD_TAG + column) + _string(cell) for column, cell in enumerate(cells))
    return _int(ROW_TAG) + _int(len(fields)) + fields


def _int(number):
    return struct.pack("<i", number)


def _string(text):
    raw = text.encode()
    return _int(len(raw)) + raw


if __name__ == "__main__":
    # languages.py LANGUAGE: the lines of content/languages/LANGUAGE/ that are still in English.
    if len(sys.argv) != 2 or sys.argv[1] not in LANGUAGES[1:]:
        sys.exit(f"usage: languages.py LANGUAGE, one of {', '.join(LANGUAGES[1:])}")
    try:
        print(*still_english(LIST.parents[3] / "content/languages", sys.argv[1]), sep="\n")
    except BakeError as error:
        sys.exit(str(error))
