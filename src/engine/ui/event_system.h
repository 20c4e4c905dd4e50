#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class InputModule;

/// Turns touches into pointer events, through the InputModule on its node; it adds the standard one where
/// there is none. While it is not live the interface takes no input.
class EventSystem final : public Component {
public:
    float pixelDragThreshold = 16;

    /// The live one, or null.
    static EventSystem* Current();
    /// The engine calls it once a frame, before the updates.
    static void ProcessInput();

    /// The objects with a raycast target at that point, topmost first.
    std::vector<Node*> RaycastAll(Vector2 screenPoint) const;
    /// Holds also for the frame in which the finger is lifted.
    bool IsPointerOverObject(int fingerId = 0) const;

    /// Ends every press and drag, without a click.
    void AbandonPointers();

    Node* Selected() const { return selected.Get(); }
    void SetSelected(Node* target);

    void Describe(Fields& fields) override;

private:
    void Enabled() override;
    void Disabled() override;

    Ref<InputModule> module;
    Ref<Node> selected;
};
