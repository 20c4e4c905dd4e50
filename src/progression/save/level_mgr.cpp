#include "progression/save/level_mgr.h"

#include "data/tables/table_config_ctr.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "framework/core/quellan_debug.h"
#include "framework/core/utils.h"
#include "progression/save/record_store.h"

namespace {

/// A gap within the stages is the table's fault, which the model logs. Beyond them it is the save's.
void RequireStep(const WeaponSaveData& weapon)
{
    const cfg::Tables& tables = DesignTables();
    const int levelsPerStage = tables.Read(cfg::discrete::kLevelsPerStage),
              lastStage = tables.Read(cfg::discrete::kLastStage);
    if (weapon.stage < 1 || weapon.lv < 0)
        throw cfg::KeyNotFoundError(
            fmt::format("weapon {} has no stage {}, level {}", weapon.id, weapon.stage, weapon.lv));
    if (weapon.stage <= lastStage && weapon.lv <= levelsPerStage)
        return;
    const double step = levelsPerStage * (weapon.stage - 1.0) + std::max(weapon.lv, 1) - 1;
    tables.LB_WeaponUpConfig.Get(ToInt(tables.LB_WeaponConfig[weapon.id].WeaponAttack + step));
}

/// Looks up the rows that the model would first ask for in the middle of play, so that a save which has
/// outgrown the tables fails at start-up.
void RequireRows(const LevelSaveData& record)
{
    const cfg::Tables& tables = DesignTables();
    tables.LB_EnergyConfig.Get(record.energyLv);

    for (const BoxSaveData& box : record.boxSaveDatas)
        if (box.weaponSaveData)
            RequireStep(*box.weaponSaveData);
    for (const auto& [weaponId, choices] : record.weaponBuffChoose)
        for (const WeaponBuffSaveData& choice : choices)
            if (choice.id != WeaponBuffSaveData::kNotChosen)
                tables.LB_WeaponBuffConfig.Get(choice.id);
}

} // namespace

void LevelMgr::OnInit()
{
    LoadMode(LevelEnum::Common);
    LoadMode(LevelEnum::Boss);
}

void LevelMgr::LoadMode(LevelEnum mode)
{
    const std::string key = CacheDefine::LevelKey(mode);
    const bool isSaved = HasRecord(key);
    LevelSaveData& record = levelSaveDatas[mode] = isSaved ? ReadRecord<LevelSaveData>(key) : LevelSaveData{};
    record.levelEnum = mode; // or a record that names the other mode would be written over that one
    if (!isSaved)
        WriteRecord(key, record);
    QuellanDebug::Log(isSaved ? "从存档中加载数据" : "初始化加载数据");
    QuellanDebug::Log(ToJsonText(record));

    JoinWithTables(key, [&] {
        RequireRows(record);
        levelClassDatas.try_emplace(mode, record);
    });
}

void LevelMgr::CaCheSave()
{
    for (auto& [mode, level] : levelClassDatas)
        level.CaCheSave();
}

Node* LevelMgr::GetSence(int id, bool)
{
    if (id == levelId && senceAssets)
        return nullptr;
    levelId = id;
    ReleaseNowSence();

    const std::string& name = DesignTables().LB_LevelConfig[id].PrefabName;
    const Node* original = Resources::Template("Prefabs/Levels/" + name);
    if (!original) {
        Log::Error("找不到关卡预制体：" + name);
        return nullptr;
    }
    senceAssets = Instantiate(original);
    return senceAssets.Get();
}

void LevelMgr::ReleaseNowSence()
{
    Destroy(senceAssets.Get());
    senceAssets = nullptr;
}

int LevelMgr::SetMonsterLife(int WaveStrongLife, int levelLoopNum, float MulLife)
{
    return ToInt((static_cast<float>(levelLoopNum) * MulLife + 1) * static_cast<float>(WaveStrongLife));
}
