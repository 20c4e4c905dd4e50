#pragma once

#include "battle/monsters/monster_basic.h"
#include "framework/core/timer_stopwatch.h"

// The tracks of a walker's skeleton, which play on top of each other.
inline constexpr int kMoveTrack = 0;
inline constexpr int kHitTrack = 1;
inline constexpr int kAttackTrack = 2;

/// The way to the target, which walkers and shooters share: ahead, and up over whoever stands in front.
class Monster_Approach : public QuietMonsterState<IMonster_BasicState> {
public:
    using QuietMonsterState::QuietMonsterState;

    void OnStart() override;
    void OnEnd() override;
    void OnFixUpdate() override;

protected:
    /// One physics step within `attackDis`.
    virtual void StepInReach() = 0;
    /// One physics step beyond it.
    virtual void StepAhead(Vector2 toTarget);

private:
    void Climb();

    Timer_Stopwatch stopWatch_JumpCold{0.4f};
    /// Seconds spent climbing since the last rest.
    float JumpSustain = 0;
};

/// At the car it bites, and shoves those it stands on backwards, which keeps the pile turning over.
class Monster_Basic_Walk final : public Monster_Approach {
public:
    using Monster_Approach::Monster_Approach;

    void OnStart() override;

private:
    void StepInReach() override;
    void StepAhead(Vector2 toTarget) override;
    void BeginAttack();
    void EndAttack();
    void PushThoseBelow();

    /// Scales the push; 1 at rest.
    float pushTime = 1;
    bool isAttacking = false;
};

class Monster_Basic_Dead final : public QuietMonsterState<IMonster_BasicState> {
public:
    using QuietMonsterState::QuietMonsterState;

    void OnStart() override;
};

class Monster_Basic_Stun final : public QuietMonsterState<IMonster_BasicState> {
public:
    using QuietMonsterState::QuietMonsterState;

    void OnStart() override;
};

/// No monster registers it: walkers attack from within Walk.
class Monster_Basic_Attack final : public QuietMonsterState<IMonster_BasicState> {
public:
    using QuietMonsterState::QuietMonsterState;
};
