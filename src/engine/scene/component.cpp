#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

void Component::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    Sync();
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

    isLive = !isLive;
    if (isLive) {
        Scene::Get().List(*this);
        Guarded([this] { Enabled(); });
    } else {
        Scene::Get().Unlist(*this);
        Guarded([this] { Disabled(); });
    }
}
