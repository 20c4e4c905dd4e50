#pragma once

#include "engine/scene/rect_transform.h"

/// A component of an interface object.
class Widget : public Component {
public:
    /// The node's rectangle. A node without one is given one.
    RectTransform* GetRect() const;
};
