"""Reads a bake as the game does, with a program built from its own loaders, and words the first fault that it
finds for whoever has to mend the source."""

import json
import subprocess
from functools import partial

import tables
from jobs import BakeError, shown

# A checker built with GCC 12's sanitizers cannot start under the wider address randomisation of recent kernels.
FIXED_ADDRESSES = ["setarch", "--addr-no-randomize"]


def checker(program, content):
    """A check for `bake`: `program` prints the fault as a line of JSON and exits 1."""
    return partial(_check, program, content)


def _check(program, content, out, planned):
    try:
        result = subprocess.run([*_fixed_addresses(), program, out], capture_output=True, text=True)
    except OSError as error:
        raise BakeError(f"{program}: {error.strerror}") from None
    if result.returncode == 0:
        return
    try:
        report = json.loads(result.stdout.splitlines()[0])
    except (IndexError, ValueError):
        raise BakeError(f"{program} failed: {(result.stderr or result.stdout).strip()}") from None
    if "place" in report:
        raise BakeError(tables.word(report, content))
    raise BakeError(_at_source(report["fault"], out, planned))


def _at_source(fault, out, planned):
    """A fault that starts with a baked file, told of the file that it was made from."""
    for output, (_, job) in planned.items():
        if fault.startswith(output + ":"):
            return f"{shown(job.source)}{fault[len(output):]}"
    return f"{shown(out)}/{fault}"


def _fixed_addresses():
    try:
        return FIXED_ADDRESSES if subprocess.run([*FIXED_ADDRESSES, "true"]).returncode == 0 else []
    except OSError:
        return []
