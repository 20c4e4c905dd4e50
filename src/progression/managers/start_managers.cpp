#include "progression/managers/start_managers.h"

#include "data/models/manager_links.h"
#include "data/save/level_mgr.h"
#include "data/save/player_mgr.h"
#include "progression/managers/equip_mgr.h"
#include "progression/managers/item_mgr.h"
#include "progression/managers/reward_mgr.h"
#include "progression/managers/shop_mgr.h"
#include "progression/managers/token_mgr.h"
#include "progression/managers/weapon_mgr.h"

namespace {

void LinkModels()
{
    *ManagerLinks::links = {
        .IsUse = [](const ManagerLinks::Amounts& cost) { return RewardMgr::Instance().IsUse(cost); },
        .IsUseTotal =
            [](const ManagerLinks::Amounts& cost) { return RewardMgr::Instance().IsUseTotal(cost); },
        .GetEquipList = []() -> const std::vector<EquipMgr::Piece>& {
            return EquipMgr::Instance().GetEquipList();
        },
        .GetPlayerEquipClassData = [](cfg::PlayerEquipType slot) -> PlayerEquipClassData& {
            return EquipMgr::Instance().GetPlayerEquipClassData(slot);
        },
        .GetWeaponMainClassData = [](int id) { return WeaponMgr::Instance().GetWeaponMainClassData(id); },
        .RefreshWeaponDot = [] { WeaponMgr::Instance().IsRed(); },
    };
}

} // namespace

/// The level models come last, as their weapons start from the main levels.
void StartManagers()
{
    LinkModels();
    PlayerMgr::Instance();
    TokenMgr::Instance();
    ItemMgr::Instance();
    EquipMgr::Instance();
    ShopMgr::Instance();
    WeaponMgr::Instance();
    LevelMgr::Instance();
}
