/*
 * Registers the loader of the weapon buffs as a component.
 */
#include "battle/buffs/weapon_buff_load_helper.h"

REGISTER_COMPONENT(WeaponBuffLoadHelper);
