#include "engine/audio/true_peak_limiter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

/// Long enough to bring the gain down smoothly before a hit, short enough not to be heard ahead of it.
constexpr float kLookAheadSeconds = 0.0015f;
/// Of the way back up to full gain, the share left after this long is 1/e.
constexpr double kReleaseSeconds = 0.1;

/// Of a wave that holds nothing above half the rate, at `distance` samples from one of its samples, what
/// that sample adds; windowed (Blackman) to `halfWidth`.
double Weight(double distance, double halfWidth)
{
    constexpr double pi = std::numbers::pi;
    const double window =
        0.42 + 0.5 * std::cos(pi * distance / halfWidth) + 0.08 * std::cos(2 * pi * distance / halfWidth);
    return distance == 0 ? 1 : window * std::sin(pi * distance) / (pi * distance);
}

} // namespace

TruePeakLimiter::TruePeakLimiter(int sampleRate)
    : ceiling(std::pow(10.f, kCeilingDb / 20)),
      lookAhead(
          std::max(1, static_cast<int>(std::lround(kLookAheadSeconds * static_cast<float>(sampleRate))))),
      release(1 - std::exp(-1 / (kReleaseSeconds * sampleRate))),
      allowed(static_cast<size_t>(lookAhead), 1.f), smoothed(static_cast<size_t>(lookAhead), 1),
      smoothedSum(lookAhead)
{
    for (int phase = 1; phase < kPhases; ++phase) {
        auto& row = weights[phase - 1];
        double sum = 0;
        for (int i = 0; i < 2 * kLead; ++i) {
            const double distance = static_cast<double>(phase) / kPhases - (i - (kLead - 1));
            sum += row[i] = static_cast<float>(Weight(distance, kLead));
        }
        // A steady level between samples is that level.
        for (float& weight : row)
            weight = static_cast<float>(weight / sum);
    }
    heard.resize(std::bit_ceil(static_cast<size_t>(std::max(2 * kLead, Delay() + 1))));
    mask = heard.size() - 1;
}

void TruePeakLimiter::Process(std::span<float> samples)
{
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        newest = (newest + 1) & mask;
        heard[newest] = {samples[i], samples[i + 1]};
        const float gain = NextGain();
        const Frame& out = Ago(Delay());
        samples[i] = out.left * gain;
        samples[i + 1] = out.right * gain;
    }
}

/// A frame's gain stays under what it and the frames on either side of it allow, and under what every frame
/// in the look-ahead after it allows, since it is the mean of gains that are each at most the lowest of the
/// look-ahead before them.
float TruePeakLimiter::NextGain()
{
    const float peak = PeakAfterLead();
    const float highest = std::max(peak, std::exchange(lastPeak, peak));
    allowed[slot] = highest > ceiling ? ceiling / highest : 1;
    const float lowest = *std::ranges::min_element(allowed);
    lastSmoothed = lowest < lastSmoothed ? lowest : lastSmoothed + (lowest - lastSmoothed) * release;
    smoothedSum += lastSmoothed - std::exchange(smoothed[slot], lastSmoothed);
    slot = (slot + 1) % allowed.size();
    return static_cast<float>(smoothedSum / lookAhead);
}

float TruePeakLimiter::PeakAfterLead() const
{
    const Frame& at = Ago(kLead);
    float peak = std::max(std::abs(at.left), std::abs(at.right));
    for (const auto& row : weights) {
        Frame between;
        for (int i = 0; i < 2 * kLead; ++i) {
            const Frame& sample = Ago(2 * kLead - 1 - i);
            between.left += row[i] * sample.left;
            between.right += row[i] * sample.right;
        }
        peak = std::max({peak, std::abs(between.left), std::abs(between.right)});
    }
    return peak;
}
