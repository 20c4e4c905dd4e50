#pragma once

#include "framework/core/pools/object_pool.h"
#include "framework/core/vessa_singleton.h"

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

/// Pools, by path, the templates that carry an IPoolObject.
class PoolManager : public VessaSingleton<PoolManager> {
public:
    /// Throws std::invalid_argument for a null path.
    static size_t GeneratePoolId(const char* prefabPath);

    void PreInitPool(const char* prefabPath) { GetOrCreatePool(prefabPath); }
    /// Null without a fit template, and at the pool's limit.
    IPoolObject* TakeOut(const char* prefabPath);
    /// False for an object that is not out of one of its pools.
    bool PutBack(IPoolObject* obj);
    void Clear();

protected:
    void OnInit() override {}

private:
    ObjectPool* GetOrCreatePool(const char* prefabPath);
    ObjectPool* CreateNewPool(const char* prefabPath);

    std::map<size_t, ObjectPool> pools;
};

} // namespace Game::ObjPool

using Game::ObjPool::IPoolObject;
using Game::ObjPool::PoolContext;
using Game::ObjPool::PoolManager;
