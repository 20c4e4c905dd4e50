#pragma once

#include "data/tables/beans.h"
#include "data/tables/table_enums.h"
#include "engine/core/engine_local.h"

#include <functional>
#include <memory>
#include <vector>

class EquipClassData;
class PlayerEquipClassData;
class WeaponMainClassData;

/// What the models ask of the managers above them, which keep the player's holdings. The managers' start
/// links them (`StartManagers`).
struct ManagerLinks {
    using Amounts = std::vector<cfg::LB_ItemType>;

    /// Whether each entry, on its own, is held; and whether all of them together are.
    std::function<bool(const Amounts&)> IsUse, IsUseTotal;
    std::function<const std::vector<std::shared_ptr<EquipClassData>>&()> GetEquipList;
    std::function<PlayerEquipClassData&(cfg::PlayerEquipType)> GetPlayerEquipClassData;
    /// Null for an unknown id.
    std::function<WeaponMainClassData*(int)> GetWeaponMainClassData;
    /// Re-evaluates the Weapons tab's dot, which a level won can open.
    std::function<void()> RefreshWeaponDot;

    static const ManagerLinks& Get() { return *links; }
    static inline EngineLocal<ManagerLinks> links;
};
