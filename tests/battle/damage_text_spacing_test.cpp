#include "battle/hud/damage_text_spacing.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A number 40 wide and 20 high that rises 2 px a moment.
constexpr Rect kInk{{0, 0}, {40, 20}};

DamageTextSpacing::Rise Steady()
{
    DamageTextSpacing::Rise rise{};
    for (int moment = 0; moment <= DamageTextSpacing::kSamples; ++moment)
        rise[moment] = 2.f * static_cast<float>(moment);
    return rise;
}

Rect Moved(const Rect& rect, Vector2 by)
{
    return {rect.min + by, rect.max + by};
}

} // namespace

TEST(DamageTextSpacing, ANewNumberGoesUpARowOnlyWhileItsPathIsTaken)
{
    struct Case {
        std::vector<DamageTextSpacing::Shown> shown;
        float row;
    };
    const Case cases[] = {
        {{}, 0},
        // Beside it, or so far up its way that the new one never catches up.
        {{{Moved(kInk, {40, 0}), 0}, {Moved(kInk, {0, 40}), 5}}, 0},
        // Started at the same place in the same moment: they would rise one over the other.
        {{{kInk, 0}}, 1},
        // A moment earlier, so that it has risen into the row above as well.
        {{{kInk, 1}}, 2},
        // Just below, rising as fast: it never reaches the new one.
        {{{Moved(kInk, {0, -20}), 0}}, 0},
        {{{kInk, 0}, {Moved(kInk, {0, 20}), 0}}, 2},
    };
    for (const auto& [shown, row] : cases) {
        const DamageTextSpacing::Spot spot = DamageTextSpacing::Find(shown, kInk, Steady());
        EXPECT_EQ(spot.ink.min.y, 20 * row);
        EXPECT_THAT(spot.covered, IsEmpty());
    }
}

TEST(DamageTextSpacing, WhenEveryRowIsTakenTheFewestMakeWay)
{
    const std::vector<DamageTextSpacing::Shown> shown = {{kInk, 0},
                                                         {Moved(kInk, {10, 0}), 0},
                                                         {Moved(kInk, {0, 20}), 0},
                                                         {Moved(kInk, {0, 40}), 0},
                                                         {Moved(kInk, {10, 40}), 0}};
    const DamageTextSpacing::Spot spot = DamageTextSpacing::Find(shown, kInk, Steady());
    EXPECT_EQ(spot.ink.min.y, 20);
    EXPECT_THAT(spot.covered, ElementsAre(2));
}
