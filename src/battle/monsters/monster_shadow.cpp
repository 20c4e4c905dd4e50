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
    lowest = std::min(lowest, node->Parent()->Position().y);
    node->SetPosition({node->Position().x, lowest});
}
