#pragma once

#include "data/save/save_records.h"

#include <string>
#include <vector>

// Values that a record holds and the game could never have written, or that name rows the tables lack (as
// after an update that dropped a row): each is moved to the nearest value the game can use, and each change
// is said in words for the player.

using RecordChanges = std::vector<std::string>;

RecordChanges Repair(const std::string& key, LevelSaveData& record);
RecordChanges Repair(const std::string& key, PlayerSaveData& record);
RecordChanges Repair(const std::string& key, ShopSaveData& record);
RecordChanges Repair(const std::string& key, TokenSaveData& record);
RecordChanges Repair(const std::string& key, ItemSaveData& record);
RecordChanges Repair(const std::string& key, WeaponMainSaveData& record);
RecordChanges Repair(const std::string& key, EquipSaveData& record);
