#include "battle/weapons/weapon_target_finder.h"

#include "battle/monsters/wave_stronghold.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"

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
    if (!isRun)
        return;
    const Vector2 here = node->Position();
    const auto contender = [&](IHurt& hurt, Vector2 aim) {
        return Contender{&hurt, (aim - here).SquaredLength()};
    };
    std::optional<Contender> best, worthy;
    if (HasValidTarget())
        best = contender(*target, target->GetHurtTrans()->Position());
    bool isReplaced = false;
    m_collider2D->SearchHeld(
        [&](const Collider& other, Collider::Note& note) {
            // The weapons all weigh much the same crowd after each step: the first to reach a monster notes
            // what any of them would read of it, and those after it read that. A monster's IHurt and the
            // node it is hurt at are its template's, so only a move can change what is noted.
            if (!note.item) {
                IHurt* hurt = other.node->Get<IHurt>();
                if (!hurt)
                    return false;
                note = {hurt, hurt->GetHurtTrans()->Position()};
            }
            IHurt& candidate = *static_cast<IHurt*>(note.item);
            // Most of the crowd is further than the best so far, and the place is nearer at hand than the
            // monster's own state: every test here only reads, so their order cannot change the answer.
            worthy = contender(candidate, note.point);
            return (!best || Prefers(*worthy, *best)) && candidate.IsCanBeTarget() &&
                   candidate.IsFairGameFor(targetEnum);
        },
        [&](Collider&) {
            best = worthy;
            isReplaced = true;
        });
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
