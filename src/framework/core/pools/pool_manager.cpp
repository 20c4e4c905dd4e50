#include "framework/core/pools/pool_manager.h"

#include "framework/core/quellan_debug.h"
#include "framework/core/resources/resource_manager.h"

REGISTER_COMPONENT(PoolManager);

size_t PoolManager::GeneratePoolId(const char* prefabPath)
{
    if (!prefabPath)
        throw std::invalid_argument("PoolManager : GeneratePoolId() : prefabPath == null!");
    return std::hash<std::string_view>()(prefabPath);
}

IPoolObject* PoolManager::TakeOut(const char* prefabPath)
{
    ObjectPool* pool = GetOrCreatePool(prefabPath);
    const Node* copy = pool ? pool->Pop() : nullptr;
    if (!copy)
        return nullptr;
    auto* obj = copy->Get<IPoolObject>();
    obj->poolContext = {GeneratePoolId(prefabPath),
                        [](IPoolObject* used) { return Instance().PutBack(used); }};
    obj->OnSpawn();
    return obj;
}

bool PoolManager::PutBack(IPoolObject* obj)
{
    const auto found = obj ? pools.find(obj->poolContext.poolId) : pools.end();
    if (found == pools.end() || !found->second.Push(obj->GetNode()))
        return false;
    obj->OnUnspawn();
    return true;
}

void PoolManager::Clear()
{
    for (auto& [id, pool] : pools)
        pool.Clear(true);
    pools.clear();
}

ObjectPool* PoolManager::GetOrCreatePool(const char* prefabPath)
{
    const auto found = pools.find(GeneratePoolId(prefabPath));
    return found == pools.end() ? CreateNewPool(prefabPath) : &found->second;
}

ObjectPool* PoolManager::CreateNewPool(const char* prefabPath)
{
    Node* prefab = ResourceManager::Instance().Load<Node>(prefabPath);
    if (!prefab) {
        QuellanDebug::LogErrorFormat("PoolManager : CreateNewPool() : prefab is null! prefabPath = {0}",
                                     prefabPath);
        return nullptr;
    }
    const auto* sizes = prefab->Get<IPoolObject>();
    if (!sizes) {
        QuellanDebug::LogErrorFormat(
            "PoolManager : CreateNewPool() : IPoolObject script is null! prefabPath = {0}", prefabPath);
        return nullptr;
    }
    Node* idleParent = Node::Create("pool_" + prefab->name, node);
    ObjectPool pool(prefab, sizes->IncreaseCountInPool(), false, idleParent, sizes->MaxCountInPool());
    pool.Alloc(sizes->PreInitCountInPool());
    return &pools.emplace(GeneratePoolId(prefabPath), std::move(pool)).first->second;
}
