#pragma once

#include "battle/core/i_hurt.h"
#include "engine/core/math.h"

#include <cstdint>
#include <vector>

class Collider;
class MonsterBase;

/// What the battle reads of each live monster after a physics step, side by side: the weapons' finders
/// and the walkers' probes weigh much of the crowd in every step, and reading it here spares them a walk
/// through each monster's own objects.
struct CrowdRow {
    IHurt* hurt;
    const Collider* body;
    /// Where attacks aim.
    Vector2 aim;
};

/// The live monsters, by their id in the monster table and then in the order they were handed out. The
/// monsters' manager fills it anew right after each physics step, before any trigger reports; nothing moves
/// a monster between the two.
class CrowdTable {
public:
    const std::vector<CrowdRow>& Rows() const { return rows; }
    /// The row of the monster whose body that is, or null.
    const CrowdRow* Find(const Collider& body) const;

    void Clear();
    void Add(MonsterBase& monster);
    /// Makes the rows findable by their bodies; after the last Add.
    void Index();

private:
    /// Where the search for a body starts among the slots.
    size_t SlotOf(const Collider* body) const;

    std::vector<CrowdRow> rows;
    /// Open addressing, at most half full: each slot holds a row's number plus one, or 0 when empty. A body's
    /// row is found in a slot or two of one small array, not by a hop into the monster's own objects.
    std::vector<uint32_t> slots;
};
