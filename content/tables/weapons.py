"""The box weapons: their bullets and skills, their steps within a level and their permanent levels."""

from collections import namedtuple

from .common import CROWNS, audio, constants, grow, hurt, item, params, tidy, token

# Rate is shots a second; burst and pause are seconds; range is units. The chainsaw cuts five times a second and
# the launcher fires every 1.1 seconds whatever stands here.
Weapon = namedtuple("Weapon", "id name sound bullet unlock price attack rate burst pause range energy")
WEAPONS = [
    Weapon(1, "MachineGun",   "gun",    10010002, unlock=1, price=70,  attack=62,  rate=6,   burst=2,   pause=1,   range=11, energy=10),
    Weapon(2, "Flamethrower", "flame",  10010004, unlock=1, price=80,  attack=35,  rate=6,   burst=2.5, pause=1.5, range=5,  energy=12),
    Weapon(3, "Chainsaw",     "saw",    10010006, unlock=1, price=70,  attack=40,  rate=5,   burst=1,   pause=0,   range=3,  energy=8),
    Weapon(4, "Rocket",       "rocket", 10010007, unlock=2, price=120, attack=190, rate=0.9, burst=1,   pause=0,   range=12, energy=0),
    Weapon(5, "FrostSprayer", "frost",  10010005, unlock=4, price=100, attack=32,  rate=6,   burst=3,   pause=1.5, range=7,  energy=12),
    Weapon(6, "Cannon",       "cannon", 10010008, unlock=6, price=170, attack=300, rate=0.8, burst=4,   pause=1,   range=13, energy=16),
]
SHOT_HEARD, SKILL_HEARD = -9, -4  # dB: shots repeat, so they stay under the rest
LOOPING_SHOTS, LOOPING_SKILLS = ("flame", "saw", "frost"), ("flame", "frost")  # weapon sounds held as loops

# Within a level. Gains are shares of the weapon's first attack, prices are shares of its own price.
STAGES, STEPS = 5, 5
STEP_GAIN, STEP_GAIN_GROWTH = 0.15, 1.09
STEP_PRICE, STEP_PRICE_GROWTH = 0.38, 1.17
STAGE_UP_GAIN, STAGE_UP_PRICE = 3, 2.5  # times those of the step before it

# Between levels.
MAIN_LEVELS, MAIN_GROWTH = 30, 1.13
MAIN_BLUEPRINTS, MAIN_BLUEPRINTS_STEP = 1, 0.5
MAIN_CROWNS, MAIN_CROWNS_GROWTH = 10, 1.18


def bullet(id, name, speed, life=2, pierce=1, blast=0, blast_share=0, particle=None):
    """`speed` is in units a second and `blast` a radius. A blast comes on top of the direct hit."""
    return {
        "id": id, "name": name, "Language": "", "detial": "", "CollisionRayDis": 0, "speed_Basic": speed * 50,
        "isBoom": blast > 0, "selfATKwhenBoom": True, "boomR": blast, "boomATKPer": blast_share,
        "time_Live_Max": life, "penetrationMax": pierce, "LB_HurtData": hurt(0),
        "paramsDic": params(particle=particle) if particle else [], "paramsDetial": [],
    }


BULLETS = [
    bullet(10010001, "Bullet_Pellet", 20, particle="HitSpark"),
    bullet(10010002, "Bullet_Gun", 20, particle="HitSpark"),
    bullet(10010003, "Bullet_GunSkill", 22, pierce=3, particle="HitSpark"),
    bullet(10010004, "Bullet_Flame", 10, pierce=4),
    bullet(10010005, "Bullet_Frost", 11, pierce=5),
    bullet(10010006, "Bullet_Saw", 9, life=3, pierce=12, particle="SawSpark"),
    bullet(10010007, "Bullet_Rocket", 12, life=3, blast=1.4, blast_share=0.5, particle="RocketBoom"),
    bullet(10010008, "Bullet_Shell", 16, blast=1.8, blast_share=0.6, particle="ShellBoom"),
    bullet(10010009, "Bullet_ShellSkill", 16, blast=2.3, blast_share=0.8, particle="ShellBoom"),
    bullet(10020001, "Bullet_Saliva", 9, life=3, particle="SalivaSplat"),
]

