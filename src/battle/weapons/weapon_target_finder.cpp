#include "battle/weapons/weapon_target_finder.h"

#include "battle/monsters/wave_stronghold.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(WeaponTargetFinder);
REGISTER_COMPONENT(PlayerGunTargetFinder);

namespace {

bool IsStronghold(const IHurt& target)
{
    return CachedCast<const WaveStronghold>(target) != nullptr;
}

} // namespace

bool WeaponTargetFinder::Prefers(const IHurt& candidate, const IHurt& current) const
{
    const auto squaredDistance = [here = node->Position()](const IHurt& other) {
        return (other.GetHurtTrans()->Position() - here).SquaredLength();
    };
    return squaredDistance(candidate) < squaredDistance(current);
}

/// A crowd stands in its range, and only the nearest matters.
void WeaponTargetFinder::Created()
{
    m_collider2D->isChecked = true;
}

void WeaponTargetFinder::TriggerChecked()
{
    m_collider2D->ForEachHeld([this](const Collider& other) { Consider(other); });
}

void WeaponTargetFinder::Consider(const Collider& other)
{
    IHurt* candidate = isRun ? other.node->Get<IHurt>() : nullptr;
    if (!candidate || !candidate->IsCanBeTarget() || !candidate->IsFairGameFor(targetEnum))
        return;
    if (!HasValidTarget() || Prefers(*candidate, *target))
        target = candidate;
}

void WeaponTargetFinder::Update()
{
    if (isRun && !(HasValidTarget() && target->GetHurtTrans()->IsActiveInHierarchy()))
        target = nullptr;
}

bool PlayerGunTargetFinder::Prefers(const IHurt& candidate, const IHurt& current) const
{
    if (IsStronghold(current))
        return false;
    return IsStronghold(candidate) || WeaponTargetFinder::Prefers(candidate, current);
}
