/*
 * Carries a bullet through one flight: Fire resets what the last flight left and launches it, and
 * FixedUpdate counts down its life and range. Targets are found by a short ray or by trigger
 * contacts, and both lead through Meet to Strike. A wall or used-up penetration leads to End,
 * which sets off the blast, if the row has one, and recycles the bullet. Init and SetData must
 * come before the first Fire.
 */
#include "battle/projectiles/bullet_base.h"

#include "battle/projectiles/blast.h"
#include "data/tables/battle_rows.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(BulletBase);

namespace {
/// What a bullet flies in a step beyond this goes unseen, so that gap must stay narrower than any target.
constexpr float kRayLength = 0.2f;
} // namespace

void Read(JsonValue json, BulletDetectionMethod& method)
{
    ReadEnum(json, method, {"Ray", "Collider"});
}

void BulletBase::Init()
{
    bullet_Rig = node->Get<RigidBody>();
    OnInit();
}

void BulletBase::SetData(const cfg::BulletData& data, const Damage& firstDamage, IBulletCreater* creater)
{
    isSetData = true;
    bulletData = &data;
    damage = firstDamage;
    bulletCreater = creater;
    OnSetData(data, damage, creater);
}

void BulletBase::Fire(Vector2 dir, Vector2 pos, std::optional<Damage> newDamage, float speedMul,
                      float shootRange_Max, Callback<IHurt&> onHit, IHurt* target)
{
    isRun = true;
    // FlyLogic pushes along the node's right, so the facing has to be set before it runs.
    node->SetRight(dir);
    node->SetPosition(pos);
    damage = newDamage.value_or(damage);
    speed_Mul = speedMul;
    // The square spares a root in each step: a range of 5 is kept as 25. The unlimited mark must
    // pass unsquared, or -1 would become a range of 1.
    shootRange_MaxPow2 =
        shootRange_Max == kUnlimitedRange ? kUnlimitedRange : shootRange_Max * shootRange_Max;
    onTrigger = std::move(onHit);
    nowTarget = target;
    penetrationNow = bulletData->PenetrationMax;
    // Without this a reused bullet would pass through whatever it struck in its last flight.
    tempHurts.Clear();
    startPos = pos;
    timer_Live_Max = bulletData->TimeLiveMax;
    FlyLogic(dir, pos, speedMul);
    OnFire(dir, pos, damage, speedMul);
}

void BulletBase::FlyLogic(Vector2, Vector2, float speedMul)
{
    if (!bullet_Rig) {
        QuellanDebug::LogWarning("未检测到子弹刚体，你是否需要刚体，添加刚体或者重写飞行逻辑");
        return;
    }
    // Speed and spin left from the last flight would otherwise add to the new push.
    bullet_Rig->SetVelocity({});
    bullet_Rig->SetAngularVelocity(0);
    bullet_Rig->AddForce(node->Right() * (static_cast<float>(bulletData->SpeedBasic) * speedMul));
}

void BulletBase::RecycleSelf()
{
    bulletCreater->Recycle(this);
    OnRecycle();
}

// Stops the bullet from hitting anything but does not recycle it; its time and range still run in
// FixedUpdate.
void BulletBase::SetDisEnable()
{
    isRun = false;
    OnSetDisable();
}

void BulletBase::FixedUpdate()
{
    // This goes to the creator directly, not through End, so a bullet that runs out neither
    // explodes nor calls OnRecycle.
    if (timer_Live_Max <= 0 || IsOutOfRange())
        return bulletCreater->Recycle(this);
    timer_Live_Max -= Time::kFixedDelta;
    if (isRun && bulletEnum == BulletDetectionMethod::Ray)
        DetectByRay();
}

bool BulletBase::IsOutOfRange() const
{
    return shootRange_MaxPow2 != kUnlimitedRange &&
           (node->Position() - startPos).SquaredLength() > shootRange_MaxPow2;
}

void BulletBase::DetectByRay()
{
    // Before its first step a body has no velocity yet, but the bullet faces the way it will fly.
    const Vector2 heading = bullet_Rig ? bullet_Rig->Velocity().Normalized() : Vector2{};
    Physics::CastRay(node->Position(), heading == Vector2{} ? node->Right() : heading, kRayLength, layerMask,
                     tempHits);
    // Any hit may end the flight, or the whole run and the flight with it.
    for (const RayHit& hit : tempHits)
        if (isRun && hit.collider)
            Meet(*hit.collider->node);
}

void BulletBase::TriggerEntered(Collider& other)
{
    if (isRun && bulletEnum == BulletDetectionMethod::Collider &&
        (layerMask | wall).Contains(other.node->Layer()))
        Meet(*other.node);
}

// The wall test comes first, so something on a wall layer ends the flight without being struck,
// even if it has an IHurt. A target met again in the same flight is ignored and costs no
// penetration.
void BulletBase::Meet(const Node& other)
{
    if (wall.Contains(other.Layer()))
        End();
    else if (IHurt* target = other.Get<IHurt>(); target && tempHurts.Add(target))
        Strike(*target);
}

void BulletBase::Strike(IHurt& target)
{
    // An exploding bullet normally leaves the damage to its blast. With SelfATKwhenBoom the target
    // takes the direct hit and, if the blast reaches it, that one too.
    if (!bulletData->IsBoom || bulletData->SelfATKwhenBoom)
        target.Hurt(damage);
    --penetrationNow;
    onTrigger(target);
    // A PenetrationMax of 3 ends the flight at the third target, while one of 0 drops to -1 and
    // never ends it by count. The hit or the callback may already have ended the flight, hence
    // isRun.
    if (penetrationNow == 0 && isRun)
        End();
}

void BulletBase::End()
{
    // The blast must precede recycling, since Detonate hurts nobody once its source is inactive.
    if (bulletData->IsBoom)
        BulletBoom();
    RecycleSelf();
}

void BulletBase::BulletBoom()
{
    // A share of the direct damage: 0.5 of 30 gives 15.
    const int blastDamage = ToInt(bulletData->BoomATKPer * static_cast<float>(damage.damage));
    Blast{bulletData->BoomR, layerMask, blastDamage}.Detonate(*node, boomRaycastHit2Ds, onTrigger);
}

void BulletBase::Describe(Fields& fields)
{
    fields("layerMask", layerMask);
    fields("wall", wall);
    fields("bulletEnum", bulletEnum);
}
