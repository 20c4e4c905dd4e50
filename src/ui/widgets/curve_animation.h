#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tweens/curve.h"

/// Moves, turns and scales its node between two poses, over and over, as a curve from 0 to 1 says.
class CurveAnimation final : public Component {
public:
    Curve curve;
    float cycleTime = 1;
    float timer = 0;
    float value = 0;
    Vector2 pos_Start, pos_End;
    float rotate_Start = 0, rotate_End = 0;
    Vector2 scale_Start{1, 1}, scale_End{1, 1};

    void Describe(Fields& fields) override;

private:
    void Started() override { timer = cycleTime; }
    void Update() override;
};
