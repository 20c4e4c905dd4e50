"""Plays the campaign level by level, and keeps notes."""

from dataclasses import dataclass, field

from game import Game, GameError
from garage import Garage
from road import drive
from tabs import follow_red_dots, open_tab

MOST_RUNS = 30  # then the player gives up
TRIAL_BOXES = 3


@dataclass
class Level:
    """A level, and the bosses fought on the keys that it gave."""

    number: int
    save: dict  # as the level began
    runs: list = field(default_factory=list)
    wagons: list = field(default_factory=list)  # as each run began
    bosses: list = field(default_factory=list)  # (boss level, tries), a rematch first
    seconds: float = 0  # menus included
    trials: dict = field(default_factory=dict)  # weapon name: score

    def gold_spent(self):
        return sum(run.gold for run in self.runs if not run.won)

    def boss_runs(self):
        return [run for _, tries in self.bosses for run in tries]

    def longest_run(self):
        return max(run.seconds for run in self.runs + self.boss_runs())


def play_level(game):
    garage, start = Garage(game), game.seconds()
    level = Level(game.record("levelDataCommon")["levelId"], game.save())
    while not (level.runs and level.runs[-1].won):
        if len(level.runs) == MOST_RUNS:
            raise GameError(f"level {level.number} does not fall")
        follow_red_dots(game, garage.offer(level.number))
        level.wagons.append(garage.spend("Common"))
        level.runs.append(drive(game))

    # A boss falls for good; the next one waits for the level after this.
    while not level.bosses or level.bosses[-1][0] < level.number:
        follow_red_dots(game, garage.offer(level.number + 1))
        level.bosses.append(_beat_boss(game, garage))
    level.seconds = game.seconds() - start
    if errors := game.errors():
        raise GameError(errors[0])
    return level


def _beat_boss(game, garage):
    number, tries = game.record("levelDataBoss")["levelId"], []
    open_tab(game, "Boss")
    if not game.can_tap("BossBtn"):
        raise GameError(f"no key for boss {number}")
    game.tap("BossBtn")
    while not (tries and tries[-1].won):
        if len(tries) == MOST_RUNS:
            raise GameError(f"boss {number} does not fall")
        garage.spend("Boss")
        tries.append(drive(game))
    return number, tries


def try_weapons(program, seed, level):
    """Gives the rider of that level half of the gold it took, to spend on a wagon with one kind of weapon.

    A weapon's score is the gold that one run earns beyond what the same boxes earn empty.
    """
    def launch(wagon):
        return Game(program, seed, {**level.save, "levelDataCommon": wagon})

    funded = {**level.save["levelDataCommon"], "gold": level.gold_spent() // 2}
    with launch(funded) as game:
        names = {id: game.table("weapon")[id]["name"] for id in Garage(game).offer(level.number)}
    for id, name in names.items():
        with launch(funded) as game:
            wagon = Garage(game, [id] * TRIAL_BOXES).spend("Common")
            armed = drive(game)
        with launch({**wagon, "boxSaveDatas": [{**box, "weaponSaveData": None} for box in wagon["boxSaveDatas"]]}) as game:
            level.trials[name] = armed.gold - drive(game).gold
