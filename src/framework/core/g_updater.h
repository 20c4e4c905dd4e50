#pragma once

#include "engine/core/signal.h"

/// A plain countdown that its owner ticks. It is made running, with no time left.
class GUpdater {
public:
    GUpdater(float time, Callback<> action_Start, Callback<> action_End);

    float time;
    float timer = 0;
    bool isRun = true;
    Callback<> action_Start;
    Callback<> action_End;

    void Restart();
    void TurnOff(bool isTriggerAction_End);
    void Update();
};
