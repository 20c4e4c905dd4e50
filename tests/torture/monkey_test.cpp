/*
 * Runs twelve outings of random touches against booted games as one parameterized test. The outing
 * number picks the seed offset, frame rate, screen height and save, so an outing can be repeated
 * from its number and base seed.
 */
#include "torture/monkey.h"

#include "scenarios/scenario.h"
#include "torture/ordeal.h"

#include <fmt/core.h>

namespace {

constexpr int kRates[] = {30, 60, 144};
// Indexed like the Wealth enum, so both must keep the same order.
constexpr const char* kWealthNames[] = {"Poor", "Modest", "Rich", "Extreme"};
/// Three and four share no factor, so twelve outings pair each rate with each save.
constexpr int kOutings = 12;

struct RandomTouches : Scenario, testing::WithParamInterface<int> {};

TEST_P(RandomTouches, BreakNothingAndNeverTrapThePlayer)
{
    // Outing 7, for example, runs at 60 frames a second on the Extreme save with a height of 2400.
    const int outing = GetParam();
    options.seed = BaseSeed() + outing;
    options.fps = kRates[outing % 3];
    options.size.y = outing < kOutings / 2 ? 1920 : 2400;
    PutSave(*this, static_cast<Wealth>(outing % 4));
    Boot();

    Monkey monkey(*this, options.seed);
    // Rounds up, so the twelve shares together cover at least the whole amount.
    monkey.Play((Amount("TORTURE_FRAMES", 12'000) + kOutings - 1) / kOutings);
    fmt::print("tally {} frames\n", monkey.frames);
    for (const auto& [name, count] : monkey.reached)
        fmt::print("tally {} {}\n", count, name);
}

INSTANTIATE_TEST_SUITE_P(Monkey, RandomTouches, testing::Range(0, kOutings), [](const auto& outing) {
    return fmt::format("{}At{}", kWealthNames[outing.param % 4], kRates[outing.param % 3]);
});

} // namespace
