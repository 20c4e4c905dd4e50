"""Runs the bare pile in LÖVE, whose physics is Box2D too, for a row beside each crowd's bare Box2D."""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

GAME = Path(__file__).resolve().parent / "love_pile"
TOOLS = Path(__file__).resolve().parents[2] / "tools"
SECONDS = 10


def installed():
    """Installs Debian's package when it is missing, as the build installs its own; only the benchmarks need it."""
    if not shutil.which("love"):
        subprocess.run([TOOLS / "install-packages", TOOLS / "bench-packages.txt"], check=False, stdout=sys.stderr)
    return shutil.which("love") is not None


def measure(bare_ms):
    """Rows for each crowd in `bare_ms`, which holds the milliseconds of a second of bare Box2D in this run."""
    if not bare_ms or not installed():
        return []
    crowds = sorted(int(crowd) for crowd in bare_ms)
    with tempfile.TemporaryDirectory() as folder:
        output = subprocess.check_output(["love", GAME, str(SECONDS), *map(str, crowds)], text=True,
                                         env={**os.environ, "XDG_RUNTIME_DIR": folder}, stderr=subprocess.DEVNULL)
    rows = []
    for line in output.splitlines():
        crowd, ms = line.split()
        rows.append((f"LÖVE's pile of {crowd} / bare Box2D", float(ms), bare_ms[float(crowd)], "ms", None))
    return rows
