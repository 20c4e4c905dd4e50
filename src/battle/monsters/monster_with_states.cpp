/*
 * Joins a monster to its state machine. OnInit prepares the attack area and the machine, then lets
 * the subclass add its states; after that, updates reach the machine only while the monster lives
 * and has a target.
 */
#include "battle/monsters/monster_with_states.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(MonsterWithStates);

void MonsterWithStates::Describe(Fields& fields)
{
    MonsterBase_Vrk::Describe(fields);
    fields("attackDis", attackDis);
    fields("downSpeed", downSpeed);
}

void MonsterWithStates::OnFind(Fields& fields)
{
    MonsterBase_Vrk::OnFind(fields);
    fields.Child("attackArea", attackArea);
    fields.Child("jumpArea_Front", jumpArea_Front);
    fields.Child("jumpArea_Back", jumpArea_Back);
    fields.Child("downwardArea", downwardArea);
}

void MonsterWithStates::OnInit()
{
    attackArea->Init();
    attackArea->SetData(hurtEnum);
    attackArea->Stop();
    attackArea->onGetAttackTarget.Add({this, &MonsterBase::Strike});
    machine.user = node;
    // Connected before AddStates, so that any change of state made there is already followed.
    machine.onChanged = {this, &MonsterWithStates::FollowState};
    AddStates();
}

void MonsterWithStates::AddState(StateKey key, std::unique_ptr<State_FSM> state)
{
    machine.AddState(key, std::move(state));
}

void MonsterWithStates::FollowState()
{
    // A state with no work in each frame lets the monster rest; the next change decides anew.
    SetResting(!machine.nowState.Act->ActsEachFrame());
}

void MonsterWithStates::OnUpdate(bool alive, bool isHaveTarget)
{
    if (alive && isHaveTarget)
        machine.Update();
}

void MonsterWithStates::OnFixedUpdate(bool alive, bool isHaveTarget)
{
    if (alive && isHaveTarget)
        machine.FixUpdate();
}

void MonsterWithStates::OnSetLayer(int layerMask)
{
    MonsterBase_Vrk::OnSetLayer(layerMask);
    // The areas have nodes of their own, so each is given the layer as well. All four have to be
    // found beforehand.
    for (Node* area : {attackArea->node, jumpArea_Front->node, jumpArea_Back->node, downwardArea->node})
        area->SetLayer(layerMask);
}
