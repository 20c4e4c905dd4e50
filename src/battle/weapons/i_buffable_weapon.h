#pragma once

#include "battle/buffs/buff_interfaces.h"
#include "battle/core/i_hurt.h"
#include "engine/core/signal.h"

/// What a buff may change in a weapon. Every change adds up; its negative undoes it.
class IBuffable_Weapon : public virtual IBuffable {
public:
    /// Raised for every target that a normal hit touches.
    virtual Signal<IHurt&>& onHurtOne() = 0;
    virtual bool ContainBuff(int buffid) const = 0;

    virtual void AddAttack(int number) = 0;
    virtual void AddAttack_Percent(float number) = 0;
    virtual void ReduceEnergyConsume_Percent(float number) = 0;
    virtual void ReduceShootCooldown(float number) = 0;
    virtual void AddShootDuration(float number) = 0;
    virtual void AddShootRange(float number) = 0;
    virtual void AddShootSpeed(float number) = 0;
    virtual int GetAttack() const = 0;
    virtual void AddDamageBoost_Percent(float number) = 0;
    virtual void AddDamageBoost_NormalAttack_Percent(float number) = 0;
};

class IBuffable_Chainsaw : public virtual IBuffable {
public:
    /// More blades for each use of the skill.
    virtual void AddChainsawNum(int num) = 0;
};
