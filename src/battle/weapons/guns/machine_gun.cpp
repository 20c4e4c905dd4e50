/*
 * Adds muzzle flashes to a sweeping gun and a skill that fires its own bullets while the barrel
 * sweeps. During the skill two clocks run side by side: Sweep ends the state after time_Dur, and
 * the stopwatch calls SkillShoot at each beat. OnSetData must come before the first skill, since
 * it builds that stopwatch.
 */
#include "battle/weapons/guns/machine_gun.h"

#include "battle/projectiles/bullet_mgr.h"
#include "data/tables/battle_rows.h"
#include "engine/core/numbers.h"
#include "engine/particles/particle_system.h"

REGISTER_COMPONENT(MachineGun);

void MachineGun::OnSetData(const WeaponBaseData& data)
{
    SweepingGun::OnSetData(data);
    // Built only once, so later data neither replaces a watch in use nor changes its cooldown.
    if (!time_ShootCool) {
        time_ShootCool.emplace(ParseFloat(Skill().ParamsDic.at("cooldown")));
        time_ShootCool->onFinish = {this, &MachineGun::SkillShoot};
    }
}

void MachineGun::OnWeaponInit()
{
    SweepingGun::OnWeaponInit();
    particle_MuzzleFlame->Stop();
    particle_MuzzleFlame_Skill->Stop();
}

void MachineGun::OnWeaponRun()
{
    SweepingGun::OnWeaponRun();
    ArmFlashes(true);
}

void MachineGun::OnWeaponStop()
{
    SweepingGun::OnWeaponStop();
    ArmFlashes(false);
}

void MachineGun::ArmFlashes(bool areArmed)
{
    ArmEffect(*particle_MuzzleFlame, areArmed);
    ArmEffect(*particle_MuzzleFlame_Skill, areArmed);
}

void MachineGun::ShootLogic()
{
    SweepingGun::ShootLogic();
    Replay(*particle_MuzzleFlame);
    PlayeShootAudio(false);
}

void MachineGun::OnInSkillState()
{
    BeginSweep(0);
    // The first shot comes one cooldown after the sweep begins, not at once. value() throws if no
    // data was ever set.
    time_ShootCool.value().Restart();
}

void MachineGun::OnUpdateSkillState(const Callback<>& endSkillCallback)
{
    // Updated before the sweep, so that a shot due in the last frame still goes.
    time_ShootCool->Update();
    if (Sweep(time_Dur))
        endSkillCallback();
}

void MachineGun::OnOutSkillState()
{
    SweepingGun::OnOutSkillState();
    time_ShootCool->Stop();
}

void MachineGun::SkillShoot()
{
    if (BulletBase* bullet = BulletMgr::Instance().GetBullet(ParseInt(Skill().ParamsDic.at("bulletid"))))
        bullet->Fire(trans_GunPoint->Right(), node->Position(), Damage(GettSkillAttackHurt(), 0, nullptr));
    Replay(*particle_MuzzleFlame_Skill);
    // Each shot starts the wait for the next: a cooldown of 0.5 in a sweep of 4 seconds gives
    // about eight.
    time_ShootCool->Restart();
    PlayeSkillAudio(false);
}

void MachineGun::Describe(Fields& fields)
{
    SweepingGun::Describe(fields);
    fields("time_Dur", time_Dur);
}

void MachineGun::OnFind(Fields& fields)
{
    SweepingGun::OnFind(fields);
    fields.Child("particle_MuzzleFlame", particle_MuzzleFlame);
    fields.Child("particle_MuzzleFlame_Skill", particle_MuzzleFlame_Skill);
}
