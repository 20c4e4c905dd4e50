#pragma once

#include "battle/monsters/monster_basic.h"
#include "engine/core/engine_local.h"

enum class Monster_ShooterState { Shooting };

/// Walks up like any walker, then stays put and spits at the stack.
class Monster_Shooter : public Monster_Basic {
public:
    static constexpr int kSalivaId = 10020001;
    /// What the rider stands on: shots land between the two. The driver hands it down.
    static inline EngineLocal<Ref<Node>> car;

    Ref<Node> trans_Shoot;
    /// Not consulted: every shot is saliva.
    int bulletid = kSalivaId;

    /// A new random point on the stack.
    virtual Vector2 GetAimPos() const;
    Vector2 GetShootOri() const { return trans_Shoot->Position(); }

    void Describe(Fields& fields) override;

protected:
    virtual std::unique_ptr<State_FSM> MakeShootingState();

    void AddStates() override;
    void OnFind(Fields& fields) override;
};

/// Sways in the air before the stack while it spits, and follows when the car gets away.
class Monster_Shooter_Fly final : public Monster_Shooter {
public:
    Vector2 GetAimPos() const override;

private:
    std::unique_ptr<State_FSM> MakeShootingState() override;
};

/// What a shooting state sees of its monster.
using IMonster_ShooterState = Monster_Shooter;
