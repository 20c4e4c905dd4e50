#pragma once

#include "battle/buffs/buff_interfaces.h"
#include "battle/core/i_hurt.h"
#include "engine/core/signal.h"
#include "engine/scene/layers.h"
#include "engine/tweens/tween.h"
#include "framework/core/pools/g_obj_pool.h"

namespace cfg {
struct MonsterData;
}
class BuffHandler;
class GTransBar;
class MonsterHurtPart;
class RigidBody;

/// Takes monsters back.
class IMonsterCreater {
public:
    virtual void Recycle(MonsterBase* monsterBase) = 0;

protected:
    virtual ~IMonsterCreater() = default;
};

/// What all monsters share: their numbers, hurt parts, buffs and target, and how they are hit and die.
class MonsterBase : public Component, public IHurt, public IObjInit, public IBuffable_Monster {
public:
    // Refresh empties both.
    Signal<MonsterBase*, const Damage&> onHit;
    Signal<MonsterBase*> onDead;

    /// The side that its attacks hurt.
    HurtEnum hurtEnum = HurtEnum::Player;
    HurtEnum selfHurtEnum = HurtEnum::Monster;
    bool isAlive = false;
    bool isStun = false;
    int life = 0;
    int maxLife = 0;
    float speedMul = 1;
    int attack = 0;
    LayerMask layer;
    const cfg::MonsterData* monsterData = nullptr;

    Ref<RigidBody> m_rigidbody2D;
    Ref<Collider> m_body;
    std::vector<Ref<MonsterHurtPart>> monsterHurtParts;
    Ref<GTransBar> gTransBar;
    Ref<BuffHandler> buffHandler;
    Ref<Node> buffTransParent;
    Ref<IMonsterCreater> monsterCreater;
    Ref<IHurt> monsterTarget;
    /// A flier's rise to its height. It ends when the monster goes back to its pool.
    Tween rise;

    /// The monster whose body the collider belongs to, or null.
    static MonsterBase* OwnerOf(const Collider& collider);

    void Init() override;
    void SetData(IMonsterCreater* creater, const cfg::MonsterData* row);
    /// Brings it to life, as good as new.
    void Refresh();
    void ResetData();
    virtual void Recycle();
    void SetTarget(IHurt* target) { monsterTarget = target; }

    HurtEnum type() const override { return selfHurtEnum; }
    void Kill() override;
    void Hurt(const Damage& damage) override;
    void SetHealth(int hp) override;
    bool IsCanBeTarget() const override { return isAlive; }
    Node* GetHurtTrans() const override { return node; }

    virtual void SetLayer(LayerMask layerMask);
    virtual void SetLayer(int layerMask) { OnSetLayer(layerMask); }
    virtual void SetLayer(std::string_view layerMask) { OnSetLayer(Layers::Find(layerMask)); }

    MonsterBase* GetMonster() override { return this; }
    Node* GetBuffGameobject() override { return node; }
    void AddBuff(int id) override;
    /// A dead monster gives the copy back.
    void AddBuff(BuffBase* buff) override;

    void AddForce(Vector2 force, bool isClearVelocity);
    void SetStun(bool stunned);
    /// Stuns it until every Hold has had its Release.
    void Hold();
    void Release();
    void SetSpeedMul(float factor) { speedMul = factor; }
    void SetLifeMul(float mul_Life, float mul_Attack);
    void RefreshBar();

    /// Where its damage numbers and coins rise from: just above its health bar, clear of its face.
    Vector2 OverheadPoint() const;
    /// From itself to its target.
    Vector2 ToTarget() const { return monsterTarget->GetHurtTrans()->Position() - node->Position(); }
    /// Units a second on open road.
    float WalkingSpeed() const;
    /// One melee hit.
    void Strike(IHurt* target);

    virtual void PlayAnime(std::string_view animName, bool isLoop, int inedx, Callback<> onComplete) = 0;
    virtual void PlayAnime(std::string_view animName, bool isLoop) = 0;
    virtual void StopAnime() = 0;

    void Describe(Fields& fields) override;

protected:
    virtual void OnInit() = 0;
    virtual void OnFind(Fields& fields) = 0;
    virtual void OnRefresh() = 0;
    virtual void OnUpdate(bool alive, bool isHaveTarget) = 0;
    virtual void OnFixedUpdate(bool alive, bool isHaveTarget) = 0;
    virtual void OnHit(const Damage&) {}
    virtual void OnDead() {}
    virtual void OnSetLayer(int layerMask);
    virtual void OnSetStun(bool) {}

    void Disabled() override { rise.Kill(); }

private:
    void Update() override { OnUpdate(isAlive, IsHunting()); }
    void FixedUpdate() override { OnFixedUpdate(isAlive, IsHunting()); }

    bool IsHunting() const { return isAlive && monsterTarget && monsterTarget->IsCanBeTarget(); }
    void SetSolid(bool solid);
    void ShedBuffs();
    void SettleLife();
    void Dead();

    int holds = 0;
};
