#pragma once

#include "data/save/cache_define.h"
#include "data/tables/table_enums.h"
#include "engine/core/date_time.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The device's clock, by which records are stamped.
DateTime LocalNow();

// A record is saved as JSON under these field names: renaming one orphans what players have saved.

struct WeaponSaveData {
    int id = 0;
    int lv = 0; ///< Within the stage.
    int stage = 1;
};

struct BoxSaveData {
    int lv = 1;
    std::optional<WeaponSaveData> weaponSaveData;
};

struct WeaponBuffSaveData {
    static constexpr int kNotChosen = -1;

    int id = 0;
    int stage = 0;
};

/// By weapon id, in order of choice.
using WeaponBuffChoices = std::map<int, std::vector<WeaponBuffSaveData>>;

struct LevelSaveData {
    static inline const DateTime kNeverClaimed = DateTime::From(1970, 1, 1);

    int gold = 0;
    std::vector<BoxSaveData> boxSaveDatas;
    int levelId = 1;
    LevelEnum levelEnum = LevelEnum::Common;
    int energyLv = 0;
    int goldAD = 0; ///< What the next gold video pays; not set yet at 0 or less.
    DateTime goldADTime = kNeverClaimed;
    WeaponBuffChoices weaponBuffChoose;
};

/// Rewarded videos watched on one day.
struct ADBuyTime {
    int count = 0;
    DateTime dateTime = LocalNow();
};

struct LevelProcess_Normal {
    int process = 0;          ///< The highest wave passed in the current level.
    std::vector<int> rewards; ///< Earned, and not shown yet.
};

struct LevelProcess_Boss {
    int damage = 0; ///< Kept from failed tries.
};

struct PlayerSaveData {
    DateTime loginTime = LocalNow();
    ADBuyTime equipDraws;
    ADBuyTime gemDraws;
    LevelProcess_Normal levelProcess_Normal;
    LevelProcess_Boss levelProcess_Boss;
};

struct ShopSummonSaveData {
    int lv = 1;
    int count = 0; ///< Draws made at this level.
};

struct ShopSaveData {
    ShopSummonSaveData shopSummonSaveData;
};

struct TokenSaveNum {
    int id = 0;
    int num = 0;
};

struct TokenSaveData {
    std::map<int, TokenSaveNum> dic;
};

struct ItemSaveNum {
    int id = 0;
    int num = 0;
};

struct ItemSaveData {
    std::map<int, ItemSaveNum> dic;
};

struct WeaponMainSaveNum {
    int id = 0;
    int lv = 0;
};

struct WeaponMainSaveData {
    std::map<int, WeaponMainSaveNum> dic;
};

/// One piece of equipment. It never changes, and `userId` tells it from others of its row.
struct EquipItemSaveData {
    explicit EquipItemSaveData(int id = 0);
    bool operator==(const EquipItemSaveData&) const = default;

    std::string userId;
    int id;
};

struct PlayerEquipSaveData {
    int lv = 0;
    EquipItemSaveData equipItemSaveData;
};

struct EquipSaveData {
    std::map<cfg::PlayerEquipType, PlayerEquipSaveData> playerEquipDic;
    std::vector<EquipItemSaveData> equipList; ///< The bag, in order of arrival.
};
