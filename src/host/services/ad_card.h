#pragma once

#include "engine/core/math.h"
#include "engine/platform/foreground.h"
#include "engine/scene/component.h"

#include <optional>

class Image;
class Text;

/// A local ad that fills the screen until its countdown ends or the player closes it. The game stands still
/// behind it, and with it the event system and all animation, so the card reads the input and moves its parts
/// by itself.
class AdCard final : public Component, public Cover {
public:
    /// `onClosed` hears whether it ran to its end.
    void Play(Callback<bool> onClosed);
    /// Runs its whole length in that many frames.
    void HurryTo(int frames) { secondsPerFrame = seconds / static_cast<float>(frames); }

    void Describe(Fields& fields) override;

private:
    void Advance(float realSeconds) override;
    void Pose();
    bool IsCloseClicked();
    void Close(bool isWatched);

    float seconds = 5;
    Ref<Text> countdown;
    Ref<Image> ring;
    Ref<Node> closeButton;

    float elapsed = 0;
    std::optional<float> secondsPerFrame;
    std::optional<int> fingerOnClose;
    Callback<bool> onClosed;
};

/// How one part of a card moves, as a function of the card's time.
class AdMotion final : public Component {
public:
    void Pose(float time);
    void Describe(Fields& fields) override;

private:
    void Created() override;

    /// Pixels a second to the left, starting over after `repeat` pixels.
    float scroll = 0;
    float repeat = 1;
    /// Degrees a second.
    float spin = 0;
    // To and fro, in pixels and in degrees, and up from the ground in pixels: each once a `period`.
    Vector2 sway;
    float swing = 0;
    float hop = 0;
    float period = 1;
    /// In periods.
    float phase = 0;

    Vector2 rest;
};
