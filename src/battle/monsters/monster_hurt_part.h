/*
 * Stands in for its monster wherever something can be hurt: damage, death and the question of
 * being a target go to the body, while the part offers its own node as the place to aim at.
 */
#pragma once

#include "battle/monsters/monster_base.h"

/// A collider that passes the hits it takes on to its monster.
class MonsterHurtPart final : public Component, public IHurt {
public:
    Ref<Collider> _collider2D;
    // Has to be set before the first hit, because the forwarding calls go straight through it.
    Ref<MonsterBase> body;

    void SetData(MonsterBase* monster) { body = monster; }
    void SetEnable() { SetColliderEnabled(true); }
    void SetDisable() { SetColliderEnabled(false); }

    HurtEnum type() const override { return HurtEnum::Monster; }
    void Kill() override { body->Kill(); }
    void Hurt(const Damage& damage) override { body->Hurt(damage); }
    // Health belongs to the body alone.
    void SetHealth(int) override {}
    bool IsCanBeTarget() const override { return body->IsCanBeTarget(); }
    Node* GetHurtTrans() const override { return node; }

    void Describe(Fields& fields) override;

private:
    void Created() override;
    void SetColliderEnabled(bool enabled);
};
