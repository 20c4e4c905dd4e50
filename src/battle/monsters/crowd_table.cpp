#include "battle/monsters/crowd_table.h"

#include "battle/monsters/monster_base.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

void CrowdTable::Clear()
{
    rows.clear();
    rowOfBody.clear();
}

void CrowdTable::Add(MonsterBase& monster)
{
    const Collider* body = monster.m_body.Get();
    if (!body || !body->IsLive())
        return;
    rowOfBody.emplace(body, rows.size());
    rows.push_back({&monster, body, monster.GetHurtTrans()->Position(), body->node->Layer()});
}
