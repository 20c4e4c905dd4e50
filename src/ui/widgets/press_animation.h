#pragma once

#include "engine/core/object.h"
#include "engine/tasks/routine.h"

class Component;
class Node;

/// Shrinks a button in a few frames while it is held, and grows it back.
class PressAnimation {
public:
    static constexpr int aniStep = 5;

    void Press(const Component* button, Node* target, float aniScaleValue);
    /// Starts from the bottom of the press, however far that had come.
    void Release(const Component* button, Node* target, float aniScaleValue);
    /// Back to full size at once: a button that is switched off is never told of its release.
    void Cancel();

private:
    Routine routine;
    Ref<Node> shrunk;
};
