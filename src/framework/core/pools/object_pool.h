#pragma once

#include "engine/core/signal.h"
#include "framework/core/pools/g_obj_pool_with_pop_list.h"

namespace Game::ObjPool::Core {

/// Copies of one template, handed out oldest first. The copies are the template's own clones, named after
/// it, so that a copy finds its way back by its name.
class ObjectPool : public GObjPool_WithPopList<Node> {
public:
    /// With `keepPrefabActive`, idle copies are parked far away instead of being switched off. A `maxCount`
    /// below 1 is no limit.
    ObjectPool(Node* prefab, int increaseCount, bool keepPrefabActive, Node* idleParent, int maxCount);

    void Alloc(int allocCount) { Produce(allocCount); }
    /// Null when none is idle and no more may be made.
    Node* Pop() { return GetObj(); }
    /// False for an object that it did not hand out.
    bool Push(Node* obj);
    void PushAll(const Callback<Node*>& onBeforePush = nullptr);
    void Clear(bool deleteHolderObject);
};

} // namespace Game::ObjPool::Core

using Game::ObjPool::Core::ObjectPool;
