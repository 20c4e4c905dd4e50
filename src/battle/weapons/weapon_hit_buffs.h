#pragma once

#include "battle/buffs/buff_base.h"
#include "battle/weapons/i_buffable_weapon.h"

/// Does something more to each target that a normal hit of its weapon touches.
class WeaponHitBuff : public BuffBaseAdapted<IBuffable_Weapon> {
protected:
    virtual void OnHit(IHurt& target) = 0;

private:
    void OnInit() final {}
    void OnRun() final { customBuffable->onHurtOne().Add({this, &WeaponHitBuff::OnHit}); }
    void OnFinish() final { customBuffable->onHurtOne().Remove({this, &WeaponHitBuff::OnHit}); }
    void UpdateBuff() final {}
};

/// By chance, puts a monster buff on the monster hit.
class WBuff_ATKAddBuff final : public WeaponHitBuff {
    void OnReadParams(const cfg::Params& params) override;
    void OnSetData(IBuffable_Weapon* weapon) override;
    void OnHit(IHurt& target) override;

    /// The chance, 0..1.
    float per = 0;
    // The monster buff.
    int buffid = 0;
    int level = 0;
    float dur = 0;
    cfg::Params tempParamsDic;
};

/// By chance, stops the monster hit and pushes it back.
class WBuff_ATK_Knockback final : public WeaponHitBuff {
    static constexpr float knockbackStrength = 10;

    void OnReadParams(const cfg::Params& params) override;
    void OnSetData(IBuffable_Weapon*) override {}
    void OnHit(IHurt& target) override;

    /// The chance, 0..1.
    float knockback = 0;
};
