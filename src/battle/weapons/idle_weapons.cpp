/*
 * Registers the idle weapons as components; their own hooks do nothing.
 */
#include "battle/weapons/idle_weapons.h"

#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(IdleWeapon);
REGISTER_COMPONENT(Laser);
REGISTER_COMPONENT(Shocker);
REGISTER_COMPONENT(Boomerang);
