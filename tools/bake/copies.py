"""Copies templates and skeletons, which the game reads as they are written."""

import json
from functools import partial

from jobs import Folder, Job

DESTINATIONS = {"templates": "", "skeletons": "Skeletons/"}
FOLDERS = [
    Folder("templates", (".json",), "object templates and settings (.json)"),
    Folder("skeletons", (".json",), "skeletons (.json)"),
]


def jobs(content):
    for folder, destination in DESTINATIONS.items():
        for source in sorted((content / folder).rglob("*.json")):
            output = destination + source.relative_to(content / folder).as_posix()
            yield Job(output, source, [source], partial(_copy_checked, source))


def _copy_checked(source, target):
    data = source.read_bytes()
    json.loads(data)
    target.write_bytes(data)
