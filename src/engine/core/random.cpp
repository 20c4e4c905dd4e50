/*
 * Advances a 64-bit state by a fixed step and scrambles a copy, so equal seeds and calls give
 * equal numbers.
 */
#include "engine/core/random.h"

namespace {
Random gameStream;
}

Random& Random::Game()
{
    return gameStream;
}

uint64_t Random::Bits()
{
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Int(int least, int end)
{
    // An empty range draws nothing and leaves the stream where it was.
    if (end <= least)
        return least;
    const auto count = static_cast<uint64_t>(int64_t{end} - least);
    return static_cast<int>(least + static_cast<int64_t>(Bits() % count));
}

float Random::Float(float least, float most)
{
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return least + (most - least) * (static_cast<float>(Bits() & kSteps) / kSteps);
}
