#pragma once

#include "battle/core/hurt_mono.h"
#include "engine/core/signal.h"
#include "engine/tweens/tween.h"
#include "progression/managers/player_data.h"

#include <string_view>

class SkeletonAnimation;
class WeaponBase;

/// The rider on top of the stack. His death loses the run.
class Player final : public HurtMono {
public:
    void SetData(PlayerData playerData);
    void ThrowGrenade(float throwSpeedMul);

    /// An animation that the skeleton lacks is ignored. One that does not loop leaves its track clear.
    void PlayAnime(std::string_view animName, bool isLoop, int inedx, Callback<> onComplete = nullptr);
    void PlayeShootAnimation();
    void DoHurtFlash();
    void SetHurtState(float value);

    void Describe(Fields& fields) override;

    Signal<> onDead;
    int Attack_Gun = 0;
    int Attack_Grenade = 0;
    /// The side that his attacks want.
    HurtEnum hurtEnum = HurtEnum::Monster;
    /// Null when its template is missing.
    Ref<WeaponBase> weapon;

private:
    void OnHurtMonoInit() override;
    void OnHurtMonoRefresh() override;
    void OnHurtMonoRun() override;
    void OnHurtMonoStop() override;
    void OnHurt(const Damage& damage) override;
    void OnDead() override;

    void TakeGun();

    Ref<SkeletonAnimation> skeleton;
    float _FlashStrength = 0.3f;
    Ref<Node> trans_Parent_Weapon;
    Ref<Node> trans_Show;
    Tween hurtAnim;
};
