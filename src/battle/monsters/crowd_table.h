#pragma once

#include "battle/core/i_hurt.h"
#include "engine/core/math.h"

#include <unordered_map>
#include <vector>

class Collider;
class MonsterBase;

/// What the battle reads of each live monster after a physics step, side by side: the weapons' finders
/// weigh the whole crowd in every step, and reading it here spares them a walk through each monster's own
/// objects.
struct CrowdRow {
    IHurt* hurt;
    const Collider* body;
    /// Where attacks aim.
    Vector2 aim;
    int layer;
};

/// The live monsters, by their id in the monster table and then in the order they were handed out. The
/// monsters' manager fills it anew right after each physics step, before any trigger reports; nothing moves
/// a monster between the two.
class CrowdTable {
public:
    const std::vector<CrowdRow>& Rows() const { return rows; }
    /// The row of the monster whose body that is, or null.
    const CrowdRow* Find(const Collider& body) const
    {
        const auto found = rowOfBody.find(&body);
        return found == rowOfBody.end() ? nullptr : &rows[found->second];
    }

    void Clear();
    void Add(MonsterBase& monster);

private:
    std::vector<CrowdRow> rows;
    std::unordered_map<const Collider*, size_t> rowOfBody;
};
