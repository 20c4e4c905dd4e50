#pragma once

#include "battle/core/damage.h"
#include "battle/core/i_hurt.h"
#include "battle/core/ref_set.h"
#include "engine/core/signal.h"
#include "engine/physics/physics.h"
#include "framework/core/pools/g_obj_pool_with_pop_list.h"

class BulletBase;
namespace cfg {
struct BulletData;
}

/// As a range: no limit.
inline constexpr float kUnlimitedRange = -1;

enum class BulletDetectionMethod { Ray, Collider };
void Read(JsonValue json, BulletDetectionMethod& method);

class IBulletCreater {
public:
    virtual void Recycle(BulletBase* bullet) = 0;

protected:
    ~IBulletCreater() = default;
};

/// Anything that a weapon or a monster shoots. It tells friend from foe by layer alone.
class BulletBase : public Component, public IObjInit {
public:
    /// Raised for every target it hurts.
    Callback<IHurt&> onTrigger;
    LayerMask layerMask;
    /// What stops it, whatever it could still pierce.
    LayerMask wall;
    BulletDetectionMethod bulletEnum = BulletDetectionMethod::Ray;
    bool isSetData = false;
    bool isRun = false;
    const cfg::BulletData* bulletData = nullptr;
    Damage damage;
    int penetrationNow = 0;

    void Init() override;
    void SetData(const cfg::BulletData& data, const Damage& firstDamage, IBulletCreater* creater);
    /// Without `newDamage` it keeps that of its last flight.
    void Fire(Vector2 dir, Vector2 pos, std::optional<Damage> newDamage, float speedMul = 1,
              float shootRange_Max = kUnlimitedRange, Callback<IHurt&> onHit = nullptr,
              IHurt* target = nullptr);
    void RecycleSelf();
    void SetDisEnable();

    void Describe(Fields& fields) override;

protected:
    void FixedUpdate() override;
    void Disabled() override { isRun = false; }

    virtual void OnSetData(const cfg::BulletData& data, const Damage& damage, IBulletCreater* creater) = 0;
    virtual void OnFire(Vector2 dir, Vector2 pos, const Damage& damage, float speedMul) = 0;
    /// Not for a flight that only ran out of time or range.
    virtual void OnRecycle() = 0;
    virtual void OnSetDisable() {}
    virtual void FlyLogic(Vector2 dir, Vector2 pos, float speedMul);
    virtual void OnInit() = 0;

    Ref<IBulletCreater> bulletCreater;
    Ref<IHurt> nowTarget;
    float timer_Live_Max = 0;
    float speed_Mul = 1;
    float shootRange_MaxPow2 = -1;
    Vector2 startPos;
    Ref<RigidBody> bullet_Rig;

private:
    void TriggerEntered(Collider& other) override;

    bool IsOutOfRange() const;
    void DetectByRay();
    void Meet(const Node& other);
    void Strike(IHurt& target);
    void End();
    void BulletBoom();

    /// Those struck in this flight.
    RefSet<IHurt> tempHurts;
    std::vector<RayHit> tempHits;
    std::vector<RayHit> boomRaycastHit2Ds;
};
