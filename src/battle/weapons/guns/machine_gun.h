#pragma once

#include "battle/weapons/guns/sweeping_gun.h"
#include "framework/core/timer_stopwatch.h"

/// Its skill rakes the road with bullets of another kind.
class MachineGun final : public SweepingGun {
public:
    /// Seconds of the sweep.
    float time_Dur = 4;
    Ref<ParticleSystem> particle_MuzzleFlame;
    Ref<ParticleSystem> particle_MuzzleFlame_Skill;

    void Describe(Fields& fields) override;

private:
    void OnFind(Fields& fields) override;
    void OnSetData(const WeaponBaseData& data) override;
    void OnWeaponInit() override;
    void OnWeaponRun() override;
    void OnWeaponStop() override;
    void ShootLogic() override;
    void OnInSkillState() override;
    void OnUpdateSkillState(const Callback<>& endSkillCallback) override;
    void OnOutSkillState() override;

    void SkillShoot();
    void ArmFlashes(bool areArmed);

    /// The beat of the skill's shots, from the first data on.
    std::optional<Timer_Stopwatch> time_ShootCool;
};
