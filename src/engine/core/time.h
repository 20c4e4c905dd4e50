#pragma once

#include <cstdint>

/// The simulation's clock. It moves only when the host runs a frame, so even "real" time repeats exactly.
class Time {
public:
    static constexpr float kFixedDelta = 0.02f;
    /// A longer frame counts as this long, so that a stall is never caught up in one jump.
    static constexpr float kLongestFrame = 0.1f;

    /// Game seconds that this frame covers; during a physics step, that step's.
    static float Delta() { return state.isInStep ? kFixedDelta : state.realDelta * state.frameScale; }
    static float RealDelta() { return state.realDelta; }
    /// Game seconds since start-up.
    static double Now() { return state.now; }
    /// Seconds since start-up, whatever the time scale.
    static double RealNow() { return state.realNow; }
    static int64_t Frame() { return state.frame; }

    static float Scale() { return state.scale; }
    /// Counts from the next frame. Held to 0..100, beyond which physics could not keep up.
    static void SetScale(float scale);

private:
    friend class Engine;

    struct State {
        double now, realNow;
        int64_t frame;
        float realDelta, scale, frameScale;
        bool isInStep;
    };

    static void Reset();
    static void BeginFrame(float seconds, bool isPaused);

    static inline State state{};
};
