/*
 * Registers RectClip, which adds no behaviour of its own to Widget.
 */
#include "engine/ui/rect_clip.h"

#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(RectClip);
