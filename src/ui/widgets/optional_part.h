#pragma once

#include "engine/scene/node.h"

/// Switches a part that a template may leave out.
inline void SetActiveIfPresent(Node* part, bool active)
{
    if (part)
        part->SetActive(active);
}
