#include "battle/hud/damage_text_spacing.h"

namespace {

/// Rooms that only touch leave both numbers readable.
bool Covers(const Rect& a, const Rect& b)
{
    return a.max.x > b.min.x && a.min.x < b.max.x && a.max.y > b.min.y && a.min.y < b.max.y;
}

Rect Lifted(const Rect& rect, float height)
{
    return {rect.min + Vector2{0, height}, rect.max + Vector2{0, height}};
}

/// Whether the new number, starting now at `ink`, would meet `other` before `other` has gone.
bool Meets(const Rect& ink, const DamageTextSpacing::Shown& other, const DamageTextSpacing::Rise& rise)
{
    // Numbers rise straight up.
    if (ink.max.x <= other.ink.min.x || ink.min.x >= other.ink.max.x)
        return false;
    for (int own = 0; other.moment + own <= DamageTextSpacing::kSamples; ++own)
        if (Covers(Lifted(ink, rise[own]), Lifted(other.ink, rise[other.moment + own])))
            return true;
    return false;
}

} // namespace

DamageTextSpacing::Spot DamageTextSpacing::Find(std::span<const Shown> shown, const Rect& wanted,
                                                const Rise& rise)
{
    Spot best;
    for (int row = 0; row < kRows; ++row) {
        Spot spot{Lifted(wanted, wanted.Height() * static_cast<float>(row)), {}};
        for (size_t i = 0; i < shown.size(); ++i)
            if (Meets(spot.ink, shown[i], rise))
                spot.covered.push_back(i);
        if (row == 0 || spot.covered.size() < best.covered.size())
            best = std::move(spot);
        if (best.covered.empty())
            break;
    }
    return best;
}
