/*
 * Connects the walker's hooks to its state machine: refresh leads to Walk, death to Dead, and stun
 * to Stun and back to Walk. Hits leave the state alone and play on a track of their own.
 */
#include "battle/monsters/monster_basic.h"

#include "battle/monsters/monster_basic_states.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(Monster_Basic);

void Monster_Basic::AddStates()
{
    AddState(Monster_BasicState::Walk, std::make_unique<Monster_Basic_Walk>(this));
    AddCommonStates();
}

void Monster_Basic::AddCommonStates()
{
    AddState(Monster_BasicState::Dead, std::make_unique<Monster_Basic_Dead>(this));
    AddState(Monster_BasicState::Stun, std::make_unique<Monster_Basic_Stun>(this));
}

void Monster_Basic::OnRefresh()
{
    fsm().ChangeState(Monster_BasicState::Walk);
    WearRandomSkin();
}

void Monster_Basic::OnHit(const Damage&)
{
    PlayAnime("hit", false, kHitTrack, nullptr);
    DoHurtFlash();
}

void Monster_Basic::OnDead()
{
    // This override replaces the one in MonsterBase_Vrk, so it has to play the sound itself.
    PlayeDeadAudio();
    fsm().ChangeState(Monster_BasicState::Dead);
}

void Monster_Basic::OnSetStun(bool stunned)
{
    // A shooter, too, comes back to Walk, and from there finds its way into Shooting again.
    fsm().ChangeState(stunned ? Monster_BasicState::Stun : Monster_BasicState::Walk);
}
