"""Checks that every include under src/ goes down the layers, and that libraries stay where they belong."""

import re
import sys
from pathlib import Path

# A folder may include its own row and the rows above it. Each folder of src/ is one run of these rows, and the
# battle's folders have rows of their own.
ROWS = [
    ["engine"],
    ["framework"],
    ["services"],
    ["data"],
    ["ui"],
    ["progression/save", "progression/models"],
    ["progression/managers"],
    ["battle/core", "battle/effects"],
    ["battle/buffs"],
    ["battle/projectiles"],
    ["battle/monsters"],
    ["battle/weapons"],
    ["battle/car"],
    ["battle/driver"],
    ["battle/hud"],
    ["menus"],
    ["host"],
    ["app"],
]
# These see less than their row allows.
SEES_ONLY = {"host": ["engine", "host"]}
LIBRARY_HOMES = {r"SDL|sqlite3|libav|libsw": "host/", r"box2d": "engine/physics/"}

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
ROW_OF = {folder: row for row, folders in enumerate(ROWS) for folder in folders}


def layer_of(path):
    # The deepest folder of the rows that holds the path.
    return max((folder for folder in ROW_OF if path.startswith(folder + "/")), key=len, default=None)


def fault(path, header, is_library):
    if is_library:
        home = next((home for names, home in LIBRARY_HOMES.items() if re.match(names, header)), "")
        return None if path.startswith(home) else f"only {home} may include <{header}>"
    layer, used = layer_of(path), layer_of(header)
    if not used or ".." in header:
        return f'"{header}" is not a path from src/ into a layer'
    if ROW_OF[used] > ROW_OF[layer] or used not in SEES_ONLY.get(layer, ROW_OF):
        return f'{layer} may not include "{header}"'
    return None


def faults(source):
    for file in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        path = file.relative_to(source).as_posix()
        if not layer_of(path):
            yield f"{file}: belongs to no layer"
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            if (include := INCLUDE.match(line)) and (message := fault(path, include[2], include[1] == "<")):
                yield f"{file}:{number}: {message}"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or None)
