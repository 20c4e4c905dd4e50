/*
 * Sets up the boss's three states and ties its attack area to its attack animation. The skeleton's
 * events reach AttackStart and AttackEnd through handlers added in OnInit, while refresh and death
 * switch the state.
 */
#include "battle/monsters/monster_boss.h"

#include "battle/monsters/monster_boss_states.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(Monster_Boss);

void Monster_Boss::Describe(Fields& fields)
{
    MonsterWithStates::Describe(fields);
    fields("jumpDis", jumpDis);
    fields("aniMoveName", aniMoveName);
    fields("aniAttackName", aniAttackName);
    fields("aniIdleName", aniIdleName);
    fields("aniBackName", aniBackName);
    fields("aniDeadName", aniDeadName);
}

void Monster_Boss::AddStates()
{
    AddState(Monster_BossState::Move, std::make_unique<Monster_Boss_Walk>(this));
    AddState(Monster_BossState::Death, std::make_unique<Monster_Boss_Dead>(this));
    AddState(Monster_BossState::Attack, std::make_unique<Monster_Boss_Attack>(this));
}

void Monster_Boss::OnInit()
{
    MonsterWithStates::OnInit();
    // With an aniAttackName of "bite" this listens for "biteStart", the form in which HandleEvent
    // joins the two names. The name has to be filled in by now.
    AddStartEventHandler(aniAttackName + "Start", {this, &Monster_Boss::AttackStart});
    AddStartEventHandler(aniAttackName + "End", {this, &Monster_Boss::AttackEnd});
}

void Monster_Boss::OnRefresh()
{
    // Its last run may have ended in the middle of a blow.
    AttackEnd();
    fsm().ChangeState(Monster_BossState::Move);
    WearRandomSkin();
}

void Monster_Boss::OnDead()
{
    PlayeDeadAudio();
    fsm().ChangeState(Monster_BossState::Death);
}
