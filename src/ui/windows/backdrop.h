#pragma once

#include "engine/scene/component.h"

/// The shade that a window lays over everything behind it, on the image of its node.
class Backdrop final : public Component {
public:
    /// How opaque the shade is that the topmost window drawn below `depth` lays behind it; 0 when none does.
    static float ShadeBelow(int depth);

private:
    void Enabled() override;
    void Disabled() override;
};
