#pragma once

#include "battle/core/game_mono.h"
#include "battle/core/i_hurt.h"
#include "battle/core/ref_set.h"
#include "engine/core/signal.h"
#include "engine/scene/layers.h"
#include "framework/core/timer_stopwatch.h"

/// Whether a zone reports a target once a run or once a period.
enum class HurtType { Single, Multiple };
void Read(JsonValue json, HurtType& type);

/// A damage zone: while it runs, it reports the targets that stand in it.
class Collider_Hurt_Skill final : public GameMono {
public:
    Signal<IHurt*> onTrigger;
    LayerMask layerMask;
    Ref<Collider> m_collider2D;
    HurtType hurtType = HurtType::Single;
    /// Hits a second on each target.
    float hurtFrequency = 2;

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnRefresh() override { tempHurts.Clear(); }
    void OnRun() override;
    void OnStop() override;
    void Update() override;
    void Created() override;
    void TriggerChecked() override;
    void BeginPeriod();

    Timer_Stopwatch timer_Stopwatch{0};
    /// Those reported in this period.
    RefSet<IHurt> tempHurts;
};
