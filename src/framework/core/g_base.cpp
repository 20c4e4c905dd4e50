/*
 * Registers GBaseMono as a component, with no behaviour of its own.
 */
#include "framework/core/g_base.h"

#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(GBaseMono);
