#pragma once

#include "engine/tweens/tween.h"

/// The blink of something that was hit: up to `peak` and back in a tenth of a second. The tween is made the
/// first time and restarted from then on.
template<class Show>
void PlayHurtFlash(Tween& flash, const Object* owner, float peak, Show show)
{
    constexpr float kRiseSeconds = 0.05f;
    if (flash.IsAlive())
        flash.Restart();
    else
        flash =
            Tween::Float(owner, 0, peak, kRiseSeconds, show).SetLoops(2, LoopType::Yoyo).SetAutoKill(false);
}
