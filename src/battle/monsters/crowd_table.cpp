#include "battle/monsters/crowd_table.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

#include <bit>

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
    std::erase_if(members, [](const Member& member) { return !member.self || !member.body; });
    for (const Member& member : members)
        Add(*member.hurt, member.body.Get(), false);

    aimedAt = Node::MovesSoFar();
    slots.assign(std::bit_ceil(2 * rows.size() + 2), 0);
    for (size_t row = 0; row < rows.size(); ++row) {
        size_t slot = SlotOf(rows[row].body);
        while (slots[slot] != 0)
            slot = (slot + 1) & (slots.size() - 1);
        slots[slot] = static_cast<uint32_t>(row + 1);
    }
}

const CrowdRow* CrowdTable::Find(const Collider& body) const
{
    if (slots.empty())
        return nullptr;
    for (size_t slot = SlotOf(&body); slots[slot] != 0; slot = (slot + 1) & (slots.size() - 1))
        if (const CrowdRow& row = rows[slots[slot] - 1]; row.body == &body)
            return &row;
    return nullptr;
}

size_t CrowdTable::SlotOf(const Collider* body) const
{
    // Fibonacci hashing spreads addresses that differ in their high bits as well as their low ones.
    const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(body));
    return static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> 32) & (slots.size() - 1);
}
