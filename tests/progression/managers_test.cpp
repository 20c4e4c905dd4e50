/*
 * Tests the managers of tokens, items, equipment, weapons, the shop and pending rewards, and how
 * they meet: RewardMgr passes rewards and costs on to the manager of each kind, and red dots
 * follow what can be paid for. The managers are singletons, so each test boots, after pinning rows
 * or writing saves.records where it needs them. A later Boot reads the state back, which shows
 * that a change was saved.
 */
#include "battle/weapons/weapon_base.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/red_mgr.h"
#include "progression/managers/equip_mgr.h"
#include "progression/managers/item_mgr.h"
#include "progression/managers/reward_mgr.h"
#include "progression/managers/shop_mgr.h"
#include "progression/managers/token_mgr.h"
#include "progression/managers/weapon_mgr.h"
#include "progression/save/player_mgr.h"
#include "support/saved_game.h"

#include <climits>

using cfg::ItemType;
using testing::ElementsAre;

namespace {

struct Managers : SavedGame {
    static std::vector<std::tuple<ItemType, int, int>> Cards(const std::vector<ItemStruct>& items)
    {
        std::vector<std::tuple<ItemType, int, int>> cards;
        for (const ItemStruct& item : items)
            cards.emplace_back(item.itemType, item.id, item.num);
        return cards;
    }

