#pragma once

#include "engine/core/log.h"
#include "engine/core/signal.h"

#include <map>

/// A state machine whose states are values with three callbacks each. Its owner ticks it.
template<class T>
class LiteFSM {
public:
    /// Holds the old state until a change's exit and enter callbacks have both run.
    T nowState{};
    bool isInit = true;
    /// Set for good by the first change.
    bool isFirstChange = false;

    void AddState(T stateName, Callback<> state_Change_In, Callback<> state_Change_Out,
                  Callback<> state_Update)
    {
        if (!states.try_emplace(stateName, State{state_Change_In, state_Change_Out, state_Update}).second)
            Log::Error("stateName is already exist");
    }

    /// If that is the current state, the machine does nothing until its next change, even when the state is
    /// added again.
    void RemoveState(T stateName)
    {
        if (!states.erase(stateName))
            Log::Error("stateName is not exist");
        else if (isFirstChange && stateName == nowState)
            isNowRemoved = true;
    }

    /// A change to the current state does nothing, unless that state was removed.
    void ChangeState(T stateName)
    {
        if (!states.contains(stateName)) {
            Log::Error("stateName is not exist");
            return;
        }
        if (isFirstChange && !isNowRemoved) {
            if (stateName == nowState)
                return;
            Run(nowState, &State::exit);
        }
        Run(stateName, &State::enter);
        nowState = stateName;
        isFirstChange = true;
        isNowRemoved = false;
    }

    void Update()
    {
        if (!isFirstChange)
            Log::Error("没有设置初始状态！");
        else if (!isNowRemoved)
            Run(nowState, &State::update);
    }

private:
    struct State {
        Callback<> enter, exit, update;
    };

    void Run(T stateName, Callback<> State::*callback)
    {
        if (const auto found = states.find(stateName); found != states.end())
            (found->second.*callback)();
    }

    std::map<T, State> states;
    /// The current state was removed. One added back under its name was never entered.
    bool isNowRemoved = false;
};
