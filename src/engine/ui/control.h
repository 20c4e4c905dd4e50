#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/widget.h"

/// A widget that the player works. It is hit through any raycast target on its node or below.
class Control : public Widget {
public:
    bool interactable = true;

    /// Also false while it is not live, or a canvas group locks it.
    bool IsInteractable() const;

    void Describe(Fields& fields) override;
};
