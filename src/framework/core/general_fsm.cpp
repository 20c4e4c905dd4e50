/*
 * Runs one state object at a time out of a list of registered ones. ChangeState ends the old
 * state, starts the new one and then calls onChanged; Update and FixUpdate pass the tick to the
 * current state. Since a hook may itself call ChangeState, Running counts the hooks in progress,
 * and states replaced meanwhile stay in handedOver until the count is back to zero.
 */
#include "framework/core/general_fsm.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

#include <stdexcept>

class GeneralFSM::Running {
public:
    explicit Running(GeneralFSM& machine) : machine(machine) { ++machine.runningHooks; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    ~Running()
    {
        // Hooks can nest, so the outermost one alone may release the states; an inner one would
        // destroy an object still running further up the stack.
        if (--machine.runningHooks == 0)
            machine.handedOver.clear();
    }

private:
    GeneralFSM& machine;
};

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
    // Removing the current state does not stop it, as nowState holds its own pointer.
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
    // Looked up in the list, so a current state that has been removed gets no OnEnd. The blank key
    // from before the first change matches no enumeration value.
    if (const auto current = Find(nowState.State))
        current->OnEnd();
    if (runningHooks > 0 && nowState.Act)
        handedOver.push_back(nowState.Act);
    // Set before OnStart, so that code called from there already sees the new state.
    nowState = {state, next};
    next->OnStart();
    onChanged();
}

// A removed state lives through the update in which it hands over, kept by the change rather than by a copy
// of the pointer in every update, which would reach for its count each step.
void GeneralFSM::Update()
{
    if (State_FSM* const current = nowState.Act.get()) {
        const Running running(*this);
        current->OnUpdate();
        // Reads nowState afresh: if OnUpdate changed the state, the new state's test runs, not the
        // old one's.
        nowState.Act->WhyChange();
    }
}

void GeneralFSM::FixUpdate()
{
    if (State_FSM* const current = nowState.Act.get()) {
        const Running running(*this);
        current->OnFixUpdate();
    }
}

std::shared_ptr<State_FSM> GeneralFSM::Find(StateKey state) const
{
    const auto found = std::ranges::find(FSMDictionary, state, &NowEnemyState::State);
    return found == FSMDictionary.end() ? nullptr : found->Act;
}
