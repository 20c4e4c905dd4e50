/*
 * Estimates how high a stereo wave rises between its samples. MakeWeights prepares one row of
 * weights for each of eight positions between two samples, and TruePeakDb applies all rows at
 * every frame of both channels and keeps the largest magnitude.
 */
#include "support/true_peak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int kPhases = 8;
constexpr int kReach = 64;

using Weights = std::array<std::array<double, 2 * kReach>, kPhases>;

/// By phase, the windowed (Blackman) sinc over the samples from kReach - 1 before to kReach after.
Weights MakeWeights()
{
    constexpr double pi = std::numbers::pi;
    Weights weights{};
    for (int phase = 0; phase < kPhases; ++phase)
        for (int i = 0; i < 2 * kReach; ++i) {
            // Measured in samples: at phase 4, the neighbours i = 63 and i = 64 lie at 0.5 and
            // -0.5.
            const double distance = static_cast<double>(phase) / kPhases - (i - (kReach - 1));
            const double window =
                0.42 + 0.5 * std::cos(pi * distance / kReach) + 0.08 * std::cos(2 * pi * distance / kReach);
            // At distance 0 the quotient would be 0 / 0, so its limit of 1 is written out.
            weights[phase][i] = distance == 0 ? 1 : window * std::sin(pi * distance) / (pi * distance);
        }
    return weights;
}

} // namespace

double TruePeakDb(std::span<const float> samples)
{
    static const Weights weights = MakeWeights();
    // Whole pairs only; an odd last sample is left out.
    const auto frames = static_cast<int>(samples.size() / 2);
    const auto at = [&](int frame, int channel) {
        // Beyond either end the wave counts as silence.
        return frame < 0 || frame >= frames ? 0.0 : samples[2 * static_cast<size_t>(frame) + channel];
    };
    double peak = 0;
    for (int channel = 0; channel < 2; ++channel)
        for (int frame = 0; frame < frames; ++frame)
            for (const auto& row : weights) {
                double value = 0;
                for (int i = 0; i < 2 * kReach; ++i)
                    value += row[i] * at(frame - (kReach - 1) + i, channel);
                peak = std::max(peak, std::abs(value));
            }
    // The floor keeps the logarithm finite: silence or no samples give -200 dB.
    return 20 * std::log10(std::max(peak, 1e-10));
}
