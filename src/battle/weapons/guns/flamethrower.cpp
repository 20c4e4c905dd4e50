/*
 * Ties a flame jet, its sound and a hurting collider to the states of a sweeping gun. Shooting
 * plays the normal jet; the skill swaps it for the skill jet and runs the collider, whose reports
 * come to OnSkillCollider while Sweep turns the barrel. Leaving a state undoes what entering it
 * began.
 */
#include "battle/weapons/guns/flamethrower.h"

#include "battle/core/collider_hurt_skill.h"
#include "data/tables/battle_rows.h"
#include "engine/core/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(Flamethrower);

namespace {
constexpr float kSweepLift = 0.5f;
}

void Flamethrower::Created()
{
    ArmFlames(false);
    collider_Hurt_Skill->Init();
    collider_Hurt_Skill->onTrigger.Add({this, &Flamethrower::OnSkillCollider});
    collider_Hurt_Skill->Stop();
}

void Flamethrower::OnSetData(const WeaponBaseData& data)
{
    SweepingGun::OnSetData(data);
    // The sweep's length comes from the skill's own parameters, so it is read again whenever data
    // is set.
    time_Fire = ParseFloat(Skill().ParamsDic.at("strafeTime"));
}

void Flamethrower::OnWeaponInit()
{
    SweepingGun::OnWeaponInit();
    particle_Nor->Stop();
    particle_Skill->Stop();
}

void Flamethrower::OnWeaponRun()
{
    SweepingGun::OnWeaponRun();
    ArmFlames(true);
}

void Flamethrower::OnWeaponStop()
{
    SweepingGun::OnWeaponStop();
    ArmFlames(false);
    // The weapon may stop in the middle of a burst or a sweep, so the collider and both sounds are
    // shut here too.
    collider_Hurt_Skill->Stop();
    StopShootAudio();
    StopSkillAudio();
}

void Flamethrower::ArmFlames(bool areArmed)
{
    ArmEffect(*particle_Nor, areArmed);
    ArmEffect(*particle_Skill, areArmed);
}

void Flamethrower::InShootingState()
{
    SweepingGun::InShootingState();
    particle_Nor->Play();
    PlayeShootAudio(true);
}

void Flamethrower::OutShootingState()
{
    SweepingGun::OutShootingState();
    particle_Nor->Stop();
    StopShootAudio();
}

void Flamethrower::OnInSkillState()
{
    BeginSweep(kSweepLift);
    // BeginSweep only places the starting point. The barrel is turned to it before the jet plays,
    // or the flame would begin in the direction of the last shot.
    AimAt(trans_SkillStart->Position());
    particle_Skill->Play();
    particle_Nor->Stop();
    collider_Hurt_Skill->Run();
    PlayeSkillAudio(true);
}

void Flamethrower::OnUpdateSkillState(const Callback<>& endSkillCallback)
{
    // Sweep moves the barrel as well as telling the end, so it must run exactly once a frame.
    if (Sweep(time_Fire))
        endSkillCallback();
}

void Flamethrower::OnOutSkillState()
{
    SweepingGun::OnOutSkillState();
    particle_Skill->Stop();
    collider_Hurt_Skill->Stop();
    StopSkillAudio();
}

void Flamethrower::OnSkillCollider(IHurt* target)
{
    target->Hurt(Damage(GettSkillAttackHurt(), 0, node));
}

void Flamethrower::OnFind(Fields& fields)
{
    SweepingGun::OnFind(fields);
    fields.Child("particle_Nor", particle_Nor);
    fields.Child("particle_Skill", particle_Skill);
    fields.Child("collider_Hurt_Skill", collider_Hurt_Skill);
}
