#pragma once

#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"

/// A component of an interface object.
class Widget : public Component {
public:
    /// The node's rectangle. A node without one is given one.
    RectTransform* GetRect() const;
};

/// The first live component of that class on a node.
template<class T>
T* FindLive(const Node& node)
{
    for (const auto& component : node.Components())
        if (T* match = component->IsLive() ? CachedCast<T>(*component) : nullptr)
            return match;
    return nullptr;
}
