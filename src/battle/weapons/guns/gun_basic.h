#pragma once

#include "battle/weapons/weapon_base_vrk.h"
#include "battle/weapons/weapon_interfaces.h"
#include "framework/core/lite_fsm.h"

class ParticleSystem;

enum class WeaponState { Stay, Shooting, Cooldown, Skilling };

/// A barrel that sways after its target, or follows the player's finger, and fires in bursts.
class GunBasic : public WeaponBase_Vrk, public IAuto_Man_Switch {
public:
    /// How far, in units, and how fast the aim swings across the line of fire.
    static constexpr float strafeScale = 0.5f;
    static constexpr float strafeSpeed = 2;

    bool isStrafe = true;
    /// The part that turns; its right axis is the aim.
    Ref<Node> trans_GunPoint;
    Ref<Node> trans_ShootPoint;
    /// False lets the player aim by dragging.
    bool auto_Man_Switch = true;
    /// The crosshair, if it has one.
    Ref<Node> img_Collimation;

    WeaponState State() const { return gunbasicFsm.nowState; }

    void SetAuto_Man(bool isAuto) override { auto_Man_Switch = isAuto; }
    bool HasSkill() const override { return true; }
    void UseSkill() override;
    void StopSkill() override;

    void Describe(Fields& fields) override;

protected:
    void OnFind(Fields& fields) override;
    void OnUpdate() override;
    void OnSetData(const WeaponBaseData& data) override;
    void OnWeaponInit() override;
    void OnWeaponRefresh() override { auto_Man_Switch = true; }
    void OnWeaponRun() override { ShowCrosshair(false); }
    void OnWeaponStop() override { Rest(); }

    virtual void ShootLogic();
    virtual void OnUpdateSkillState(const Callback<>& endSkillCallback) = 0;
    virtual void OnInSkillState() = 0;
    virtual void OnOutSkillState() = 0;
    virtual void InShootingState() {}
    virtual void OutShootingState() {}

    void AimAt(Vector2 point);
    /// Shows or hides a muzzle effect's object, with the effect at rest.
    static void ArmEffect(ParticleSystem& effect, bool isArmed);
    static void Replay(ParticleSystem& effect);

private:
    void EnterStay();
    void UpdateStay();
    void UpdateShooting();
    void UpdateCooldown();
    void UpdateSkilling();
    void ReturnToStay() { gunbasicFsm.ChangeState(WeaponState::Stay); }

    bool IsDragAiming() const;
    void AimAtFinger();
    void SwayTowards(Vector2 point, float amount, float speed);
    void SwayAtTarget();
    void Rest();
    void ShowCrosshair(bool isShown);

    LiteFSM<WeaponState> gunbasicFsm;
    // A timer is refilled by adding, so what it overshoots comes off its next turn.
    float timer_ShootDuration = 0;
    float timer_ShootCooldown = 0;
    float timer_ShootSpeed = 0;
    /// Seconds between shots.
    float time_ShootSpeed = 0;
    /// Where it aims while idle, from the weapon.
    Vector2 tempStayInPos;
};

/// A gun without a skill: told to use it, it holds its fire until StopSkill or the next run.
class PlainGun : public GunBasic {
    void OnUpdateSkillState(const Callback<>&) override {}
    void OnInSkillState() override {}
    void OnOutSkillState() override {}
};

class CryoGun final : public PlainGun {};
