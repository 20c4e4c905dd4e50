/*
 * Registers the bubble's base type as a component.
 */
#include "battle/car/box_bubble.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(BoxBubble);
