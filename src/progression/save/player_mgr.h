#pragma once

#include "framework/core/singleton.h"
#include "progression/save/save_records.h"

/// The daily video counters, the wave progress of the common level and the damage kept on the boss.
class PlayerMgr : public Game::Singleton<PlayerMgr> {
public:
    void SaveCaChe();

    DateTime GetLoginTime() const { return playerSaveData.loginTime; }

    // The daily video counters start again at midnight, also in a game that keeps running.

    /// Counts a summon video.
    void SetEquipDraws();
    int GetEquipDraws() const;
    /// Counts a gem video.
    void SetGemDraws();
    int GetGemDraws() const;

    // Wave progress is written by the caller's SaveCaChe.
    int GetNowProcess_Nor() const { return playerSaveData.levelProcess_Normal.process; }
    void SetProcess_Nor(int process) { playerSaveData.levelProcess_Normal.process = process; }
    void AddProcessReward_Nor(int id) { playerSaveData.levelProcess_Normal.rewards.push_back(id); }
    const std::vector<int>& GetProcessReward_Nor() const
    {
        return playerSaveData.levelProcess_Normal.rewards;
    }
    void ClearProcessReward_Nor() { playerSaveData.levelProcess_Normal.rewards.clear(); }
    /// Shows and grants the pending wave rewards.
    void ShowLevelReward();

    int GetBossProcess_Nor() const { return playerSaveData.levelProcess_Boss.damage; }
    /// Adds to the kept damage.
    void SetProcess_Boss(int damage);
    void ClearBossProcess();

    PlayerSaveData playerSaveData;

protected:
    void OnInit() override;

private:
    void ResetOnNewDay(ADBuyTime& counter);
};
