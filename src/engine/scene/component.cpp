/*
 * Runs a component's callbacks and keeps its Scene lists in step with its own switch and its
 * node's, by way of Sync, which acts only on a difference.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

#include <utility>

void Component::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    Sync();
}

void Component::SetResting(bool resting)
{
    if (resting == isResting)
        return;
    isResting = resting;
    Scene::Get().Rest(*this);
}

void Component::Ignore(Phase phase)
{
    Scene::Get().Unlist(*this, phase);
    listIndex[phase] = kIgnored;
}

void Component::Sync()
{
    if (!isCreated && node->IsActiveInHierarchy()) {
        isCreated = true;
        Guarded([this] { Created(); });
    }
    if (isLive == (isEnabled && node->IsActiveInHierarchy()))
        return;

    // Flipped before any callback, so a nested Sync from inside Enabled or Disabled compares
    // against the new state.
    isLive = !isLive;
    if (isLive) {
        Scene::Get().List(*this);
        Guarded([this] { Enabled(); });
        // Enabled may still decide, and may have switched it off again.
        if (isLive && hearsMoves && !isHeard) {
            isHeard = true;
            node->Hear(true);
        }
    } else {
        // isHeard decides here, not hearsMoves, so that Hear(false) comes only after a matching
        // Hear(true).
        if (std::exchange(isHeard, false))
            node->Hear(false);
        Scene::Get().Unlist(*this);
        Guarded([this] { Disabled(); });
    }
}
