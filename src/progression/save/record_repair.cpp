/*
 * Moves the values of a record to ones the design tables can serve, changing the record in place
 * and returning a sentence for each change. Each Repair overload makes one Mender for its record
 * and passes the fields through it, so a usable value adds nothing to the list. Ids without a
 * usable row go through Nearest, while plain counts are only held to their bounds.
 */
#include "progression/save/record_repair.h"

#include "data/tables/table_config_ctr.h"

#include <algorithm>
#include <cstdint>
#include <fmt/core.h>
#include <limits>

namespace {

// For ids without a lower bound: no id compares below it.
constexpr int64_t kNoLeast = std::numeric_limits<int64_t>::min();

struct AnyRow {
    bool operator()(const auto&) const { return true; }
};

/// The id of the row nearest to `wanted`, the lower of two as near; `wanted` when no row qualifies, which
/// is the table's fault and not the save's.
template<class Table>
int64_t Nearest(const Table& table, int64_t wanted, int64_t least, auto&& qualifies)
{
    // A distance is never negative, so -1 marks that no row has been accepted yet.
    int64_t best = wanted, bestDistance = -1;
    for (const auto& [id, row] : table.DataMap()) {
        // Taken in 64 bits, since two ids at opposite ends of the int range lie further apart than
        // an int can hold.
        const int64_t distance = id > wanted ? id - wanted : wanted - id;
        if (id < least || !qualifies(*row))
            continue;
        // With 7 wanted and rows 5 and 9, both are 2 away and 5 wins, whatever order the table
        // lists them in.
        if (bestDistance < 0 || distance < bestDistance || (distance == bestDistance && id < best))
            best = id, bestDistance = distance;
    }
    return best;
}

/// Moves values and says what it moved.
struct Mender {
    void Set(int& value, int64_t wanted, const std::string& what)
    {
        // Also the way out when Nearest found no row: it hands back the wanted value, so nothing
        // is changed or reported.
        if (value == wanted)
            return;
        // Worded before the assignment, because the message quotes the old value.
        changes.push_back(fmt::format("{}: {} {}, nearest usable {}", key, what, value, wanted));
        value = static_cast<int>(wanted);
    }

    void AtLeast(int& value, int least, const std::string& what)
    {
        if (value < least)
            Set(value, least, what);
    }

    /// A value that is an id of `table`.
    template<class Table, class Qualifies = AnyRow>
    void Row(int& id, const Table& table, const std::string& what, Qualifies qualifies = {})
    {
        // The row's existence is tested first, as `qualifies` needs a row to look at.
        if (const auto* row = table.GetOrDefault(id); !row || !qualifies(*row))
            Set(id, Nearest(table, id, kNoLeast, qualifies), what);
    }

    /// A value that counts rows of `table` from `first` on.
    template<class Table>
    void Offset(int& value, const Table& table, int first, const std::string& what)
    {
        // Must come before the lookup: a negative offset would point at rows before `first`, which
        // belong to something else.
        AtLeast(value, 0, what);
        // With `first` 100 and value 7 the row is 107. If the rows end at 104, Nearest gives 104
        // and the value becomes 4. The sum is capped at INT32_MAX, so a huge value misses its row
        // instead of wrapping round to another.
        if (!table.GetOrDefault(static_cast<int>(std::min<int64_t>(int64_t{first} + value, INT32_MAX))))
            Set(value, Nearest(table, int64_t{first} + value, first, AnyRow{}) - first, what);
    }

    // Only a reference, so the key must outlive the Mender. In each Repair it is the caller's
    // argument.
    const std::string& key;
    RecordChanges changes;
};

// The lower bounds are applied before the upper ones, so the limits read from the tables have the
// last word. A level equal to the number of levels per stage is kept.
void RepairWeapon(Mender& mend, WeaponSaveData& weapon, const std::string& what)
{
    const cfg::Tables& tables = DesignTables();
    mend.Row(weapon.id, tables.LB_WeaponConfig, what + " id");
    const int levelsPerStage = tables.Read(cfg::discrete::kLevelsPerStage),
              lastStage = tables.Read(cfg::discrete::kLastStage);
    mend.AtLeast(weapon.stage, 1, what + " stage");
    mend.AtLeast(weapon.lv, 0, what + " level");
    if (weapon.stage > lastStage)
        mend.Set(weapon.stage, lastStage, what + " stage");
    if (weapon.lv > levelsPerStage)
        mend.Set(weapon.lv, levelsPerStage, what + " level");
}

} // namespace