    static PlayerEquipClassData& GunSlot()
    {
        return EquipMgr::Instance().GetPlayerEquipClassData(cfg::PlayerEquipType::Gun);
    }
    static int Dot(const char* name) { return RedMgr::Instance().GetRedDotValueByName(name); }
};

TEST_F(Managers, RewardsMergeByKindButEquipmentStaysApart)
{
    Boot();
    const auto merged = RewardMgr::Instance().CompoundList({{ItemType::Token, 4, 10},
                                                            {ItemType::Item, 9, 2},
                                                            {ItemType::Equip, 31, 1},
                                                            {ItemType::Token, 4, 5},
                                                            {ItemType::Equip, 12, 1},
                                                            {ItemType::Equip, 12, 1},
                                                            {ItemType::None, 1, 500},
                                                            {ItemType::None, 2, 9}});
    using Card = std::tuple<ItemType, int, int>;
    // The tokens add up to 10 + 5 = 15, while the two pieces 12 stay two entries. Kinds come out
    // as Equip, Item, Token, None, with ids rising within Equip.
    EXPECT_THAT(Cards(merged), ElementsAre(Card{ItemType::Equip, 12, 1}, Card{ItemType::Equip, 12, 1},
                                           Card{ItemType::Equip, 31, 1}, Card{ItemType::Item, 9, 2},
                                           Card{ItemType::Token, 4, 15}, Card{ItemType::None, 1, 500},
                                           Card{ItemType::None, 2, 9}));

    RewardMgr::Instance().Add(merged);
    Boot();
    EXPECT_EQ(EquipMgr::Instance().GetEquipList().size(), 3u);
    EXPECT_EQ(ItemMgr::Instance().GetItemNum(9), 2);
    EXPECT_EQ(TokenMgr::Instance().GetTokenNum(4), 15);
    // Kind None with id 1 is gold for the Boss level; the common level gets none of it.
    EXPECT_EQ(std::pair(Level().gold, Level(LevelEnum::Boss).gold), std::pair(0, 500));
}

TEST_F(Managers, ACostIsTakenWholeOrNotAtAll)
{
    Boot();
    RewardMgr& rewards = RewardMgr::Instance();
    TokenMgr::Instance().AddToken(4, 9);
    ItemMgr::Instance().AddItem(9, 3);
    const auto before = saves.records;
    int events = 0;
    // Added after the grants, so the count covers removals alone; a refused cost must raise no
    // event.
    EventDispatcher::Instance().AddEvent(EventNameDataBase::RefreshToken, [&] { ++events; });

    using Cost = RewardMgr::Amounts;
    EXPECT_FALSE(TokenMgr::Instance().RemoveToken(4, 10));
    EXPECT_FALSE(rewards.Remove(Cost{{ItemType::Item, 9, 3}, {ItemType::Token, 4, 10}}));
    // Each 5 is covered by the 9 tokens, but together they need 10, so equal entries have to be
    // summed before the check.
    EXPECT_FALSE(rewards.Remove(Cost{{ItemType::Token, 4, 5}, {ItemType::Token, 4, 5}}));
    EXPECT_FALSE(rewards.Remove(Cost{{ItemType::Equip, 11, 1}}));
    EXPECT_EQ(saves.records, before);
    EXPECT_TRUE(rewards.Remove(Cost{{ItemType::Item, 9, 3}, {ItemType::Token, 4, 9}}));
    // Spending the last token keeps the entry, with num 0.
    EXPECT_EQ(Record("tokenData")["dic"]["4"], R"({"id": 4, "num": 0})"_json);
    EXPECT_EQ(events, 1);
}

TEST_F(Managers, CountsSaturateAndOutliveTheirRows)
{
    saves.records["itemData"] = R"({"dic": {"777": {"id": 777, "num": 5}, "9": {"id": 9, "num": 5}}})";
    Boot();
    ItemMgr::Instance().AddItem(9, INT_MAX);
    // Id 777 has no row, so nothing is added, yet the 5 in the save must not be dropped.
    ItemMgr::Instance().AddItem(777, 1);
    EXPECT_EQ(Record("itemData")["dic"]["9"]["num"], INT_MAX);
    EXPECT_EQ(Record("itemData")["dic"]["777"]["num"], 5);
}

TEST_F(Managers, ASlotRisesOnlyByTheLevelsPaid)
{
    for (int row = 1000; row < 1004; ++row)
        Pin("lb_playerequipconfig", row, R"({"upRes": [{"type": 3, "id": 9, "num": 10}]})");
    Pin("lb_playerequipconfig", 1003, R"({"nextlv": 0})");
    Boot();
    ItemMgr::Instance().AddItem(9, 25);
    EXPECT_EQ(EquipMgr::Instance().GetMaxUpCount(GunSlot()), 2);
    EXPECT_EQ(Dot(RedDefine::equipRed), 1);
    EquipMgr::Instance().Up(GunSlot(), 3);
    // 25 items pay for two of the three levels asked for and leave 5. The saved lv counts from 0,
    // so a GetLv of 3 is a saved 2.
    EXPECT_EQ(std::pair(GunSlot().GetLv(), ItemMgr::Instance().GetItemNum(9)), std::pair(3, 5));
    EXPECT_EQ(Dot(RedDefine::equipRed), 0);

    ItemMgr::Instance().AddItem(9, 100);
    // One level is left before the last row, whose nextlv is 0, so only 10 of the 105 items go and
    // the saved lv ends at 3.
    EquipMgr::Instance().Up(GunSlot(), 3);
    EXPECT_EQ(Record("equipData")["playerEquipDic"]["1"]["lv"], 3);
    EXPECT_EQ(ItemMgr::Instance().GetItemNum(9), 95);
}

TEST_F(Managers, StatsComeFromThePieceAndTheSlotLevel)
{
    Pin("lb_equipconfig", 14, R"({"LB_ProPerty": {"proPerty": 1, "num": 30}})");
    Pin("lb_equipconfig", 21, R"({"LB_ProPerty": {"proPerty": 1, "num": 40}})");
    Pin("lb_equipconfig", 31, R"({"LB_ProPerty": {"proPerty": 2, "num": 120}})");
    Pin("lb_equipconfig", 41, R"({"LB_ProPerty": {"proPerty": 2, "num": 200}})");
    Boot();
    // Raises the slot itself without a charge, unlike the Up of EquipMgr, which takes items.
    GunSlot().Up(6);
    EquipMgr::Instance().AddEquip({12, 14, 13, 21});
    EquipMgr::Instance().ReplaceAll();
    Boot();
    EXPECT_FALSE(EquipMgr::Instance().IsReplaceEquip());
    const PlayerData stats = EquipMgr::Instance().GetPlayerData();
    // Life is 120 + 200 from pieces 31 and 41, which are worn from the start. The gun's 60 is 30
    // from piece 14 and 30 from six slot levels; the grenade slot was not raised and gives just
    // the 40 of piece 21.
    EXPECT_EQ(std::tuple(stats.maxLife, stats.attack_Gun, stats.attack_Grenade), std::tuple(320, 60, 40));
}

TEST_F(Managers, SwappingNeitherLosesNorCopiesAPiece)
{
    Boot();
    EquipMgr& equip = EquipMgr::Instance();
    equip.AddEquip({15, 15});
    const auto older = equip.GetEquipList()[0], newer = equip.GetEquipList()[1],
               worn = GunSlot().equipClassData;
    EXPECT_TRUE(equip.IsCurHigh(*newer));
    equip.Replace(newer);
    // Replacing with the piece already worn must do nothing, or the bag would gain a second copy
    // of it.
    equip.Replace(newer);
    EXPECT_THAT(equip.GetEquipList(), ElementsAre(older, worn));
    EXPECT_EQ(equip.GetEquipClassData(15), older);
    EXPECT_EQ(Record("equipData")["equipList"][0]["userId"], older->equipItemSaveData.userId);

    // One 15 is in the bag and the other is worn; the second request must leave the worn one
    // alone.
    equip.RemoveEquip({15, 15});
    EXPECT_THAT(equip.GetEquipList(), ElementsAre(worn));
    EXPECT_EQ(Record("equipData")["equipList"].size(), 1u);
}

TEST_F(Managers, DismantlingPaysForTheWholeBagOnce)
{
    Pin("lb_equipconfig", 11, R"({"resolveRes": [{"type": 3, "id": 9, "num": 5}]})");
    Pin("lb_equipconfig", 12, R"({"resolveRes": [{"type": 3, "id": 9, "num": 8}]})");
    Boot();
    EquipMgr::Instance().AddEquip({11, 11, 12});
    EquipMgr::Instance().Resolve();
    // After these frames and a restart, a payment made twice would show as more than 5 + 5 + 8 =
    // 18.
    Step(60);
    Boot();
    EXPECT_EQ(ItemMgr::Instance().GetItemNum(9), 18);
    EXPECT_TRUE(EquipMgr::Instance().GetEquipList().empty());
}

TEST_F(Managers, TheSummonLevelRisesWithTheDrawAfterItsLast)
{
    Pin("lb_equiplotteryconfig", 1, R"({"time": 10})");
    Pin("lb_equiplotteryconfig", 2, R"({"time": 9})");
    Pin("lb_equiplotteryconfig", 3, R"({"time": 0})");
    Boot();
    // 8 + 10 draws pass the 10 of level 1 and carry 8 over. One more fills the 9 of level 2, but
    // the level rises only with the next draw. Level 3 has a time of 0, so it is the last and its
    // count stays 0.
    for (auto [draws, lv, count] : {std::tuple{8, 1, 8}, {10, 2, 8}, {1, 2, 9}, {5, 3, 0}, {5, 3, 0}}) {
        ShopMgr::Instance().DrawSummon(draws);
        EXPECT_EQ(Record("shopData")["shopSummonSaveData"], nlohmann::json({{"lv", lv}, {"count", count}}));
    }
    EXPECT_EQ(EquipMgr::Instance().GetEquipList().size(), 29u);
}

TEST_F(Managers, ASummonIsPaidInGems)
{
    Pin("lb_discreteconfig", 6, R"({"data1": [10, 90, 5, 3]})");
    Boot();
    TokenMgr::Instance().AddToken(4, 10);
    EXPECT_EQ(Dot(RedDefine::shopRed), 1);
    // With 10 gems the first is too dear, and the second, for no pieces, must cost nothing or the
    // third could not be paid.
    for (auto [count, price] : {std::pair{10, 90}, {0, 10}, {1, 10}})
        ShopMgr::Instance().SetSummon(count, price);
    EXPECT_EQ(EquipMgr::Instance().GetEquipList().size(), 1u);
    EXPECT_EQ(Dot(RedDefine::shopRed), 0);
}

TEST_F(Managers, WhatTheWeightsLeaveOverIsCommon)
{
    Pin("lb_equiplotteryconfig", 1, R"({"EquipLotteryList": [0, 0, 7000, 0, 0, 0, 0, 0]})");
    Boot();
    std::map<cfg::EquipType, int> drawn;
    for (int id : ShopMgr::Instance().GetEquip(2000))
        ++drawn[DesignTables().LB_EquipConfig[id].EquipType];
    // Checked before drawn[Common] is read, since reading a missing key would add it to the map.
    EXPECT_EQ(drawn.size(), 2u);
    // Weights are out of 10000: 7000 go to one type and the remaining 3000 to Common, so 600 of
    // 2000 draws are expected. The margin of 90 is over four standard deviations of about 20.
    EXPECT_NEAR(drawn[cfg::EquipType::Common], 600, 90);
}

TEST_F(Managers, PendingWaveRewardsAreRolledAndGrantedOnce)
{
    Pin("lb_normalrewardconfig", 101,
        R"({"luckyDrawNum": 0, "luckyStayDrawNum": 1, "BulePrintluckyDrawNum": 20,
        "resolveRes": [{"type": 1, "id": 3, "num": 2}]})");
    // Only weapon 2 is unlocked at level 1, so the 20 of each reward can go to no item but 2.
    for (int weapon = 1; weapon <= 6; ++weapon)
        Pin("lb_weaponconfig", weapon, weapon == 2 ? R"({"lvUnlock": 1})" : R"({"lvUnlock": 2})");
    saves.records["playerData"] = R"({"levelProcess_Normal": {"rewards": [101, 101]}})";
    // The second start must find nothing left to grant: the totals stay at two entries' worth, 2 x
    // 2 tokens, 2 x 20 of item 2 and 2 pieces.
    for (int start = 0; start < 2; ++start) {
        Boot();
        PlayerMgr::Instance().ShowLevelReward();
        Step(60);
    }
    EXPECT_EQ(TokenMgr::Instance().GetTokenNum(3), 4);
    EXPECT_EQ(ItemMgr::Instance().GetItemNum(2), 40);
    EXPECT_EQ(EquipMgr::Instance().GetEquipList().size(), 2u);
}

