/*
 * Fires a fan of pellets for each shot that the base gun's burst asks for, with flash, sound and
 * kick. Everything hangs on ShootLogic; the states, timers and aiming stay with GunBasic.
 */
#include "battle/weapons/guns/shoot_gun.h"

#include "battle/projectiles/bullet_mgr.h"
#include "engine/particles/particle_system.h"
#include "framework/core/utils.h"
#include "framework/sound/sound_manager.h"

REGISTER_COMPONENT(ShootGun);

namespace {

constexpr int kPellets = 5;
/// The most that a pellet strays, in units for each unit it flies.
constexpr float kSpread = 0.2f;
constexpr float kRecoilDistance = 0.1f;
constexpr float kRecoilSeconds = 0.5f;

} // namespace

void ShootGun::Enabled()
{
    particle_MuzzleFlame->Stop();
}

void ShootGun::OnWeaponRun()
{
    GunBasic::OnWeaponRun();
    ArmEffect(*particle_MuzzleFlame, true);
}

void ShootGun::OnWeaponStop()
{
    GunBasic::OnWeaponStop();
    ArmEffect(*particle_MuzzleFlame, false);
}

void ShootGun::ShootLogic()
{
    // Raised before the pellets are made, so a listener's change to the attack counts for this
    // very shot.
    onShootGunShoot();
    particle_MuzzleFlame->Play();
    for (int i = 0; i < kPellets; ++i)
        FirePellet();
    Recoil();
    SoundManager::Instance().PlaySound2D(Utils::LuckDraw(0.5f) ? "Shotgun1" : "Shotgun2", 1, false);
}

void ShootGun::FirePellet()
{
    // The stray is drawn anew for each pellet. At its full 0.2 to one side, the pellet flies about
    // 11 degrees off the line.
    const Vector2 stray = trans_GunPoint->Right().Perpendicular() * (kSpread * Utils::GetRandom(-1.f, 1.f));
    if (BulletBase* pellet = BulletMgr::Instance().GetBullet(weaponData.bulletId))
        pellet->Fire(trans_ShootPoint->Right() + stray, trans_ShootPoint->Position(),
                     Damage(GetAttackHurt_Normal(), 0, nullptr));
}

void ShootGun::Recoil()
{
    // Two recoils at once would both write the barrel's position.
    recoil.Kill();
    recoil = Tween::Float(this, 0, 3.14f, kRecoilSeconds, [this](float phase) {
        trans_GunPoint->SetLocalPosition(trans_GunPoint->Right() * (-kRecoilDistance * std::sin(phase)));
    });
    // Since 3.14 falls just short of pi, the barrel is put back exactly.
    recoil.OnComplete([this] { trans_GunPoint->SetLocalPosition({}); });
}

void ShootGun::OnFind(Fields& fields)
{
    GunBasic::OnFind(fields);
    fields.Child("particle_MuzzleFlame", particle_MuzzleFlame);
}
