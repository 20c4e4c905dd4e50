/*
 * Holds the player record in memory and writes it back whole after each change made here. OnInit
 * loads it, tries its reward ids against the tables, and then resets the draw counters left from
 * another day.
 */
#include "data/save/player_mgr.h"

#include "data/save/level_mgr.h"
#include "data/save/record_store.h"
#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "framework/widgets/kq_tool.h"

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

void PlayerMgr::ResetOnNewDay(ADBuyTime& counter)
{
    if (KqTool::CompareDates(counter.dateTime, LocalNow()))
        return;
    // A fresh ADBuyTime has count 0 and the current time as its date, so later calls that day
    // return early.
    counter = {};
    SaveCaChe();
}

void PlayerMgr::SaveCaChe()
{
    WriteRecord(CacheDefine::playerData, playerSaveData);
}

void PlayerMgr::SetEquipDraws()
{
    // The date stays that of the last reset, and the count stops at the limit instead of
    // overflowing.
    playerSaveData.equipDraws.count = SaturatingAdd(GetEquipDraws(), 1);
    SaveCaChe();
}

void PlayerMgr::SetGemDraws()
{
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
