#pragma once

#include "battle/core/target_finder_base.h"

/// Holds the nearest target of the crowd in its trigger. It keeps one that has left the trigger until a
/// nearer one shows, and of equally near ones the first in the crowd's order. Its trigger is checked, and
/// sees nothing itself: it only says when, after each step, and where the finder looks.
class WeaponTargetFinder : public TargetFinderBase {
public:
    HurtEnum targetEnum = HurtEnum::Everything;

    void SetData(HurtEnum side) { targetEnum = side; }
    bool HasValidTarget() const { return target && target->IsCanBeTarget(); }

protected:
    /// What stands in its trigger, and how far from the finder.
    struct Contender {
        IHurt* hurt;
        float squaredDistance;
    };

    /// Whether `candidate` should replace a target that is still good. A monster never replaces one that is
    /// as near or nearer.
    virtual bool Prefers(const Contender& candidate, const Contender& current) const;

private:
    void Created() override;
    void TriggerChecked() override;
    void Update() override;
};

/// The rider goes for a stronghold in his reach before any monster.
class PlayerGunTargetFinder final : public WeaponTargetFinder {
    bool Prefers(const Contender& candidate, const Contender& current) const override;
};
