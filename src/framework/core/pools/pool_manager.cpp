/*
 * Finds pools by a hash of the template's path and makes each on first use. SelfSizedPools holds
 * them; the code here loads the templates and reports the unfit ones.
 */
#include "framework/core/pools/pool_manager.h"

#include "framework/core/quellan_debug.h"
#include "framework/core/resources/resource_manager.h"

REGISTER_COMPONENT(PoolManager);

size_t PoolManager::GeneratePoolId(const char* prefabPath)
{
    if (!prefabPath)
        throw std::invalid_argument("PoolManager : GeneratePoolId() : prefabPath == null!");
    // Hashes the characters, not the pointer, so equal paths in different buffers share an id.
    return std::hash<std::string_view>()(prefabPath);
}

void PoolManager::PreInitPool(const char* prefabPath)
{
    if (!pools.Contains(GeneratePoolId(prefabPath)))
        CreateNewPool(prefabPath);
}

IPoolObject* PoolManager::TakeOut(const char* prefabPath)
{
    // A template that failed leaves no pool behind, so each take tries and reports it again, then
    // returns null.
    PreInitPool(prefabPath);
    return pools.TakeOut(GeneratePoolId(prefabPath));
}

void PoolManager::CreateNewPool(const char* prefabPath)
{
    Node* prefab = ResourceManager::Instance().Load<Node>(prefabPath);
    if (!prefab)
        QuellanDebug::LogErrorFormat("PoolManager : CreateNewPool() : prefab is null! prefabPath = {0}",
                                     prefabPath);
    else if (!pools.Add(GeneratePoolId(prefabPath), *prefab, node))
        QuellanDebug::LogErrorFormat(
            "PoolManager : CreateNewPool() : IPoolObject script is null! prefabPath = {0}", prefabPath);
}
