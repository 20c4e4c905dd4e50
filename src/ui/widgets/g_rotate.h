#pragma once

#include "engine/scene/component.h"

/// A spinner.
class GRotate final : public Component {
public:
    /// Degrees a second.
    float Speed = 0;
    /// The weight of the one axis that a flat world turns about: -1 spins clockwise.
    float vector = 1;

    void Describe(Fields& fields) override;

private:
    void Update() override;
};
