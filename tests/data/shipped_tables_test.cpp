/*
 * Checks the rules that tie the rows of the shipped design tables together: ids that must exist in
 * another table, chains that must not break, and lists that must have a given length. The fixture
 * holds the tables, built anew for each test, and the checks on lists of amounts that several
 * tests share. Tests only read, so their order does not matter. Where a loop follows links from
 * row to row, an ASSERT checks each link, so that a bad one ends the test instead of leading the
 * loop astray.
 */
#include "support/shipped_tables.h"

#include "data/tables/discrete_rows.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

// Walks every reference in the shipped tables, and the rules that the game takes for granted.

namespace {

using cfg::ItemType;
using Amounts = std::vector<cfg::LB_ItemType>;

// Ids of tokens, to be compared with an amount's Id only if its Type is Token; an item may have
// the same number.
constexpr int kBankedGold = 2, kBossKey = 3, kGems = 4;
// Each level must offer exactly this many weapons.
constexpr std::size_t kBuyCells = 3;

class ShippedTables : public testing::Test {
protected:
    const std::vector<int>& Constants(int row) const { return tables.LB_DiscreteConfig[row].Data1; }

    // Type picks the table and Id the row in it. An amount of any other type fails, and so does a
    // number of zero or less.
    void ExpectRowsExist(const Amounts& amounts) const
    {
        for (const cfg::LB_ItemType& amount : amounts) {
            const bool exists =
                (amount.Type == ItemType::Token && tables.LB_TokeConfig.GetOrDefault(amount.Id)) ||
                (amount.Type == ItemType::Item && tables.LB_ItemConfig.GetOrDefault(amount.Id));
            EXPECT_TRUE(exists && amount.Num > 0) << amount.ToString();
        }
    }

    // The first entry must be an item and the list must hold banked gold, so with two entries the
    // gold is the second. The ASSERT guards cost[0] but leaves only this helper, not the test that
    // called it.
    void ExpectSoundCost(const Amounts& cost) const
    {
        ExpectRowsExist(cost);
        ASSERT_EQ(cost.size(), 2u);
        EXPECT_EQ(cost[0].Type, ItemType::Item);
        EXPECT_TRUE(Holds(cost, kBankedGold));
    }

    static bool Holds(const Amounts& amounts, int token)
    {
        return std::ranges::any_of(
            amounts, [&](auto& amount) { return amount.Type == ItemType::Token && amount.Id == token; });
    }