# By weapon: seconds until the button is ready again, damage as a multiple of the attack, parameters.
SKILLS = {
    "MachineGun": (8, 2.5, params(bulletid=10010003, cooldown=0.1)),
    "Flamethrower": (8, 7, params(strafeTime=3)),
    "Chainsaw": (5, 10, params(bulletid=10010006)),
    "Rocket": (1, 0, params()),
    "FrostSprayer": (8, 6, params(strafeTime=4)),
    "Cannon": (10, 1.8, params(bulletid=10010009, cooldown=0.5)),
}


def first_row(weapon):
    """A weapon's steps, stage-ups and permanent levels are all numbered from here."""
    return weapon.id * 1000


def weapon_row(weapon):
    shot_loops = weapon.sound in LOOPING_SHOTS
    return {
        "id": weapon.id, "name": weapon.name, "buttleId": weapon.bullet,
        "weaponMainAttack": first_row(weapon), "weaponAttack": first_row(weapon),
        "price": weapon.price, "lvUnlock": weapon.unlock, "skillDataId": weapon.id, "consume": weapon.energy,
        "shootSpeed": weapon.rate, "shootDuration": weapon.burst, "shootCooldown": weapon.pause,
        "shootRangeMax": weapon.range, "upResItemId": weapon.id,
        "audio_Shoot": audio(f"{weapon.sound}_{'loop' if shot_loops else 'shoot'}", SHOT_HEARD, shot_loops),
        "audio_Skill": audio(f"{weapon.sound}_skill", SKILL_HEARD, weapon.sound in LOOPING_SKILLS),
    }


def skill(weapon):
    cooldown, damage, parameters = SKILLS[weapon.name]
    return {
        "id": weapon.id, "name": f"Skill_{weapon.name}", "spriteName": f"skill_{weapon.id}", "detial": "",
        "cooldown": cooldown, "attack_Basic": 0, "DamageBonus_BasicATK": damage, "DamageBonus_UpATK": 0,
        "paramsDic": parameters, "paramsDetial": [],
    }


def gain(weapon, index):
    return weapon.attack * grow(STEP_GAIN, STEP_GAIN_GROWTH, index)


def price(weapon, index):
    return weapon.price * grow(STEP_PRICE, STEP_PRICE_GROWTH, index)


def step(weapon, index):
    stage, level = index // STEPS + 1, index % STEPS + 1
    return {
        "id": first_row(weapon) + index, "stage": stage, "level": level,
        "attack": max(1, round(gain(weapon, index))), "upDatas": tidy(price(weapon, index)),
        "levelMax": first_row(weapon) + stage if level == STEPS and stage < STAGES else 0,
    }


def stage_up(weapon, stage):
    index = stage * STEPS - 1
    return {"id": first_row(weapon) + stage, "attack": round(STAGE_UP_GAIN * gain(weapon, index)),
            "upDatas": tidy(STAGE_UP_PRICE * price(weapon, index))}


def main_level(weapon, index):
    id = first_row(weapon) + index
    return {
        "id": id, "level": index + 1, "attack": round(grow(weapon.attack, MAIN_GROWTH, index)),
        "upDatas": [item(weapon.id, int(MAIN_BLUEPRINTS + MAIN_BLUEPRINTS_STEP * index)),
                    token(CROWNS, tidy(grow(MAIN_CROWNS, MAIN_CROWNS_GROWTH, index)))],
        "nextLevel": id + 1 if index + 1 < MAIN_LEVELS else 0,
    }


CONSTANTS = [constants(2, [STEPS, 0, STAGES])]

TABLES = {
    "lb_bulletconfig": BULLETS,
    "lb_weaponconfig": [weapon_row(weapon) for weapon in WEAPONS],
    "lb_weaponskillconfig": [skill(weapon) for weapon in WEAPONS],
    "lb_weaponupconfig": [step(weapon, index) for weapon in WEAPONS for index in range(STAGES * STEPS)],
    "lb_weaponupmaxconfig": [stage_up(weapon, stage) for weapon in WEAPONS for stage in range(1, STAGES)],
    "lb_weaponmainxconfig": [main_level(weapon, index) for weapon in WEAPONS for index in range(MAIN_LEVELS)],
}
