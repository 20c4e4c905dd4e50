/*
 * Gives guns a stage skin, looping animations and a timed sweep for their skills. A subclass calls
 * BeginSweep on entering the skill and then Sweep once a frame until it returns true; both share
 * sweepTimer and the start point.
 */
#include "battle/weapons/guns/sweeping_gun.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(SweepingGun);

namespace {

constexpr int kTrack = 1;
constexpr float kGroundProbeLength = 10;

} // namespace

void SweepingGun::OnSetData(const WeaponBaseData& data)
{
    GunBasic::OnSetData(data);
    WearStage(data.lv);
}

void SweepingGun::OnWeaponInit()
{
    GunBasic::OnWeaponInit();
    // Kept before any sweep moves the start point, which BeginSweep overwrites.
    restingSkillStart = trans_SkillStart->LocalPosition();
    Animate(idleAnimation);
}

void SweepingGun::OnWeaponStop()
{
    GunBasic::OnWeaponStop();
    Animate(idleAnimation);
}

void SweepingGun::BeginSweep(float lift)
{
    Animate(skillAnimation);
    sweepTimer = 0;
    // Put back first, so that a ray that finds no ground leaves the template's point and not the
    // last sweep's.
    trans_SkillStart->SetLocalPosition(restingSkillStart);
    Physics::CastRay(node->Position(), {0, -1}, kGroundProbeLength, layerMask, groundHits);
    // Only the height changes: ground at -1 with a lift of 0.5 puts the start at -0.5.
    if (!groundHits.empty())
        trans_SkillStart->SetPosition({trans_SkillStart->Position().x, groundHits.front().point.y + lift});
}

bool SweepingGun::Sweep(float seconds)
{
    sweepTimer += Time::Delta();
    const bool isOver = sweepTimer >= seconds;
    // Both ends are read each frame, so the sweep moves with the gun. The last frame uses exactly
    // 1, which lands on the end point and avoids dividing by a length of 0.
    AimAt(Lerp(trans_SkillStart->Position(), trans_End->Position(), isOver ? 1 : sweepTimer / seconds));
    return isOver;
}

void SweepingGun::Animate(const std::string& animation)
{
    if (skeleton)
        skeleton->Play(kTrack, animation, true);
}

void SweepingGun::WearStage(int stage)
{
    if (!skeleton || skeleton->Skins().empty())
        return;
    const auto& skins = skeleton->Skins();
    skeleton->SetSkin(skins[std::clamp(stage, 1, static_cast<int>(skins.size())) - 1].name);
}

void SweepingGun::Describe(Fields& fields)
{
    GunBasic::Describe(fields);
    fields("layerMask", layerMask);
    fields("idleAnimation", idleAnimation);
    fields("shootAnimation", shootAnimation);
    fields("skillAnimation", skillAnimation);
}

void SweepingGun::OnFind(Fields& fields)
{
    GunBasic::OnFind(fields);
    fields.OptionalChild("skeleton", skeleton);
    fields.Child("trans_SkillStart", trans_SkillStart);
    fields.Child("trans_End", trans_End);
}
