#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace Game::ObjPool::Core {

/// Copies of one template, handed out oldest first.
class ObjectPool {
public:
    /// With `keepPrefabActive`, idle copies are parked far away instead of being switched off. A `maxCount`
    /// below 1 is no limit.
    ObjectPool(Node* prefab, int increaseCount, bool keepPrefabActive, Node* idleParent, int maxCount);

    int Count() const { return static_cast<int>(m_IdleList.size() + m_UsingList.size()); }
    void Alloc(int allocCount);
    /// Null when none is idle and no more may be made.
    Node* Pop();
    /// False for an object that it did not hand out.
    bool Push(Node* obj);
    void PushAll(const Callback<Node*>& onBeforePush = nullptr);
    void Clear(bool deleteHolderObject);

private:
    void Park(Node& obj);

    Ref<Node> m_Prefab;
    bool m_KeepPrefabActive;
    int m_IncreaseCount;
    int m_MaxCount;
    Ref<Node> m_IdleParent;
    std::vector<Ref<Node>> m_IdleList;
    std::vector<Ref<Node>> m_UsingList;
};

} // namespace Game::ObjPool::Core

using Game::ObjPool::Core::ObjectPool;
