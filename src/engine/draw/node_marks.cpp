#include "engine/draw/node_marks.h"

#include <algorithm>
#include <bit>

void NodeMarks::Clear()
{
    std::ranges::fill(slots, Slot{});
    count = 0;
}

bool NodeMarks::Raise(const Node* node, Mark mark)
{
    Slot& slot = slots[IndexOf(node)];
    if (slot.node) {
        slot.mark = std::max(slot.mark, mark);
        return false;
    }
    slot = {node, mark};
    if (++count * 2 > slots.size())
        Grow();
    return true;
}

NodeMarks::Mark NodeMarks::Of(const Node* node) const
{
    return slots[IndexOf(node)].mark;
}

size_t NodeMarks::IndexOf(const Node* node) const
{
    // Fibonacci hashing spreads addresses that differ only in their low bits; probing goes on to the node's
    // slot or the first empty one.
    const int bits = std::countr_zero(slots.size());
    const uint64_t hash = (reinterpret_cast<uintptr_t>(node) >> 4) * 0x9E3779B97F4A7C15ull;
    for (size_t index = hash >> (64 - bits);; index = (index + 1) & (slots.size() - 1))
        if (slots[index].node == node || !slots[index].node)
            return index;
}

void NodeMarks::Grow()
{
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    for (const Slot& slot : old)
        if (slot.node)
            slots[IndexOf(slot.node)] = slot;
}