TEST_F(Managers, AMainWeaponRisesOnlyWhenPaidAndLightsItsDotOnlyWhenUnlocked)
{
    Pin("lb_weaponconfig", 4, R"({"lvUnlock": 3})");
    Pin("lb_weaponmainxconfig", 4000, R"({"upDatas": [{"type": 3, "id": 4, "num": 2}]})");
    Pin("lb_weaponmainxconfig", 4001, R"({"attack": 77, "upDatas": [], "nextLevel": 0})");
    Boot();
    EXPECT_FALSE(WeaponMgr::Instance().UpWeapon(4));
    ItemMgr::Instance().AddItem(4, 2);
    EXPECT_EQ(Dot(RedDefine::weaponRed), 0);

    // Items are kept in another record, so the 2 just added survive this edit. Level 3 unlocks
    // weapon 4, which leaves the boss as the last condition for the dot.
    saves.records["levelDataCommon"] = R"({"levelId": 3, "boxSaveDatas": [{"weaponSaveData": {"id": 4}}]})";
    Boot();
    EXPECT_EQ(Dot(RedDefine::weaponRed), 0) << "the tab is locked until the first boss falls";
    Level(LevelEnum::Boss).NextLevel();
    EXPECT_EQ(Dot(RedDefine::weaponRed), 1);
    Boot();
    EXPECT_EQ(Dot(RedDefine::weaponRed), 1);
    EXPECT_TRUE(WeaponMgr::Instance().UpWeapon(4));
    EXPECT_FALSE(WeaponMgr::Instance().UpWeapon(4));
    Boot();
    // The saved box holds no attack; it is worked out from the main weapon's new row, 4001.
    EXPECT_EQ(Level().boxClassDatas[0]->weaponClassData->attack, 77);
}

