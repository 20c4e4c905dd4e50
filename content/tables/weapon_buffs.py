"""The buffs offered at a stage-up.

A description's language key carries the number it quotes, so a changed number cannot go unnoticed in the texts.
"""

from collections import namedtuple

from .common import by_level, params
from .effects import BURN, FROZEN, SLOW, STUN
from .weapons import WEAPONS

Buff = namedtuple("Buff", "icon template quoted parameters")


def damage(percent):
    return Buff("damage", "WBuff_NoramlATK_Up", percent, params(normalATKUp=percent / 100))


def duration(percent):
    return Buff("duration", "WBuff_AddATKDur", percent, params(durationUp=percent / 100))


def reach(percent):
    return Buff("range", "WBuff_AddRange", percent, params(rangeUp=percent / 100))


def cooldown(percent):
    return Buff("cooldown", "WBuff_ReduceATKCool", percent, params(reducedATKCool=percent / 100))


def energy(percent):
    return Buff("energy", "WBuff_ReducedEnergyCost", percent, params(reducedEnergyConsumption=percent / 100))


def rapid(weaker_percent):
    return Buff("rapid", "MachineGunBuff_SpeedUpATKDown", weaker_percent,
                params(moreBullet=1, lessATK=-weaker_percent / 100))


def saws(count):
    return Buff("saws", "SawBuff_MoreSaw", count, params(sawShootUp=count))


def knockback(chance):
    return Buff("knockback", "WBuff_ATK_Knockback", chance, params(knockback=chance / 100))


def on_hit(icon, monster_buff, seconds):
    return lambda chance, level=1: Buff(icon, "WBuff_ATKAddBuff", chance,
                                        params(dur=seconds, per=chance / 100, buffid=monster_buff, level=level))


burn = on_hit("burn", BURN, seconds=3.2)
freeze = on_hit("freeze", FROZEN, seconds=1.5)
stun = on_hit("stun", STUN, seconds=1)
slow = on_hit("slow", SLOW, seconds=2.5)

# Each inner list is a chain: a link is offered once the one before it is owned, and replaces it.
# Only guns have bursts, pauses and a range.
DAMAGE = [damage(25), damage(55), damage(90)]
BURNING = [burn(30), burn(60, level=2)]
OFFERS = {
    "MachineGun": [DAMAGE, [rapid(35)], [duration(60)], [cooldown(50)], [energy(30)], [knockback(30)]],
    "Flamethrower": [DAMAGE, BURNING, [reach(35)], [duration(60)], [cooldown(50)], [energy(30)]],
    "Chainsaw": [DAMAGE, [saws(1), saws(3)], [stun(10)], [energy(30)]],
    "Rocket": [DAMAGE, BURNING, [stun(30)], [slow(60)], [knockback(80)]],
    "FrostSprayer": [DAMAGE, [freeze(6), freeze(12)], [slow(60)], [reach(35)], [duration(60)], [energy(30)]],
    "Cannon": [DAMAGE, [rapid(35)], [stun(30)], [cooldown(50)], [energy(30)]],
}


def chain_rows(weapon, number, chain):
    first = weapon.id * 1000 + number * 10 + 1
    for index, buff in enumerate(chain):
        id = first + index
        yield {
            "id": id, "weaponid": weapon.id, "name": buff.template, "spriteName": f"buff_{buff.icon}",
            "nameKey": f"buff_{buff.icon}_name{index + 1}", "detial": f"buff_{buff.icon}_info{buff.quoted}",
            "isDuration": False, "duration": 0,
            "isBuffLevelUp": len(chain) > 1, "buffLevelUp_First": first if len(chain) > 1 else 0,
            "next_BuffLevel": id + 1 if index + 1 < len(chain) else 0, "last_BuffLevel": id - 1 if index else 0,
            "paramsDic": by_level(buff.parameters), "languageName": "", "language_Detial": "",
        }


TABLES = {
    "lb_weaponbuffconfig": [row for weapon in WEAPONS for number, chain in enumerate(OFFERS[weapon.name])
                            for row in chain_rows(weapon, number, chain)],
}
