#pragma once

#include "engine/scene/component.h"

/// A part of a box's bubble, which grays as a whole when its price cannot be paid.
class BubblePart : public Component {
protected:
    void SetGray(bool gray);
};