RecordChanges Repair(const std::string& key, LevelSaveData& record)
{
    const cfg::Tables& tables = DesignTables();
    Mender mend{key};
    mend.AtLeast(record.gold, 0, "the gold");
    mend.AtLeast(record.levelId, 1, "the level");
    // Level 1000 itself is kept, and 1001 becomes 1000.
    if (record.levelId > kFarthestLevel)
        mend.Set(record.levelId, kFarthestLevel, "the level");
    mend.Row(record.energyLv, tables.LB_EnergyConfig, "the energy level");

    // A negative number in the tables counts as no boxes; turned into a size_t as it is, it would
    // become a huge limit.
    const size_t mostBoxes = std::max(tables.Read(cfg::discrete::kMostBoxes), 0);
    if (record.boxSaveDatas.size() > mostBoxes) {
        // Built before the cut, while the list still has its old size.
        mend.changes.push_back(fmt::format("{}: {} boxes, of which the car holds the first {}", key,
                                           record.boxSaveDatas.size(), mostBoxes));
        // Drops boxes from the end together with their weapons, so the loop below mends only those
        // that stay.
        record.boxSaveDatas.resize(mostBoxes);
    }
    for (int number = 1; BoxSaveData & box : record.boxSaveDatas) {
        const std::string what = fmt::format("box {}", number++);
        mend.Row(box.lv, tables.LB_BoxConfig, what + " level");
        if (box.weaponSaveData)
            RepairWeapon(mend, *box.weaponSaveData, what + " weapon");
    }
    // A buff without a row is not moved to a near one, which would be a choice the player never
    // made. The entry stays in its place as not chosen, so the order of choices holds. Entries
    // already not chosen are passed over, or they would be reported each time.
    for (auto& [weaponId, choices] : record.weaponBuffChoose)
        for (WeaponBuffSaveData& choice : choices)
            if (choice.id != WeaponBuffSaveData::kNotChosen &&
                !tables.LB_WeaponBuffConfig.GetOrDefault(choice.id)) {
                mend.changes.push_back(fmt::format("{}: buff {} of weapon {}, which is to be chosen again",
                                                   key, choice.id, weaponId));
                choice.id = WeaponBuffSaveData::kNotChosen;
            }
    return mend.changes;
}

// The pending rewards keep their number, and one without a row becomes the nearest reward.
// PlayerMgr::OnInit looks up the row of each. The counters have a lower bound only: a damage of
// -50 becomes 0.
RecordChanges Repair(const std::string& key, PlayerSaveData& record)
{
    Mender mend{key};
    for (int& reward : record.levelProcess_Normal.rewards)
        mend.Row(reward, DesignTables().LB_NormalRewardConfig, "a wave reward");
    mend.AtLeast(record.levelProcess_Normal.process, 0, "the waves passed");
    mend.AtLeast(record.levelProcess_Boss.damage, 0, "the damage kept on the boss");
    mend.AtLeast(record.equipDraws.count, 0, "the summon videos of the day");
    mend.AtLeast(record.gemDraws.count, 0, "the gem videos of the day");
    return mend.changes;
}

RecordChanges Repair(const std::string& key, ShopSaveData& record)
{
    Mender mend{key};
    // The summon level is itself a row id, so it moves to an existing row and not just to a bound.
    mend.Row(record.shopSummonSaveData.lv, DesignTables().LB_EquipLotteryConfig, "the summon level");
    mend.AtLeast(record.shopSummonSaveData.count, 0, "the summons at this level");
    return mend.changes;
}

RecordChanges Repair(const std::string& key, TokenSaveData& record)
{
    Mender mend{key};
    // Only the count is mended. The map key names the currency in the message, and the entry's own
    // id is left as it is.
    for (auto& [id, entry] : record.dic)
        mend.AtLeast(entry.num, 0, fmt::format("the count of currency {}", id));
    return mend.changes;
}

RecordChanges Repair(const std::string& key, ItemSaveData& record)
{
    Mender mend{key};
    for (auto& [id, entry] : record.dic)
        mend.AtLeast(entry.num, 0, fmt::format("the count of item {}", id));
    return mend.changes;
}

// A main weapon's level counts rows from the weapon's WeaponMainAttack: with 200 there, level 3
// stands for row 203.
RecordChanges Repair(const std::string& key, WeaponMainSaveData& record)
{
    const cfg::Tables& tables = DesignTables();
    Mender mend{key};
    // An entry of a weapon that the tables lack is never read.
    for (auto& [id, entry] : record.dic)
        if (const cfg::WeaponData* weapon = tables.LB_WeaponConfig.GetOrDefault(id))
            mend.Offset(entry.lv, tables.LB_WeaponMainxConfig, weapon->WeaponMainAttack,
                        fmt::format("the level of main weapon {}", id));
    return mend.changes;
}

RecordChanges Repair(const std::string& key, EquipSaveData& record)
{
    const cfg::Tables& tables = DesignTables();
    Mender mend{key};
    // Advanced by hand, since erasing a slot invalidates its iterator and returns the next one.
    for (auto slot = record.playerEquipDic.begin(); slot != record.playerEquipDic.end();) {
        const int number = static_cast<int>(slot->first);
        // Must precede the lookup of the slot's first level, which indexes the array with `number
        // - 1`: slot 1 reads element 0.
        if (number < 1 || number > static_cast<int>(cfg::discrete::kFirstSlotLevels.size())) {
            mend.changes.push_back(fmt::format("{}: slot {}, which the car lacks", key, number));
            slot = record.playerEquipDic.erase(slot);
            continue;
        }
        PlayerEquipSaveData& worn = slot->second;
        mend.Offset(worn.lv, tables.LB_PlayerEquipConfig,
                    tables.Read(cfg::discrete::kFirstSlotLevels[number - 1]),
                    fmt::format("the level of slot {}", number));
        // A row of another slot's type counts as unusable too, so the replacement is the nearest
        // piece that fits this slot.
        mend.Row(worn.equipItemSaveData.id, tables.LB_EquipConfig,
                 fmt::format("the piece in slot {}", number),
                 [&](const cfg::EquipData& row) { return row.PlayerEquipType == slot->first; });
        ++slot;
    }
    // A piece in the bag is tied to no slot, so any existing row will do.
    for (int number = 1; EquipItemSaveData & piece : record.equipList)
        mend.Row(piece.id, tables.LB_EquipConfig, fmt::format("piece {} in the bag", number++));
    return mend.changes;
}
