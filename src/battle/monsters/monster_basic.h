#pragma once

#include "battle/monsters/monster_with_states.h"

enum class Monster_BasicState { Walk, Dead, Stun, Attack };

/// The walker: makes for the rider, climbs over whoever is in the way, and bites.
class Monster_Basic : public MonsterWithStates {
protected:
    void AddStates() override;
    /// Dead and Stun, which shooters have too.
    void AddCommonStates();

    void OnRefresh() override;
    void OnHit(const Damage& damage) override;
    void OnDead() override;
    void OnSetStun(bool stunned) override;
};

/// What a walker's states see of their monster.
using IMonster_BasicState = Monster_Basic;
