#pragma once

#include "battle/monsters/crowd_table.h"
#include "battle/monsters/monster_base.h"
#include "battle/monsters/wave_stronghold.h"
#include "framework/core/pools/row_pools.h"
#include "framework/core/vessa_singleton.h"

/// A pool for each kind of monster and of stronghold.
class MonsterMgr final : public Game::VessaSingleton<MonsterMgr>,
                         public IMonsterCreater,
                         public ICreater<WaveStronghold> {
public:
    /// From a monster id to its pool's own list of those handed out, which every death changes.
    using ActiveMonsters = std::vector<std::pair<int, const std::vector<Ref<MonsterBase>>*>>;

    // Active and refreshed. A key without a pool is logged and gives null.
    MonsterBase* GetMonster(int id);
    MonsterBase* GetMonster(const std::string& name);
    WaveStronghold* GetWaveStronghold(int id);
    WaveStronghold* GetWaveStronghold(const std::string& name);

    void Recycle(MonsterBase* monsterBase) override;
    void Recycle(WaveStronghold* member) override;
    /// Nobody dies of it: they are only switched off.
    void RecycleAll();

    /// In the order of the monster table.
    ActiveMonsters GetNowActiveMonsterAll() const;
    const CrowdTable& Crowd() const { return crowd; }
    CrowdTable& Crowd() { return crowd; }

private:
    void OnInit() override;
    void FillCrowd();

    RowPools<MonsterBase> objPool_Monster;
    RowPools<WaveStronghold> objpool_WaveStronghold;
    CrowdTable crowd;
};
