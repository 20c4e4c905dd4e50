#pragma once

#include "battle/weapons/weapon_base.h"
#include "engine/tasks/routine.h"

class SkeletonAnimation;

/// Launches rockets on a fixed beat for as long as it runs, target or not. It has no skill.
class Rocket final : public WeaponBase {
public:
    static constexpr float fireTimeScale = 2;

    Ref<SkeletonAnimation> skeleton;
    Ref<Node> trans_GunPoint;
    /// Plays the launch twice as fast, and lets the rocket go later.
    bool isSkiilState = false;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override {}
    void OnSetData(const WeaponBaseData& data) override;
    void OnWeaponInit() override {}
    void OnWeaponRefresh() override {}
    void OnWeaponRun() override;
    void OnWeaponStop() override { RocketFireCor.Stop(); }

    Task<> KeepFiring();

    Routine RocketFireCor;
};
