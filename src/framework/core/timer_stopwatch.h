#pragma once

#include "engine/core/signal.h"

/// A countdown that its owner ticks. It finishes on the tick after the one that used its time up, and hands
/// the overshoot to the next run, so that a repeating one does not drift.
class Timer_Stopwatch {
public:
    explicit Timer_Stopwatch(float time = 0) : time(time) {}

    /// The length of a run, in seconds.
    float time;
    /// What is left of it.
    float timer = 0;
    /// The overshoot when it last ran out: 0 or less.
    float timeCorrection = 0;
    bool isRun = false;
    Callback<> onFinish;
    Callback<> onRestart;

    void Update();
    void FixUpdate();
    void Restart();
    /// Keeps the time left and the overshoot.
    void Stop() { isRun = false; }
    void Reset();

private:
    void Tick(float seconds);
};
