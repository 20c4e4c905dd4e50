#pragma once

#include "progression/save/save_records.h"

#include <string>
#include <vector>

// Values that a record holds and the game could never have written, or that name rows the tables lack (as
// after an update that dropped a row): each is moved to the nearest value the game can use, and each change
// is said in words for the player.

using RecordChanges = std::vector<std::string>;

/// The last level of the hundredth pass through the ten levels. Monsters gain life and attack with every pass
/// while the wagon has a last level, and the strongest wagon is overrun by the seventh pass: a record of a
/// later level was never earned. From about the seven-hundredth pass, a boss and that wagon would need over a
/// quarter of an hour to break each other.
constexpr int kFarthestLevel = 1'000;

RecordChanges Repair(const std::string& key, LevelSaveData& record);
RecordChanges Repair(const std::string& key, PlayerSaveData& record);
RecordChanges Repair(const std::string& key, ShopSaveData& record);
RecordChanges Repair(const std::string& key, TokenSaveData& record);
RecordChanges Repair(const std::string& key, ItemSaveData& record);
RecordChanges Repair(const std::string& key, WeaponMainSaveData& record);
RecordChanges Repair(const std::string& key, EquipSaveData& record);
