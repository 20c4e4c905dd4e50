/*
 * Models one box with its level, health, refund value and optional weapon, and turns it back into
 * a save record. Refresh derives the table row, health and gold from `lv`, so it must follow each
 * change of level.
 */
#include "progression/models/box_class_data.h"

#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "framework/core/event_dispatcher.h"
#include "progression/models/level_class_data.h"

BoxClassData::BoxClassData(const BoxSaveData& record, int index, LevelClassData* owner)
    : index(index), lv(record.lv), boxSaveData(record), levelClassData(owner)
{
    if (record.weaponSaveData)
        weaponClassData = std::make_shared<WeaponClassData>(*record.weaponSaveData, owner);
    Refresh();
}

void BoxClassData::Refresh()
{
    // The row comes first, since RefreshHp reads it.
    boxData = &DesignTables().LB_BoxConfig[lv];
    RefreshHp();
    RefreshGold();
}

void BoxClassData::RefreshGold()
{
    const cfg::Tables& tables = DesignTables();
    gold = tables.Read(cfg::discrete::kBoxPrice);
    // With a price of 100 and upgrades of 50 and 80, a level 3 box is worth 230: the loop adds
    // rows 1 and 2, not its own.
    for (int passed = 1; passed < lv; ++passed)
        gold = SaturatingAdd(gold, tables.LB_BoxConfig[passed].UpDatas);
}

bool BoxClassData::IsUpBox() const
{
    return !IsBoxMax() && levelClassData && levelClassData->IsUseGold(GetNextGold());
}

void BoxClassData::UpBox()
{
    if (!IsUpBox())
        return;
    lv = DesignTables().LB_BoxConfig[lv + 1].Id; // throws before a level without a row can be saved
    Refresh();
    EventDispatcher::Instance().TriggerEvent(EventNameDataBase::RefreshBoxUp, this);
}

void BoxClassData::BuyBoxWeapon(const cfg::WeaponData& weaponData)
{
    if (IsWeapon() || !levelClassData)
        return;
    weaponClassData = std::make_shared<WeaponClassData>(WeaponSaveData{.id = weaponData.Id}, levelClassData);
    // The negative amount charges the level for the weapon.
    levelClassData->SetGold(-weaponData.Price);
}

int BoxClassData::GetGold() const
{
    return SaturatingAdd(gold, IsWeapon() ? weaponClassData->gold : 0);
}

BoxSaveData BoxClassData::ToSaveData() const
{
    BoxSaveData record;
    record.lv = lv;
    if (IsWeapon())
        record.weaponSaveData = {weaponClassData->id, weaponClassData->lv, weaponClassData->stage};
    return record;
}

void BoxClassData::Dispose()
{
    if (IsWeapon())
        weaponClassData->Dispose();
    weaponClassData = nullptr;
    // Without an owner, IsUpBox returns false and BuyBoxWeapon does nothing, so remaining holders
    // cannot spend the level's gold.
    levelClassData = nullptr;
}
