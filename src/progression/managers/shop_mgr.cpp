/*
 * Runs the equipment lottery: a rarity is rolled from the weights of the current summon level,
 * then a row of that rarity. SetSummon takes the gems and leads to DrawSummon, which fills the
 * bag, announces the ids and counts the draws towards the next level. RewardEquip uses the same
 * rolls but grants dismantling materials, and leaves the bag and the summon level alone.
 */
#include "progression/managers/shop_mgr.h"

#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "framework/core/red_mgr.h"
#include "framework/core/utils.h"
#include "progression/managers/equip_mgr.h"
#include "progression/managers/reward_mgr.h"
#include "progression/managers/token_mgr.h"
#include "progression/save/record_store.h"

namespace {

/// Whatever the weights leave of the total goes to the lowest rarity.
cfg::EquipType RollRarity(const std::vector<int>& weights)
{
    // With weights 70 and 20, a roll of 70 gives rarity value 1, 71 gives value 2, and a roll
    // above 90 leaves the loop and gives Common.
    const int roll = Utils::GetRandom(1, cfg::EquipLotteryData::kTotalWeight + 1);
    long long sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= roll)
            return static_cast<cfg::EquipType>(i + 1);
    }
    return cfg::EquipType::Common;
}

} // namespace

void ShopMgr::OnInit()
{
    // Set before IsRed runs below, which reads the price of a draw through it.
    discreteData6 = &DesignTables().LB_DiscreteConfig[cfg::discrete::kSummonOnePrice.row];
    shopSaveData = ReadRecord<ShopSaveData>(CacheDefine::shopData);
    JoinWithTables(CacheDefine::shopData, [this] { GetCurEquipLotteryData(); });
    SaveCaChe();
    IsRed();
}

std::vector<int> ShopMgr::GetEquip(int count) const
{
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        // Rarity and row are rolled anew for each piece, and the odds stay the same for the whole
        // batch. Each rarity that can come up needs at least one row to index.
        const auto& rows =
            EquipMgr::Instance().GetEquipDatas(RollRarity(GetCurEquipLotteryData().EquipLotteryList));
        ids.push_back(rows[Utils::GetRandom(static_cast<int>(rows.size()))]->Id);
    }
    return ids;
}

std::vector<cfg::LB_ItemType> ShopMgr::DrawDismantled(int count) const
{
    std::vector<cfg::LB_ItemType> yield;
    for (int id : GetEquip(count)) {
        const auto& materials = DesignTables().LB_EquipConfig[id].ResolveRes;
        yield.insert(yield.end(), materials.begin(), materials.end());
    }
    return yield;
}

void ShopMgr::SetSummon(int count, int price)
{
    // The count is tested first, so that an empty summon costs nothing.
    if (count > 0 && TokenMgr::Instance().RemoveToken(TokenMgr::kGems, price))
        DrawSummon(count);
}

void ShopMgr::DrawSummon(int count)
{
    const std::vector<int> ids = GetEquip(count);
    EquipMgr::Instance().AddEquip(ids);
    (*onDrawSummon)(ids);
    // At the top level draws are no longer counted, so the record has not changed and needs no
    // saving.
    if (IsSummonMaxLv())
        return;
    CountDraws(count);
    SaveCaChe();
}

/// The level rises with the draw after the one that completes it, and by one at most.
void ShopMgr::CountDraws(int count)
{
    ShopSummonSaveData& summon = shopSaveData.shopSummonSaveData;
    summon.count = SaturatingAdd(summon.count, count);
    const int needed = GetCurEquipLotteryData().Time;
    // With 10 needed and 8 counted, drawing 2 gives 10 and no rise; one more gives 11, which
    // raises the level and carries 1 over.
    if (summon.count <= needed)
        return;
    ++summon.lv;
    // IsSummonMaxLv reads the level just raised, so this must follow the increment.
    summon.count = IsSummonMaxLv() ? 0 : summon.count - needed;
}

void ShopMgr::RewardEquip(int count)
{
    RewardMgr& rewards = RewardMgr::Instance();
    rewards.Present(rewards.CompoundList(DrawDismantled(count)));
}

const cfg::EquipLotteryData& ShopMgr::GetCurEquipLotteryData() const
{
    return DesignTables().LB_EquipLotteryConfig[GetSummonLv()];
}

bool ShopMgr::IsRed()
{
    const bool canDraw =
        TokenMgr::Instance().IsNum(TokenMgr::kGems, discreteData6->Read(cfg::discrete::kSummonOnePrice));
    RedMgr::Instance().ChangeValue(RedDefine::shopRed, canDraw ? 1 : 0);
    return canDraw;
}

void ShopMgr::SaveCaChe()
{
    WriteRecord(CacheDefine::shopData, shopSaveData);
}
