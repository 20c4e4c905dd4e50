"""Bakes the text sources under content/ into the resources that the game loads."""

import argparse
import os
import sys
from pathlib import Path

import checks
import copies
import languages
import sounds
import sprites
import tables
from jobs import BakeError, bake, shown

# A step is a module whose `jobs(content)` yields a Job for everything it bakes.
STEPS = [
    copies,
    languages,
    sounds,
    sprites,
    tables,
]


def refuse_strangers(content):
    """Whatever no step reads would be left out of the game without a word."""
    folders = sorted(folder.name for step in STEPS for folder in step.FOLDERS)
    for path in sorted(content.iterdir()):
        if path.name not in folders and not path.name.startswith("."):
            raise BakeError(f"{shown(path)}: {shown(content)}/ holds only the folders {', '.join(folders)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("content", type=Path, help="the folder of sources")
    parser.add_argument("out", type=Path, help="the folder of baked resources")
    parser.add_argument("--jobs", "-j", type=int, default=os.cpu_count(), help="how many jobs run at once")
    parser.add_argument("--only", nargs="+", choices=[step.__name__ for step in STEPS], help="run only these steps")
    parser.add_argument("--check", type=Path, help="a program that reads the result as the game does")
    args = parser.parse_args()
    if not args.content.is_dir():
        parser.error(f"{args.content} is not a folder")

    content = args.content.resolve()
    steps = [step for step in STEPS if not args.only or step.__name__ in args.only]
    check = args.check and checks.checker(args.check.resolve(), content)
    try:
        if not args.only:
            refuse_strangers(content)
        baked, removed = bake(steps, content, args.out.resolve(), args.jobs, check)
    except BakeError as error:
        print(error, file=sys.stderr)
        return 1
    if baked or removed:
        print(f"content: {baked} baked, {removed} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
