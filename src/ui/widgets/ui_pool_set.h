#pragma once

#include "framework/core/pools/self_sized_pools.h"

/// A window's pools of list items, one for each template.
class UIPoolSet {
public:
    explicit UIPoolSet(Node& window);

    void PreInitPool(std::string_view prefabPath);
    void PreInitPool(Node* prefab);
    /// Null, and an error in the log, for a template that is missing or has no IPoolObject. Null also at its
    /// pool's limit.
    IPoolObject* TakeOut(std::string_view prefabPath);
    IPoolObject* TakeOut(Node* prefab);
    /// False for an item that is not out of one of these pools.
    bool PutBack(IPoolObject* item) { return m_PoolsDic.PutBack(item); }
    void PutBackAll() { m_PoolsDic.PutBackAll(); }
    void Clear() { m_PoolsDic.Clear(); }

private:
    /// Counts the templates in the order they were met, from 0.
    size_t GeneratePoolId(Node* prefab);
    void CreateNewPool(Node* prefab);

    Ref<Node> m_PoolsHolder;
    std::vector<Ref<Node>> prefabs;
    SelfSizedPools m_PoolsDic;
};
