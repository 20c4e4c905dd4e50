#pragma once

#include "engine/core/object.h"

/// Something that the engine advances once a frame, after the tweens, between StartAdvancing and
/// StopAdvancing. A component calls those from Enabled and Disabled.
class Animated {
public:
    static void AdvanceAll(float seconds);

protected:
    ~Animated() = default;

    virtual void Advance(float seconds) = 0;
    void StartAdvancing();
    void StopAdvancing();

private:
    int listIndex = -1;
};
