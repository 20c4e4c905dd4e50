/*
 * Registers OverdrawHelper as a component; its empty Draw is inline.
 */
#include "ui/windows/overdraw_helper.h"

#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(OverdrawHelper);