    const cfg::Tables tables{ShippedTable};
};

TEST_F(ShippedTables, LevelsNameTheirMonstersStrongholdsAndRewards)
{
    // Collects the monsters of all levels, bosses and spawned ones alike. It is compared for
    // equality at the end, so a monster that no level uses fails just as an unknown one does.
    std::set<int> met;
    int id = 0;
    for (const cfg::LevelData& level : tables.LB_LevelConfig.DataList()) {
        SCOPED_TRACE(level.Id);
        EXPECT_EQ(level.Id, ++id);
        EXPECT_GE(level.ParamsDic.size(), 2u);
        met.insert(level.BossId);
        // Must be an ASSERT, as the next line follows the pointer.
        ASSERT_TRUE(level.BossRewardId_Ref);
        // The boss does not give the key; it has to come from the waves, whose rewards are added
        // up in `earned`.
        EXPECT_FALSE(Holds(level.BossRewardId_Ref->ResolveRes, kBossKey));

        Amounts earned;
        int expectedNumber = 0;
        float passed = 0;
        for (const auto& [number, wave] : level.ParamsDic) {
            EXPECT_EQ(number, ++expectedNumber);
            // exchange returns the previous point and stores the new one, so the points must rise
            // strictly from above zero: 0.3, 0.6 and 1 are compared with 0, 0.3 and 0.6.
            EXPECT_GT(wave.WaveChangePoint, std::exchange(passed, wave.WaveChangePoint));
            EXPECT_TRUE(tables.LB_WaveStrongholdConfig.GetById(wave.WaveStrongholdID));
            // A wave may go without a reward, but an id that is given must have resolved to a row.
            EXPECT_EQ(wave.WaveReward.has_value(), wave.WaveReward_Ref != nullptr);
            if (wave.WaveReward_Ref)
                std::ranges::copy(wave.WaveReward_Ref->ResolveRes, std::back_inserter(earned));
            for (const cfg::MonsterCData& spawner : wave.WaveMSpawn) {
                met.insert(spawner.MonsterId);
                EXPECT_GT(spawner.Monsterinterval, 0);
            }
        }
        EXPECT_TRUE(Holds(earned, kBossKey) && Holds(earned, kGems));
    }

    std::set<int> monsters;
    for (const cfg::MonsterData& monster : tables.LB_MonsterConfig.DataList())
        monsters.insert(monster.Id);
    EXPECT_EQ(met, monsters);
    for (const cfg::NormalRewardData& reward : tables.LB_NormalRewardConfig.DataList())
        ExpectRowsExist(reward.ResolveRes);
}

TEST_F(ShippedTables, EachWeaponIsFirstSoldInTheLevelThatUnlocksIt)
{
    std::map<int, int> firstSold;
    for (const cfg::LevelWeaponConfigData& offer : tables.LB_LevelWeaponConfig.DataList()) {
        EXPECT_EQ(offer.Weapons.size(), kBuyCells);
        EXPECT_EQ(std::ranges::count(offer.Weapons_Ref, nullptr), 0);
        for (int weapon : offer.Weapons)
            firstSold.emplace(weapon, offer.Id);
    }
    EXPECT_EQ(tables.LB_LevelWeaponConfig.DataList().size(), tables.LB_LevelConfig.DataList().size());
    for (const cfg::WeaponData& weapon : tables.LB_WeaponConfig.DataList())
        EXPECT_EQ(firstSold[weapon.Id], weapon.LvUnlock) << weapon.Name;
}

TEST_F(ShippedTables, WeaponsHaveEveryStepLevelBulletAndSkill)
{
    const int steps = tables.Read(cfg::discrete::kLevelsPerStage),
              stages = tables.Read(cfg::discrete::kLastStage);
    for (const cfg::WeaponData& weapon : tables.LB_WeaponConfig.DataList()) {
        SCOPED_TRACE(weapon.Name);
        EXPECT_TRUE(tables.LB_BulletConfig.GetById(weapon.ButtleId));
        EXPECT_EQ(tables.LB_ItemConfig[weapon.UpResItemId].ItemType, cfg::ItemUpType::WeaponUp);
        const cfg::WeaponSkillData* skill = tables.LB_WeaponSkillConfig.GetById(weapon.SkillDataId);
        ASSERT_TRUE(skill);
        if (const std::string* bullet = skill->ParamsDic.GetOrDefault("bulletid")) {
            EXPECT_TRUE(tables.LB_BulletConfig.GetById(std::stoi(*bullet)));
        }

        // The steps of a weapon lie in consecutive rows from WeaponAttack on. With 5 steps and 3
        // stages, index 7 belongs to stage 2, and LevelMax_Ref is set at 4 and 9 but not at 14,
        // where no stage follows.
        for (int index = 0; index < steps * stages; ++index) {
            const cfg::WeaponUpData& step = tables.LB_WeaponUpConfig[weapon.WeaponAttack + index];
            EXPECT_EQ(step.Stage, index / steps + 1);
            EXPECT_EQ(step.LevelMax_Ref != nullptr, index % steps == steps - 1 && step.Stage < stages)
                << index;
        }
        // Zero ends the chain. Since each next id is one higher, the walk cannot run in a circle.
        for (int id = weapon.WeaponMainAttack, next = 0; id != 0; id = next) {
            next = tables.LB_WeaponMainxConfig[id].NextLevel;
            ASSERT_TRUE(next == id + 1 || next == 0);
            ExpectSoundCost(tables.LB_WeaponMainxConfig[id].UpDatas);
        }
    }
    for (const cfg::PlayerWeaponData& gun : tables.LB_PlayerWeaponConfig.DataList())
        EXPECT_TRUE(tables.LB_BulletConfig.GetById(gun.ButtleId));
    EXPECT_TRUE(tables.LB_BulletConfig.GetById(10020001)) << "the monsters' spit";
    EXPECT_TRUE(tables.LB_ThrowingObjConfig.GetByName("grenade"));
}

TEST_F(ShippedTables, EveryStageUpHasTwoBuffsToOffer)
{
    // Weapons start in stage 1, so reaching the last stage takes one step fewer than there are
    // stages.
    const int stageUps = tables.Read(cfg::discrete::kLastStage) - 1;
    std::map<int, std::multiset<int>> chainLengths;
    for (const cfg::WeaponBuffData& buff : tables.LB_WeaponBuffConfig.DataList()) {
        SCOPED_TRACE(buff.Id);
        EXPECT_TRUE(buff.Weaponid_Ref);
        if (const std::string* id = buff.ParamsDic[1].GetOrDefault("buffid")) {
            EXPECT_TRUE(tables.LB_BuffConfig[std::stoi(*id)].ParamsDic.contains(
                std::stoi(buff.ParamsDic[1]["level"])));
        }
        // Only the first buff of a chain goes on from here; later ones are counted from it.
        if (buff.LastBuffLevel_Ref)
            continue;
        int length = 1;
        for (const auto* link = &buff; link->NextBuffLevel_Ref; link = link->NextBuffLevel_Ref, ++length) {
            // Each link must be mirrored by the one back. This also rules out a circle, because a
            // row has just one predecessor and the first has none.
            ASSERT_EQ(link->NextBuffLevel_Ref->LastBuffLevel_Ref, link);
            EXPECT_TRUE(link->IsBuffLevelUp && link->BuffLevelUpFirst == buff.Id);
        }
        chainLengths[buff.Weaponid].insert(length);
    }

    // The worst case is a player who uses up the shortest chains first.
    for (const cfg::WeaponData& weapon : tables.LB_WeaponConfig.DataList()) {
        int picked = 0, open = 0;
        // The multiset yields the shortest chain first. A chain is still open at the last stage-up
        // if the running total reaches stageUps. With 4 stage-ups and lengths 1, 1, 2 and 3 the
        // totals are 1, 2, 4 and 7: three picks use up the first two chains and leave two open.
        for (int length : chainLengths[weapon.Id])
            open += (picked += length) >= stageUps;
        EXPECT_GE(open, 2) << weapon.Name;
    }
}

TEST_F(ShippedTables, EquipmentCanBeWornRaisedAndSummoned)
{
    std::set<std::pair<cfg::PlayerEquipType, cfg::EquipType>> kinds;
    for (const cfg::EquipData& piece : tables.LB_EquipConfig.DataList()) {
        kinds.emplace(piece.PlayerEquipType, piece.EquipType);
        ExpectRowsExist(piece.ResolveRes);
    }
    // The set drops repeats, so this asks for each of the 4 slots in each of the 8 qualities,
    // however many pieces there are.
    EXPECT_EQ(kinds.size(), 4u * 8u);

    for (int slot = 1; slot <= 4; ++slot) {
        const auto type = static_cast<cfg::PlayerEquipType>(slot);
        // Lists count from 0 and slots from 1. at() throws if the list is too short.
        EXPECT_EQ(
            tables.LB_EquipConfig[Constants(cfg::discrete::kStartingEquip).at(slot - 1)].PlayerEquipType,
            type);
        for (int id = tables.Read(cfg::discrete::kFirstSlotLevels.at(slot - 1)), next = 0; id != 0;
             id = next) {
            const cfg::PlayerEquipData& level = tables.LB_PlayerEquipConfig[id];
            next = level.Nextlv;
            ASSERT_TRUE(next == id + 1 || next == 0);
            EXPECT_EQ(level.PlayerEquipType, type);
            ExpectSoundCost(level.UpRes);
        }
    }
    for (const cfg::EquipLotteryData& level : tables.LB_EquipLotteryConfig.DataList())
        EXPECT_EQ(std::reduce(level.EquipLotteryList.begin(), level.EquipLotteryList.end()), 10000);
}

TEST_F(ShippedTables, LaddersEndOnTheirLastRow)
{
    // Ids must run on from `first` without a gap. The cost must be zero on the last row and on no
    // other, so a zero halfway fails as well; rows are told apart by address.
    const auto expectLadder = [](const auto& table, int first, auto cost) {
        for (const auto& row : table.DataList()) {
            EXPECT_EQ(row.Id, first++);
            EXPECT_EQ(row.*cost == 0, &row == &table.DataList().back()) << row.ToString();
        }
    };
    expectLadder(tables.LB_BoxConfig, 1, &cfg::BoxData::UpDatas);
    expectLadder(tables.LB_EnergyConfig, 0, &cfg::EnergyData::UpDatas);
    expectLadder(tables.LB_EquipLotteryConfig, 1, &cfg::EquipLotteryData::Time);

    // Each pair is a row and the exact length of its Data1; a list that is too long fails like one
    // that is too short.
    for (auto [row, count] :
         {std::pair{3, 2u}, {6, 4u}, {7, 2u}, {8, 2u}, {9, 1u}, {10, 1u}, {11, 1u}, {12, 1u}})
        EXPECT_EQ(Constants(row).size(), count) << "constants row " << row;
    EXPECT_EQ(tables.LB_DiscreteConfig[cfg::discrete::kEnergyVideoDivisor.row].Data3.size(), 2u);
}

} // namespace
