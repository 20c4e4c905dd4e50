/*
 * Readies pooled weapon buffs and works out which rows a weapon can be offered next. For an offer,
 * the table is filtered by weapon, and each row left is passed through OfferOf, which judges a
 * plain buff by itself and a chain by its first link. OnInit must have run, since it sets the
 * table pointer that both jobs read.
 */
#include "battle/buffs/weapon_buff_manager.h"

#include "battle/buffs/weapon_buff_load_helper.h"
#include "data/tables/table_config_ctr.h"

REGISTER_COMPONENT(WeaponBuffManager);

namespace {

bool IsOwned(const cfg::WeaponBuffData& row, const std::vector<int>& ownBuffs)
{
    return std::ranges::find(ownBuffs, row.Id) != ownBuffs.end();
}

/// Null once the last link is owned.
const cfg::WeaponBuffData* NextLink(const cfg::WeaponBuffData& first, const std::vector<int>& ownBuffs)
{
    // The first owned link decides. In a chain 1, 2, 3, owning 2 offers 3, owning 3 offers
    // nothing, and owning none offers 1.
    for (const cfg::WeaponBuffData* link = &first; link; link = link->NextBuffLevel_Ref)
        if (IsOwned(*link, ownBuffs))
            return link->NextBuffLevel_Ref;
    return &first;
}

/// What this row adds to the offer, or null. A chain speaks through its first link.
const cfg::WeaponBuffData* OfferOf(const cfg::WeaponBuffData& row, const std::vector<int>& ownBuffs)
{
    if (!row.IsBuffLevelUp)
        return IsOwned(row, ownBuffs) ? nullptr : &row;
    // Later links give null, or one chain would be offered several times.
    return row.Id == row.BuffLevelUpFirst ? NextLink(row, ownBuffs) : nullptr;
}

} // namespace

void WeaponBuffManager::OnInit()
{
    lb_WeaponBuffConfig = &DesignTables().LB_WeaponBuffConfig;
}

BuffBase* WeaponBuffManager::GetBuff(int id, int level)
{
    return ReadyBuff(WeaponBuffLoadHelper::Instance().GetBuff(id), *lb_WeaponBuffConfig, id, level);
}

void WeaponBuffManager::RecycleBuff(BuffBase* buff)
{
    WeaponBuffLoadHelper::Instance().RecycleBuff(buff);
}

std::vector<const cfg::WeaponBuffData*>
WeaponBuffManager::GetBuffDatasWithWeapon(int weaponid, const std::vector<int>& ownBuffs) const
{
    std::vector<const cfg::WeaponBuffData*> offers;
    for (const cfg::WeaponBuffData& row : lb_WeaponBuffConfig->DataList())
        if (const cfg::WeaponBuffData* offer = row.Weaponid == weaponid ? OfferOf(row, ownBuffs) : nullptr)
            offers.push_back(offer);
    return offers;
}
