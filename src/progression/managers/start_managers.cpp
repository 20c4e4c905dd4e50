/*
 * Creates the managers by asking for their instances in a fixed order, currencies before the shop,
 * whose start checks the gems held.
 */
#include "progression/managers/start_managers.h"

#include "progression/managers/equip_mgr.h"
#include "progression/managers/item_mgr.h"
#include "progression/managers/shop_mgr.h"
#include "progression/managers/token_mgr.h"
#include "progression/managers/weapon_mgr.h"
#include "progression/models/game_response.h"
#include "progression/save/level_mgr.h"
#include "progression/save/player_mgr.h"

/// The level models come last, as their weapons start from the main levels.
void StartManagers()
{
    PlayerMgr::Instance();
    TokenMgr::Instance();
    ItemMgr::Instance();
    EquipMgr::Instance();
    ShopMgr::Instance();
    WeaponMgr::Instance();
    // The weapon dot depends on the boss level through UnlockMgr, so a boss win must refresh it.
    GameResponse::BossLevelWon->Add([] { WeaponMgr::Instance().IsRed(); });
    LevelMgr::Instance();
}
