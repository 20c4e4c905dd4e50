"""The rider's equipment, its slot levels and the summon that finds it."""

from collections import namedtuple

from .common import CROWNS, constants, grow, item, tidy, token

ATTACK, HEALTH = 1, 2
Slot = namedtuple("Slot", "id name stat first material")  # `first` is the stat of the common piece
SLOTS = [
    Slot(1, "gun", ATTACK, 28, material=9),  # for each of five pellets
    Slot(2, "grenade", ATTACK, 420, material=10),
    Slot(3, "cap", HEALTH, 50, material=11),
    Slot(4, "armor", HEALTH, 80, material=12),
]
RARITIES, STAT_GROWTH = 8, 1.42
SCRAP, SCRAP_GROWTH = 3, 1.7  # materials from dismantling

SLOT_LEVELS = 60
SLOT_MATERIALS, SLOT_MATERIALS_STEP = 2, 1
SLOT_CROWNS, SLOT_CROWNS_GROWTH = 3, 1.1

SUMMON_GEMS, TEN_SUMMONS_GEMS = 10, 90
VIDEO_SUMMONS, SUMMON_VIDEOS_A_DAY = 5, 3
VIDEO_GEMS, GEM_VIDEOS_A_DAY = 30, 5
SUMMON_LEVELS = 14
DRAWS, DRAWS_STEP = 15, 10  # to complete a summon level
LIKELIEST, LIKELIEST_STEP, SPREAD = 0.8, 0.45, 0.9  # the odds are a bell over the rarities that moves up


def piece_id(slot, rarity):
    return slot.id * 10 + rarity


def piece(slot, rarity):
    return {
        "id": piece_id(slot, rarity), "name": f"equip_{slot.name}_{rarity}", "info": f"equip_{slot.name}_info",
        "EquipType": rarity, "PlayerEquipType": slot.id,
        "LB_ProPerty": {"proPerty": slot.stat, "num": tidy(grow(slot.first, STAT_GROWTH, rarity - 1))},
        "resolveRes": [item(slot.material, tidy(grow(SCRAP, SCRAP_GROWTH, rarity - 1)))],
    }


def first_row(slot):
    return slot.id * 1000


def slot_level(slot, index):
    id = first_row(slot) + index
    return {
        "id": id, "lv": index + 1, "PlayerEquipType": slot.id,
        "upRes": [item(slot.material, SLOT_MATERIALS + SLOT_MATERIALS_STEP * index),
                  token(CROWNS, tidy(grow(SLOT_CROWNS, SLOT_CROWNS_GROWTH, index)))],
        "nextlv": id + 1 if index + 1 < SLOT_LEVELS else 0,
    }


def summon_level(level):
    peak = LIKELIEST + LIKELIEST_STEP * (level - 1)
    bell = [2 ** -(((rarity - peak) / SPREAD) ** 2) for rarity in range(1, RARITIES + 1)]
    weights = [int(10000 * height / sum(bell)) for height in bell]
    weights[bell.index(max(bell))] += 10000 - sum(weights)
    return {"id": level, "lv": level, "time": DRAWS + DRAWS_STEP * (level - 1) if level < SUMMON_LEVELS else 0,
            "EquipLotteryList": weights}


CONSTANTS = [
    constants(4, [piece_id(slot, 1) for slot in SLOTS]),
    constants(5, [first_row(slot) for slot in SLOTS]),
    constants(6, [SUMMON_GEMS, TEN_SUMMONS_GEMS, VIDEO_SUMMONS, SUMMON_VIDEOS_A_DAY]),
    constants(7, [VIDEO_GEMS, GEM_VIDEOS_A_DAY]),
]

TABLES = {
    "lb_equipconfig": [piece(slot, rarity) for slot in SLOTS for rarity in range(1, RARITIES + 1)],
    "lb_playerequipconfig": [slot_level(slot, index) for slot in SLOTS for index in range(SLOT_LEVELS)],
    "lb_equiplotteryconfig": [summon_level(level) for level in range(1, SUMMON_LEVELS + 1)],
}
