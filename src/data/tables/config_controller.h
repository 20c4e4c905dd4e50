#pragma once

#include "engine/tweens/curve.h"
#include "framework/core/vessa_singleton.h"

/// The shared animation curves. Each runs over the times 0 to 1.
struct AnimationCurConfig {
    Curve uniformSpeed;
    Curve acceleration;
    Curve acceleration_Flat;
    Curve acceleration_Steep;
    Curve deceleration;
    Curve accelerateThenDecelerate;
    Curve overshoot;
    Curve overshoot_Bigger;
    Curve charge_acceleration;
    Curve cycle_Simple; ///< Out to 1 and back to 0.
    Curve cycle_Steep;
};

class ConfigController : public Game::VessaSingleton<ConfigController> {
public:
    const AnimationCurConfig* GetAnimationCurConfig() const
    {
        return animationCurConfig ? &*animationCurConfig : nullptr;
    }

    /// Unset when the asset is missing.
    std::optional<AnimationCurConfig> animationCurConfig;

protected:
    void OnInit() override;
};
