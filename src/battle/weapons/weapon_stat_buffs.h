/*
 * Changes a weapon's stats while a buff runs, and takes the change back when it ends. The base
 * template fixes the order: parameters are read into one set of numbers, the start copies and
 * applies them, and the finish applies the negated copy. A concrete buff supplies only the reading
 * and the applying, and one with a single fraction needs just a parameter key and a weapon
 * operation.
 */
#pragma once

#include "battle/buffs/buff_base.h"
#include "battle/weapons/i_buffable_weapon.h"
#include "engine/core/numbers.h"

/// Adds its numbers to a weapon while it runs. `Numbers` has a negation that undoes them.
template<class Weapon, class Numbers>
class WeaponStatBuff : public BuffBaseAdapted<Weapon> {
protected:
    /// A parameter that fails leaves its number, and those after it, as they were.
    virtual void ReadNumbers(const cfg::Params& params, Numbers& into) const = 0;
    // Has to be additive: it is called with the change and later with its negation, and the two
    // must cancel.
    virtual void Apply(Weapon& weapon, Numbers change) const = 0;

private:
    void OnInit() final {}
    void OnSetData(Weapon*) final {}
    void OnReadParams(const cfg::Params& params) final { ReadNumbers(params, numbers); }
    void OnRun() final
    {
        // A copy, so that reading the parameters again during the run does no harm: if 0.2 was
        // applied and the number is now 0.3, the finish still takes away 0.2.
        applied = numbers;
        Apply(*this->customBuffable, applied);
    }
    void OnFinish() final { Apply(*this->customBuffable, -applied); }
    void UpdateBuff() final {}

    Numbers numbers{};
    Numbers applied{};
};

/// A stat buff of one fraction: the parameter that holds it, and the operation that takes it.
class WeaponFractionBuff : public WeaponStatBuff<IBuffable_Weapon, float> {
protected:
    using Operation = void (IBuffable_Weapon::*)(float);

    WeaponFractionBuff(const char* key, Operation operation) : key(key), operation(operation) {}

private:
    void ReadNumbers(const cfg::Params& params, float& into) const final
    {
        into = ParseFloat(params.at(key));
    }
    void Apply(IBuffable_Weapon& weapon, float change) const final { (weapon.*operation)(change); }

    // Only the pointer is kept, so the text must outlive the buff; the subclasses here pass string
    // literals.
    const char* key;
    Operation operation;
};

class WBuff_AddATKDur final : public WeaponFractionBuff {
public:
    WBuff_AddATKDur() : WeaponFractionBuff("durationUp", &IBuffable_Weapon::AddShootDuration) {}
};

class WBuff_AddRange final : public WeaponFractionBuff {
public:
    WBuff_AddRange() : WeaponFractionBuff("rangeUp", &IBuffable_Weapon::AddShootRange) {}
};

class WBuff_NoramlATK_Up final : public WeaponFractionBuff {
public:
    WBuff_NoramlATK_Up()
        : WeaponFractionBuff("normalATKUp", &IBuffable_Weapon::AddDamageBoost_NormalAttack_Percent)
    {
    }
};

// A positive parameter shortens the wait: 0.2 on a base of 5 seconds leaves 4.
class WBuff_ReduceATKCool final : public WeaponFractionBuff {
public:
    WBuff_ReduceATKCool() : WeaponFractionBuff("reducedATKCool", &IBuffable_Weapon::ReduceShootCooldown) {}
};

class WBuff_ReducedEnergyCost final : public WeaponFractionBuff {
public:
    WBuff_ReducedEnergyCost()
        : WeaponFractionBuff("reducedEnergyConsumption", &IBuffable_Weapon::ReduceEnergyConsume_Percent)
    {
    }
};

struct RapidFire {
    /// Added to the shot rate as a fraction: 1 doubles it.
    int moreBullet = 0;
    /// Negative.
    float lessATK = 0;

    RapidFire operator-() const { return {-moreBullet, -lessATK}; }
};

class MachineGunBuff_SpeedUpATKDown final : public WeaponStatBuff<IBuffable_Weapon, RapidFire> {
    void ReadNumbers(const cfg::Params& params, RapidFire& into) const override;
    void Apply(IBuffable_Weapon& weapon, RapidFire change) const override;
};

// Needs a weapon that offers IBuffable_Chainsaw, and relies on the plain minus of int to undo its
// change.
class SawBuff_MoreSaw final : public WeaponStatBuff<IBuffable_Chainsaw, int> {
    void ReadNumbers(const cfg::Params& params, int& into) const override
    {
        into = ParseInt(params.at("sawShootUp"));
    }
    void Apply(IBuffable_Chainsaw& saw, int change) const override { saw.AddChainsawNum(change); }
};
