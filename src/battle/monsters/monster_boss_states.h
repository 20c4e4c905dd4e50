/*
 * Gives the boss three behaviours, walking, attacking and dying, as separate states. All three act
 * when they start, but only walking overrides the fixed update too, keeping a flag between steps.
 */
#pragma once

#include "battle/monsters/monster_boss.h"

class Monster_Boss_Walk final : public QuietMonsterState<IMonster_BossState> {
public:
    using QuietMonsterState::QuietMonsterState;

    void OnStart() override;
    void OnFixUpdate() override;

private:
    /// Backing off after a blow.
    bool IsReturnMove = false;
};

class Monster_Boss_Attack final : public QuietMonsterState<IMonster_BossState> {
public:
    using QuietMonsterState::QuietMonsterState;

    void OnStart() override;
};

class Monster_Boss_Dead final : public QuietMonsterState<IMonster_BossState> {
public:
    using QuietMonsterState::QuietMonsterState;

    void OnStart() override;
};
