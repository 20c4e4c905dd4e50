/*
 * Pairs an equipment record with its table row and reads texts and rarity from there.
 */
#include "progression/models/equip_class_data.h"

#include "data/localization/localization_mgr.h"
#include "data/tables/table_config_ctr.h"

// The id is read from the member because `entry` has already been moved from.
EquipClassData::EquipClassData(EquipItemSaveData entry)
    : equipItemSaveData(std::move(entry)), equipData(&DesignTables().LB_EquipConfig[equipItemSaveData.id])
{
}

std::string EquipClassData::GetName() const
{
    return LocalizationMgr::GetString(equipData->Name);
}

std::string EquipClassData::GetInfo() const
{
    return LocalizationMgr::GetString(equipData->Info);
}

bool EquipClassData::IsCurHigh(const EquipClassData& worn) const
{
    // Equal rarity does not count as higher.
    return worn.equipData->EquipType < equipData->EquipType;
}
