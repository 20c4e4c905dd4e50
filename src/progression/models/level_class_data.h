#pragma once

#include "data/tables/battle_rows.h"
#include "progression/models/box_class_data.h"
#include "progression/save/save_records.h"

/// One level mode between runs: its gold, boxes, energy level and chosen buffs. Every change is saved at
/// once.
class LevelClassData {
public:
    explicit LevelClassData(LevelSaveData& levelSaveData);
    LevelClassData(const LevelClassData&) = delete;
    ~LevelClassData();

    /// Adds a signed amount, and returns the new total.
    int SetGold(int num);
    bool IsUseGold(int num) const { return gold >= num; }

    /// Puts a new box on top of the stack. The caller pays for it.
    std::shared_ptr<BoxClassData> CreateBox();
    /// Refunds the box and its weapon.
    void RemoveBox(BoxClassData& box);
    void UpBox(BoxClassData& box);
    /// Orders the stack by each box's `index`.
    void SortBox();

    void UpEnergy();
    bool IsMaxEnergy() const { return !energyData || energyData->UpDatas == 0; }
    void GetEnergyDataConfig();

    /// Banks the gold of a run, and lets the next video pay as much.
    void SetGoldAD(int runGold);
    /// Banks `credited` of a run that has earned `runGold` so far, and lets the next video pay as much as the
    /// run. It raises no `RefreshGold`: the boxes on the road would take it for a change made between runs,
    /// and refresh their bodies and weapons. The preparation screen reads the gold when it opens.
    void SetGoldAD(int runGold, int credited);
    void ReceiveGoldAD();
    bool IsGoldADTime() const { return GoldADSecondsLeft() <= 0; }
    std::string GetGoldADDtimeStr() const;

    /// Records the choice for the weapon's current stage.
    void SetWeaponBuff(const WeaponClassData& data, int skillId);
    bool WeaponIsStageBuff(int id, int stage) const;
    /// Whether the weapon's current stage has been paid for and its buff not yet chosen.
    bool IsBuffChoiceOpen(const WeaponClassData& data) const;
    /// The buffs in force, each chain by its highest link.
    std::vector<int> GetWeaponBuff(const WeaponClassData& data) const;

    /// Advances after a win, and starts over with no gold and no box.
    void NextLevel();
    /// The level's row id: the level list repeats.
    int GetLoopLevelId() const;
    /// Which pass through the level list this is, from 1.
    int GetLevelLoopNum() const;
    /// A boss level can be fought once the common levels have gone past it.
    static bool IsBossLevelOpen(int bossLevelId);
    /// The weapons that a level sells for empty boxes.
    static const std::vector<int>& WeaponsOfLevel(int level);

    void CaCheSave();

    const std::vector<std::shared_ptr<BoxClassData>>& GetBoxClassDatas() const { return boxClassDatas; }
    int GetBoxCount() const { return static_cast<int>(boxClassDatas.size()); }
    int GetLevelId() const { return levelId; }
    void SetLevelId(int id) { levelId = id; }
    int GetGold() const { return gold; }
    int GetEnergy() const { return energyLv; }
    int GetGoldAD() const { return goldAD; }
    const cfg::EnergyData* GetEnergyData() const { return energyData; }

    int gold;
    std::vector<std::shared_ptr<BoxClassData>> boxClassDatas; ///< From the bottom up.
    std::vector<int> weaponRange;                             ///< The weapons that this level sells.
    LevelSaveData& levelSaveData;
    int energyLv;
    const std::string path; ///< The save key.
    int levelId;
    const cfg::EnergyData* energyData = nullptr;
    int goldAD = 0;
    DateTime goldADTime;
    const cfg::DiscreteData& goldADDiscreteData;
    WeaponBuffChoices& weaponBuffChoose;
    const cfg::LevelData* levelData = nullptr;

private:
    void LoadLevelRows();
    void DisposeBoxes();
    int LeastGoldAD() const { return goldADDiscreteData.Read(cfg::discrete::kGoldVideoLeast); }
    long long GoldADSecondsLeft() const;

    /// In the game's own time: of the claim, or of the launch for a claim made before it.
    double goldADPlayedAt;
};

/// Maps a level number onto the ids 1 to `rowCount` of a table that repeats.
inline int LoopedRowId(int level, int rowCount)
{
    if (rowCount == 0)
        return 1;
    return level % rowCount == 0 ? rowCount : level % rowCount;
}
