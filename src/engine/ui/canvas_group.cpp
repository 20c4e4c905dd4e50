/*
 * Combines the live groups from a node up to the root: alphas multiply, so two of 0.5 give 0.25,
 * while one false locks or lets touches through whatever the others say.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(CanvasGroup);

CanvasGroup::Effect CanvasGroup::EffectOn(const Node* node)
{
    Effect effect;
    for (; node; node = node->Parent()) {
        if (const auto* group = FindLive<CanvasGroup>(*node)) {
            effect.alpha *= Clamp01(group->alpha);
            effect.interactable &= group->interactable;
            effect.blocksRaycasts &= group->blocksRaycasts;
        }
    }
    return effect;
}

void CanvasGroup::Describe(Fields& fields)
{
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}
