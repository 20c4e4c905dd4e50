#include "progression/save/data_save_mgr.h"

#include "engine/platform/platform.h"
#include "framework/core/quellan_debug.h"
#include "progression/save/level_mgr.h"
#include "progression/save/player_mgr.h"
#include "progression/save/record_repair.h"
#include "progression/save/record_store.h"

#include <algorithm>
#include <filesystem>
#include <fmt/core.h>
#include <map>
#include <type_traits>

namespace {

template<class Record>
void CreateIfMissing(const std::string& key)
{
    if (!HasRecord(key))
        WriteRecord(key, Record{});
}

/// Calls each(std::type_identity<Record>, key) for every record that a save may hold.
void ForEachKey(auto&& each)
{
    each(std::type_identity<WeaponMainSaveData>(), CacheDefine::weaponMainData);
    each(std::type_identity<TokenSaveData>(), CacheDefine::tokenData);
    each(std::type_identity<ItemSaveData>(), CacheDefine::itemData);
    each(std::type_identity<EquipSaveData>(), CacheDefine::equipData);
    each(std::type_identity<ShopSaveData>(), CacheDefine::shopData);
    each(std::type_identity<PlayerSaveData>(), CacheDefine::playerData);
    each(std::type_identity<LevelSaveData>(), CacheDefine::LevelKey(LevelEnum::Common));
    each(std::type_identity<LevelSaveData>(), CacheDefine::LevelKey(LevelEnum::Boss));
}

void ParseAllRecords()
{
    ForEachKey([]<class Record>(std::type_identity<Record>, const std::string& key) {
        if (HasRecord(key))
            ReadRecord<Record>(key);
    });
}

/// Runs before any record is used, so that no manager starts from a save that is then replaced. The store
/// falls back on its last good copy, and from that on an empty save.
void SetAsideIfUnreadable()
{
    for (int fallbacksLeft = 2; fallbacksLeft > 0; --fallbacksLeft) {
        try {
            return ParseAllRecords();
        } catch (const UnreadableRecord& error) {
            Platform::Get().saves->SetAsideAsUnreadable(error.what());
        }
    }
}

/// What repair would change in the records; `write` saves the repaired ones.
RecordChanges RepairAll(bool write)
{
    RecordChanges all;
    ForEachKey([&]<class Record>(std::type_identity<Record>, const std::string& key) {
        if (!HasRecord(key))
            return;
        auto record = ReadRecord<Record>(key);
        const RecordChanges changes = Repair(key, record);
        if (write && !changes.empty())
            WriteRecord(key, record);
        all.insert(all.end(), changes.begin(), changes.end());
    });
    return all;
}

std::map<std::string, std::string> RecordTexts()
{
    std::map<std::string, std::string> texts;
    ForEachKey([&](auto, const std::string& key) {
        if (const auto text = Platform::Get().saves->Read(key))
            texts[key] = *text;
    });
    return texts;
}

std::string Listed(const RecordChanges& changes)
{
    constexpr size_t kMostListed = 8;
    std::string list;
    for (size_t i = 0; i < std::min(changes.size(), kMostListed); ++i)
        list += (i > 0 ? "; " : "") + changes[i];
    if (changes.size() > kMostListed)
        list += fmt::format("; and {} more", changes.size() - kMostListed);
    return list;
}

/// A save that holds values the game cannot use gives way to the last good copy when that holds none.
/// Otherwise the save goes on with the nearest values that the game can use, and the player is told which.
void RepairDamagedValues()
{
    const RecordChanges found = RepairAll(false);
    if (found.empty())
        return;
    SaveStore& saves = *Platform::Get().saves;
    const bool hadCopy = saves.HasLastGood();
    if (hadCopy) {
        const auto damaged = RecordTexts();
        saves.SetAsideAsUnreadable("it holds values that the game cannot use, such as " + found.front());
        SetAsideIfUnreadable();
        if (!RecordTexts().empty() && RepairAll(false).empty())
            return;
        for (const auto& [key, text] : damaged)
            saves.Write(key, text);
    }
    RepairAll(true);
    saves.Tell(
        fmt::format("Your save holds values that the game cannot use{}, so the nearest ones that it can "
                    "use take their place: {}.",
                    hadCopy ? ", and so does the copy from the last good start" : "", Listed(found)));
}

} // namespace

void DataSaveMgr::OnInit()
{
    const std::filesystem::path file = Platform::Get().saves->Location();
    pathName = file.filename().string();
    QuellanDebug::LogFormat("存档路径为：{0}", file.string());
    SetAsideIfUnreadable();
    RepairDamagedValues();
    InitData();
    LoadData();
}

void DataSaveMgr::InitData()
{
    CreateIfMissing<WeaponMainSaveData>(CacheDefine::weaponMainData);
    CreateIfMissing<TokenSaveData>(CacheDefine::tokenData);
    CreateIfMissing<ItemSaveData>(CacheDefine::itemData);
    CreateIfMissing<EquipSaveData>(CacheDefine::equipData);
    CreateIfMissing<ShopSaveData>(CacheDefine::shopData);
    CreateIfMissing<PlayerSaveData>(CacheDefine::playerData);
}

void DataSaveMgr::LoadData()
{
    (*startManagers)();
}
