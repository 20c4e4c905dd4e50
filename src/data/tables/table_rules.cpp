/*
 * Checks the linked tables against what the game assumes of them and stops at the first broken
 * rule by throwing a TableError. CheckRules runs the checks in a fixed order, constants first,
 * because later ones read their starting ids from those constants. Most rules report through
 * Refuse, while a missing first row of a ladder or of a weapon's steps is thrown as
 * MissingRowError, which also carries the table and the id. Nothing here changes the tables, and
 * the row numbers in messages count from 1.
 */
#include "data/tables/table_rules.h"

#include "data/tables/tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace cfg {
namespace {

// Matches the last PlayerEquipType, Armor = 4. A new slot has to raise this too, or its pieces are
// refused as out of range.
constexpr int kSlots = 4;
// The rarities run from Common = 1 without gaps, so the value of the last one, 8, is also their
// number.
constexpr std::size_t kRarities = static_cast<std::size_t>(EquipType::Eternal);

// FoundIn puts each place in front of the last, so the inner place goes in first and the file
// after it: "row 3", then "lb_boxconfig, row 3". An empty place is skipped, as it would leave a
// stray comma.
[[noreturn]] void Refuse(const std::string& file, const std::string& place, const std::string& fault)
{
    TableError error(fault);
    if (!place.empty())
        error.FoundIn(place);
    error.FoundIn(file);
    throw error;
}

// Gets the number from the row's address, so `row` must be a reference into this table's own list
// and not a copy. The third element lies at offset 2 and gives "row 3".
template<class Row>
std::string RowOf(const RowList<Row>& table, const Row& row)
{
    return fmt::format("row {}", &row - table.DataList().data() + 1);
}

// Constants are looked up by id, so their messages give the id and not the position in the file.
std::string ConstantRow(int row)
{
    return fmt::format("id {}", row);
}

// The type of constant chooses the column: whole numbers lie in Data1 and decimals in Data3. Only
// these two specializations have a body.
template<class Value>
const std::vector<Value>& ColumnOf(const DiscreteData& row);

template<>
const std::vector<int>& ColumnOf(const DiscreteData& row)
{
    return row.Data1;
}

template<>
const std::vector<float>& ColumnOf(const DiscreteData& row)
{
    return row.Data3;
}

// Tests in the order that makes each step possible: the row exists, the column is long enough, the
// value is in range.
template<class Value>
void CheckConstant(const Tables& tables, Constant<Value> constant)
{
    const char* column = std::is_same_v<Value, int> ? "data1" : "data3";
    const DiscreteData* row = tables.LB_DiscreteConfig.GetOrDefault(constant.row);
    if (!row)
        Refuse("lb_discreteconfig", "",
               fmt::format("no row has the id {} ({})", constant.row, constant.meaning));
    const std::vector<Value>& values = ColumnOf<Value>(*row);
    // The index counts from 0, so a column of three values accepts 0 to 2.
    if (constant.index >= values.size())
        Refuse("lb_discreteconfig", ConstantRow(constant.row),
               fmt::format("{} has no index {} ({})", column, constant.index, constant.meaning));
    const Value value = values[constant.index];
    // Both bounds are allowed values. With least 1 and most 10, both 1 and 10 pass, while 0 is
    // refused as "below 1".
    if (value < constant.least || value > constant.most)
        Refuse("lb_discreteconfig", ConstantRow(constant.row),
               fmt::format("{}[{}] is {}, {} {} ({})", column, constant.index, value,
                           value < constant.least ? "below" : "above",
                           value < constant.least ? constant.least : constant.most, constant.meaning));
}

void CheckConstants(const Tables& tables)
{
    for (const Constant<int>& constant : discrete::kWholeNumbers)
        CheckConstant(tables, constant);
    for (const Constant<float>& constant : discrete::kDecimals)
        CheckConstant(tables, constant);
    const Constant<float> divisor = discrete::kEnergyVideoDivisor;
    // Zero gets a test of its own because it would break the division even where a range admits
    // it.
    if (tables.Read(divisor) == 0)
        Refuse("lb_discreteconfig", ConstantRow(divisor.row),
               fmt::format("data3[{}] is 0, and it divides ({})", divisor.index, divisor.meaning));
}

/// A new player wears one piece in each slot.
void CheckStartingEquipment(const Tables& tables)
{
    const std::string place = ConstantRow(discrete::kStartingEquip);
    const DiscreteData* row = tables.LB_DiscreteConfig.GetOrDefault(discrete::kStartingEquip);
    if (!row)
        Refuse("lb_discreteconfig", "",
               fmt::format("no row has the id {} (the pieces worn at the first start)",
                           discrete::kStartingEquip));
    std::set<int> slots;
    for (int id : row->Data1) {
        const EquipData* piece = tables.LB_EquipConfig.GetOrDefault(id);
        if (!piece)
            Refuse("lb_discreteconfig", place,
                   fmt::format("data1 names the equipment {}, which no row has", id));
        const int slot = static_cast<int>(piece->PlayerEquipType);
        // The range is tested first, so only valid slots enter the set. insert reports false for a
        // slot already there, which catches a second piece for it.
        if (slot < 1 || slot > kSlots || !slots.insert(slot).second)
            Refuse("lb_discreteconfig", place,
                   fmt::format("data1 gives the slot {} a second piece, {}", ToString(piece->PlayerEquipType),
                               id));
    }
    // The loop above has ruled out strays and duplicates, so what remains is to find slots that
    // got no piece, as when data1 is empty.
    for (int slot = 1; slot <= kSlots; ++slot)
        if (!slots.contains(slot))
            Refuse("lb_discreteconfig", place,
                   fmt::format("data1 has no piece for the slot {}; it needs one for each of the {} slots",
                               ToString(static_cast<PlayerEquipType>(slot)), kSlots));
}

/// Level numbers are mapped onto the ids, so these must run from 1 to the number of rows.
template<class Row>
void CheckCountsFromOne(const RowList<Row>& table, const std::string& file)
{
    const auto& rows = table.DataList();
    if (rows.empty())
        Refuse(file, "", "has no rows");
    // MapTable has already refused duplicate ids, so n ids that all lie in 1 to n must fill the
    // range. With ids 1, 2 and 4 in three rows, 4 is above 3 and is refused. The order of the rows
    // does not matter.
    for (const Row& row : rows)
        if (row.Id < 1 || row.Id > std::ssize(rows))
            Refuse(file, RowOf(table, row),
                   fmt::format("the id {} leaves a gap: the ids run from 1 to the number of rows, {}", row.Id,
                               rows.size()));
}

/// The level that a new game starts on. Beyond it a missing level only stops the climb.
template<class Row>
void CheckFirstLevel(const MapTable<Row>& table, const std::string& file, int first)
{
    if (!table.GetOrDefault(first))
        Refuse(file, "", fmt::format("no row has the id {}, the level a new game starts on", first));
}

// Uses the same counting argument as the level ids, on the wave numbers of each level. A level
// without waves passes.
void CheckWaves(const Tables& tables)
{
    for (const LevelData& level : tables.LB_LevelConfig.DataList())
        for (const auto& [number, wave] : level.ParamsDic)
            if (number < 1 || number > std::ssize(level.ParamsDic))
                Refuse("lb_levelconfig", RowOf(tables.LB_LevelConfig, level) + ", key \"ParamsDic\"",
                       fmt::format("the wave {} leaves a gap: the waves run from 1 to their number, {}",
                                   number, level.ParamsDic.size()));
}

/// A ladder of levels is read as its first row plus the level, so each next row has to be the one after.
template<class Row>
void CheckLadder(const MapTable<Row>& table, const std::string& file, const char* nextKey, int Row::*next,
                 const std::string& from, const std::string& fromPlace, int first)
{
    const Row* row = table.GetOrDefault(first);
    if (!row) {
        // The fault is placed at the row or constant that names the missing id, since the table
        // lacking it has no row to point to. The error itself still carries that table's file and
        // the id.
        MissingRowError error(Row::kTypeName, file, first);
        if (!fromPlace.empty())
            error.FoundIn(fromPlace);
        error.FoundIn(from);
        throw error;
    }
    // A next level of 0 ends the ladder. Each step is tested before it is followed, so ids rise by
    // one and the walk cannot loop: from row 5 only 6 or 0 is accepted. The sum is made in long
    // long so that the largest int id does not overflow.
    for (; row->*next != 0; row = &table[row->*next])
        if (row->*next != static_cast<long long>(row->Id) + 1)
            Refuse(file, fmt::format("{}, key \"{}\"", RowOf(table, *row), nextKey),
                   fmt::format("the next level is {}, not the row after {}", row->*next, row->Id));
}

/// A weapon's steps are the rows from its first, stage after stage, found by arithmetic. Buying it reads the
/// first, and a save that holds it reads it at every start; a later gap only ends the count of its stage.
void CheckFirstStep(const Tables& tables, const WeaponData& weapon)
{
    if (tables.LB_WeaponUpConfig.GetOrDefault(weapon.WeaponAttack))
        return;
    // Thrown directly and not through Refuse, which would reduce it to a plain TableError. The key
    // goes in before the file, so the file comes first in the report.
    MissingRowError error(WeaponUpData::kTypeName, "lb_weaponupconfig", weapon.WeaponAttack);
    error.FoundIn(RowOf(tables.LB_WeaponConfig, weapon) + ", key \"weaponAttack\"");
    error.FoundIn("lb_weaponconfig");
    throw error;
}

void CheckWeapons(const Tables& tables)
{
    for (const WeaponData& weapon : tables.LB_WeaponConfig.DataList()) {
        CheckLadder(tables.LB_WeaponMainxConfig, "lb_weaponmainxconfig", "nextLevel",
                    &WeaponMainData::NextLevel, "lb_weaponconfig",
                    RowOf(tables.LB_WeaponConfig, weapon) + ", key \"weaponMainAttack\"",
                    weapon.WeaponMainAttack);
        CheckFirstStep(tables, weapon);
    }
}

void CheckSlotLevels(const Tables& tables)
{
    // Each constant holds the id of a ladder's first row, so a missing row is reported at that
    // constant in lb_discreteconfig.
    for (const Constant<int>& first : discrete::kFirstSlotLevels)
        CheckLadder(tables.LB_PlayerEquipConfig, "lb_playerequipconfig", "nextlv", &PlayerEquipData::Nextlv,
                    "lb_discreteconfig", ConstantRow(first.row), tables.Read(first));
}

/// A summon takes the gems before it draws, so every rarity it can draw needs a piece.
void CheckSummons(const Tables& tables)
{
    // Collects the rarities that have at least one piece, once for all summon levels.
    std::set<EquipType> held;
    for (const EquipData& piece : tables.LB_EquipConfig.DataList())
        held.insert(piece.EquipType);
    for (const EquipLotteryData& level : tables.LB_EquipLotteryConfig.DataList()) {
        const std::string place = RowOf(tables.LB_EquipLotteryConfig, level) + ", key \"EquipLotteryList\"";
        // A longer list is accepted here, but a positive weight past the eighth stands for a
        // rarity beyond Eternal and needs a piece like the others.
        if (level.EquipLotteryList.size() < kRarities)
            Refuse("lb_equiplotteryconfig", place,
                   fmt::format("{} weights, where each of the {} rarities needs one",
                               level.EquipLotteryList.size(), kRarities));
        // A long long sum keeps large int weights from overflowing.
        long long total = 0;
        for (std::size_t index = 0; index < level.EquipLotteryList.size(); ++index) {
            const int weight = level.EquipLotteryList[index];
            // Weights are stored from index 0 and rarities start at 1, so index 3 is the weight of
            // Rare = 4.
            const auto rarity = static_cast<EquipType>(index + 1);
            if (weight < 0)
                Refuse("lb_equiplotteryconfig", place,
                       fmt::format("the weight of {} is below 0", ToString(rarity)));
            // A weight of 0 means that the rarity is not drawn by weight, so it may lack pieces.
            if (weight > 0 && !held.contains(rarity))
                Refuse(
                    "lb_equiplotteryconfig", place,
                    fmt::format("{} can be drawn, but lb_equipconfig has no piece of it", ToString(rarity)));
            total += weight;
        }
        // Whatever the weights leave of kTotalWeight falls to Common. Common therefore needs a
        // piece even when its own weight is 0, unless the weights fill the total.
        if (total < EquipLotteryData::kTotalWeight && !held.contains(EquipType::Common))
            Refuse("lb_equiplotteryconfig", place,
                   "the weights leave room for Common, but lb_equipconfig has no piece of it");
    }
}

} // namespace

