/*
 * Runs the rider through the hooks of HurtMono: Init takes a gun from the pool, and Refresh, Run
 * and Stop are passed on to it. Shots, hits and death come in as callbacks and turn into
 * animation, a flash, or smoke and the onDead signal. The gun may be null, so each use of it is
 * guarded.
 */
#include "battle/car/player.h"

#include "battle/car/player_weapon_mgr.h"
#include "battle/car/wreck_smoke.h"
#include "battle/core/hurt_flash.h"
#include "battle/projectiles/throwing_obj_mgr.h"
#include "battle/weapons/weapon_base.h"
#include "battle/weapons/weapon_interfaces.h"
#include "data/tables/table_config_ctr.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(Player);

namespace {

constexpr int kIdleTrack = 0;
// Shots play on a track of their own, so clearing it afterwards leaves the idle loop on its track
// untouched.
constexpr int kShotTrack = 1;

} // namespace

void Player::Describe(Fields& fields)
{
    HurtMono::Describe(fields);
    fields("_FlashStrength", _FlashStrength);
    fields("hurtEnum", hurtEnum);
    fields.Child("skeleton", skeleton);
    fields.Child("trans_Parent_Weapon", trans_Parent_Weapon);
    fields.Child("trans_Show", trans_Show);
    fields.Own("m_rigidbody2D", carriedBody);
}

void Player::SetData(PlayerData playerData)
{
    life = maxLife = playerData.maxLife;
    Attack_Gun = playerData.attack_Gun;
    Attack_Grenade = playerData.attack_Grenade;
    // TakeGun does not pass Attack_Gun on, so the gun gets its damage only from a SetData that
    // comes after Init.
    if (weapon)
        weapon->SetData(WeaponBaseData(Attack_Gun, DesignTables().LB_PlayerWeaponConfig.DataList().at(0)));
}

void Player::ThrowGrenade(float throwSpeedMul)
{
    if (ThrowingObjBase* thrown = ThrowingObjMgr::Instance().GetThrowingObj("grenade")) {
        thrown->node->SetPosition(node->Position());
        thrown->Trigger(Attack_Grenade, throwSpeedMul);
    }
}

void Player::PlayAnime(std::string_view animName, bool isLoop, int inedx, Callback<> onComplete)
{
    // On an inactive node nothing plays, and onComplete is not called either.
    if (!node->IsActiveInHierarchy())
        return;
    // The flag lives inside the callback, so onComplete runs once however often the animation
    // reports its end.
    const auto finish = [this, isLoop, inedx, onComplete, isDone = false]() mutable {
        if (!isLoop)
            skeleton->ClearTrack(inedx);
        if (!std::exchange(isDone, true))
            onComplete();
    };
    skeleton->Play(inedx, animName, isLoop, {this, finish});
}

void Player::PlayeShootAnimation()
{
    PlayAnime("shooting", false, kShotTrack);
}

void Player::DoHurtFlash()
{
    PlayHurtFlash(hurtAnim, this, _FlashStrength, [this](float value) { SetHurtState(value); });
}

void Player::SetHurtState(float value)
{
    skeleton->material.SetFloat("_FillPhase", value);
}

void Player::OnHurtMonoInit()
{
    if (!weapon)
        TakeGun();
}

void Player::TakeGun()
{
    weapon = PlayerWeaponMgr::Instance().Get(cfg::PlayerWeaponData::kRidersGun);
    if (!weapon)
        return;
    weapon->node->SetParent(trans_Parent_Weapon.Get(), false);
    weapon->node->SetLocalPosition({});
    weapon->Init();
    // TakeGun runs only while there is no weapon, so the shot listener is added once per gun.
    if (auto* weaponShootListen = weapon->node->Get<IWeaponShootListen>())
        weaponShootListen->onShoot().Add({this, &Player::PlayeShootAnimation});
    else
        Log::Warning("无法监听玩家武器的onShoot，这可能会导致异常");
}

void Player::OnHurtMonoRefresh()
{
    // OnDead hides this node, so a new run has to show it again.
    trans_Show->SetActive(true);
    PlayAnime("idle", true, kIdleTrack);
    if (weapon) {
        weapon->Refresh();
        if (auto* auto_Man_Switch = weapon->node->Get<IAuto_Man_Switch>())
            auto_Man_Switch->SetAuto_Man(false);
    }
}

void Player::OnHurtMonoRun()
{
    if (weapon)
        weapon->Run();
}

void Player::OnHurtMonoStop()
{
    if (weapon)
        weapon->Stop();
}

void Player::OnHurt(const Damage&)
{
    DoHurtFlash();
}

// Kill calls this before Stop, so the gun is still running while the listeners of onDead are
// called. Only trans_Show is hidden; the rider's own node stays active.
void Player::OnDead()
{
    trans_Show->SetActive(false);
    PlayWreckSmoke(node->Position());
    onDead();
}
