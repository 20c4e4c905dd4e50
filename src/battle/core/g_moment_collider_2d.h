#pragma once

#include "battle/core/ref_set.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "framework/core/timer_stopwatch.h"

/// A trigger that opens for a moment and then reports all that it met.
class GMomentCollider2D final : public Component {
public:
    Signal<const RefSet<Collider>&> endTrigger;
    bool isInit = false;
    /// Seconds that it stays open.
    float time = 0.1f;
    Ref<Collider> m_collider;

    void Init();
    void Trigger();

    void Describe(Fields& fields) override;

private:
    void Created() override { Init(); }
    void Disabled() override;
    void FixedUpdate() override { watch.FixUpdate(); }
    void TriggerEntered(Collider& other) override;
    void Close();

    RefSet<Collider> endColliders;
    /// The set being reported, which a listener's own Trigger must not empty under it.
    RefSet<Collider> reported;
    Timer_Stopwatch watch{0};
};
