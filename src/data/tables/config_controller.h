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
    Curve cycle_Simple; ///< The rise of a damage number: quick, then slowing to its top.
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

    /// Throws ContentError.
    static std::optional<AnimationCurConfig> ReadAsset();

protected:
    void OnInit() override;
};
