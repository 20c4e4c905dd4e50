/*
 * Gathers the hits in the circle, reduces them to distinct bodies and deals the damage to each
 * target before telling the caller. The source is checked again for each body, because the
 * previous hit may have switched it off.
 */
#include "battle/projectiles/blast.h"

#include "battle/core/i_hurt.h"
#include "framework/core/utils.h"

void Blast::Detonate(const Node& source, std::vector<RayHit>& hits, const Callback<IHurt&>& onHurt) const
{
    Physics::OverlapCircle(source.Position(), radius, reaches, hits);
    for (const RigidBody* body : Utils::Deduplication_RaycastHit2D(hits)) {
        IHurt* target = source.IsActiveInHierarchy() ? body->node->Get<IHurt>() : nullptr;
        if (!target)
            continue;
        Damage& hit = Damage::GetTempDamage();
        hit.SetValue(damage, 0, nullptr);
        target->Hurt(hit);
        onHurt(*target);
    }
}
