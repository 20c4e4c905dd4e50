#include "battle/weapons/weapon_target_finder.h"

#include "battle/monsters/monster_mgr.h"
#include "battle/monsters/wave_stronghold.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

#include <optional>

REGISTER_COMPONENT(WeaponTargetFinder);
REGISTER_COMPONENT(PlayerGunTargetFinder);

namespace {

bool IsStronghold(const IHurt& target)
{
    return CachedCast<const WaveStronghold>(target) != nullptr;
}

} // namespace

bool WeaponTargetFinder::Prefers(const Contender& candidate, const Contender& current) const
{
    return candidate.squaredDistance < current.squaredDistance;
}

/// A crowd stands in its range, and only the nearest matters.
void WeaponTargetFinder::Created()
{
    m_collider2D->kind = Collider::Kind::kCheckedTrigger;
}

/// Only one that would replace the best so far is worth the exact test of its shape.
void WeaponTargetFinder::TriggerChecked()
{
    MonsterMgr* monsters = MonsterMgr::InstanceNotAutoCreate();
    if (!isRun || !monsters)
        return;
    const Vector2 here = node->Position();
    std::optional<Contender> best;
    if (HasValidTarget())
        best = Contender{target.Get(), (target->GetHurtTrans()->Position() - here).SquaredLength()};
    bool isReplaced = false;
    for (const CrowdRow& row : monsters->Crowd().Rows()) {
        // Most of the crowd is further than the best so far: every test here only reads, so their order
        // cannot change the answer, and the cheapest come first, the first of all without a call.
        const Contender candidate{row.hurt, (row.aim - here).SquaredLength()};
        if (best && row.isMonster && candidate.squaredDistance >= best->squaredDistance)
            continue;
        if ((!best || Prefers(candidate, *best)) && row.hurt->IsCanBeTarget() &&
            row.hurt->IsFairGameFor(targetEnum) && m_collider2D->Meets(*row.body)) {
            best = candidate;
            isReplaced = true;
        }
    }
    if (isReplaced)
        target = best->hurt;
}

void WeaponTargetFinder::Update()
{
    if (isRun && !(HasValidTarget() && target->GetHurtTrans()->IsActiveInHierarchy()))
        target = nullptr;
}

bool PlayerGunTargetFinder::Prefers(const Contender& candidate, const Contender& current) const
{
    if (IsStronghold(*current.hurt))
        return false;
    return IsStronghold(*candidate.hurt) || WeaponTargetFinder::Prefers(candidate, current);
}
