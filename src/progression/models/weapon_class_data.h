#pragma once

#include "data/tables/economy_rows.h"
#include "engine/core/engine_local.h"
#include "progression/save/save_records.h"

#include <map>

class LevelClassData;
class WeaponMainClassData;

/// The weapon in a box. It climbs the levels of a stage one by one, then moves up a stage.
class WeaponClassData {
public:
    WeaponClassData(const WeaponSaveData& weaponSaveData, LevelClassData* levelClassData);

    /// Recomputes `attack` and `gold`, which UpWeapon and UpMaxWeapon leave as they were.
    void Refresh();

    /// The main weapons by id, whose levels the attacks start from. WeaponMgr hands them down as it starts;
    /// a weapon that has none starts from 0.
    static inline EngineLocal<const std::map<int, WeaponMainClassData>*> mainWeapons;

    /// The row of the next level.
    const cfg::WeaponUpData& GetUpData() const;
    /// The row of the level just reached.
    const cfg::WeaponUpData& GetMaxUpData() const;

    bool IsUpWeapon() const;
    bool IsUpMaxWeapon() const;
    bool IsMaxLvWeapon() const { return lv == LevelsPerStage(); }
    bool IsMaxWeapon() const;
    void UpWeapon();
    void UpMaxWeapon();

    /// The next stage-up has its buff already, chosen for another weapon of this kind.
    bool IsChooseSkill() const;
    std::vector<int> GetSkillInts() const;

    int GetGold() const { return gold; }
    int GetAttack() const { return attack; }
    int GetStage() const { return stage; }
    int GetLv() const { return lv; }
    int GetId() const { return id; }
    const cfg::WeaponData* GetWeaponData() const { return weaponData; }

    void Dispose() { levelClassData = nullptr; }

    int id;
    int stage;
    int lv;
    int attack = 0;
    const cfg::WeaponData* weaponData;
    LevelClassData* levelClassData; ///< Pays for upgrades. Null once disposed.
    int gold = 0;                   ///< Its price and all that was paid for it since.

private:
    static const cfg::DiscreteData& discreteData();
    static int LevelsPerStage() { return discreteData().Read(cfg::discrete::kLevelsPerStage); }

    int StepId(int ofStage, int step) const;
    void CountSteps(int ofStage, int steps);
    bool CanPay(int price) const;
};
