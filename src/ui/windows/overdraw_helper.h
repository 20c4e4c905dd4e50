#pragma once

#include "engine/ui/image.h"

/// An image that catches touches and draws nothing.
class OverdrawHelper final : public Image {
public:
    void Draw(DrawList&, const Affine&, Color) const override {}
};