void CheckRules(const Tables& tables)
{
    // Has to come first: Tables::Read throws KeyNotFoundError, which is no TableError, when a
    // constant's row is absent.
    CheckConstants(tables);
    CheckStartingEquipment(tables);
    CheckCountsFromOne(tables.LB_LevelConfig, "lb_levelconfig");
    CheckCountsFromOne(tables.LB_LevelWeaponConfig, "lb_levelweaponconfig");
    CheckFirstLevel(tables.LB_BoxConfig, "lb_boxconfig", 1);
    CheckFirstLevel(tables.LB_EnergyConfig, "lb_energyconfig", 0);
    CheckFirstLevel(tables.LB_EquipLotteryConfig, "lb_equiplotteryconfig", 1);
    CheckWaves(tables);
    CheckWeapons(tables);
    CheckSlotLevels(tables);
    CheckSummons(tables);
    // An empty table is refused as well, since any_of finds nothing in it.
    if (!std::ranges::any_of(tables.LB_PlayerWeaponConfig.DataList(), [](const PlayerWeaponData& gun) {
            return gun.Id == PlayerWeaponData::kRidersGun;
        }))
        Refuse("lb_playerweaponconfig", "",
               fmt::format("no row has the id {}, the gun the rider carries", PlayerWeaponData::kRidersGun));
}

} // namespace cfg
