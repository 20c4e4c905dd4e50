#include "progression/save/player_mgr.h"

#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "progression/save/level_mgr.h"
#include "progression/save/record_store.h"

void PlayerMgr::OnInit()
{
    playerSaveData = ReadRecord<PlayerSaveData>(CacheDefine::playerData);
    JoinWithTables(CacheDefine::playerData, [this] {
        for (int id : GetProcessReward_Nor())
            DesignTables().LB_NormalRewardConfig.Get(id);
    });
    ResetOnNewDay(playerSaveData.equipDraws);
    ResetOnNewDay(playerSaveData.gemDraws);
}

namespace {

/// A counter of a later day than today, as after the clock was set back, keeps its count until that day has
/// passed: or setting the clock back and forth would give the day's videos again and again.
bool IsOfAnEarlierDay(const ADBuyTime& counter)
{
    return counter.dateTime.Day() < LocalNow().Day();
}

} // namespace

void PlayerMgr::ResetOnNewDay(ADBuyTime& counter)
{
    if (!IsOfAnEarlierDay(counter))
        return;
    counter = {};
    SaveCaChe();
}

int PlayerMgr::GetEquipDraws() const
{
    return IsOfAnEarlierDay(playerSaveData.equipDraws) ? 0 : playerSaveData.equipDraws.count;
}

int PlayerMgr::GetGemDraws() const
{
    return IsOfAnEarlierDay(playerSaveData.gemDraws) ? 0 : playerSaveData.gemDraws.count;
}

void PlayerMgr::SaveCaChe()
{
    WriteRecord(CacheDefine::playerData, playerSaveData);
}

void PlayerMgr::SetEquipDraws()
{
    ResetOnNewDay(playerSaveData.equipDraws);
    playerSaveData.equipDraws.count = SaturatingAdd(GetEquipDraws(), 1);
    SaveCaChe();
}

void PlayerMgr::SetGemDraws()
{
    ResetOnNewDay(playerSaveData.gemDraws);
    playerSaveData.gemDraws.count = SaturatingAdd(GetGemDraws(), 1);
    SaveCaChe();
}

void PlayerMgr::SetProcess_Boss(int damage)
{
    playerSaveData.levelProcess_Boss.damage = SaturatingAdd(GetBossProcess_Nor(), damage);
    SaveCaChe();
}

void PlayerMgr::ClearBossProcess()
{
    playerSaveData.levelProcess_Boss.damage = 0;
    SaveCaChe();
}
