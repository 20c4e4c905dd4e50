#include "framework/core/general_fsm.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

#include <stdexcept>

GeneralFSM::GeneralFSM(Node* user) : user(user) {}

void GeneralFSM::AddState(StateKey state, std::shared_ptr<State_FSM> stateClass)
{
    if (Find(state)) {
        Log::Info(state.Name() + "该状态已经存在");
        throw std::invalid_argument("there already is a state " + state.Name());
    }
    FSMDictionary.push_back({state, std::move(stateClass)});
}

void GeneralFSM::RemoveState(StateKey state, const State_FSM*)
{
    if (!std::erase_if(FSMDictionary, [&](const NowEnemyState& entry) { return entry.State == state; }))
        Log::Info(state.Name() + "未找到该状态");
}

void GeneralFSM::ChangeState(StateKey state)
{
    const auto next = Find(state);
    if (!next) {
        Log::Info("该状态不存在：" + state.Name());
        return;
    }
    if (const auto current = Find(nowState.State))
        current->OnEnd();
    nowState = {state, next};
    next->OnStart();
}

void GeneralFSM::Update()
{
    // A copy, so that a removed state lives through the update in which it hands over.
    if (const auto current = nowState.Act) {
        current->OnUpdate();
        std::shared_ptr(nowState.Act)->WhyChange();
    }
}

void GeneralFSM::FixUpdate()
{
    if (const auto current = nowState.Act)
        current->OnFixUpdate();
}

std::shared_ptr<State_FSM> GeneralFSM::Find(StateKey state) const
{
    const auto found = std::ranges::find(FSMDictionary, state, &NowEnemyState::State);
    return found == FSMDictionary.end() ? nullptr : found->Act;
}
