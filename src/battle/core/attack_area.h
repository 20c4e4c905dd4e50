#pragma once

#include "battle/core/game_mono.h"
#include "battle/core/i_hurt.h"
#include "battle/core/ref_set.h"
#include "engine/core/signal.h"

/// The reach of a blow. While it runs it reports each target of the wanted side once.
class AttackArea final : public GameMono {
public:
    HurtEnum hurtEnum = HurtEnum::Everything;
    Signal<IHurt*> onGetAttackTarget;
    Ref<Collider> m_collider2;

    void SetData(HurtEnum wanted) { hurtEnum = wanted; }

    void Describe(Fields& fields) override;

private:
    void OnInit() override {}
    void OnRefresh() override;
    void OnRun() override;
    void OnStop() override;
    void TriggerEntered(Collider& other) override;

    RefSet<IHurt> hashSet;
};
