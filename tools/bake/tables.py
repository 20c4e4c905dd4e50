"""Runs the formulas in content/tables/ and writes each design table as a JSON array, one row to a line."""

import importlib.util
import json
import sys
import traceback

from jobs import BakeError, data_job

PACKAGE = "design_tables"


def jobs(content):
    source = content / "tables" / "__init__.py"
    if not source.exists():
        return
    for name, rows in _run_formulas(source).items():
        lines = ",\n".join(json.dumps(row, ensure_ascii=False, separators=(",", ":")) for row in rows)
        yield data_job(f"Config/output_json/{name}.json", source, f"[\n{lines}\n]\n")


def _run_formulas(source):
    sys.dont_write_bytecode = True  # keeps content/ free of caches
    description = importlib.util.spec_from_file_location(PACKAGE, source)
    package = sys.modules[PACKAGE] = importlib.util.module_from_spec(description)
    try:
        description.loader.exec_module(package)
    except Exception as error:
        place = traceback.extract_tb(error.__traceback__)[-1]
        raise BakeError(f"{place.filename}:{place.lineno}: {error!r}") from None
    return package.TABLES
