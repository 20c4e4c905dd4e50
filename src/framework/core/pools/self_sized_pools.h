#pragma once

#include "framework/core/pools/object_pool.h"

#include <map>

namespace Game::ObjPool {

class IPoolObject;

/// Tells a copy where it came from.
struct PoolContext {
    size_t poolId = 0;
    std::function<bool(IPoolObject*)> putback;
};

/// A component that sizes its own pool.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    PoolContext poolContext;

    virtual int PreInitCountInPool() const = 0;
    virtual int IncreaseCountInPool() const = 0;
    /// Below 1 is no limit.
    virtual int MaxCountInPool() const = 0;
    virtual void OnSpawn() = 0;
    virtual void OnUnspawn() = 0;
    virtual Node* GetNode() const = 0;
};

/// Pools, by id, of templates that carry an IPoolObject. Its owner decides what an id is.
class SelfSizedPools final : public Object {
public:
    bool Contains(size_t id) const { return pools.contains(id); }
    /// Makes and fills the pool below `holder`. False for a template without an IPoolObject.
    bool Add(size_t id, Node& prefab, Node* holder);
    /// Null without such a pool, and at its limit.
    IPoolObject* TakeOut(size_t id);
    /// False for an object that is not out of one of these pools.
    bool PutBack(IPoolObject* obj);
    void PutBackAll();
    void Clear();

private:
    std::map<size_t, ObjectPool> pools;
};

} // namespace Game::ObjPool

using Game::ObjPool::IPoolObject;
using Game::ObjPool::PoolContext;
using Game::ObjPool::SelfSizedPools;
