"""Boxes, energy and the rider: what a level starts afresh with, apart from the box weapons."""

from .common import constants, grow, tidy

BOX_PRICE, MOST_BOXES, BOX_LEVELS = 40, 6, 10
BOX_LIFE, BOX_LIFE_GROWTH = 120, 1.55
BOX_UP_PRICE, BOX_UP_GROWTH = 50, 1.6

ENERGY_LEVELS = 16
RECOVERY, RECOVERY_STEP = 0.4, 0.1  # energy a second
ENERGY_PRICE, ENERGY_PRICE_GROWTH = 50, 1.4
ENERGY_VIDEO_SECONDS = 30  # a video grants this many seconds of recovery
GRENADE_ENERGY = 5

RIDER_GUN = {
    "id": 1, "name": "RiderGun", "buttleId": 10010001, "audio_Shoot": "Shotgun1",
    "shootSpeed": 1.2, "shootDuration": 5, "shootCooldown": 0.4,  # each shot is five pellets
}

# With a mass of 1, a force of 50 is a speed of one unit a second.
GRENADE = {
    "id": 1, "name": "grenade", "consume": GRENADE_ENERGY, "boomTime": 1.5, "boomR": 2.4,
    "forceX": 320, "forceY": 200, "gravityScale": 1.6, "mass": 1,
    "particle": "GrenadeBoom", "particleScale": 1, "audio": "grenade_fuse",
}


def box(level):
    price = tidy(grow(BOX_UP_PRICE, BOX_UP_GROWTH, level - 1))
    return {"id": level, "level": level, "hp": tidy(grow(BOX_LIFE, BOX_LIFE_GROWTH, level - 1)),
            "upDatas": price if level < BOX_LEVELS else 0}


def energy(level):
    price = tidy(grow(ENERGY_PRICE, ENERGY_PRICE_GROWTH, level))
    return {"id": level, "recover": round(RECOVERY + RECOVERY_STEP * level, 2),
            "upDatas": price if level < ENERGY_LEVELS - 1 else 0}


CONSTANTS = [
    constants(3, [BOX_PRICE, MOST_BOXES]),
    constants(9, [GRENADE_ENERGY]),
    constants(13, floats=[1, ENERGY_VIDEO_SECONDS]),
]

TABLES = {
    "lb_boxconfig": [box(level) for level in range(1, BOX_LEVELS + 1)],
    "lb_energyconfig": [energy(level) for level in range(ENERGY_LEVELS)],
    "lb_playerweaponconfig": [RIDER_GUN],
    "lb_throwingobjconfig": [GRENADE],
}
