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

/// Only one that would replace the target so far is worth the exact test of its shape.
void WeaponTargetFinder::TriggerChecked()
{
    if (!isRun)
        return;
    IHurt* worthy = nullptr;
    m_collider2D->SearchHeld([&](const Collider& other) { return (worthy = Rival(other)) != nullptr; },
                             [&](Collider&) { target = worthy; });
}

IHurt* WeaponTargetFinder::Rival(const Collider& other) const
{
    IHurt* candidate = other.node->Get<IHurt>();
    if (!candidate || !candidate->IsCanBeTarget() || !candidate->IsFairGameFor(targetEnum))
        return nullptr;
    return !HasValidTarget() || Prefers(*candidate, *target) ? candidate : nullptr;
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
