#pragma once

#include "engine/physics/collider.h"

/// A probe: tells what stood in its trigger in the last physics step.
class TriggerArea final : public Component {
public:
    const std::vector<Collider*>& collider2Ds() const { return trigger->Overlaps(); }

    void Describe(Fields& fields) override;

private:
    Ref<Collider> trigger;
};