/// The box stack gives a weapon back when a box goes and takes one when a box comes, run after run.
TEST_F(Managers, AWeaponCopyGoesBackToItsPoolAndTheOldestComesOutFirst)
{
    Pin("lb_weaponconfig", 6, R"({"name": "Nowhere"})");
    Boot();
    EXPECT_THAT(Log::Errors(), testing::IsEmpty()) << "a weapon may go without a template";
    WeaponMgr& weapons = WeaponMgr::Instance();
    EXPECT_EQ(weapons.Get(6), nullptr);
    EXPECT_THAT(Log::Errors(), ElementsAre("mgr无法找到武器6"));
    Log::ClearErrors();

    Node* first = weapons.Get(1);
    Node* second = weapons.Get(1);
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(first->name, second->name);
    EXPECT_TRUE(first->Get<WeaponBase>() && first->IsActive());
    for (Node* copy : {first, second}) {
        // Detached first, so the pool parent checked below must come from Recycle.
        copy->SetParent(nullptr);
        weapons.Recycle(copy);
        EXPECT_FALSE(copy->IsActive());
        EXPECT_EQ(copy->Parent()->name, "pool_" + DesignTables().LB_WeaponConfig[1].Name);
    }
    EXPECT_EQ(weapons.Get(1), first);
    EXPECT_EQ(weapons.Get(1), second);
}

} // namespace
