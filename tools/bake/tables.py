"""Runs the formulas in content/tables/ and writes each design table as a JSON array, one row to a line."""

import importlib.util
import json
import re
import sys
import traceback
from pathlib import Path

from jobs import BakeError, Folder, data_job, shown

PACKAGE = "design_tables"
FOLDERS = [Folder("tables", (".py",), "the formulas of the design tables (.py)", depth=1)]

# A table's rows as the formulas speak of them; a table missing here goes by its file's name.
NOUNS = {
    "lb_bulletconfig": "bullet", "lb_monsterconfig": "monster", "lb_levelconfig": "level", "lb_tokeconfig": "token",
    "lb_boxconfig": "box", "lb_discreteconfig": "constants", "lb_weaponconfig": "weapon",
    "lb_weaponupconfig": "weapon step", "lb_weaponupmaxconfig": "stage-up", "lb_weaponmainxconfig": "main level",
    "lb_weaponskillconfig": "skill", "lb_throwingobjconfig": "throwable", "lb_playerweaponconfig": "rider's gun",
    "lb_energyconfig": "energy level", "lb_buffconfig": "buff", "lb_wavestrongholdconfig": "stronghold",
    "lb_itemconfig": "item", "lb_equipconfig": "piece", "lb_playerequipconfig": "slot level",
    "lb_equiplotteryconfig": "summon level", "lb_weaponbuffconfig": "weapon buff",
    "lb_levelweaponconfig": "weapons of level", "lb_particleconfig": "effect", "lb_normalrewardconfig": "reward",
    "lb_generalaudioconfig": "music",
}
# The entries of a map in a row, by its key.
ENTRIES = {"ParamsDic": "wave", "paramsDic": "level"}
PLACE = re.compile(r'row (\d+)|id (-?\d+)|key "([^"]*)"|entry (-?\d+|"[^"]*")|element (\d+)')


def jobs(content):
    source = content / "tables" / "__init__.py"
    if not source.exists():
        return
    for name, rows in _run_formulas(source).tables.items():
        lines = ",\n".join(json.dumps(row, ensure_ascii=False, separators=(",", ":")) for row in rows)
        yield data_job(f"Config/output_json/{name}.json", source, f"[\n{lines}\n]\n")


def word(report, content):
    """The game's report of a table, such as `lb_levelconfig, row 1, key "ParamsDic", entry 1, ...`, in the words
    of the formulas that made it: `content/tables/levels.py: level 1, wave 1: monster 42 is not a monster`."""
    formulas = _run_formulas(content / "tables" / "__init__.py")
    table, _, place = report["place"].partition(", ")
    rows = formulas.tables.get(table, [])
    words, keys, value, source = [NOUNS.get(table, table)], [], rows, formulas.origin(table, None)
    for match in PLACE.finditer(place):
        row, id, key, entry, element = match.groups()
        if row or id:
            found = [each for each in rows if each.get("id") == int(id)] if id else rows[int(row) - 1 : int(row)]
            value = found[0] if found else {}
            words, source = [_row_name(words[0], value, id or row)], formulas.origin(table, value)
        elif key is not None:
            keys.append(key)
            value = value.get(key) if isinstance(value, dict) else None
        elif entry is not None:
            number = json.loads(entry)
            pairs = [pair[1] for pair in value or [] if pair[0] == number]
            value = pairs[0] if pairs else None
            if keys and keys[-1] in ENTRIES:
                words.append(f"{ENTRIES[keys.pop()]} {number}")
            elif keys:
                keys[-1] += f" {number}"
        elif element is not None:
            value = value[int(element) - 1] if isinstance(value, list) else None
            if keys:
                keys[-1] += f" {element}"
    if missing := report.get("missing"):
        noun = NOUNS.get(missing["table"], missing["table"])
        fault = f"{noun} {missing['id']} is not a {noun}"
    else:
        fault = report["fault"]
        words += [".".join(keys)] if keys else []
    return f"{shown(source)}: {', '.join(words)}: {fault}"


def _row_name(noun, row, number):
    id, name = row.get("id", number), row.get("name")
    return f"{noun} {id} ({name})" if name and name != str(id) else f"{noun} {id}"


class _Formulas:
    """The tables, and where each row comes from: the module whose function made it, if that module has tables of
    its own, or else the module that lists it. So a reward is told of where its numbers are, and a row of constants
    of the module that lists it, not of the helper that shaped it."""

    def __init__(self, package, made):
        self.tables = package.TABLES
        self._init = Path(package.__file__)
        self._tables, self._rows = {}, {}
        modules = [module for name, module in sorted(sys.modules.items()) if name.startswith(PACKAGE + ".")]
        owners = {Path(module.__file__) for module in modules if hasattr(module, "TABLES")}
        for module in modules:
            listed = [*getattr(module, "TABLES", {}).items(), ("", getattr(module, "CONSTANTS", []))]
            for table, rows in listed:
                if table:
                    self._tables.setdefault(table, Path(module.__file__))
                for row in rows:
                    maker = made.get(id(row), (None, None))[1]
                    self._rows.setdefault(id(row), maker if maker in owners else Path(module.__file__))

    def origin(self, table, row):
        return self._rows.get(id(row)) or self._tables.get(table, self._init)


def _noting_makers(folder, made):
    """A profiler that notes the module of the function that first returns each dict, alone or in a list. It keeps
    what it notes alive, so that no later row takes the identity of one that is gone."""

    def note(frame, event, value):
        if event == "return" and Path(frame.f_code.co_filename).parent == folder:
            for each in value if isinstance(value, list) else [value]:
                if isinstance(each, dict):
                    made.setdefault(id(each), (each, Path(frame.f_code.co_filename)))

    return note


_formulas = {}


def _run_formulas(source):
    if source in _formulas:
        return _formulas[source]
    sys.dont_write_bytecode = True  # keeps content/ free of caches
    description = importlib.util.spec_from_file_location(PACKAGE, source)
    package = sys.modules[PACKAGE] = importlib.util.module_from_spec(description)
    made = {}
    sys.setprofile(_noting_makers(source.parent, made))
    try:
        description.loader.exec_module(package)
    except SyntaxError as error:
        raise BakeError(f"{shown(error.filename)}:{error.lineno}: {error.msg}") from None
    except Exception as error:
        frames = traceback.extract_tb(error.__traceback__)
        place = ([frame for frame in frames if Path(frame.filename).parent == source.parent] or frames)[-1]
        raise BakeError(f"{shown(place.filename)}:{place.lineno}: {error!r}") from None
    finally:
        sys.setprofile(None)
    _formulas[source] = _Formulas(package, made)
    return _formulas[source]
