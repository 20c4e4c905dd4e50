/*
 * Moves the walker one physics step at a time. Monster_Approach walks towards the target and
 * climbs whoever is in front; within attackDis it hands the step to StepInReach, where
 * Monster_Basic_Walk bites and pushes those beneath it. The climb's cooldown and the push's
 * strength carry over between steps and start afresh with the state.
 */
#include "battle/monsters/monster_basic_states.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr Vector2 kClimbForce{0, 20};
constexpr float kFastestClimb = 2;
constexpr float kLongestClimbSeconds = 1;

constexpr Vector2 kPressForce{-5, -5};
constexpr float kPushForce = 50;
constexpr float kPushGrowth = 1.001f;

bool IsMonster(const Collider& collider)
{
    return MonsterBase::OwnerOf(collider) != nullptr;
}

/// A probe never reports its own body, so this is always another monster.
bool HoldsMonster(const TriggerArea& probe)
{
    return probe.Holds(IsMonster);
}

} // namespace

void Monster_Approach::OnStart()
{
    user->PlayAnime("move", true, kMoveTrack, nullptr);
    stopWatch_JumpCold.Restart();
    JumpSustain = 0;
}

void Monster_Approach::OnEnd()
{
    // A bite may be cut short before EndAttack runs, so its area is closed here too.
    user->attackArea->Stop();
    user->StopAnime();
}

void Monster_Approach::OnFixUpdate()
{
    stopWatch_JumpCold.FixUpdate();
    const Vector2 toTarget = user->ToTarget();
    // Only the horizontal distance counts: with an attackDis of 1.5, a target at (1, 4) is in
    // reach.
    if (user->attackDis > std::abs(toTarget.x))
        StepInReach();
    else
        StepAhead(toTarget);
}

void Monster_Approach::StepAhead(Vector2 toTarget)
{
    RigidBody& body = *user->m_rigidbody2D;
    // Normalized over both axes, so height slows the walk: a target at (3, 4) gives 0.6 of the
    // speed. The vertical speed is kept for falling and climbing.
    body.SetVelocity({toTarget.Normalized().x * user->WalkingSpeed(), body.Velocity().y});

    // Another monster behind restarts the cooldown at every step, so this one cannot climb until
    // it has been clear for the whole cooldown.
    if (HoldsMonster(*user->jumpArea_Back))
        stopWatch_JumpCold.Restart();
    else if (!stopWatch_JumpCold.isRun && HoldsMonster(*user->jumpArea_Front))
        Climb();
}

void Monster_Approach::Climb()
{
    RigidBody& body = *user->m_rigidbody2D;
    body.AddForce(kClimbForce);
    if (const Vector2 velocity = body.Velocity(); velocity.y > kFastestClimb)
        body.SetVelocity({velocity.x, kFastestClimb});

    // Broken climbs add up: 0.6 s and a later 0.5 s pass the limit together and bring on a rest.
    JumpSustain += Time::kFixedDelta;
    if (JumpSustain > kLongestClimbSeconds) {
        stopWatch_JumpCold.Restart();
        JumpSustain = 0;
    }
}

void Monster_Basic_Walk::OnStart()
{
    Monster_Approach::OnStart();
    pushTime = 1;
    isAttacking = false;
}

void Monster_Basic_Walk::StepAhead(Vector2 toTarget)
{
    pushTime = 1;
    Monster_Approach::StepAhead(toTarget);
}

void Monster_Basic_Walk::StepInReach()
{
    if (!isAttacking)
        BeginAttack();
    PushThoseBelow();
}

void Monster_Basic_Walk::BeginAttack()
{
    user->attackArea->Run();
    user->PlayAnime("attack", false, kAttackTrack, [this] { EndAttack(); });
    isAttacking = true;
    user->PlayeAttackAudio();
}

void Monster_Basic_Walk::EndAttack()
{
    isAttacking = false;
    user->attackArea->Stop();
}

void Monster_Basic_Walk::PushThoseBelow()
{
    bool isPush = false;
    for (const Collider* collider : user->downwardArea->collider2Ds()) {
        // Also guards Body() below against null, since OwnerOf finds no monster on a collider
        // without a body.
        if (!IsMonster(*collider))
            continue;
        user->m_rigidbody2D->AddForce(kPressForce);
        collider->Body()->AddForce({pushTime * kPushForce, 0});
        // Grows with each monster below: a downSpeed of 0.5 takes it from 1 to 1.5015, and a
        // second one in the same step is pushed with that.
        pushTime = (pushTime + user->downSpeed) * kPushGrowth;
        isPush = true;
    }
    if (!isPush)
        pushTime = pushTime >= 1 ? (pushTime - user->downSpeed) / kPushGrowth : 1;
}

void Monster_Basic_Dead::OnStart()
{
    user->PlayAnime("death", false, kMoveTrack, nullptr);
    user->fsm().ChangeState(Monster_BasicState::Walk);
    user->Recycle();
}

void Monster_Basic_Stun::OnStart()
{
    user->m_rigidbody2D->SetVelocity({});
}
