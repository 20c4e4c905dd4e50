"""Currencies, materials, and what waves and bosses pay in them."""

from .common import CROWNS, GEMS, KEYS, grow, tidy, token
from .equipment import SLOTS
from .weapons import WEAPONS

WAVE_GEMS, WAVE_GEMS_STEP = 30, 5
BOSS_GEMS, BOSS_GEMS_STEP = 60, 10
WAVE_CROWNS, BOSS_CROWNS, CROWNS_GROWTH = 20, 60, 1.3
BOSS_BLUEPRINTS, BOSS_BLUEPRINTS_STEP = 6, 5
# The boss of the newest level won stays put when beaten, so a keen player needs a second key to catch up.
KEYS_PER_LEVEL = 2


def reward(id, fixed, pieces=0, scrap=0, blueprints=0):
    """`pieces` are summoned into the bag; `scrap` is summoned and dismantled at once."""
    return {"id": id, "luckyDrawNum": scrap, "luckyStayDrawNum": pieces, "BulePrintluckyDrawNum": blueprints,
            "resolveRes": fixed}


def crowns(first, level):
    return token(CROWNS, tidy(grow(first, CROWNS_GROWTH, level - 1)))


def wave_reward(level, wave, is_last):
    """The odd waves and the last one pay, the first time they are passed."""
    id, gems = level * 100 + wave, token(GEMS, WAVE_GEMS + WAVE_GEMS_STEP * (level - 1))
    if is_last:
        return reward(id, [token(KEYS, KEYS_PER_LEVEL), gems, crowns(WAVE_CROWNS, level)], pieces=1, blueprints=level - 1)
    if wave % 2:
        return reward(id, [gems, crowns(WAVE_CROWNS, level)], scrap=2)
    return None


def boss_reward(level):
    return reward(level * 100, [token(GEMS, BOSS_GEMS + BOSS_GEMS_STEP * (level - 1)), crowns(BOSS_CROWNS, level)],
                  pieces=2, scrap=level + 2, blueprints=BOSS_BLUEPRINTS + BOSS_BLUEPRINTS_STEP * (level - 1))


def material(id, kind, background=""):
    return {"id": id, "name": f"item_{id}", "info": "", "iconPath": f"item_{id}", "ItemType": kind,
            "bgIconPath": background}


TABLES = {
    "lb_tokeconfig": [{"id": id, "name": f"token_{id}", "info": "", "maxIcon": "", "minIcon": ""} for id in range(1, 5)],
    "lb_itemconfig": [material(weapon.id, 2, "item_bg_blueprint") for weapon in WEAPONS]
    + [material(slot.material, 1) for slot in SLOTS],
}
