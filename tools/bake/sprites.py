"""Renders each sprite of the SVG sheets to a PNG, and writes an index for each atlas."""

import json
import math
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from functools import partial

from jobs import BakeError, Folder, Job, data_job, run_tool, shown

SVG = "{http://www.w3.org/2000/svg}"
MAX_SIDE = 2040
PLACEMENT = {"x", "y", "width", "height", "viewBox"}
NAME = re.compile(r"\w[\w.-]*")
FOLDERS = [Folder("art", (".svg",), "a folder of sprite sheets (.svg) for each atlas", depth=2)]
REFERENCE = re.compile(r"""(?:href="|url\(['"]?)#([\w.-]+)""")


@dataclass(frozen=True)
class Sprite:
    name: str
    entry: dict  # its values in the atlas index
    pixels: tuple
    document: str  # an SVG that holds this sprite alone


def jobs(content):
    for folder in sorted(path for path in (content / "art").glob("*") if path.is_dir()):
        index = {}
        for source in sorted(folder.glob("*.svg")):
            for sprite in _read_sheet(source):
                index[sprite.name] = sprite.entry
                output = f"Atlas/{folder.name}/{sprite.name}.png"
                yield Job(output, source, [sprite.document, str(sprite.pixels)], partial(_render, sprite))
        yield data_job(f"Atlas/{folder.name}.json", folder, json.dumps(index, ensure_ascii=False, sort_keys=True))


class _Sheet:
    """What the sprites of one file share: inherited attributes, styles and the elements they refer to."""

    def __init__(self, root):
        self.attributes = {key: value for key, value in root.items() if key not in PLACEMENT}
        self.styles = "".join(_markup(style) for style in root.iter(SVG + "style"))
        self._elements = {}
        for element in root.iterfind(".//*[@id]"):
            self._elements.setdefault(element.get("id"), element)
        self._markups = {}

    def definitions(self, markup):
        """Only what `markup` reaches, so that an edit elsewhere in the sheet leaves its sprite alone."""
        found = {}
        pending = REFERENCE.findall(self.styles + markup)
        while pending:
            name = pending.pop()
            if name in found:
                continue
            if name not in self._elements:
                raise ValueError(f"nothing is named #{name}")
            if name not in self._markups:
                self._markups[name] = _markup(self._elements[name])
            found[name] = self._markups[name]
            pending += REFERENCE.findall(found[name])
        return "".join(text for name, text in found.items() if f' id="{name}"' not in markup)


def _read_sheet(source):
    try:
        root = ET.parse(source).getroot()
    except ET.ParseError as error:
        raise BakeError(f"{shown(source)}: {error}") from None
    except OSError as error:
        raise BakeError(f"{shown(source)}: {error.strerror}") from None
    if root.tag != SVG + "svg":
        raise BakeError(f"{shown(source)}: the root is not an <svg> of the SVG namespace")
    sheet = _Sheet(root)
    for element in root.iterfind(SVG + "svg"):
        try:
            yield _read_sprite(sheet, element)
        except ValueError as error:
            raise BakeError(f"{shown(source)}: sprite \"{element.get('id', '')}\": {error}") from None


def _read_sprite(sheet, element):
    name = element.get("id", "")
    if not NAME.fullmatch(name):
        raise ValueError("its id must be usable as a file name")
    size = _numbers(element, "width", [0]) + _numbers(element, "height", [0])
    [resolution] = _numbers(element, "data-resolution", [1])
    pixels = tuple(math.ceil(side * resolution) for side in size)
    if not all(0 < side <= MAX_SIDE for side in pixels):
        raise ValueError(f"it bakes to {pixels[0]} x {pixels[1]} pixels; a side must be 1 to {MAX_SIDE}")
    pivot = _numbers(element, "data-pivot", [_plain(side / 2) for side in size])
    border = _numbers(element, "data-border", [0, 0, 0, 0])
    if min(border) < 0 or border[0] + border[2] > size[0] or border[1] + border[3] > size[1]:
        raise ValueError("its border does not fit its size")

    at_origin = ET.Element(element.tag, {key: value for key, value in element.items() if key not in ("x", "y")})
    at_origin.text = element.text
    at_origin.extend(element)
    markup = _markup(at_origin)
    frame = ET.Element("svg", sheet.attributes, xmlns=SVG[1:-1], width=str(size[0]), height=str(size[1]))
    opening = ET.tostring(frame, "unicode", short_empty_elements=False).removesuffix("</svg>")
    document = f"{opening}{sheet.styles}<defs>{sheet.definitions(markup)}</defs>{markup}</svg>"
    return Sprite(name, {"size": size, "pivot": pivot, "border": border}, pixels, document)


def _numbers(element, attribute, default):
    text = element.get(attribute)
    if text is None:
        return default
    values = [float(word) for word in text.replace(",", " ").split()]
    if len(values) != len(default) or not all(map(math.isfinite, values)):
        raise ValueError(f"{attribute} needs {len(default)} number(s)")
    return [_plain(value) for value in values]


def _plain(number):
    return int(number) if number.is_integer() else number


def _markup(element):
    element.tail = None
    return ET.tostring(element, "unicode")


def _render(sprite, target):
    """Stores the rows unfiltered: for flat colours that deflates as small as filtered rows do, and the game
    decodes it two to three times as fast, since it has no filter to undo."""
    width, height = sprite.pixels
    rendered = run_tool("rsvg-convert", "-w", width, "-h", height, stdin=sprite.document.encode())
    unfiltered = ["-f", "png_pipe", "-i", "-", "-pred", "none", "-f", "image2pipe", "-c:v", "png", "-"]
    target.write_bytes(run_tool("ffmpeg", "-hide_banner", "-v", "error", *unfiltered, stdin=rendered))


ET.register_namespace("", SVG[1:-1])
