/*
 * Turns linear progress into eased progress, and reads an ease by name from JSON. Only the
 * slow-start shapes have formulas; the others are the same curve mirrored, or two halves joined,
 * so the enum's order matters here.
 */
#include "engine/tweens/ease.h"

#include "engine/core/json_value.h"

namespace {

/// Arcs that grow until the last, cut off at its top, reaches 1.
float InBounce(float t)
{
    // Time runs backwards here: t = 1 gives x = 0, the top of the widest arc, and t = 0 gives x =
    // 2.75, where the smallest arc ends.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return halfWidth * halfWidth - (x - middle) * (x - middle);
    };
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f), 0.f});
}

float In(Ease shape, float t)
{
    constexpr float kOvershoot = 1.70158f;
    switch (shape) {
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
        return t * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::InBack:
        return t * t * ((kOvershoot + 1) * t - kOvershoot);
    default:
        return InBounce(t);
    }
}

} // namespace

float Eased(Ease ease, float t)
{
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    // OutQuad is 5, so side is 1 and shape is 4, InQuad.
    const int side = (static_cast<int>(ease) - 1) % 3;
    const auto shape = static_cast<Ease>(static_cast<int>(ease) - side);
    if (side == 0)
        return In(shape, t);
    if (side == 1)
        return 1 - In(shape, 1 - t);
    return t < 0.5f ? In(shape, 2 * t) / 2 : 1 - In(shape, 2 - 2 * t) / 2;
}

void Read(JsonValue json, Ease& ease)
{
    ReadEnum(json, ease,
             {"Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic",
              "OutCubic", "InOutCubic", "InBack", "OutBack", "InOutBack", "InBounce", "OutBounce",
              "InOutBounce"});
}
