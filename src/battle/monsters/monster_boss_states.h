#pragma once

#include "battle/monsters/monster_boss.h"

class Monster_Boss_Walk final : public MonsterState<IMonster_BossState> {
public:
    using MonsterState::MonsterState;

    void OnStart() override;
    void OnFixUpdate() override;

private:
    /// Backing off after a blow.
    bool IsReturnMove = false;
};

class Monster_Boss_Attack final : public MonsterState<IMonster_BossState> {
public:
    using MonsterState::MonsterState;

    void OnStart() override;
};

class Monster_Boss_Dead final : public MonsterState<IMonster_BossState> {
public:
    using MonsterState::MonsterState;

    void OnStart() override;
};
