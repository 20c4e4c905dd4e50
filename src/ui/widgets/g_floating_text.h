#pragma once

#include "engine/tweens/tween.h"
#include "engine/ui/text.h"

/// "+5s": fades in as it rises to its parent's origin, and fades out as it rises on.
class GFloatingText final : public Widget {
public:
    /// The seconds of the two halves.
    float time1 = 0.5f, time2 = 0.5f;

    void ShowFloating(int seconds);
    void Describe(Fields& fields) override;

private:
    /// From -1, below and unseen, through 0 to 1, above and unseen.
    void Pose(float height);

    Ref<Text> text;
    /// Its height at the first use.
    float moveHigt = 0;
    Tween sequence;
};
