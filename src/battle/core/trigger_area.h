#pragma once

#include "engine/physics/collider.h"

/// A probe: tells what the last physics step left in its trigger. It looks only when asked, because a pile
/// of walkers has hundreds of probes and reads about a third of them.
class TriggerArea final : public Component {
public:
    /// Good until the next call.
    const std::vector<Collider*>& collider2Ds();
    /// Whether anything in it is wanted; cheaper than the whole list.
    bool Holds(const std::function<bool(const Collider&)>& isWanted) const
    {
        return trigger->OverlapsAny(isWanted);
    }

    void Describe(Fields& fields) override;

private:
    Ref<Collider> trigger;
    std::vector<Collider*> found;
};
