/*
 * Registers GameInputMgr so that it is available as a component.
 */
#include "framework/core/game_input_mgr.h"

REGISTER_COMPONENT(GameInputMgr);
