/*
 * Counts the player's materials, with one entry for each row of the item table. AddItem and
 * RemoveItem both go through SetCount, which saves, announces the change and updates the red dots.
 */
#include "progression/managers/item_mgr.h"

#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/quellan_debug.h"
#include "progression/managers/equip_mgr.h"
#include "progression/managers/weapon_mgr.h"
#include "progression/save/record_store.h"

void ItemMgr::OnInit()
{
    itemSaveData = ReadRecord<ItemSaveData>(CacheDefine::itemData);
    for (const cfg::ItemData& row : DesignTables().LB_ItemConfig.DataList()) {
        // Creates the entry when the record lacks the row, so an item new to the tables needs no
        // other setup.
        ItemSaveNum& entry = itemSaveData.dic[row.Id];
        entry.id = row.Id;
        // Counts change through dic but the save writes itemSaveData, so the entry must be tied to
        // the one in the record.
        dic.emplace(row.Id, entry);
    }
}

int ItemMgr::GetItemNum(int id) const
{
    const auto found = dic.find(id);
    return found == dic.end() ? 0 : found->second.itemSaveNum.num;
}

ItemClassData* ItemMgr::GetItemClassData(int id)
{
    if (const auto found = dic.find(id); found != dic.end())
        return &found->second;
    QuellanDebug::LogError("道具错误Id:" + std::to_string(id));
    return nullptr;
}

void ItemMgr::AddItem(int id, int num)
{
    if (ItemClassData* item = GetItemClassData(id))
        SetCount(*item, SaturatingAdd(item->itemSaveNum.num, num));
}

bool ItemMgr::RemoveItem(int id, int num)
{
    ItemClassData* item = GetItemClassData(id);
    // With 5 held and 6 asked for, this returns false and the 5 remain.
    if (!item || !IsNum(id, num))
        return false;
    SetCount(*item, item->itemSaveNum.num - num);
    return true;
}

void ItemMgr::SetCount(ItemClassData& item, int count)
{
    // Set first, because the save, the listeners and the red dots all depend on the new count.
    item.itemSaveNum.num = count;
    SaveCaChe();
    EventDispatcher::Instance().TriggerEvent(EventNameDataBase::RefreshItem);
    IsRed();
}

void ItemMgr::SaveCaChe()
{
    WriteRecord(CacheDefine::itemData, itemSaveData);
}

void ItemMgr::IsRed()
{
    EquipMgr::Instance().IsRed();
    WeaponMgr::Instance().IsRed();
}
