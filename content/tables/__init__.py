"""The design tables. Each module keeps its numbers at the top and turns them into rows below."""

from . import effects, equipment, levels, monsters, rewards, wagon, weapon_buffs, weapons

TABLES = {
    **wagon.TABLES,
    **weapons.TABLES,
    **weapon_buffs.TABLES,
    **effects.TABLES,
    **monsters.TABLES,
    **levels.TABLES,
    **rewards.TABLES,
    **equipment.TABLES,
    "lb_discreteconfig": wagon.CONSTANTS + weapons.CONSTANTS + levels.CONSTANTS + equipment.CONSTANTS,
}
