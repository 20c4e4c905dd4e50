#include "battle/hud/damage_text_spacing.h"

namespace {

/// Rooms that only touch leave both numbers readable.
bool Covers(const Rect& a, const Rect& b)
{
    return a.max.x > b.min.x && a.min.x < b.max.x && a.max.y > b.min.y && a.min.y < b.max.y;
}

} // namespace

DamageTextSpacing::Spot DamageTextSpacing::Find(std::span<const Rect> shown, const Rect& wanted)
{
    Spot best;
    for (int row = 0; row < kRows; ++row) {
        const Vector2 lift{0, wanted.Height() * static_cast<float>(row)};
        const Rect room{wanted.min + lift, wanted.max + lift};
        Spot spot{room.Center(), {}};
        for (size_t i = 0; i < shown.size(); ++i)
            if (Covers(shown[i], room))
                spot.covered.push_back(i);
        if (row == 0 || spot.covered.size() < best.covered.size())
            best = std::move(spot);
        if (best.covered.empty())
            break;
    }
    return best;
}
