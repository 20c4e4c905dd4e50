#pragma once

#include "battle/core/damage.h"

class JsonValue;

/// The side that a hurtable object is on, and the side that an attack wants.
enum class HurtEnum { Everything, Monster, Player, Wall };
void Read(JsonValue json, HurtEnum& side);

class IHurt {
public:
    virtual HurtEnum type() const = 0;
    virtual void Kill() = 0;
    virtual void Hurt(const Damage& damage) = 0;
    /// Takes `hp` away without a hit.
    virtual void SetHealth(int hp) = 0;
    virtual bool IsCanBeTarget() const = 0;
    /// Where attacks aim.
    virtual Node* GetHurtTrans() const = 0;

    bool IsFairGameFor(HurtEnum wanted) const { return type() == wanted || type() == HurtEnum::Everything; }

protected:
    virtual ~IHurt() = default;
};

/// Refreshing an object that is still in its pool is a mistake worth a line in the log.
void WarnIfRefreshedInactive(const Node& node);
