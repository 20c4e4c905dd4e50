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
    if (!isRun)
        return;
    const Vector2 here = node->Position();
    const auto contender = [&](IHurt& hurt, Vector2 aim) {
        return Contender{&hurt, (aim - here).SquaredLength()};
    };
    std::optional<Contender> best, worthy;
    if (HasValidTarget())
        best = contender(*target, target->GetHurtTrans()->Position());
    const MonsterMgr* monsters = MonsterMgr::InstanceNotAutoCreate();
    bool isReplaced = false;
    m_collider2D->SearchHeld(
        [&](const Collider& other) {
            // A monster is read from the crowd, which lies side by side, not from its own objects.
            if (const CrowdRow* row = monsters ? monsters->Crowd().Find(other) : nullptr) {
                worthy = contender(*row->hurt, row->aim);
            } else if (IHurt* hurt = other.node->Get<IHurt>()) {
                worthy = contender(*hurt, hurt->GetHurtTrans()->Position());
            } else {
                return false;
            }
            // Most of the crowd is further than the best so far: every test here only reads, so their order
            // cannot change the answer.
            return (!best || Prefers(*worthy, *best)) && worthy->hurt->IsCanBeTarget() &&
                   worthy->hurt->IsFairGameFor(targetEnum);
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
