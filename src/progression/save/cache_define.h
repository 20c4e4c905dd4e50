/*
 * Names the keys that save records are stored under, with one key per level mode: Boss gives
 * levelDataBoss and Common gives levelDataCommon, so the two modes never overwrite each other.
 */
#pragma once

#include <string>

enum class LevelEnum { Common = 0, Boss = 1 };

/// The keys of the save store.
namespace CacheDefine {

constexpr const char* levelData = "levelData";
constexpr const char* weaponMainData = "weaponMainData";
constexpr const char* tokenData = "tokenData";
constexpr const char* itemData = "itemData";
constexpr const char* equipData = "equipData";
constexpr const char* shopData = "shopData";
constexpr const char* playerData = "playerData";

inline std::string LevelKey(LevelEnum mode)
{
    return std::string(levelData) + (mode == LevelEnum::Boss ? "Boss" : "Common");
}

} // namespace CacheDefine
