/*
 * Counts a run down by frame time or fixed time and carries the overshoot into the next run.
 */
#include "framework/core/timer_stopwatch.h"

#include "engine/core/time.h"

void Timer_Stopwatch::Update()
{
    Tick(Time::Delta());
}

void Timer_Stopwatch::FixUpdate()
{
    Tick(Time::kFixedDelta);
}

void Timer_Stopwatch::Restart()
{
    isRun = true;
    timer = time + timeCorrection;
    onRestart();
}

void Timer_Stopwatch::Reset()
{
    isRun = false;
    timer = 0;
    timeCorrection = 0;
}

void Timer_Stopwatch::Tick(float seconds)
{
    if (!isRun)
        return;
    if (timer <= 0) {
        // The state is settled before onFinish, which may therefore call Restart: with a time of 1
        // and an overshoot of -0.2, the new run starts at 0.8.
        timeCorrection = std::exchange(timer, 0);
        isRun = false;
        onFinish();
    }
    timer -= seconds;
}
