#pragma once

#include "engine/core/signal.h"
#include "engine/physics/physics.h"
#include "framework/core/timer_stopwatch.h"

class IHurt;
class ThrowingObjBase;
namespace cfg {
struct ThrowingObjData;
}

class IThrowingObjCreater {
public:
    virtual void Recycle(ThrowingObjBase* thrown) = 0;

protected:
    ~IThrowingObjCreater() = default;
};

/// Something thrown that blows up when its fuse has burnt down.
class ThrowingObjBase : public Component {
public:
    /// Raised for every target of the blast.
    Callback<IHurt&> onHPTrigger;
    int ATK = 0;
    bool isSetData = false;
    const cfg::ThrowingObjData* throwingObjData = nullptr;
    Ref<RigidBody> rb;
    LayerMask layerMask;

    /// Only the first call counts.
    void SetData(const cfg::ThrowingObjData& data, IThrowingObjCreater* creater);
    /// Throws it from where it stands and lights the fuse.
    void Trigger(int attack, float speedMul_X);
    void Recycle();

    void Describe(Fields& fields) override;

protected:
    virtual void Boom();
    virtual void AddForce(Vector2 v, float gravityScale);
    virtual void OnSetData(const cfg::ThrowingObjData& data, IThrowingObjCreater* creater) = 0;
    virtual void OnRecycle() = 0;

private:
    void Update() override { boomWatch.Update(); }
    void Disabled() override { boomWatch.Stop(); }

    Ref<IThrowingObjCreater> throwingObjCreater;
    std::vector<RayHit> raycastHit2Ds;
    Timer_Stopwatch boomWatch{0};
};

class grenade final : public ThrowingObjBase {
    void OnSetData(const cfg::ThrowingObjData&, IThrowingObjCreater*) override {}
    void OnRecycle() override {}
};
