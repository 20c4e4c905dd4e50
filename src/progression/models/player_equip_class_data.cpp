/*
 * Joins the saved level of a worn slot with the piece in it, to find the slot's table row and its
 * total value. The cached row has to follow the saved level, so Up changes both together.
 */
#include "progression/models/player_equip_class_data.h"

#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"

PlayerEquipClassData::PlayerEquipClassData(PlayerEquipSaveData& entry)
    : playerEquipSaveData(entry), equipClassData(std::make_shared<EquipClassData>(entry.equipItemSaveData)),
      discreteData(DesignTables().LB_DiscreteConfig[cfg::discrete::kFirstSlotLevels[0].row])
{
    playerEquipData = &RowOfLevel(entry.lv);
}

void PlayerEquipClassData::Up(int count)
{
    playerEquipData = &RowOfLevel(SaturatingAdd(playerEquipSaveData.lv, count));
    playerEquipSaveData.lv += count;
}

int PlayerEquipClassData::GetValue() const
{
    // Rarer pieces gain more per level: an EquipType of 2 at saved level 5 adds 15.
    const int perLevel = static_cast<int>(equipClassData->equipData->EquipType) + 1;
    return SaturatingAdd(equipClassData->GetValue(), playerEquipSaveData.lv * perLevel);
}

std::shared_ptr<EquipClassData>
PlayerEquipClassData::IsHaveHigh(const std::vector<std::shared_ptr<EquipClassData>>& bag) const
{
    std::shared_ptr<EquipClassData> best = equipClassData;
    for (const auto& piece : bag) {
        const cfg::EquipData& row = *piece->equipData;
        // Only a strictly higher type wins, so the worn piece is kept on a tie, and so is the
        // first of equals in the bag.
        if (row.PlayerEquipType == best->equipData->PlayerEquipType &&
            row.EquipType > best->equipData->EquipType)
            best = piece;
    }
    return best == equipClassData ? nullptr : best;
}

const cfg::PlayerEquipData& PlayerEquipClassData::RowOfLevel(int lv) const
{
    const int slot = static_cast<int>(equipClassData->equipData->PlayerEquipType);
    // Slots count from 1 and the list from 0; the value read is the row id of that slot's level 0.
    return DesignTables().LB_PlayerEquipConfig[SaturatingAdd(
        discreteData.Read(cfg::discrete::kFirstSlotLevels.at(slot - 1)), lv)];
}
