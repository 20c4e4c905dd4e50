#pragma once

#include "progression/models/equip_class_data.h"

#include <memory>

/// A worn slot. The level belongs to the slot and stays when the piece is swapped.
class PlayerEquipClassData {
public:
    explicit PlayerEquipClassData(PlayerEquipSaveData& playerEquipSaveData);

    /// Raises the level without paying: EquipMgr::Up pays.
    void Up(int count);

    /// As shown to the player, from 1.
    int GetLv() const { return playerEquipSaveData.lv + 1; }
    bool IsMaxLv() const { return playerEquipData->Nextlv == 0; }

    int GetValue() const;
    cfg::PlayerProPerty GetPlayerProPerty() const { return equipClassData->equipData->LBProPerty.ProPerty; }
    /// The rarest piece of `bag` for this slot if it beats the worn one, else null.
    std::shared_ptr<EquipClassData> IsHaveHigh(const std::vector<std::shared_ptr<EquipClassData>>& bag) const;

    PlayerEquipSaveData& playerEquipSaveData;
    const cfg::PlayerEquipData* playerEquipData = nullptr;
    std::shared_ptr<EquipClassData> equipClassData;
    const cfg::DiscreteData& discreteData;

private:
    const cfg::PlayerEquipData& RowOfLevel(int lv) const;
};
