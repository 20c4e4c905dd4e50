#pragma once

#include "engine/core/log.h"
#include "engine/scene/node.h"

/// The nearest node, from `node` upwards, with a live component that implements one of the `Handlers`.
template<class... Handlers>
Node* FindHandler(Node* node)
{
    for (; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (component->IsLive() && (dynamic_cast<Handlers*>(component.get()) || ...))
                return node;
    return nullptr;
}

/// Calls `method` on each live handler on `node`, which may be null.
template<class Handler, class... Args>
void SendEvent(Node* node, void (Handler::*method)(Args&...), Args&... args)
{
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsLive())
            Guarded([&] { (handler->*method)(args...); });
    }
}
