#include "battle/monsters/monster_shadow.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(MonsterShadow);

void MonsterShadow::Created()
{
    startLocalPos = node->LocalPosition();
}

void MonsterShadow::Disabled()
{
    node->SetLocalPosition(startLocalPos);
    lowest = kAboveEverything;
}

void MonsterShadow::Update()
{
    const Affine& feet = node->Parent()->LocalToWorld();
    lowest = std::min(lowest, feet.origin.y);
    // Upright feet, as a walker's are, leave the height to the shadow's own, which spares working out where
    // it stands and the way back into its monster's plane.
    if (feet.right.y == 0 && feet.up.x == 0 && feet.up.y != 0) {
        node->SetLocalPosition({node->LocalPosition().x, (lowest - feet.origin.y) / feet.up.y});
        return;
    }
    node->SetPosition({node->Position().x, lowest});
}
