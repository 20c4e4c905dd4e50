#pragma once

#include "battle/core/hurt_mono.h"
#include "engine/core/signal.h"
#include "engine/tweens/tween.h"

class BoxCollider;
class SpriteRenderer;

/// The part of a box that monsters attack, and that falls when the box below it is gone.
class BoxHurt final : public HurtMono {
public:
    static constexpr const char* shaderVariable = "_Lerp";

    void SetData(int newMaxLife) { life = maxLife = newMaxLife; }
    void Describe(Fields& fields) override;

    Signal<BoxHurt*> onHurt;
    Signal<BoxHurt*> onDead;
    Ref<BoxCollider> m_collider2D;

private:
    void OnHurtMonoRefresh() override;
    void OnHurt(const Damage& damage) override;
    void OnDead() override;

    void ShowFlash(float progress);

    Ref<SpriteRenderer> m_spriteRenderer;
    bool isHurtEffShow = false;
    Tween sequence;
};
