#pragma once

#include "engine/platform/platform.h"
#include "host/sdl_handle.h"

/// The computer that the game runs on. Its haptics are those of the first game controller.
class DesktopDevice final : public Device {
public:
    DateTime Now() override;
    std::string Language() override;
    std::string NewGuid() override;
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    bool HapticPulse(float strength, float seconds) override;
    void Vibrate() override;
    /// Only notes the first failure: the main loop ends the game once the frame is over.
    void Fail(const std::string& message) override { failure = failure.value_or(message); }

    int TargetFrameRate() const { return targetFrameRate; }
    const std::optional<std::string>& Failure() const { return failure; }

private:
    int targetFrameRate = 60;
    std::optional<std::string> failure;
    /// Started by the first pulse: looking for controllers is slow, and most players never turn vibration on.
    std::optional<SdlSubsystem> controllers;
    /// Closed with the subsystem.
    SDL_GameController* controller = nullptr;
};
