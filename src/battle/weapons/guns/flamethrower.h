#pragma once

#include "battle/weapons/guns/sweeping_gun.h"

class Collider_Hurt_Skill;

/// Its jet is only for show: unseen bullets do the harm. Its skill hurts all that stands in a longer jet.
class Flamethrower final : public SweepingGun {
public:
    Ref<ParticleSystem> particle_Nor;
    Ref<ParticleSystem> particle_Skill;
    Ref<Collider_Hurt_Skill> collider_Hurt_Skill;

private:
    void Created() override;
    void OnFind(Fields& fields) override;
    void OnSetData(const WeaponBaseData& data) override;
    void OnWeaponInit() override;
    void OnWeaponRun() override;
    void OnWeaponStop() override;
    void InShootingState() override;
    void OutShootingState() override;
    void OnInSkillState() override;
    void OnUpdateSkillState(const Callback<>& endSkillCallback) override;
    void OnOutSkillState() override;

    void OnSkillCollider(IHurt* target);
    void ArmFlames(bool areArmed);

    /// Seconds of the sweep.
    float time_Fire = 0;
};
