/*
 * Carries out what two buffs do when their weapon hits: one may put a buff on the monster, the
 * other may push it back. Each parses its parameters from text, then looks for the monster through
 * the target's node and draws by chance.
 */
#include "battle/weapons/weapon_hit_buffs.h"

#include "battle/buffs/buff_manager.h"
#include "battle/monsters/monster_base.h"
#include "battle/monsters/monster_hurt_part.h"
#include "engine/core/numbers.h"
#include "framework/core/utils.h"

REGISTER_COMPONENT(WeaponHitBuff);
REGISTER_COMPONENT(WBuff_ATKAddBuff);
REGISTER_COMPONENT(WBuff_ATK_Knockback);

void WBuff_ATKAddBuff::OnReadParams(const cfg::Params& params)
{
    dur = ParseFloat(params.at("dur"));
    per = ParseFloat(params.at("per"));
    buffid = ParseInt(params.at("buffid"));
    level = ParseInt(params.at("level"));
}

void WBuff_ATKAddBuff::OnSetData(IBuffable_Weapon* weapon)
{
    tempParamsDic = {};
    // The attack is fixed here, so later changes to it do not reach the monster buffs until the
    // data is set again.
    tempParamsDic.Add("atk", std::to_string(weapon->GetAttack()));
}

void WBuff_ATKAddBuff::OnHit(IHurt& target)
{
    const auto* part = target.GetHurtTrans()->Get<MonsterHurtPart>();
    MonsterBase* monster = part ? part->body.Get() : nullptr;
    // The draw comes last, so only a living monster uses one up.
    if (!monster || !monster->isAlive || !Utils::DrawACard(per, 1.f))
        return;
    // The manager has logged a buff that it does not have.
    if (BuffBase* buff = BuffManager::Instance().GetBuff(buffid, level)) {
        // Set before AddBuff, so that the buff arrives with its duration and attack in place.
        buff->SetCustomDuration(dur);
        buff->SetCustomParams(tempParamsDic);
        monster->AddBuff(buff);
    }
}

void WBuff_ATK_Knockback::OnReadParams(const cfg::Params& params)
{
    knockback = ParseFloat(params.at("knockback"));
}

void WBuff_ATK_Knockback::OnHit(IHurt& target)
{
    auto* monster = target.GetHurtTrans()->Get<MonsterBase>();
    if (monster && Utils::DrawACard(knockback, 1.f))
        monster->AddForce({knockbackStrength, 0}, true);
}
