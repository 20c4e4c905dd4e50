"""Monsters, bosses and strongholds. A level multiplies life and attack by its own factors: see levels.py."""

from .common import audio, grow, hurt, tidy

IMP, SKITTER, BRUISER, SHELLBACK, STILTLING, SPITTER, PUFFCAP, FLITTER, BLOATFLY = range(1, 10)
DEATH_HEARD = -6  # dB: a death lets the fight go on under it


def monster(id, name, life, attack, speed, flies=False):
    """`speed` is in units a second."""
    voice = "_".join(name.lower().split("_")[:2])  # an elder sounds like its kin
    return {"id": id, "name": name, "monsterMoveType": int(flies), "life": life, "speed": round(speed * 50),
            "LB_HurtData": hurt(attack), "audio_Attack": f"{voice}_attack",
            "audio_Dead": audio(f"{voice}_dead", DEATH_HEARD)}


MONSTERS = [
    monster(IMP, "Imp", life=75, attack=5, speed=1.8),
    monster(SKITTER, "Skitter", life=36, attack=3, speed=3.4),
    monster(BRUISER, "Bruiser", life=320, attack=16, speed=1.1),
    monster(SHELLBACK, "Shellback", life=540, attack=7, speed=1.2),
    monster(STILTLING, "Stiltling", life=150, attack=7, speed=2),
    monster(SPITTER, "Spitter", life=70, attack=4, speed=1.6),
    monster(PUFFCAP, "Puffcap", life=170, attack=7, speed=1.3),
    monster(FLITTER, "Flitter", life=50, attack=3, speed=3, flies=True),
    monster(BLOATFLY, "Bloatfly", life=270, attack=7, speed=1.3, flies=True),
]

# One for each level, at home in its land. No level factor applies to a boss's attack.
# Their life shrinks here because the level's factor outgrows the wagon: a hit on any boss pays the same gold.
BOSSES = ["Toadking", "Toadking_Elder", "Sandclaw", "Sandclaw_Elder", "Frostmaw", "Frostmaw_Elder",
          "Gloomoth", "Gloomoth_Elder", "Cinderhorn", "Cinderhorn_Elder"]
BOSS_LIFE, BOSS_LIFE_GROWTH = 32000, 0.885
BOSS_ATTACK, BOSS_ATTACK_GROWTH = 50, 1.17
BOSS_SPEED = 1


def boss_id(level):
    return 100 + level


def boss(level, name):
    return monster(boss_id(level), f"Boss_{name}", life=tidy(grow(BOSS_LIFE, BOSS_LIFE_GROWTH, level - 1)),
                   attack=tidy(grow(BOSS_ATTACK, BOSS_ATTACK_GROWTH, level - 1)), speed=BOSS_SPEED)


LANDS = ["Marsh", "Dunes", "Frost", "Glowwood", "Ember"]

TABLES = {
    "lb_monsterconfig": MONSTERS + [boss(level, name) for level, name in enumerate(BOSSES, 1)],
    "lb_wavestrongholdconfig": [{"id": id, "name": f"Fort_{land}", "audio_Dead": f"fort_{land.lower()}_dead"}
                                for id, land in enumerate(LANDS, 1)],
}
