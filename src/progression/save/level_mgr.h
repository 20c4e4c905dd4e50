#pragma once

#include "engine/core/object.h"
#include "framework/core/singleton.h"
#include "progression/models/level_class_data.h"

class Node;
struct ItemStruct;

/// The record and the model of each level mode, the landscape on show, and what levels pay.
class LevelMgr : public Game::Singleton<LevelMgr> {
public:
    LevelClassData& GetLevelClassData(LevelEnum mode) { return levelClassDatas.at(mode); }
    void CaCheSave(LevelEnum mode) { GetLevelClassData(mode).CaCheSave(); }
    void CaCheSave();

    /// Replaces the landscape by that of a level row. Null when that one is on show already, or is missing.
    Node* GetSence(int id, bool isReleaseNowSence);
    void ReleaseNowSence();
    static int SetMonsterLife(int WaveStrongLife, int levelLoopNum, float MulLife);

    /// Rolls the NormalRewardData rows into one merged list. Granting it is left to the caller. It lives with
    /// the managers that it draws from (level_reward.cpp).
    std::vector<ItemStruct> LevelReward(const std::vector<int>& ids);

    std::map<LevelEnum, LevelSaveData> levelSaveDatas;
    std::map<LevelEnum, LevelClassData> levelClassDatas;
    Ref<Node> senceAssets;
    int levelId = 0; ///< The level row of `senceAssets`.

protected:
    void OnInit() override;

private:
    void LoadMode(LevelEnum mode);
};
