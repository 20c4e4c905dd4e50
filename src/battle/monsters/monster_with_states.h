#pragma once

#include "battle/core/attack_area.h"
#include "battle/core/trigger_area.h"
#include "battle/monsters/monster_base_vrk.h"
#include "framework/core/general_fsm.h"

/// What walkers, shooters and the boss share, and what their states work with: a state machine that runs
/// while there is something to hunt, an attack area, and three probes.
class MonsterWithStates : public MonsterBase_Vrk, public IGFSM {
public:
    Ref<AttackArea> attackArea;
    Ref<TriggerArea> jumpArea_Front;
    Ref<TriggerArea> jumpArea_Back;
    Ref<TriggerArea> downwardArea;
    /// It attacks a target that is nearer than this along the road.
    float attackDis = 1.3f;
    /// The step by which a walker's push on those below it grows and fades.
    float downSpeed = 0.1f;

    GeneralFSM& fsm() override { return machine; }

    float TargetDistance() const { return std::abs(ToTarget().x); }
    bool IsInReach() const { return attackDis > TargetDistance(); }

    void Describe(Fields& fields) override;

protected:
    virtual void AddStates() = 0;
    void AddState(StateKey key, std::unique_ptr<State_FSM> state);

    void OnInit() override;
    void OnFind(Fields& fields) override;
    void OnUpdate(bool alive, bool isHaveTarget) override;
    void OnFixedUpdate(bool alive, bool isHaveTarget) override;
    void OnSetLayer(int layerMask) override;

private:
    /// Rests while its state has nothing to do in a frame.
    void FollowState();

    GeneralFSM machine;
};

/// A state of a monster. Its hooks do nothing unless it overrides them.
template<class Monster>
class MonsterState : public State_FSM_Basic<Monster> {
public:
    using State_FSM_Basic<Monster>::State_FSM_Basic;

    void WhyChange() override {}
    void OnUpdate() override {}
    void OnStart() override {}
    void OnEnd() override {}
    void OnFixUpdate() override {}
};

/// A state that does its work in its steps and changes, never in a frame: its monster rests while it holds.
template<class Monster>
class QuietMonsterState : public MonsterState<Monster> {
public:
    using MonsterState<Monster>::MonsterState;

    void WhyChange() final {}
    void OnUpdate() final {}
    bool ActsEachFrame() const final { return false; }
};
