/*
 * Runs a gun as a state machine that OnUpdate advances each frame. Stay waits for a valid target
 * or a dragging finger, Shooting fires until its time is up, Cooldown waits and returns to Stay,
 * and UseSkill enters Skilling. Subclasses plug in through ShootLogic and the enter, exit and
 * update hooks. The timers belong to the gun and not to a state, so a burst broken off for want of
 * a target resumes with the time it had left.
 */
#include "battle/weapons/guns/gun_basic.h"

#include "battle/weapons/weapon_target_finder.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "framework/core/game_input_mgr.h"

REGISTER_COMPONENT(GunBasic);
REGISTER_COMPONENT(PlainGun);
REGISTER_COMPONENT(CryoGun);

namespace {

constexpr float kIdleSwaySpeed = 0.5f;
/// Lifts the swing, so that it spends more time above the target than in the road below it.
constexpr float kSwayLift = 0.65f;
/// The share of the gap to its aim that the barrel closes each frame.
constexpr float kTurnShare = 0.1f;

} // namespace

void GunBasic::UseSkill()
{
    WeaponBase::UseSkill();
    if (CanUseSkill())
        gunbasicFsm.ChangeState(WeaponState::Skilling);
}

void GunBasic::StopSkill()
{
    // Goes to Stay from whatever state the gun is in, so it ends a burst as well as a skill.
    WeaponBase::StopSkill();
    ReturnToStay();
}

void GunBasic::OnSetData(const WeaponBaseData&)
{
    timer_ShootDuration = shootDuration();
    timer_ShootCooldown = shootCooldown();
    // Shots per second become seconds per shot: a speed of 5 gives 0.2, and a speed of 0 has no
    // valid gap. Duration and cooldown are read anew at each refill, but this gap holds until data
    // is set again.
    timer_ShootSpeed = time_ShootSpeed = 1 / shootSpeed();
}

void GunBasic::OnWeaponInit()
{
    // The barrel is levelled before Stay is entered, because EnterStay takes its idle aim from
    // where the barrel points.
    Rest();
    gunbasicFsm.AddState(WeaponState::Stay, {this, &GunBasic::EnterStay}, nullptr,
                         {this, &GunBasic::UpdateStay});
    gunbasicFsm.AddState(WeaponState::Shooting, {this, &GunBasic::InShootingState},
                         {this, &GunBasic::OutShootingState}, {this, &GunBasic::UpdateShooting});
    gunbasicFsm.AddState(WeaponState::Cooldown, nullptr, nullptr, {this, &GunBasic::UpdateCooldown});
    gunbasicFsm.AddState(WeaponState::Skilling, {this, &GunBasic::OnInSkillState},
                         {this, &GunBasic::OnOutSkillState}, {this, &GunBasic::UpdateSkilling});
    ReturnToStay();
}

void GunBasic::OnUpdate()
{
    gunbasicFsm.Update();
    ShowCrosshair(IsDragAiming());
}

void GunBasic::ShootLogic()
{
    FireNormalShot(trans_ShootPoint->Right(), trans_ShootPoint->Position(), shootRange());
}

void GunBasic::EnterStay()
{
    // Taken once on entry, so that the idle swing has a fixed centre and doesn't chase its own
    // movement. A level barrel gives (2, -0.5), an aim slightly below the horizontal.
    tempStayInPos = trans_GunPoint->Right() * 2 + Vector2{0, -0.5f};
}

void GunBasic::UpdateStay()
{
    if (IsDragAiming()) {
        AimAtFinger();
        // A drag opens fire without any target.
        gunbasicFsm.ChangeState(WeaponState::Shooting);
    } else if (!targetFinder->target) {
        // The weapon's position is added each frame, so the idle aim travels with it. A target
        // that exists but isn't valid yet matches neither branch, and the barrel holds still.
        SwayTowards(node->Position() + tempStayInPos, strafeScale, kIdleSwaySpeed);
    } else if (targetFinder->HasValidTarget()) {
        gunbasicFsm.ChangeState(WeaponState::Shooting);
    }
}

