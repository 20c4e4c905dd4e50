/*
 * Reports the targets standing in a trigger through onTrigger. TriggerChecked goes through the
 * held colliders, and tempHurts holds back those already reported. For Multiple, the stopwatch
 * calls BeginPeriod again and again, which empties that set.
 */
#include "battle/core/collider_hurt_skill.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(Collider_Hurt_Skill);

void Read(JsonValue json, HurtType& type)
{
    ReadEnum(json, type, {"Single", "Multiple"});
}

void Collider_Hurt_Skill::Describe(Fields& fields)
{
    fields("layerMask", layerMask);
    fields.Own("m_collider2D", m_collider2D);
    fields("hurtType", hurtType);
    fields("hurtFrequency", hurtFrequency);
}

void Collider_Hurt_Skill::OnInit()
{
    // A frequency of 2 gives periods of 0.5 seconds. This is worked out once, so changing
    // hurtFrequency after Init has no effect.
    timer_Stopwatch.time = 1 / hurtFrequency;
    timer_Stopwatch.onFinish = {this, &Collider_Hurt_Skill::BeginPeriod};
}

void Collider_Hurt_Skill::OnRun()
{
    m_collider2D->SetEnabled(true);
    BeginPeriod();
}

void Collider_Hurt_Skill::OnStop()
{
    m_collider2D->SetEnabled(false);
    // Left running, the stopwatch would go on starting periods after the run.
    timer_Stopwatch.Stop();
}

void Collider_Hurt_Skill::BeginPeriod()
{
    tempHurts.Clear();
    // Without the timer, Single keeps its set until the next Run or Refresh, so a target is hit
    // once.
    if (hurtType == HurtType::Multiple)
        timer_Stopwatch.Restart();
}

void Collider_Hurt_Skill::Update()
{
    timer_Stopwatch.Update();
}

/// A jet's flame stands in a crowd, and only those new to it count.
void Collider_Hurt_Skill::Created()
{
    m_collider2D->kind = Collider::Kind::kCheckedTrigger;
}

void Collider_Hurt_Skill::TriggerChecked()
{
    m_collider2D->ForEachHeld([this](const Collider& other) {
        // A hit may end the run.
        if (!isRun || !layerMask.Contains(other.node->Layer()))
            return;
        IHurt* target = other.node->Get<IHurt>();
        if (target && tempHurts.Add(target))
            onTrigger(target);
    });
}
