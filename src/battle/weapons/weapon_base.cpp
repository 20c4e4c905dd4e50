/*
 * Keeps a weapon's base stats apart from what its buffs add, and works out each effective stat
 * when asked. SetData replaces the base values only, while Equip also refreshes the weapon and
 * puts its buffs on. Running and stopping switch the target finder, and subclasses add their part
 * in the OnWeapon hooks. FireNormalShot joins these: it puts the current damage into a bullet for
 * the finder's target, and passes TriggerHurtCallback along so that hits can reach the hit buffs.
 */
#include "battle/weapons/weapon_base.h"

#include "battle/buffs/buff_handler.h"
#include "battle/buffs/weapon_buff_manager.h"
#include "battle/projectiles/bullet_mgr.h"
#include "battle/weapons/weapon_target_finder.h"
#include "data/tables/table_config_ctr.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"

REGISTER_COMPONENT(WeaponBase);

void WeaponBase::SetData(const WeaponBaseData& data)
{
    weaponData = data;
    id = data.id;
    attack_Basic = data.attack_Basic;
    energyConsume_Basic = data.energyConsume;
    shootSpeed_Basic = data.shootSpeed;
    shootDuration_Basic = data.shootDuration;
    shootCooldown_Basic = data.shootCooldown;
    shootRange_Basic = data.shootRange;
    OnSetData(data);
}

void WeaponBase::Equip(const WeaponBaseData& data, std::span<const int> buffIds)
{
    // Twice, because hit buffs read the attack as they arrive, and guns set their timers from the buffs.
    SetData(data);
    // The refresh removes the old buffs, so it has to precede the loop, or the new ones would go
    // with them.
    Refresh();
    for (const int buffId : buffIds)
        AddBuff(buffId);
    SetData(data);
}

bool WeaponBase::CanUseSkill() const
{
    return isRun && node->IsActiveInHierarchy();
}

void WeaponBase::UseSkill()
{
    if (CanUseSkill())
        Log::Info("尝试使用技能！");
}

void WeaponBase::StopSkill()
{
    Log::Info("尝试停止技能！");
}

int WeaponBase::attack() const
{
    // Summed in 64 bits and then saturated, so that a large flat bonus cannot wrap around. The
    // percentage applies to the base alone: a base of 100 with 20 added and 0.5 gives 100 + 20 +
    // 50 = 170.
    return Saturate(int64_t{attack_Basic} + attack_Up +
                    ToInt(attack_Up_Percent * static_cast<float>(attack_Basic)));
}

int WeaponBase::energyConsume() const
{
    return energyConsume_Basic - ToInt(energyConsumeReduce * static_cast<float>(energyConsume_Basic));
}

float WeaponBase::shootSpeed() const
{
    return shootSpeed_Basic + shootSpeed_Basic * shootSpeed_Up;
}

float WeaponBase::shootDuration() const
{
    return shootDuration_Basic + shootDuration_Basic * shootDuration_Up;
}

float WeaponBase::shootCooldown() const
{
    return shootCooldown_Basic - shootCooldown_Basic * shootCooldownReduce;
}

float WeaponBase::shootRange() const
{
    // Returned as it is, so that range buffs never scale the special value.
    if (shootRange_Basic == kUnlimitedRange)
        return kUnlimitedRange;
    return shootRange_Basic + shootRange_Basic * shootRange_Up;
}

int WeaponBase::GetAttackHurt_Normal() const
{
    // Both boosts start at 1 and multiply: an attack of 100 with a normal boost of 1.5 and a
    // general one of 2 gives 300.
    return ToInt(damageBoost_Percent * (damageBoost_NormalAttack_Percent * static_cast<float>(attack())));
}

int WeaponBase::GettSkillAttackHurt() const
{
    const cfg::WeaponSkillData& skill = Skill();
    // The row's fixed damage gets the general boost too, but the normal attack boost stays out:
    // attack 100, bonus 2, fixed 50 and boost 1.5 give 1.5 * 250 = 375.
    return ToInt(damageBoost_Percent * (skill.DamageBonusBasicATK * static_cast<float>(attack()) +
                                        static_cast<float>(skill.AttackBasic)));
}

int WeaponBase::GetAttack_Calculate(int damage) const
{
    const auto base = static_cast<float>(damage);
    return ToInt(damageBoost_Percent * base + base);
}

const cfg::LB_WeaponSkillConfig& WeaponBase::lb_WeaponSkillConfig()
{
    return DesignTables().LB_WeaponSkillConfig;
}

const cfg::WeaponSkillData* WeaponBase::weaponSkillData() const
{
    return lb_WeaponSkillConfig().GetById(weaponData.skillId);
}

const cfg::WeaponSkillData& WeaponBase::Skill() const
{
    if (const cfg::WeaponSkillData* row = weaponSkillData())
        return *row;
    throw cfg::KeyNotFoundError(node->name + " has no skill " + std::to_string(weaponData.skillId));
}

bool WeaponBase::ContainBuff(int buffid) const
{
    return buffHandler->Contains(buffid);
}

void WeaponBase::AddAttack(int number)
{
    attack_Up = SaturatingAdd(attack_Up, number);
}

void WeaponBase::AddBuff(int buffId)
{
    buffHandler->AddBuff(buffId);
}

void WeaponBase::AddBuff(BuffBase* buff)
{
    buffHandler->AddBuff(buff);
}

void WeaponBase::FireNormalShot(Vector2 direction, Vector2 from, float range)
{
    if (BulletBase* bullet = BulletMgr::Instance().GetBullet(weaponData.bulletId))
        bullet->Fire(direction, from, Damage(GetAttackHurt_Normal(), 0, nullptr), 1, range,
                     {this, &WeaponBase::TriggerHurtCallback}, targetFinder->target.Get());
}

void WeaponBase::OnInit()
{
    targetFinder->SetData(targetEnum);
    targetFinder->Stop();
    buffHandler->InitSet(this, trans_Buff.Get(), &WeaponBuffManager::Instance());
    OnWeaponInit();
}

void WeaponBase::OnRefresh()
{
    // Passed on again, because targetEnum is public and may have changed since OnInit.
    targetFinder->SetData(targetEnum);
    buffHandler->RemoveAll();
    OnWeaponRefresh();
}

void WeaponBase::OnRun()
{
    targetFinder->Run();
    StopSkill();
    OnWeaponRun();
}

void WeaponBase::OnStop()
{
    targetFinder->Stop();
    OnWeaponStop();
}

void WeaponBase::Update()
{
    if (isRun)
        OnUpdate();
}

void WeaponBase::Describe(Fields& fields)
{
    fields("targetEnum", targetEnum);
    OnFind(fields);
}

void WeaponBase::OnFind(Fields& fields)
{
    fields.Child("targetFinder", targetFinder);
    fields.Child("trans_Buff", trans_Buff, "buff");
    fields.Child("buffHandler", buffHandler, "buff");
}
