#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Stays at the lowest height that its monster has reached, and so on the ground while the monster climbs.
class MonsterShadow final : public Component {
private:
    static constexpr float kAboveEverything = 1000;

    void Created() override;
    void Disabled() override;
    void Update() override;

    Vector2 startLocalPos;
    float lowest = kAboveEverything;
};
