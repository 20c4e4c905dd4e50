/*
 * Gets the save into a usable state before the managers start. OnInit first parses the records
 * that are present and sets an unreadable save aside, then writes defaults for missing records,
 * and calls startManagers last. Setting a save aside can change which records exist, so the
 * defaults have to come after it. PlayerMgr::OnInit relies on this, as it reads its record without
 * asking whether it exists.
 */
#include "data/save/data_save_mgr.h"

#include "data/save/record_store.h"
#include "engine/platform/platform.h"
#include "framework/core/quellan_debug.h"

#include <filesystem>

namespace {

template<class Record>
void CreateIfMissing(const std::string& key)
{
    if (!HasRecord(key))
        WriteRecord(key, Record{});
}

template<class Record>
void ParseIfPresent(const std::string& key)
{
    // The parsed value is dropped; the call is made for the UnreadableRecord it may throw.
    if (HasRecord(key))
        ReadRecord<Record>(key);
}

void ParseAllRecords()
{
    ParseIfPresent<WeaponMainSaveData>(CacheDefine::weaponMainData);
    ParseIfPresent<TokenSaveData>(CacheDefine::tokenData);
    ParseIfPresent<ItemSaveData>(CacheDefine::itemData);
    ParseIfPresent<EquipSaveData>(CacheDefine::equipData);
    ParseIfPresent<ShopSaveData>(CacheDefine::shopData);
    ParseIfPresent<PlayerSaveData>(CacheDefine::playerData);
    ParseIfPresent<LevelSaveData>(CacheDefine::LevelKey(LevelEnum::Common));
    ParseIfPresent<LevelSaveData>(CacheDefine::LevelKey(LevelEnum::Boss));
}

/// Runs before any record is used, so that no manager starts from a save that is then replaced. The store
/// falls back on its last good copy, and from that on an empty save.
void SetAsideIfUnreadable()
{
    // One pass for the save and one for its last good copy. If both fail, the empty save is left,
    // which has no records to parse.
    for (int fallbacksLeft = 2; fallbacksLeft > 0; --fallbacksLeft) {
        try {
            return ParseAllRecords();
        } catch (const UnreadableRecord& error) {
            Platform::Get().saves->SetAsideAsUnreadable(error.what());
        }
    }
}

} // namespace

void DataSaveMgr::OnInit()
{
    const std::filesystem::path file = Platform::Get().saves->Location();
    pathName = file.filename().string();
    QuellanDebug::LogFormat("存档路径为：{0}", file.string());
    SetAsideIfUnreadable();
    InitData();
    LoadData();
}

void DataSaveMgr::InitData()
{
    // Level records get no default here, though they are parsed above when present.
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
