"""The incremental machinery that every baking step shares.

A ledger in the output folder holds, for each step, the fingerprint of the inputs that each of its files was
made from. A job runs when its fingerprint differs or its file is missing; a file that no job claims is removed.
Until a bake has made everything and passed its check, the output folder holds a note that the game refuses.
"""

import hashlib
import json
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from typing import Callable, Sequence

LEDGER = ".baked.json"
HALF_BAKED = ".half-baked"  # src/engine/resources/resources.h


class BakeError(Exception):
    """A fault in the content or a missing tool, worded for whoever has to mend it."""


@dataclass(frozen=True)
class Folder:
    """A folder of the content and what may lie in it."""

    name: str
    suffixes: tuple[str, ...]
    takes: str  # in words, for whoever puts something else there
    depth: int | None = None  # how far below the folder its files lie, or None for any depth


@dataclass(frozen=True)
class Job:
    """How one baked file is made."""

    output: str  # relative to the output folder
    source: Path  # the file that an error names
    inputs: Sequence[Path | str | bytes]  # all that the result depends on; a Path stands for its contents
    make: Callable[[Path], object]  # writes the result to the path it is given
    said: str = ""  # told once the file is made


def shown(path):
    """A path as whoever runs the bake from the project's folder reads it."""
    try:
        return Path(path).relative_to(Path.cwd())
    except ValueError:
        return path


def read_text(path):
    try:
        return path.read_text(encoding="utf-8-sig")
    except UnicodeDecodeError as error:
        raise BakeError(f"{shown(path)}: not text in UTF-8 (byte {error.start})") from None
    except OSError as error:
        raise BakeError(f"{shown(path)}: {error.strerror}") from None


def data_job(output, source, data):
    """A job for a result that is already at hand, as text or bytes."""
    raw = data.encode() if isinstance(data, str) else data
    return Job(output, source, [raw], lambda target: target.write_bytes(raw))


def run_tool(*command, stdin=b"", report=False):
    """Runs a program and returns its output, or what it wrote to stderr when asked for its `report`."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stderr if report else result.stdout


def bake(steps, content, out, workers, check=None):
    """Brings `out` up to date, and returns how many files were baked and how many removed. `check(out, planned)`
    then reads the result as the game does, and raises a BakeError for the first fault."""
    note = out / HALF_BAKED
    out.mkdir(parents=True, exist_ok=True)
    note.write_text("it stopped before the end\n")
    try:
        planned = _plan(steps, content)
        counts = _bring_up_to_date(steps, planned, out, workers)
        if check:
            check(out, planned)
    except BakeError as error:
        note.write_text(str(error).splitlines()[0] + "\n")
        raise
    note.unlink()
    return counts


def _bring_up_to_date(steps, planned, out, workers):
    ledger = _read_ledger(out)
    removed = 0
    for step in steps:
        entries = ledger.setdefault(step.__name__, {})
        for output in [output for output in entries if output not in planned]:
            _remove(out, output)
            del entries[output]
            removed += 1

    stale = []
    for step, job in planned.values():
        entries, fingerprint = ledger[step.__name__], _fingerprint(step, job)
        if entries.get(job.output) != fingerprint or not (out / job.output).exists():
            entries[job.output] = None
            stale.append((job, entries, fingerprint))
    if not stale and not removed:
        return 0, 0

    # Stale entries are saved as unknown first, so an interrupted run never vouches for a file it has replaced.
    _write_ledger(out, ledger)
    errors = []
    with ThreadPoolExecutor(workers) as pool:
        for (job, entries, fingerprint), error in zip(stale, pool.map(lambda item: _make(item[0], out), stale)):
            if error:
                errors.append(error)
            else:
                entries[job.output] = fingerprint
    _write_ledger(out, ledger)
    if errors:
        raise BakeError("\n".join(errors))
    for job, _, _ in stale:
        if job.said:
            print(job.said)
    return len(stale), removed


def _plan(steps, content):
    planned = {}
    for step in steps:
        for folder in step.FOLDERS:
            _refuse_strangers(content, folder)
        try:
            for job in step.jobs(content):
                if job.output in planned:
                    raise BakeError(f"{shown(job.source)}: {job.output} is already made from "
                                    f"{shown(planned[job.output][1].source)}")
                planned[job.output] = (step, job)
        except BakeError:
            raise
        except Exception as error:
            # Every reader names its own file; this is for whatever one of them did not foresee.
            raise BakeError(f"{shown(content / step.FOLDERS[0].name)}: {_said(error)}") from None
    return planned


def _refuse_strangers(content, folder):
    """A file that no step reads would be silently left out of the game."""
    root = content / folder.name
    if not root.is_dir():
        return
    for path in sorted(root.rglob("*")):
        parts = path.relative_to(root).parts
        if path.is_dir() or any(part.startswith(".") or part == "__pycache__" for part in parts):
            continue
        if path.suffix not in folder.suffixes or folder.depth not in (None, len(parts)):
            raise BakeError(f"{shown(path)}: {shown(root)}/ takes {folder.takes}, and nothing else")


@cache
def _file_digest(path):
    try:
        return hashlib.sha256(path.read_bytes()).digest()
    except OSError as error:
        raise BakeError(f"{shown(path)}: {error.strerror}") from None


def _fingerprint(step, job):
    digest = hashlib.sha256()
    for item in [Path(step.__file__), *job.inputs]:
        if isinstance(item, Path):
            digest.update(_file_digest(item))
        else:
            digest.update(hashlib.sha256(item.encode() if isinstance(item, str) else item).digest())
    return digest.hexdigest()


def _make(job, out):
    """Runs a job, and returns its error message if it fails."""
    target = out / job.output
    partial = target.with_stem(target.stem + ".partial")  # keeps the extension, from which tools tell the format
    try:
        target.parent.mkdir(parents=True, exist_ok=True)
        job.make(partial)
        partial.replace(target)
    except Exception as error:
        # What was made before no longer matches its source.
        partial.unlink(missing_ok=True)
        target.unlink(missing_ok=True)
        return f"{shown(job.source)}: {job.output}: {_said(error)}"
    return None


def _said(error):
    """An error's own words, and its kind where they need it."""
    known = isinstance(error, (BakeError, OSError, ValueError))
    return str(error) if known and str(error) else f"{type(error).__name__}: {error}"


def _remove(out, output):
    (out / output).unlink(missing_ok=True)
    for parent in Path(output).parents[:-1]:
        folder = out / parent
        if folder.is_dir() and not any(folder.iterdir()):
            folder.rmdir()


def _read_ledger(out):
    try:
        return json.loads((out / LEDGER).read_bytes())
    except (FileNotFoundError, ValueError):
        return {}


def _write_ledger(out, ledger):
    out.mkdir(parents=True, exist_ok=True)
    partial = out / (LEDGER + ".partial")
    partial.write_text(json.dumps(ledger))
    partial.replace(out / LEDGER)
