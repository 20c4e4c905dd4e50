#include "engine/audio/true_peak_limiter.h"

#include "support/true_peak.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = std::numbers::pi;

/// Left and right by turns, `seconds` long, each channel from its function of the frame.
std::vector<float> Wave(double seconds, const std::function<float(int)>& left,
                        const std::function<float(int)>& right)
{
    std::vector<float> samples;
    for (int frame = 0; frame < seconds * kRate; ++frame) {
        samples.push_back(left(frame));
        samples.push_back(right(frame));
    }
    return samples;
}

float Tone(int frame, double hertz, double level, double phase = 0)
{
    return static_cast<float>(level * std::sin(2 * kPi * hertz * frame / kRate + phase));
}

/// In pieces of uneven sizes, as the device asks for them.
std::vector<float> Limited(std::vector<float> samples)
{
    TruePeakLimiter limiter(kRate);
    std::span<float> left = samples;
    for (size_t piece = 2; !left.empty(); piece = piece * 3 % 2050 + 2) {
        const size_t taken = std::min(piece, left.size());
        limiter.Process(left.first(taken));
        left = left.subspan(taken);
    }
    return samples;
}

struct LoudWave {
    const char* what;
    std::vector<float> samples;
};

} // namespace

TEST(TruePeakLimiterTest, HoldsTheTruePeakUnderTheCeilingAndNoLower)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-2, 2);
    const auto silentUntil = [](int start, auto wave) {
        return [=](int frame) { return frame < start ? 0 : wave(frame); };
    };
    const LoudWave waves[] = {
        // Its samples stay 3 dB under full scale, and the wave between them reaches it.
        {"a tone at a quarter of the rate",
         Wave(
             0.3, [](int frame) { return Tone(frame, kRate / 4.0, 1, kPi / 4); },
             [](int frame) { return Tone(frame, kRate / 4.0, 1, kPi / 4); })},
        {"a lone click at full scale",
         Wave(
             0.2, [](int frame) { return frame == 4000 ? 1.f : 0.f; }, [](int) { return 0.f; })},
        {"noise that sets in at once, twice full scale",
         Wave(0.3, silentUntil(3000, [&](int) { return noise(random); }),
              silentUntil(3001, [&](int) { return noise(random); }))},
        {"a square wave over a steady tone",
         Wave(
             0.4, [](int frame) { return Tone(frame, 440, 0.7); },
             silentUntil(5000, [](int frame) { return frame / 7 % 2 ? 1.6f : -1.6f; }))},
    };
    for (auto [what, samples] : waves) {
        EXPECT_GT(TruePeakDb(samples), -0.1) << what;
        // Silence after it, so that all of it comes out.
        samples.resize(samples.size() + 2000);
        const double peak = TruePeakDb(Limited(samples));
        EXPECT_LT(peak, -1) << what;
        EXPECT_GT(peak, TruePeakLimiter::kCeilingDb - 0.5) << what;
    }
}

TEST(TruePeakLimiterTest, LetsAQuietMixThroughLaterAndComesBackToItAfterALoudOne)
{
    const auto chord = [](int frame) {
        return Tone(frame, 220, 0.2) + Tone(frame, 330, 0.15) + Tone(frame, 7000, 0.1);
    };
    const std::vector<float> quiet = Wave(0.5, chord, [&](int frame) { return chord(frame + 100); });
    const int delay = TruePeakLimiter(kRate).Delay();
    EXPECT_LT(delay, 0.003 * kRate) << "a hit is heard late";
    const size_t lag = 2 * static_cast<size_t>(delay);

    const std::vector<float> passed = Limited(quiet);
    for (size_t i = 0; i < quiet.size(); ++i)
        ASSERT_EQ(passed[i], i < lag ? 0 : quiet[i - lag]) << i;

    // A second of a loud square, and then the quiet chord, as it was in full from a second and a half on.
    std::vector<float> loudThenQuiet = Wave(
        1, [](int frame) { return frame / 50 % 2 ? 2.f : -2.f; }, chord);
    for (int i = 0; i < 4; ++i)
        loudThenQuiet.insert(loudThenQuiet.end(), quiet.begin(), quiet.end());
    const std::vector<float> recovered = Limited(loudThenQuiet);
    for (size_t i = recovered.size() - quiet.size(); i < recovered.size(); ++i)
        ASSERT_NEAR(recovered[i], loudThenQuiet[i - lag], 1e-5) << i;
}
