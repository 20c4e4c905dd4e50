#pragma once

#include "engine/core/signal.h"

/// An Object that lies over the whole game, as another app does on a phone. While it is there, a frame runs
/// nothing but its Advance, so it alone sees the input.
class Cover {
public:
    virtual void Advance(float realSeconds) = 0;

protected:
    ~Cover() = default;
};

/// Whether the game has the player's attention. Hidden or covered, it is paused, and so is its sound.
namespace Foreground {

/// Raised with true when the pause begins, and with false when it ends.
Signal<bool>& OnPauseChanged();

/// Between frames. Hiding commits the save.
void SetHidden(bool isHidden);
/// Counts from the next frame; null takes the cover away.
void SetCover(Cover* cover);
Cover* CurrentCover();

} // namespace Foreground
