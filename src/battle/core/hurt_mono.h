#pragma once

#include "battle/core/game_mono.h"
#include "battle/core/i_hurt.h"

class GTransBar;

/// Anything with life that is not a monster. It is alive from Refresh until Kill.
class HurtMono : public GameMono, public IHurt {
public:
    /// May be absent.
    Ref<GTransBar> gTransBar;
    HurtEnum selfHurtEnum = HurtEnum::Everything;
    bool isAlive = false;
    int life = 0;
    /// The life that the next Refresh gives.
    int maxLife = 0;

    HurtEnum type() const override { return selfHurtEnum; }
    /// Also stops it. Runs OnDead even when it is dead already.
    void Kill() override;
    void Hurt(const Damage& damage) override;
    void SetHealth(int) override {}
    bool IsCanBeTarget() const override { return isAlive; }
    Node* GetHurtTrans() const override { return node; }

    void RefreshBar();

    void Describe(Fields& fields) override;

protected:
    virtual void OnHurtMonoInit() = 0;
    virtual void OnHurtMonoRefresh() = 0;
    virtual void OnHurtMonoRun() = 0;
    virtual void OnHurtMonoStop() = 0;
    /// `life` has been lowered, perhaps below 0.
    virtual void OnHurt(const Damage& damage) = 0;
    virtual void OnDead() = 0;

    void OnInit() override { OnHurtMonoInit(); }
    void OnRefresh() override;
    void OnRun() override { OnHurtMonoRun(); }
    void OnStop() override { OnHurtMonoStop(); }
};