void GunBasic::UpdateShooting()
{
    if (IsDragAiming())
        AimAtFinger();
    else if (targetFinder->HasValidTarget())
        SwayAtTarget();
    else
        return ReturnToStay();

    // Checked before firing, so no shot leaves once the burst's time is up. With a duration of 2,
    // a timer at -0.01 is refilled to 1.99.
    if (timer_ShootDuration <= 0) {
        gunbasicFsm.ChangeState(WeaponState::Cooldown);
        timer_ShootDuration += shootDuration();
        return;
    }
    // A frame either fires or counts down, so there is at most one shot a frame however long the
    // frame was.
    if (timer_ShootSpeed < 0) {
        ShootLogic();
        timer_ShootSpeed += time_ShootSpeed;
    } else {
        timer_ShootSpeed -= Time::Delta();
    }
    timer_ShootDuration -= Time::Delta();
}

void GunBasic::UpdateCooldown()
{
    if (IsDragAiming())
        AimAtFinger();
    if (timer_ShootCooldown > 0) {
        timer_ShootCooldown -= Time::Delta();
    } else {
        ReturnToStay();
        timer_ShootCooldown += shootCooldown();
    }
    if (targetFinder->target)
        SwayAtTarget();
}

void GunBasic::UpdateSkilling()
{
    // The skill ends itself by calling this back, which takes the same way to Stay as StopSkill.
    OnUpdateSkillState({this, &GunBasic::ReturnToStay});
}

bool GunBasic::IsDragAiming() const
{
    if (auto_Man_Switch)
        return false;
    // The drag input may be absent. AimAtFinger uses it unchecked, so call that only after this
    // method has returned true.
    const G_ScreenDragInput* input = GameInputMgr::Instance().screenDragInput.Get();
    return input && input->isDraging;
}

void GunBasic::AimAtFinger()
{
    if (const Camera* camera = Camera::Main())
        AimAt(camera->ScreenToWorld(GameInputMgr::Instance().screenDragInput->lastDragPos));
}

void GunBasic::AimAt(Vector2 point)
{
    trans_GunPoint->SetRight((point - trans_GunPoint->Position()).Normalized());
}

void GunBasic::SwayTowards(Vector2 point, float amount, float speed)
{
    Vector2 line = point - trans_GunPoint->Position();
    if (isStrafe) {
        // The sine plus 0.65 runs from -0.35 to 1.65; with an amount of 0.5 the aim point shifts
        // between -0.175 and 0.825 units along the perpendicular.
        const float scale = (static_cast<float>(std::sin(Time::RealNow() * speed)) + kSwayLift) * amount;
        line += line.Perpendicular().Normalized() * scale;
    }
    // Closing a tenth of the gap each frame leaves about 35% of it after ten frames, so the turn
    // depends on the frame rate.
    trans_GunPoint->SetRight(Lerp(trans_GunPoint->Right(), line.Normalized(), kTurnShare));
}

void GunBasic::SwayAtTarget()
{
    // The target is used unchecked, so callers must ask the finder first.
    SwayTowards(targetFinder->target->GetHurtTrans()->Position(), strafeScale, strafeSpeed);
}

void GunBasic::Rest()
{
    trans_GunPoint->SetRight({1, 0});
    ShowCrosshair(false);
}

void GunBasic::ShowCrosshair(bool isShown)
{
    if (img_Collimation)
        img_Collimation->SetActive(isShown);
}

void GunBasic::ArmEffect(ParticleSystem& effect, bool isArmed)
{
    effect.node->SetActive(isArmed);
    // Stopped after the switch, so that showing the object doesn't leave the effect playing.
    effect.Stop();
}

void GunBasic::Replay(ParticleSystem& effect)
{
    effect.Stop();
    effect.Play();
}

void GunBasic::Describe(Fields& fields)
{
    WeaponBase::Describe(fields);
    fields("isStrafe", isStrafe);
    fields("auto_Man_Switch", auto_Man_Switch);
    fields.OptionalChild("img_Collimation", img_Collimation);
}

void GunBasic::OnFind(Fields& fields)
{
    WeaponBase::OnFind(fields);
    fields.Child("trans_GunPoint", trans_GunPoint);
    fields.Child("trans_ShootPoint", trans_ShootPoint);
}
