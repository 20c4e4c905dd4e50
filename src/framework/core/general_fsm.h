#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "framework/core/enum_names.h"

#include <memory>

class Node;

/// Made with its user and read with it in every step, so laid beside it.
class State_FSM : public SideBySide {
public:
    virtual ~State_FSM() = default;

    /// The transition test; runs after each update.
    virtual void WhyChange() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnStart() = 0;
    virtual void OnEnd() = 0;
    virtual void OnFixUpdate() = 0;

    /// False where OnUpdate and WhyChange do nothing, so that a frame may leave them out.
    virtual bool ActsEachFrame() const { return true; }
};

/// A state that knows whose it is. The user owns the machine, and so outlives the state.
template<class T>
class State_FSM_Basic : public State_FSM {
public:
    explicit State_FSM_Basic(T* user) : user(user) {}

    T* const user;
};

/// A value of any enumeration, or none. Compare it with members: `fsm.nowState.State == MonsterState::Dead`.
class StateKey {
public:
    StateKey() = default;

    template<class Enum>
    requires std::is_enum_v<Enum> StateKey(Enum state)
        : name([](int number) { return EnumName(static_cast<Enum>(number)); }), type(&typeid(Enum)),
          value(static_cast<int>(state))
    {
    }

    bool operator==(const StateKey& other) const { return value == other.value && *type == *other.type; }
    std::string Name() const { return name ? name(value) : ""; }

private:
    std::string (*name)(int) = nullptr;
    const std::type_info* type = &typeid(void);
    int value = 0;
};

struct NowEnemyState {
    StateKey State;
    std::shared_ptr<State_FSM> Act;
};

/// A state machine whose states are objects. Its owner ticks it.
class GeneralFSM {
public:
    explicit GeneralFSM(Node* user = nullptr);

    Ref<Node> user;
    /// Empty before the first change.
    NowEnemyState nowState;
    /// After each change, once the new state has started.
    Callback<> onChanged;

    /// Throws std::invalid_argument for a value that is registered already.
    void AddState(StateKey state, std::shared_ptr<State_FSM> stateClass);
    void RemoveState(StateKey state, const State_FSM* stateClass = nullptr);
    /// A change to the current state ends it and starts it again.
    void ChangeState(StateKey state);
    void Update();
    void FixUpdate();

private:
    /// While hooks run, keeps each state that a change drops until they are done.
    class Running;

    std::shared_ptr<State_FSM> Find(StateKey state) const;

    std::vector<NowEnemyState> FSMDictionary;
    int runningHooks = 0;
    std::vector<std::shared_ptr<State_FSM>> handedOver;
};

class IGFSM {
public:
    virtual ~IGFSM() = default;
    virtual GeneralFSM& fsm() = 0;
};
