#pragma once

#include "engine/scene/component.h"

/// Turns its node for ever, like the rays behind a prize.
class Spinner final : public Component {
public:
    float degreesPerSecond = -12;

    void Describe(Fields& fields) override;

private:
    void Update() override;
};
