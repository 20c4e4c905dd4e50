/*
 * Cycles the boss between Move and Attack: the end of a blow starts Move, and if the target is
 * still in reach, IsReturnMove sends the boss backwards before it comes up again.
 */
#include "battle/monsters/monster_boss_states.h"

#include "engine/physics/rigid_body.h"

namespace {

constexpr int kActionTrack = 0;
// The stride needs a track of its own, because CompleteTrack clears the action track right after
// the blow's callback has asked for Move.
constexpr int kStrideTrack = 1;

} // namespace

void Monster_Boss_Walk::OnStart()
{
    user->StopAnime();
    user->PlayAnime(user->aniMoveName, true, kStrideTrack, nullptr);
    if (user->monsterTarget && user->IsInReach()) {
        user->m_rigidbody2D->SetVelocity({});
        IsReturnMove = true;
    }
}

void Monster_Boss_Walk::OnFixUpdate()
{
    const Vector2 approach{user->ToTarget().Normalized().x * user->WalkingSpeed(), 0};
    if (IsReturnMove) {
        user->m_rigidbody2D->SetVelocity(-approach);
        // With an attackDis of 2 and a jumpDis of 1 it retreats until it is more than 3 away.
        IsReturnMove = user->TargetDistance() <= user->attackDis + user->jumpDis;
    } else if (user->IsInReach()) {
        user->fsm().ChangeState(Monster_BossState::Attack);
    } else {
        user->m_rigidbody2D->SetVelocity(approach);
    }
}

void Monster_Boss_Attack::OnStart()
{
    user->StopAnime();
    user->m_rigidbody2D->SetVelocity({});
    user->PlayAnime(user->aniAttackName, false, kActionTrack,
                    [this] { user->fsm().ChangeState(Monster_BossState::Move); });
}

void Monster_Boss_Dead::OnStart()
{
    user->PlayAnime(user->aniDeadName, false, kActionTrack, nullptr);
    user->fsm().ChangeState(Monster_BossState::Move);
    user->Recycle();
}
