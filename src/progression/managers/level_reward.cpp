// What levels pay: the rewards of their waves and bosses. The level and player records declare these; they
// live here, with the managers that the rewards are drawn from and granted to.

#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "framework/core/utils.h"
#include "progression/managers/reward_mgr.h"
#include "progression/managers/shop_mgr.h"
#include "progression/managers/weapon_mgr.h"
#include "progression/save/level_mgr.h"
#include "progression/save/player_mgr.h"

// Adds up the draws of all ids before drawing, so the shop is asked once for each kind. An id
// listed twice pays twice. The fixed materials, the scrap, the kept pieces and the blueprints then
// go into one list for CompoundList.
std::vector<ItemStruct> LevelMgr::LevelReward(const std::vector<int>& ids)
{
    std::vector<cfg::LB_ItemType> items;
    int kept = 0, dismantled = 0, blueprints = 0;
    for (int id : ids) {
        const cfg::NormalRewardData& row = DesignTables().LB_NormalRewardConfig[id];
        items.insert(items.end(), row.ResolveRes.begin(), row.ResolveRes.end());
        kept = SaturatingAdd(kept, row.LuckyStayDrawNum);
        dismantled = SaturatingAdd(dismantled, row.LuckyDrawNum);
        blueprints = SaturatingAdd(blueprints, row.BulePrintluckyDrawNum);
    }

    ShopMgr& shop = ShopMgr::Instance();
    const auto scrap = shop.DrawDismantled(dismantled);
    items.insert(items.end(), scrap.begin(), scrap.end());
    for (int piece : shop.GetEquip(kept))
        items.emplace_back(cfg::ItemType::Equip, piece, 1);

    const auto unlocked = WeaponMgr::Instance().GetUnLockWeapon();
    for (int i = 0; i < blueprints; ++i) {
        // Each blueprint draws anew from the unlocked weapons, so three of them may all fall on
        // one weapon. The list must not be empty when there are blueprints to draw.
        const cfg::WeaponData* weapon = unlocked.at(Utils::GetRandom(static_cast<int>(unlocked.size())));
        items.emplace_back(cfg::ItemType::Item, weapon->UpResItemId, 1);
    }
    return RewardMgr::Instance().CompoundList(items);
}

void PlayerMgr::ShowLevelReward()
{
    if (GetProcessReward_Nor().empty())
        return;
    // The reward is built from the pending ids, so this has to come before they are cleared.
    RewardMgr::Instance().Present(LevelMgr::Instance().LevelReward(GetProcessReward_Nor()));
    ClearProcessReward_Nor();
    // Saved after the clearing, so the stored record no longer lists rewards that were already
    // paid.
    SaveCaChe();
}
