#pragma once

#include "battle/core/i_hurt.h"

/// A trigger that looks for something to attack while it runs.
class TargetFinderBase : public Component {
public:
    Ref<IHurt> target;
    bool isRun = false;
    Ref<Collider> m_collider2D;

    void Run();
    void Stop();

    void Describe(Fields& fields) override;
};
