#pragma once

#include "battle/core/hurt_mono.h"
#include "engine/core/signal.h"
#include "engine/scene/layers.h"
#include "engine/tweens/tween.h"
#include "framework/core/pools/g_obj_pool.h"

namespace cfg {
struct WaveStrongholdData;
}
class SpriteRenderer;
class WorldText;

/// Takes pooled objects back.
template<class T>
class ICreater {
public:
    virtual void Recycle(T* member) = 0;

protected:
    virtual ~ICreater() = default;
};

/// The fort that blocks the road at the end of a wave.
class WaveStronghold final : public HurtMono, public IObjInit {
public:
    const cfg::WaveStrongholdData* data = nullptr;
    // Refresh empties both.
    Signal<WaveStronghold*> onDead;
    Signal<WaveStronghold*, const Damage&> onHit;
    Ref<SpriteRenderer> Square_bg;
    Ref<SpriteRenderer> Square_fg;
    Ref<WorldText> lifeText;
    Ref<ICreater<WaveStronghold>> creater;

    /// -1 without a row.
    int id() const;

    void Init() override { HurtMono::Init(); }
    void SetData(ICreater<WaveStronghold>* newCreater, const cfg::WaveStrongholdData* row);
    void SetLife(int newMaxLife);
    void RefreshText();
    void ShowHurtEff(float v);

    void SetLayer(LayerMask layerMask);
    void SetLayer(int layerMask) { node->SetLayer(layerMask); }
    void SetLayer(std::string_view layerMask) { SetLayer(Layers::Find(layerMask)); }

    /// The middle of its wall; its own position is its foot.
    Node* GetHurtTrans() const override { return hurtPoint ? hurtPoint.Get() : node; }

    void Describe(Fields& fields) override;

private:
    void OnHurtMonoRefresh() override;
    void OnHurt(const Damage& damage) override;
    void OnDead() override;

    Ref<Node> hurtPoint;
    Tween hurtAnim;
};
