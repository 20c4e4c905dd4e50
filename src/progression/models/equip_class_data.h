#pragma once

#include "data/tables/economy_rows.h"
#include "progression/save/save_records.h"

/// A piece of equipment, worn or in the bag. Windows share it, since it may be dismantled under them.
class EquipClassData {
public:
    explicit EquipClassData(EquipItemSaveData equipItemSaveData);

    std::string GetName() const;
    std::string GetInfo() const;
    int GetValue() const { return equipData->LBProPerty.Num; }
    /// It is rarer than `worn`, the piece worn in its slot.
    bool IsCurHigh(const EquipClassData& worn) const;

    const EquipItemSaveData equipItemSaveData;
    const cfg::EquipData* const equipData;
};
