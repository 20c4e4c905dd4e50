"""What monsters can suffer from, the common particle effects and the music."""

from .common import by_level, params

BURN, FROZEN, STUN, SLOW, SELF_BOOM = 1, 2, 3, 4, 5


def buff(id, name, seconds, *levels):
    return {"id": id, "name": name, "prefabName": name, "isDuration": seconds > 0, "duration": seconds,
            "paramsDic": by_level(*levels), "paramsDetial": [], "Audio_Created": ""}


BUFFS = [
    buff(BURN, "Buff_Burn", 3.2, params(harmPerSecond=0.6), params(harmPerSecond=1)),  # shares of the weapon's attack
    buff(FROZEN, "Buff_Frozen", 1.5, params()),
    buff(STUN, "Buff_Stun", 1, params()),
    buff(SLOW, "Buff_SpeedCut", 2.5, params(value=0.5)),
    buff(SELF_BOOM, "Buff_SelfBoom", 0, params(harm=40)),
]

PARTICLES = ["MonsterPuff", "WreckSmoke", "CityBoom", "HitSpark", "SawSpark", "RocketBoom", "ShellBoom",
             "GrenadeBoom", "SalivaSplat"]

TABLES = {
    "lb_buffconfig": BUFFS,
    "lb_particleconfig": [{"id": name, "name": name, "path": f"Prefabs/Particles/{name}", "detial": ""}
                          for name in PARTICLES],
    "lb_generalaudioconfig": [{"BGMPanelMain": "wagon_theme", "SoundBackground": "ambience"}],
}
