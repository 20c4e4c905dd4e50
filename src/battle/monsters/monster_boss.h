#pragma once

#include "battle/monsters/i_boss.h"
#include "battle/monsters/monster_with_states.h"

enum class Monster_BossState { Move, Attack, Death };

/// The one monster of a boss level: comes up, strikes, backs off and comes again. Stuns do not stop it.
class Monster_Boss final : public MonsterWithStates, public IBoss {
public:
    /// How far beyond `attackDis` it backs off.
    float jumpDis = 1;
    std::string aniMoveName;
    /// Its events "Start" and "End" open and close the attack area.
    std::string aniAttackName;
    std::string aniIdleName;
    std::string aniBackName;
    std::string aniDeadName;

    void AttackStart() { attackArea->Run(); }
    void AttackEnd() { attackArea->Stop(); }

    void Describe(Fields& fields) override;

private:
    void AddStates() override;
    void OnInit() override;
    void OnRefresh() override;
    void OnHit(const Damage&) override { DoHurtFlash(); }
    void OnDead() override;
};

/// What the boss's states see of it.
using IMonster_BossState = Monster_Boss;
