/*
 * Carries out the shooting. A stopwatch in the volley ends, Shoot fires one bullet and starts the
 * watch again, and this repeats until the state ends. The flier adds a sway around a point before
 * its target, and goes back to walking when the target gets too far away.
 */
#include "battle/monsters/monster_shooter_states.h"

#include "battle/projectiles/bullet_base.h"
#include "battle/projectiles/bullet_mgr.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"

namespace {

/// A little past half a turn, so that a flier arriving from the right sways on to the left.
constexpr float kFirstSwayPhase = 3.454f;
constexpr float kSwayWidth = 2;
/// The share of the way to its goal that is left after a frame.
constexpr float kSwayLag = 0.9f;

} // namespace

Monster_Volley::Monster_Volley(IMonster_ShooterState* shooter, int recoilTrack)
    : MonsterState(shooter), recoilTrack(recoilTrack)
{
    watch_Shoot.onFinish = [this] { Shoot(); };
}

void Monster_Volley::Shoot()
{
    user->PlayAnime("attack", false, recoilTrack, nullptr);
    if (BulletBase* bullet = BulletMgr::Instance().GetBullet(Monster_Shooter::kSalivaId)) {
        const Vector2 direction = (user->GetAimPos() - user->node->Position()).Normalized();
        bullet->Fire(direction, user->GetShootOri(), Damage(user->attack, 0, nullptr));
    }
    // The watch has to be started again for each shot, even when no bullet could be had, or the
    // volley would end here.
    watch_Shoot.Restart();
}

void Monster_Shooter_Shooting::OnStart()
{
    Monster_Volley::OnStart();
    user->PlayeAttackAudio();
}

void Monster_Shooter_Shooting_Fly::OnStart()
{
    Monster_Volley::OnStart();
    user->PlayAnime("idle", true, kMoveTrack, nullptr);
    user->m_rigidbody2D->SetVelocity({});
    time = kFirstSwayPhase;
}

void Monster_Shooter_Shooting_Fly::OnUpdate()
{
    // With an attackDis of 5, the flier gives chase beyond 10. Returning at once keeps the state
    // it has just left from shooting or swaying.
    if (user->TargetDistance() > 2 * user->attackDis) {
        user->fsm().ChangeState(Monster_BasicState::Walk);
        return;
    }
    Monster_Volley::OnUpdate();
    Sway();
}

void Monster_Shooter_Shooting_Fly::Sway()
{
    time += Time::Delta();
    const Vector2 position = user->node->Position();
    // The point lies attackDis to the right of the target: for a target at 8 and a distance of 5,
    // at 13.
    const float shootPointx = position.x + user->ToTarget().x + user->attackDis;
    const float goal = shootPointx + kSwayWidth * std::sin(time);
    // Closes a tenth of the gap: from 20 towards 13, the next x is 19.3. The height is left alone.
    user->node->SetPosition({Lerp(goal, position.x, kSwayLag), position.y});
}
