#pragma once

#include <array>
#include <span>
#include <vector>

/// Holds the true peak of a stereo mix under a ceiling, so that a crowd of sounds never clips, not even
/// between the samples once a player's speakers rebuild the wave. It reads the wave at four times its rate,
/// sees every peak a moment before it sounds, and turns the gain down over that moment; afterwards the gain
/// comes back slowly, so that it does not pump with every shot. A mix that stays under the ceiling passes
/// unchanged, only later.
class TruePeakLimiter {
public:
    static constexpr float kCeilingDb = -1.5f;

    explicit TruePeakLimiter(int sampleRate);

    /// Left and right samples by turns, of which 1 is full scale, changed in place: what comes out is what
    /// went in `Delay()` frames before.
    void Process(std::span<float> samples);
    int Delay() const { return kLead + lookAhead - 1; }

private:
    struct Frame {
        float left = 0;
        float right = 0;
    };

    /// The wave between two samples is rebuilt from this many samples on either side.
    static constexpr int kLead = 32;
    static constexpr int kPhases = 4;

    /// The gain for the frame `Delay()` before the newest one.
    float NextGain();
    /// The highest the wave goes from the frame `kLead` before the newest one to the next.
    float PeakAfterLead() const;
    const Frame& Ago(int frames) const { return heard[(newest - frames) & mask]; }

    float ceiling;
    int lookAhead;
    /// Of the way back up to full gain, the share made each frame.
    double release;
    /// By phase between two samples, the weights of the 2 × kLead samples around them, oldest first.
    std::array<std::array<float, 2 * kLead>, kPhases - 1> weights{};

    std::vector<Frame> heard;
    size_t newest = 0;
    size_t mask = 0;
    float lastPeak = 0;
    /// Over the look-ahead: the gain that each frame allows, and the gain as it has been smoothed.
    std::vector<float> allowed;
    std::vector<double> smoothed;
    size_t slot = 0;
    double smoothedSum = 0;
    double lastSmoothed = 1;
};
