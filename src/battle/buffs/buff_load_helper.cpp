/*
 * Registers the loader of the monster buffs as a component.
 */
#include "battle/buffs/buff_load_helper.h"

REGISTER_COMPONENT(BuffLoadHelper);
