"""Plays the campaign by touch from an empty save, prints what it took, and fails if a balance target is missed."""

import argparse
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import report
import targets
from game import Game, GameError
from player import play_level, try_weapons

DEFAULT_PROGRAM = Path(__file__).resolve().parents[2] / "build" / "release" / "bin" / "playtest"


def parse_arguments():
    parser = argparse.ArgumentParser(prog="tools/campaign", description=__doc__)
    parser.add_argument("--playtest", type=Path, default=DEFAULT_PROGRAM, help="the program to drive")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3], help="played side by side")
    parser.add_argument("--levels", type=int, default=targets.CAMPAIGN_LEVELS + 1,
                        help="how many to play; the weapons are compared only over a whole campaign")
    arguments = parser.parse_args()
    if not arguments.playtest.exists():
        parser.error(f"there is no {arguments.playtest}: run tools/build release playtest")
    return arguments


def play(program, seed, level_count):
    levels = []
    with Game(program, seed) as game:
        for _ in range(level_count):
            levels.append(level := play_level(game))
            runs = ", ".join(f"{run.distance:.0f}" for run in level.runs)
            print(f"seed {seed}, level {level.number}: drove {runs}", file=sys.stderr)
    if level_count >= targets.CAMPAIGN_LEVELS:
        for level in levels[:targets.CAMPAIGN_LEVELS]:
            try_weapons(program, seed, level)
    return levels


def main():
    arguments = parse_arguments()
    with ThreadPoolExecutor() as pool:
        playthroughs = list(pool.map(lambda seed: play(arguments.playtest, seed, arguments.levels), arguments.seeds))

    print(report.levels_table(playthroughs))
    print(report.totals_table(arguments.seeds, playthroughs))
    if shares := targets.weapon_shares(playthroughs):
        print(report.weapons_table(shares))

    missed = [f"seed {seed}: {miss}" for seed, levels in zip(arguments.seeds, playthroughs)
              for miss in targets.missed_in_playthrough(levels)]
    missed += targets.missed_by_weapons(shares)
    print("\n".join(f"Missed: {miss}" for miss in missed) or "No target is missed.")
    return 1 if missed else 0


try:
    sys.exit(main())
except GameError as error:
    sys.exit(f"The player is stuck: {error}")
