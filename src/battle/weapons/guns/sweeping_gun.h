#pragma once

#include "battle/weapons/guns/gun_basic.h"
#include "engine/physics/physics.h"

class SkeletonAnimation;

/// A box gun with a skin for each stage, whose skill sweeps the barrel from the ground ahead to an end point.
class SweepingGun : public GunBasic {
public:
    Ref<SkeletonAnimation> skeleton;
    Ref<Node> trans_SkillStart;
    Ref<Node> trans_End;
    /// What counts as the ground.
    LayerMask layerMask;

    void Describe(Fields& fields) override;

protected:
    void OnFind(Fields& fields) override;
    void OnSetData(const WeaponBaseData& data) override;
    void OnWeaponInit() override;
    void OnWeaponStop() override;
    void InShootingState() override { Animate(shootAnimation); }
    void OutShootingState() override { Animate(idleAnimation); }
    void OnOutSkillState() override { Animate(idleAnimation); }

    /// The sweep starts `lift` above the ground.
    void BeginSweep(float lift);
    /// Moves the barrel on by a frame. True once the sweep has lasted `seconds`.
    bool Sweep(float seconds);

private:
    void Animate(const std::string& animation);
    void WearStage(int stage);

    std::string idleAnimation = "idle";
    std::string shootAnimation = "shoot";
    std::string skillAnimation = "skill";
    /// Where the template has the sweep start, for a gun too high to find the ground.
    Vector2 restingSkillStart;
    float sweepTimer = 0;
    std::vector<RayHit> groundHits;
};
