/*
 * Lends out monsters and strongholds from pools built from the design tables, and takes them back.
 * The getters look up a row and share HandOut, which takes a copy, gives it its row and refreshes
 * it; Recycle returns a single copy through TakeBack. The pools' lists of copies handed out are
 * also the source of the crowd table, which is filled anew whenever physics reports a step.
 */
#include "battle/monsters/monster_mgr.h"

#include "data/tables/table_config_ctr.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

REGISTER_COMPONENT(MonsterMgr);

namespace {

constexpr int kCopiesInAdvance = 3;
// Added to the position, not put in its place: a copy at y 2 goes to 1002.
constexpr Vector2 kOutOfSight{0, 1000};

constexpr std::string_view kNoMonster = "不存在怪物";
constexpr std::string_view kNoStronghold = "不存在怪物据点";

constexpr RowPoolShape kShape{.copiesInAdvance = kCopiesInAdvance, .shelfPerRow = true};

template<class T>
void BuildPools(RowPools<T>& pools, const auto& table, Node* parent)
{
    pools.Load(table.DataList(), DesignTables().FileOf(table), parent, kShape);
}

template<class T, class Row>
T* HandOut(MonsterMgr* creater, RowPools<T>& pools, const Row* row, std::string_view complaint,
           const auto& key)
{
    // A key without a row arrives here as null, and ends in the same complaint as a row without a
    // pool.
    T* copy = pools.Take(row);
    if (!copy) {
        QuellanDebug::LogErrorFormat("{}{}", complaint, key);
        return nullptr;
    }
    // Comes before Refresh, so that the copy is refreshed with its new row in place.
    copy->SetData(creater, row);
    copy->Refresh();
    return copy;
}

template<class T>
void TakeBack(RowPools<T>& pools, T* copy, int id)
{
    copy->node->SetPosition(copy->node->Position() + kOutOfSight);
    pools.Recycle(copy, id);
}

} // namespace

void MonsterMgr::OnInit()
{
    const cfg::Tables& tables = DesignTables();
    BuildPools(objPool_Monster, tables.LB_MonsterConfig, node);
    BuildPools(objpool_WaveStronghold, tables.LB_WaveStrongholdConfig, node);
    Physics::Stepped().Add({this, &MonsterMgr::FillCrowd});
}

void MonsterMgr::FillCrowd()
{
    // Starts from nothing each time, so copies returned since the last step drop out without being
    // tracked. Finish has to follow the last Add.
    crowd.Clear();
    for (const auto& [id, pool] : objPool_Monster.Dic_ID)
        for (const Ref<MonsterBase>& monster : pool->GetOutlist())
            if (monster)
                crowd.Add(*monster, monster->m_body.Get(), true);
    for (const auto& [id, pool] : objpool_WaveStronghold.Dic_ID)
        for (const Ref<WaveStronghold>& stronghold : pool->GetOutlist())
            if (stronghold)
                crowd.Add(*stronghold, stronghold->node->Get<Collider>(), false);
    crowd.Finish();
}

MonsterBase* MonsterMgr::GetMonster(int id)
{
    return HandOut(this, objPool_Monster, DesignTables().LB_MonsterConfig.GetById(id), kNoMonster, id);
}

MonsterBase* MonsterMgr::GetMonster(const std::string& name)
{
    return HandOut(this, objPool_Monster, DesignTables().LB_MonsterConfig.GetByName(name), kNoMonster, name);
}

WaveStronghold* MonsterMgr::GetWaveStronghold(int id)
{
    const auto* row = DesignTables().LB_WaveStrongholdConfig.GetById(id);
    return HandOut(this, objpool_WaveStronghold, row, kNoStronghold, id);
}

WaveStronghold* MonsterMgr::GetWaveStronghold(const std::string& name)
{
    const auto* row = DesignTables().LB_WaveStrongholdConfig.GetByName(name);
    return HandOut(this, objpool_WaveStronghold, row, kNoStronghold, name);
}

void MonsterMgr::Recycle(MonsterBase* monsterBase)
{
    const cfg::MonsterData* row = monsterBase->monsterData;
    // A monster without a row, or whose row has no pool, cannot be returned and is left as it is.
    if (!row || !objPool_Monster.ContainsKey(row->Id))
        return;
    // Only a monster taken back alive is reset here; one that has died skips this.
    if (monsterBase->isAlive)
        monsterBase->ResetData();
    TakeBack(objPool_Monster, monsterBase, row->Id);
}

void MonsterMgr::Recycle(WaveStronghold* member)
{
    if (objpool_WaveStronghold.ContainsKey(member->id()))
        TakeBack(objpool_WaveStronghold, member, member->id());
}

void MonsterMgr::RecycleAll()
{
    // Goes straight to the pools, so neither ResetData nor the shift out of sight in Recycle is
    // applied here.
    objPool_Monster.RecycleAll();
    objpool_WaveStronghold.RecycleAll();
}

MonsterMgr::ActiveMonsters MonsterMgr::GetNowActiveMonsterAll() const
{
    ActiveMonsters all;
    // Walks the table because the pools' dictionary need not keep its order. The pointers lead to
    // the live lists, so a caller sees them shrink as monsters die.
    for (const cfg::MonsterData& row : DesignTables().LB_MonsterConfig.DataList())
        if (objPool_Monster.ContainsKey(row.Id))
            all.emplace_back(row.Id, &objPool_Monster.Dic_ID.at(row.Id)->GetOutlist());
    return all;
}
