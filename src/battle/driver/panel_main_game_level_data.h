#pragma once

#include "engine/core/signal.h"

struct Sprite;

struct SingleLevelData_Grenade {
    const Sprite* sprite = nullptr;
    Callback<> callback;
    int energyNeed = 0;
};

/// What the battle driver tells the HUD about a run.
struct PanelMainGameLevelData {
    struct SingleLevelSkillData {
        int weaponID = 0;
        const Sprite* sprite = nullptr;
        Callback<> callback;
        int energyNeed = 0;
        float cooldown = 0;
    };

    using Skills = std::vector<SingleLevelSkillData>;

    struct LevelData {
        Skills singleLevelSkillDatas;
        SingleLevelData_Grenade singleLevelData_Grenade;
        /// The waves that still hold a reward, from 1.
        std::vector<int> rewardProcessPos;
        /// How many waves there are.
        int gameProcessBarNum = 0;
        float energyRegen = 0;
    };
};
