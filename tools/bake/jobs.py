"""The incremental machinery that every baking step shares.

A ledger in the output folder holds, for each step, the fingerprint of the inputs that each of its files was
made from. A job runs when its fingerprint differs or its file is missing; a file that no job claims is removed.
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


class BakeError(Exception):
    """A fault in the content or a missing tool, worded for whoever has to mend it."""


@dataclass(frozen=True)
class Job:
    """How one baked file is made."""

    output: str  # relative to the output folder
    source: Path  # the file that an error names
    inputs: Sequence[Path | str | bytes]  # all that the result depends on; a Path stands for its contents
    make: Callable[[Path], object]  # writes the result to the path it is given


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


def bake(steps, content, out, workers):
    """Brings `out` up to date, and returns how many files were baked and how many removed."""
    ledger = _read_ledger(out)
    planned = _plan(steps, content)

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
    return len(stale), removed


def _plan(steps, content):
    planned = {}
    for step in steps:
        for job in step.jobs(content):
            if job.output in planned:
                raise BakeError(f"{job.source}: {job.output} is already made from {planned[job.output][1].source}")
            planned[job.output] = (step, job)
    return planned


@cache
def _file_digest(path):
    try:
        return hashlib.sha256(path.read_bytes()).digest()
    except OSError as error:
        raise BakeError(f"{path}: {error.strerror}") from None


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
    except (BakeError, OSError, ValueError) as error:
        partial.unlink(missing_ok=True)
        return f"{job.source}: {job.output}: {error}"
    return None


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
