/*
 * Gives a monster's hurt part its collider and switches it on and off.
 */
#include "battle/monsters/monster_hurt_part.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(MonsterHurtPart);

void MonsterHurtPart::Describe(Fields& fields)
{
    fields("_collider2D", _collider2D);
}

void MonsterHurtPart::Created()
{
    // A collider set through the fields wins; otherwise the node's own is looked up.
    if (!_collider2D)
        _collider2D = node->Get<Collider>();
    if (!_collider2D)
        QuellanDebug::LogError("此MonsterHurtPart没有Collider2D", node);
}

void MonsterHurtPart::SetColliderEnabled(bool enabled)
{
    if (_collider2D)
        _collider2D->SetEnabled(enabled);
}
