#pragma once

#include <cstdint>

/// A small generator (SplitMix64) that gives the same numbers on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}

    /// The stream that the game's rules draw from; the host seeds it.
    static Random& Game();

    uint64_t Bits();
    /// In [least, end); `least` when that is empty.
    int Int(int least, int end);
    /// In [least, most].
    float Float(float least = 0, float most = 1);

private:
    uint64_t state;
};
