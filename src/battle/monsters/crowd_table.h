#pragma once

#include "battle/core/i_hurt.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

#include <cstdint>
#include <vector>

class Collider;
class Component;

/// What the battle reads of each live target after a physics step, side by side: the weapons' finders weigh
/// much of the crowd in every step, and reading it here spares them a walk through each one's own objects and
/// through Box2D's tree.
struct CrowdRow {
    IHurt* hurt;
    const Collider* body;
    /// Where attacks aim.
    Vector2 aim;
    /// Not a stronghold nor anything else that joined.
    bool isMonster;
};

/// The live monsters, by their id in the monster table and then in the order they were handed out; then the
/// strongholds, likewise; then whatever else has joined, in the order it joined. The monsters' manager fills
/// it anew right after each physics step, before any trigger reports; read it before the frame's end.
class CrowdTable {
public:
    /// The aims are read again when anything has moved since they were.
    const std::vector<CrowdRow>& Rows();

    /// Counts a target that no pool hands out, from the next step for as long as `self` lives.
    void Join(Component& self, IHurt& hurt, Collider& body);

    void Clear();
    void Add(IHurt& hurt, const Collider* body, bool isMonster);
    /// Adds the rows of those that joined; after the last Add.
    void Finish();

private:
    struct Member {
        Ref<Component> self;
        IHurt* hurt;
        Ref<Collider> body;
    };

    std::vector<CrowdRow> rows;
    /// The count of moves when the aims were read.
    uint64_t aimedAt = 0;
    std::vector<Member> members;
};
