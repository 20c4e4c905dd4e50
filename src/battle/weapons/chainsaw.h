#pragma once

#include "battle/core/ref_set.h"
#include "battle/weapons/weapon_base_vrk.h"
#include "engine/scene/layers.h"
#include "engine/tasks/task.h"
#include "framework/core/timer_stopwatch.h"

class GMomentCollider2D;
class WeaponOutlineBase;

/// Cuts whatever touches it, on a steady beat. Its skill throws saw blades.
class Chainsaw final : public WeaponBase_Vrk, public IBuffable_Chainsaw {
public:
    /// Blades thrown by one use of the skill.
    int shootChainsawNum = 1;
    /// What the contact area meets.
    LayerMask triggerLayerMask;
    Ref<GMomentCollider2D> triggerCollider;
    /// Degrees a frame, without a target and with one.
    float speed_Stay = 1;
    float speed_Kill = 1;
    /// One body for each stage.
    std::vector<Ref<Node>> skins;
    Ref<Node> nowSkin;
    Ref<WeaponOutlineBase> weaponOutlineComponent;

    bool HasSkill() const override { return true; }
    void UseSkill() override;
    void AddChainsawNum(int num) override { shootChainsawNum += num; }
    void UseOutLine(bool open);

    void Describe(Fields& fields) override;

private:
    static constexpr float kBeatSeconds = 0.2f;

    void OnUpdate() override;
    void OnSetData(const WeaponBaseData& data) override;
    void OnWeaponInit() override;
    void OnWeaponRefresh() override {}
    void OnWeaponRun() override;
    void OnWeaponStop() override;

    void Beat();
    void Cut(const RefSet<Collider>& touched);
    void SetSpeedUp(bool isFast);
    Task<> ThrowBlades();

    Ref<Node> trans_Chainsaw;
    bool isSpeedUp = false;
    /// Those cut in the present report.
    RefSet<IHurt> hurts;
    Timer_Stopwatch stopWatch{kBeatSeconds};
};
