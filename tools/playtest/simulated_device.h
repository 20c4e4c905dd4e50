#pragma once

#include "engine/core/random.h"
#include "engine/platform/platform.h"

/// A device whose calendar moves with the frames and whose GUIDs follow from a seed.
class SimulatedDevice final : public Device {
public:
    SimulatedDevice(DateTime start, std::string language, uint64_t seed);

    DateTime Now() override { return start.AddSeconds(secondsPassed); }
    std::string Language() override { return language; }
    std::string NewGuid() override;
    void SetTargetFrameRate(int) override {}
    bool HapticPulse(float, float) override { return false; }
    void Vibrate() override {}
    void Fail(const std::string& message) override { failure = failure.value_or(message); }

    /// Makes the GUIDs to come depend on `text`.
    void Stir(std::string_view text);

    int64_t secondsPassed = 0;
    std::optional<std::string> failure;

private:
    DateTime start;
    std::string language;
    Random guidBits;
};
