"""Bakes the text sources under content/ into the resources that the game loads."""

import argparse
import os
import sys
from pathlib import Path

import copies
import languages
import sounds
import sprites
import tables
from jobs import BakeError, bake

# A step is a module whose `jobs(content)` yields a Job for everything it bakes.
STEPS = [
    copies,
    languages,
    sounds,
    sprites,
    tables,
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("content", type=Path, help="the folder of sources")
    parser.add_argument("out", type=Path, help="the folder of baked resources")
    parser.add_argument("--jobs", "-j", type=int, default=os.cpu_count(), help="how many jobs run at once")
    parser.add_argument("--only", nargs="+", choices=[step.__name__ for step in STEPS], help="run only these steps")
    args = parser.parse_args()
    if not args.content.is_dir():
        parser.error(f"{args.content} is not a folder")

    steps = [step for step in STEPS if not args.only or step.__name__ in args.only]
    try:
        baked, removed = bake(steps, args.content.resolve(), args.out.resolve(), args.jobs)
    except BakeError as error:
        print(error, file=sys.stderr)
        return 1
    if baked or removed:
        print(f"content: {baked} baked, {removed} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
