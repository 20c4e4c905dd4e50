#pragma once

#include "data/tables/economy_rows.h"
#include "engine/core/engine_local.h"
#include "engine/core/signal.h"
#include "framework/core/singleton.h"
#include "progression/save/save_records.h"

/// The summon: a lottery for equipment whose odds improve with the number of draws made.
class ShopMgr : public Game::Singleton<ShopMgr> {
public:
    /// Rolls equipment row ids, and grants nothing.
    std::vector<int> GetEquip(int count) const;
    /// Rolls pieces and returns what dismantling them yields.
    std::vector<cfg::LB_ItemType> DrawDismantled(int count) const;

    /// Summons if the gems can be taken.
    void SetSummon(int count, int price);
    /// Draws into the bag, announces the result for its window and advances the summon level.
    void DrawSummon(int count);
    /// The equipment ids of a draw.
    static inline EngineLocal<Signal<std::vector<int>>> onDrawSummon;
    /// Draws, and grants the materials in place of the pieces.
    void RewardEquip(int count);

    int GetSummonLv() const { return shopSaveData.shopSummonSaveData.lv; }
    int GetSummonCount() const { return shopSaveData.shopSummonSaveData.count; }
    const cfg::EquipLotteryData& GetCurEquipLotteryData() const;
    bool IsSummonMaxLv() const { return GetCurEquipLotteryData().Time == 0; }

    /// Lights the shop's red dot while one draw can be paid, and says whether it can.
    bool IsRed();
    void SaveCaChe();

    /// Gems for one draw, gems for ten, draws a video, videos a day.
    static inline const cfg::DiscreteData* discreteData6 = nullptr;

protected:
    void OnInit() override;

private:
    void CountDraws(int count);

    ShopSaveData shopSaveData;
};
