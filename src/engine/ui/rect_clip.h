#pragma once

#include "engine/ui/widget.h"

/// Nothing below its node shows, or is hit, outside the node's rectangle.
class RectClip final : public Widget {};
