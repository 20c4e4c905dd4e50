"""The campaign: ten levels, two in each landscape."""

from collections import namedtuple

from .common import constants, grow
from .monsters import (BLOATFLY, BRUISER, FLITTER, IMP, LANDS, PUFFCAP, SHELLBACK, SKITTER, SPITTER, STILTLING,
                       boss_id)
from .rewards import boss_reward, wave_reward

# A level's factors on monster life, attack and kill gold in the first loop of the list. Each later loop adds
# (factor - 1) again. The game drops the fraction of the gold factor.
LIFE, LIFE_GROWTH = 2, 1.18
EARLY_CLIMB = 0.7  # life also rises with this power of the level, as the first equipment counts for most
ATTACK, ATTACK_GROWTH = 2, 1.25
GOLD, GOLD_GROWTH = 1.8, 1.3

WAVE_LENGTH = 28  # units of road before each stronghold
CROWD = 1.6  # a factor on every spawn rate

# By wave, before the level's factor. The first is soft, so that the rider alone earns the first box and weapon.
WAVE_LIFE = [0.65, 1.45, 2.4, 3.6, 5.2]
FORT_LIFE = [900, 2500, 4400, 7000, 10000]

KILL_GOLD, FORT_DAMAGE_PER_GOLD, BOSS_HIT_GOLD = 2, 200, 4
GOLD_VIDEO_LEAST, GOLD_VIDEO_COOLDOWN = 100, 180

# `weapons` fills the three buy cells of an empty box. A wave gives each monster's spawns a second, before CROWD.
Level = namedtuple("Level", "weapons waves")
LEVELS = [
    Level([1, 2, 3], [{IMP: 0.6},
                      {IMP: 0.9, SKITTER: 0.3},
                      {IMP: 1.2, SKITTER: 0.7}]),
    Level([1, 4, 3], [{IMP: 0.5, SKITTER: 0.3},
                      {IMP: 0.9, FLITTER: 0.15},
                      {IMP: 0.6, SKITTER: 1.1},
                      {IMP: 1, SKITTER: 0.5, FLITTER: 0.3}]),
    Level([1, 2, 4], [{IMP: 0.6},
                      {IMP: 0.6, SPITTER: 0.2},
                      {SKITTER: 1, BRUISER: 0.15},
                      {IMP: 0.7, SPITTER: 0.25, BRUISER: 0.15}]),
    Level([5, 3, 4], [{SKITTER: 0.9},
                      {IMP: 0.6, SHELLBACK: 0.06},
                      {SKITTER: 0.7, SPITTER: 0.45, FLITTER: 0.25, SHELLBACK: 0.05},
                      {IMP: 0.7, BRUISER: 0.1, SHELLBACK: 0.1}]),
    Level([1, 2, 5], [{IMP: 0.6},
                      {IMP: 0.5, STILTLING: 0.2},
                      {SKITTER: 0.8, PUFFCAP: 0.15, FLITTER: 0.2},
                      {IMP: 0.6, STILTLING: 0.3, PUFFCAP: 0.15}]),
    Level([6, 2, 3], [{IMP: 0.4, SKITTER: 0.4},
                      {IMP: 0.6, BLOATFLY: 0.08},
                      {SKITTER: 0.8, SHELLBACK: 0.1, SPITTER: 0.2},
                      {IMP: 0.7, BRUISER: 0.15, BLOATFLY: 0.12}]),
    Level([1, 4, 5], [{SKITTER: 0.9},
                      {IMP: 0.5, FLITTER: 0.3},
                      {STILTLING: 0.3, SPITTER: 0.3, SKITTER: 0.4},
                      {IMP: 0.7, FLITTER: 0.4, BLOATFLY: 0.1},
                      {SKITTER: 1, STILTLING: 0.3, PUFFCAP: 0.2}]),
    Level([6, 5, 3], [{IMP: 0.6},
                      {IMP: 0.7, BRUISER: 0.07},
                      {SKITTER: 0.8, SHELLBACK: 0.12},
                      {IMP: 0.6, PUFFCAP: 0.2, STILTLING: 0.2},
                      {IMP: 0.6, BRUISER: 0.15, SHELLBACK: 0.1}]),
    Level([2, 4, 6], [{IMP: 0.4, SKITTER: 0.4},
                      {SKITTER: 1.2, SPITTER: 0.2},
                      {IMP: 0.6, STILTLING: 0.2, FLITTER: 0.3},
                      {SKITTER: 1, BRUISER: 0.15, BLOATFLY: 0.1},
                      {IMP: 0.8, SHELLBACK: 0.1, PUFFCAP: 0.2}]),
    Level([1, 5, 6], [{IMP: 0.6},
                      {SKITTER: 1, STILTLING: 0.12, FLITTER: 0.15},
                      {IMP: 0.6, BRUISER: 0.12, SPITTER: 0.25},
                      {SKITTER: 0.8, SHELLBACK: 0.12, BLOATFLY: 0.12},
                      {IMP: 0.7, BRUISER: 0.15, PUFFCAP: 0.15, FLITTER: 0.3}]),
]


def land_of(level):
    return (level - 1) // 2 % len(LANDS)


def is_last(level, wave):
    return wave == len(LEVELS[level - 1].waves)


def reward_of(level, wave):
    return wave_reward(level, wave, is_last(level, wave))


def wave_row(level, wave, spawns):
    reward = reward_of(level, wave)
    return {
        "waveChangePoint": round(wave / len(LEVELS[level - 1].waves), 4),
        "waveMSpawn": [{"monsterId": id, "monsterinterval": round(CROWD * rate, 3)} for id, rate in spawns.items()],
        "waveMLifeMul": WAVE_LIFE[wave - 1],
        "waveStrongholdID": land_of(level) + 1,
        "waveStrongLife": FORT_LIFE[wave - 1],
        "waveReward": reward and reward["id"],
    }


def level_row(level, waves):
    return {
        "id": level, "detial": "", "prefabName": f"Level_{LANDS[land_of(level)]}" + ("" if level % 2 else "_Dusk"),
        "levelDis": WAVE_LENGTH * len(waves),
        "ParamsDic": [[wave, wave_row(level, wave, spawns)] for wave, spawns in enumerate(waves, 1)],
        "BossId": boss_id(level), "BossRewardId": boss_reward(level)["id"],
        "mul_Life": round(grow(LIFE, LIFE_GROWTH, level - 1) * level**EARLY_CLIMB - 1, 1),
        "mul_Attack": round(grow(ATTACK, ATTACK_GROWTH, level - 1) - 1, 1),
        "mul_gold": round(grow(GOLD, GOLD_GROWTH, level - 1) - 1),
        "Tile_1": f"level_{level}", "Tile_2": f"level_{level}_motto", "audio_BGM": "",
    }


def reward_rows(level, waves):
    return [*filter(None, (reward_of(level, wave) for wave in range(1, len(waves) + 1))), boss_reward(level)]


CONSTANTS = [
    constants(8, [GOLD_VIDEO_LEAST, GOLD_VIDEO_COOLDOWN]),
    constants(10, [KILL_GOLD]),
    constants(11, [FORT_DAMAGE_PER_GOLD]),
    constants(12, [BOSS_HIT_GOLD]),
]

TABLES = {
    "lb_levelconfig": [level_row(id, level.waves) for id, level in enumerate(LEVELS, 1)],
    "lb_levelweaponconfig": [{"id": id, "detial": "", "weapons": level.weapons} for id, level in enumerate(LEVELS, 1)],
    "lb_normalrewardconfig": [row for id, level in enumerate(LEVELS, 1) for row in reward_rows(id, level.waves)],
}
