#pragma once

#include "framework/core/pools/self_sized_pools.h"
#include "framework/core/vessa_singleton.h"

namespace Game::ObjPool {

/// Pools, by path, the templates that carry an IPoolObject.
class PoolManager : public VessaSingleton<PoolManager> {
public:
    /// Throws std::invalid_argument for a null path.
    static size_t GeneratePoolId(const char* prefabPath);

    void PreInitPool(const char* prefabPath);
    /// Null without a fit template, and at the pool's limit.
    IPoolObject* TakeOut(const char* prefabPath);
    bool PutBack(IPoolObject* obj) { return pools.PutBack(obj); }
    void Clear() { pools.Clear(); }

protected:
    void OnInit() override {}

private:
    void CreateNewPool(const char* prefabPath);

    SelfSizedPools pools;
};

} // namespace Game::ObjPool

using Game::ObjPool::PoolManager;
