#pragma once

#include "engine/ui/widget.h"

/// Fades, locks or lets touches through everything on its node and below.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// What the live groups on a node and above it come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const Node* node);

    void Describe(Fields& fields) override;
};
