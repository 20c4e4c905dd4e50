/*
 * Cuts nearby targets on a repeating beat and throws blades as a skill. The update advances the
 * stopwatch, whose end runs Beat; Beat triggers the contact area, and the area's report arrives in
 * Cut. Independently, the same update picks the spin and the shooting sound by whether the finder
 * has a target. The skill runs as a routine beside the beat, so both can be at work at once, and
 * stopping the weapon ends both.
 */
#include "battle/weapons/chainsaw.h"

#include "battle/core/g_moment_collider_2d.h"
#include "battle/weapons/skills/skill_mgr.h"
#include "battle/weapons/weapon_outline.h"
#include "battle/weapons/weapon_target_finder.h"
#include "engine/physics/collider.h"
#include "engine/tasks/routine.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(Chainsaw);

namespace {
constexpr float kSecondsBetweenBlades = 0.2f;
}

void Chainsaw::OnWeaponInit()
{
    targetFinder->Run();
    targetFinder->SetData(targetEnum);
    triggerCollider->m_collider->sees = triggerLayerMask;
    // It reports only what enters, so it must be shut before the first beat opens it.
    triggerCollider->m_collider->SetEnabled(false);
    triggerCollider->endTrigger.Add({this, &Chainsaw::Cut});
    stopWatch.onFinish = {this, &Chainsaw::Beat};
    // All bodies start hidden; OnSetData shows the one for the level.
    for (const Ref<Node>& skin : skins)
        skin->SetActive(false);
}

void Chainsaw::OnSetData(const WeaponBaseData& data)
{
    // Without this return the clamp below would get an upper bound of 0 under its lower bound of
    // 1, which std::clamp does not allow.
    if (skins.empty())
        return;
    if (nowSkin)
        nowSkin->SetActive(false);
    // Levels count from 1 and stop at the last body: of three skins, level 0 or 1 takes index 0,
    // level 2 index 1 and level 7 index 2.
    nowSkin = skins[std::clamp(data.lv, 1, static_cast<int>(skins.size())) - 1];
    nowSkin->SetActive(true);
    // Looked up again in the body just shown, so that OnUpdate doesn't go on turning a part of the
    // hidden one.
    trans_Chainsaw = nowSkin->FindDescendant("trans_Chainsaw");
}

void Chainsaw::OnWeaponRun()
{
    stopWatch.Restart();
    triggerCollider->SetEnabled(true);
}

void Chainsaw::OnWeaponStop()
{
    stopWatch.Stop();
    triggerCollider->SetEnabled(false);
    // This can cut ThrowBlades off before its closing UseOutLine(false), so the outline is hidden
    // here as well.
    Routine::StopAllOf(this);
    if (weaponOutlineComponent)
        weaponOutlineComponent->Hideutline();
    // If this stayed true, a target present at the start of the next run would be no change to
    // SetSpeedUp, and the sound would stay off.
    isSpeedUp = false;
    StopShootAudio();
    StopSkillAudio();
}

void Chainsaw::OnUpdate()
{
    stopWatch.Update();
    SetSpeedUp(targetFinder->target != nullptr);
    if (trans_Chainsaw) {
        const float spin = isSpeedUp ? speed_Kill : speed_Stay;
        // The step is per frame, not per second. The remainder keeps the angle small: 355 plus 10
        // gives 5.
        trans_Chainsaw->SetLocalRotation(std::fmod(trans_Chainsaw->LocalRotation() + spin, 360.f));
    }
}

void Chainsaw::SetSpeedUp(bool isFast)
{
    // OnUpdate calls this every frame, so only a change of state may start or stop the sound.
    if (std::exchange(isSpeedUp, isFast) == isFast)
        return;
    if (isFast)
        PlayeShootAudio(true);
    else
        StopShootAudio();
}

void Chainsaw::Beat()
{
    triggerCollider->Trigger();
    stopWatch.Restart();
}

void Chainsaw::Cut(const RefSet<Collider>& touched)
{
    if (!targetFinder->HasValidTarget())
        return;
    // A target with several colliders in one report is hurt once, while the next report may hurt
    // it again.
    hurts.Clear();
    for (const Ref<Collider>& collider : touched) {
        // A cut can end the run.
        IHurt* target = isRun && collider ? collider->node->Get<IHurt>() : nullptr;
        if (!target || target->type() != targetEnum || !hurts.Add(target))
            continue;
        // Listeners run before the hurt is worked out, so what they change in the attack counts
        // for this cut.
        TriggerHurtCallback(*target);
        target->Hurt(Damage(GetAttackHurt_Normal(), 0, nullptr));
    }
}

void Chainsaw::UseSkill()
{
    WeaponBase::UseSkill();
    if (CanUseSkill())
        StartRoutine(this, ThrowBlades());
}

Task<> Chainsaw::ThrowBlades()
{
    UseOutLine(true);
    // The count is read on each pass, so blades added during a throw still come. With three, they
    // leave at about 0, 0.2 and 0.4 seconds, and the outline goes at 0.6.
    for (int i = 0; i < shootChainsawNum; ++i) {
        PlayeSkillAudio(false);
        if (SkillBase* skill = SkillMgr::Instance().GetSkill(weaponData.skillId))
            skill->UseSkill(Damage(GettSkillAttackHurt(), 0, nullptr), node->Position());
        co_await Seconds(kSecondsBetweenBlades);
    }
    UseOutLine(false);
}

void Chainsaw::UseOutLine(bool open)
{
    if (!weaponOutlineComponent)
        QuellanDebug::LogWarning(node->name + "没有weaponOutlineComponent无法描边");
    else if (open)
        weaponOutlineComponent->ShowOutline();
    else
        weaponOutlineComponent->Hideutline();
}

void Chainsaw::Describe(Fields& fields)
{
    WeaponBase::Describe(fields);
    fields("shootChainsawNum", shootChainsawNum);
    fields("triggerLayerMask", triggerLayerMask);
    fields.Child("triggerCollider", triggerCollider);
    fields("speed_Stay", speed_Stay);
    fields("speed_Kill", speed_Kill);
    fields("skins", skins);
    fields("weaponOutlineComponent", weaponOutlineComponent);
}
