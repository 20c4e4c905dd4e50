/*
 * Counts a timer down by the frame time and calls the end action once it has dropped below zero.
 */
#include "framework/core/g_updater.h"

#include "engine/core/time.h"

GUpdater::GUpdater(float time, Callback<> action_Start, Callback<> action_End)
    : time(time), action_Start(std::move(action_Start)), action_End(std::move(action_End))
{
}

void GUpdater::Restart()
{
    isRun = true;
    timer = time;
    action_Start();
}

void GUpdater::TurnOff(bool isTriggerAction_End)
{
    timer = 0;
    isRun = false;
    if (isTriggerAction_End)
        action_End();
}

void GUpdater::Update()
{
    if (!isRun)
        return;
    // Tested before the subtraction, so the end comes one update after the timer passes zero.
    // Clearing isRun first lets action_End call Restart without being undone.
    if (timer < 0) {
        isRun = false;
        action_End();
    }
    timer -= Time::Delta();
}
