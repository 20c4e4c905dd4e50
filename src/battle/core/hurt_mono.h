#pragma once

#include "battle/core/game_mono.h"
#include "battle/core/i_hurt.h"

class GTransBar;
class RigidBody;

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
    virtual void OnHurtMonoInit() {}
    virtual void OnHurtMonoRefresh() {}
    virtual void OnHurtMonoRun() {}
    virtual void OnHurtMonoStop() {}
    /// `life` has been lowered, perhaps below 0.
    virtual void OnHurt(const Damage& damage) = 0;
    virtual void OnDead() = 0;

    void OnInit() override;
    void OnRefresh() override;
    void OnRun() override;
    void OnStop() override;

    /// What the car carries: static, and dynamic only while the run goes on, so that it can fall. Each hook
    /// above runs before the body changes. Null for what stands on its own.
    Ref<RigidBody> carriedBody;

private:
    void SetFalling(bool falls);
};
