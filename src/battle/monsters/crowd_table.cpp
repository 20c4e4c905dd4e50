/*
 * Keeps a row for each live target, rebuilt by Clear, then Add for the pooled ones, then Finish.
 * Joined members outlast Clear and become rows in Finish. Rows refreshes only the aims, not who is
 * listed.
 */
#include "battle/monsters/crowd_table.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

const std::vector<CrowdRow>& CrowdTable::Rows()
{
    if (aimedAt != Node::MovesSoFar()) {
        for (CrowdRow& row : rows)
            row.aim = row.hurt->GetHurtTrans()->Position();
        aimedAt = Node::MovesSoFar();
    }
    return rows;
}

void CrowdTable::Join(Component& self, IHurt& hurt, Collider& body)
{
    members.push_back({&self, &hurt, &body});
}

void CrowdTable::Clear()
{
    rows.clear();
}

void CrowdTable::Add(IHurt& hurt, const Collider* body, bool isMonster)
{
    if (body && body->IsLive())
        rows.push_back({&hurt, body, hurt.GetHurtTrans()->Position(), isMonster});
}

void CrowdTable::Finish()
{
    // Members whose component or collider is gone have to leave before the loop below dereferences
    // them.
    std::erase_if(members, [](const Member& member) { return !member.self || !member.body; });
    for (const Member& member : members)
        Add(*member.hurt, member.body.Get(), false);

    aimedAt = Node::MovesSoFar();
}
