#pragma once

#include "data/tables/table_enums.h"
#include "engine/core/date_time.h"
#include "progression/save/cache_define.h"
#include "progression/save/saved_fields.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The device's clock, by which records are stamped.
DateTime LocalNow();

// A record is saved as JSON under the names of its SAVED members: renaming one orphans what players have
// saved.

struct WeaponSaveData {
    SAVED_RECORD(WeaponSaveData);
    SAVED(id, int) = 0;
    SAVED(lv, int) = 0; ///< Within the stage.
    SAVED(stage, int) = 1;
};

struct BoxSaveData {
    SAVED_RECORD(BoxSaveData);
    SAVED(lv, int) = 1;
    SAVED(weaponSaveData, std::optional<WeaponSaveData>);
};

struct WeaponBuffSaveData {
    SAVED_RECORD(WeaponBuffSaveData);
    static constexpr int kNotChosen = -1;

    SAVED(id, int) = 0;
    SAVED(stage, int) = 0;
};

/// By weapon id, in order of choice.
using WeaponBuffChoices = std::map<int, std::vector<WeaponBuffSaveData>>;

struct LevelSaveData {
    SAVED_RECORD(LevelSaveData);
    static inline const DateTime kNeverClaimed = DateTime::From(1970, 1, 1);

    SAVED(gold, int) = 0;
    SAVED(boxSaveDatas, std::vector<BoxSaveData>);
    SAVED(levelId, int) = 1;
    SAVED(levelEnum, LevelEnum) = LevelEnum::Common;
    SAVED(energyLv, int) = 0;
    SAVED(goldAD, int) = 0; ///< What the next gold video pays; not set yet at 0 or less.
    SAVED(goldADTime, DateTime) = kNeverClaimed;
    SAVED(weaponBuffChoose, WeaponBuffChoices);
};

/// Rewarded videos watched on one day.
struct ADBuyTime {
    SAVED_RECORD(ADBuyTime);
    SAVED(count, int) = 0;
    SAVED(dateTime, DateTime) = LocalNow();
};

struct LevelProcess_Normal {
    SAVED_RECORD(LevelProcess_Normal);
    SAVED(process, int) = 0;          ///< The highest wave passed in the current level.
    SAVED(rewards, std::vector<int>); ///< Earned, and not shown yet.
};

struct LevelProcess_Boss {
    SAVED_RECORD(LevelProcess_Boss);
    SAVED(damage, int) = 0; ///< Kept from failed tries.
};

struct PlayerSaveData {
    SAVED_RECORD(PlayerSaveData);
    SAVED(loginTime, DateTime) = LocalNow();
    SAVED(equipDraws, ADBuyTime);
    SAVED(gemDraws, ADBuyTime);
    SAVED(levelProcess_Normal, LevelProcess_Normal);
    SAVED(levelProcess_Boss, LevelProcess_Boss);
};

struct ShopSummonSaveData {
    SAVED_RECORD(ShopSummonSaveData);
    SAVED(lv, int) = 1;
    SAVED(count, int) = 0; ///< Draws made at this level.
};

struct ShopSaveData {
    SAVED_RECORD(ShopSaveData);
    SAVED(shopSummonSaveData, ShopSummonSaveData);
};

struct TokenSaveNum {
    SAVED_RECORD(TokenSaveNum);
    SAVED(id, int) = 0;
    SAVED(num, int) = 0;
};

struct TokenSaveData {
    SAVED_RECORD(TokenSaveData);
    SAVED(dic, std::map<int, TokenSaveNum>);
};

struct ItemSaveNum {
    SAVED_RECORD(ItemSaveNum);
    SAVED(id, int) = 0;
    SAVED(num, int) = 0;
};

struct ItemSaveData {
    SAVED_RECORD(ItemSaveData);
    SAVED(dic, std::map<int, ItemSaveNum>);
};

struct WeaponMainSaveNum {
    SAVED_RECORD(WeaponMainSaveNum);
    SAVED(id, int) = 0;
    SAVED(lv, int) = 0;
};

struct WeaponMainSaveData {
    SAVED_RECORD(WeaponMainSaveData);
    SAVED(dic, std::map<int, WeaponMainSaveNum>);
};

/// One piece of equipment. It never changes, and `userId` tells it from others of its row.
struct EquipItemSaveData {
    SAVED_RECORD(EquipItemSaveData);
    explicit EquipItemSaveData(int id = 0);
    bool operator==(const EquipItemSaveData&) const = default;

    SAVED(userId, std::string);
    SAVED(id, int);
};

struct PlayerEquipSaveData {
    SAVED_RECORD(PlayerEquipSaveData);
    SAVED(lv, int) = 0;
    SAVED(equipItemSaveData, EquipItemSaveData);
};

struct EquipSaveData {
    SAVED_RECORD(EquipSaveData);
    SAVED(playerEquipDic, std::map<cfg::PlayerEquipType, PlayerEquipSaveData>);
    SAVED(equipList, std::vector<EquipItemSaveData>); ///< The bag, in order of arrival.
};
