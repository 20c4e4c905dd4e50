/*
 * Declares a gun that reports each shot to listeners through onShoot and leaves its skill hooks
 * empty.
 */
#pragma once

#include "battle/weapons/guns/gun_basic.h"
#include "engine/tweens/tween.h"

/// The rider's gun: a spread of pellets, with a kick.
class ShootGun final : public PlainGun, public IWeaponShootListen {
public:
    Signal<> onShootGunShoot;
    Ref<ParticleSystem> particle_MuzzleFlame;

    Signal<>& onShoot() override { return onShootGunShoot; }

private:
    void Enabled() override;
    void OnFind(Fields& fields) override;
    void OnWeaponRun() override;
    void OnWeaponStop() override;
    void ShootLogic() override;

    void FirePellet();
    void Recoil();

    // The latest kick, kept so that the next shot can end it.
    Tween recoil;
};
