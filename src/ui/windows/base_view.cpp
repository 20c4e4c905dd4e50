/*
 * Registers BaseView as a component; its behaviour is inline in the class.
 */
#include "ui/windows/base_view.h"

#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(BaseView);
