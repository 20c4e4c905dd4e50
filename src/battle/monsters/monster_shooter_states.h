/*
 * Declares how a shooter approaches and how it then fires. The walk hands over to the Shooting
 * key, behind which each kind of shooter has its own state; both build on one volley, which owns
 * the timing.
 */
#pragma once

#include "battle/monsters/monster_basic_states.h"
#include "battle/monsters/monster_shooter.h"

class Monster_Shooter_Walk final : public Monster_Approach {
public:
    using Monster_Approach::Monster_Approach;

private:
    void StepInReach() override { user->fsm().ChangeState(Monster_ShooterState::Shooting); }
};

/// A shot every second and a half, the first that long after the state began.
class Monster_Volley : public MonsterState<IMonster_ShooterState> {
public:
    Monster_Volley(IMonster_ShooterState* shooter, int recoilTrack);

    void OnStart() override { watch_Shoot.Restart(); }
    void OnUpdate() override { watch_Shoot.Update(); }
    // Stops the watch, so that no shot is left pending after the state.
    void OnEnd() override { watch_Shoot.Stop(); }

private:
    void Shoot();

    Timer_Stopwatch watch_Shoot{1.5f};
    int recoilTrack;
};

class Monster_Shooter_Shooting final : public Monster_Volley {
public:
    // The recoil takes the move track, since this shooter stands still while it fires.
    explicit Monster_Shooter_Shooting(IMonster_ShooterState* shooter) : Monster_Volley(shooter, kMoveTrack) {}

    void OnStart() override;
};

class Monster_Shooter_Shooting_Fly final : public Monster_Volley {
public:
    explicit Monster_Shooter_Shooting_Fly(IMonster_ShooterState* shooter)
        : Monster_Volley(shooter, kAttackTrack)
    {
    }

    void OnStart() override;
    void OnUpdate() override;

private:
    void Sway();

    /// The phase of the sway, in radians.
    float time = 0;
};
